/*
 * Carries the connection interface over one QTcpSocket: calls pass straight to the socket, and its
 * signals run the callbacks given at construction.
 */
#include "shell/network/tcp_connection.h"

#include <QTcpSocket>

TcpConnection::TcpConnection(QObject* parent, qint64 readBufferSize, ConnectionEvents events)
    : QObject(parent), socket_(new QTcpSocket(this)) {
  // Once this buffer is full the socket takes no more from the network until read makes room.
  socket_->setReadBufferSize(readBufferSize);
  connect(socket_, &QTcpSocket::connected, this, std::move(events.connected));
  connect(socket_, &QTcpSocket::readyRead, this, std::move(events.readyRead));
}

void TcpConnection::open(const QString& host, quint16 port) {
  // connectToHost is refused while the socket is connecting or connected, so the old connection is
  // dropped first, unsent bytes included.
  socket_->abort();
  socket_->connectToHost(host, port);
}

void TcpConnection::abort() { socket_->abort(); }

bool TcpConnection::isConnected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

void TcpConnection::write(const char* data, qint64 size) { socket_->write(data, size); }

QByteArray TcpConnection::read(qint64 maxSize) { return socket_->read(maxSize); }

qint64 TcpConnection::bytesAvailable() const { return socket_->bytesAvailable(); }
