/*
 * Declares the socket-backed connection and the plugin object that makes it, so a caller needs
 * only the two interfaces.
 */
#pragma once
#include <QObject>

#include "shell/connection.h"

class QTcpSocket;

// Being a QObject lets it own the socket and be the context of the connects, which ends the
// callbacks with it.
class TcpConnection final : public QObject, public Connection {
 public:
  TcpConnection(QObject* parent, qint64 readBufferSize, ConnectionEvents events);

  void open(const QString& host, quint16 port) override;
  void abort() override;
  bool isConnected() const override;
  void write(const char* data, qint64 size) override;
  QByteArray read(qint64 maxSize) override;
  qint64 bytesAvailable() const override;

 private:
  QTcpSocket* socket_;  // child of this
};

class TcpConnectionFactory final : public QObject, public ConnectionFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ConnectionFactory_iid)
  Q_INTERFACES(ConnectionFactory)

 public:
  // The new connection belongs to parent, which deletes it.
  Connection* create(QObject* parent, qint64 readBufferSize, ConnectionEvents events) override {
    return new TcpConnection(parent, readBufferSize, std::move(events));
  }
};
