#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtPlugin>
#include <functional>

// The announcement socket lives in a plugin that the shell loads on the first connection, so
// starting the game never maps the network libraries.
class Connection {
 public:
  virtual ~Connection() = default;
  // Drops any earlier connection first.
  virtual void open(const QString& host, quint16 port) = 0;
  virtual void abort() = 0;
  virtual bool isConnected() const = 0;
  virtual void write(const char* data, qint64 size) = 0;
  virtual QByteArray read(qint64 maxSize) = 0;
  virtual qint64 bytesAvailable() const = 0;
};

struct ConnectionEvents {
  std::function<void()> connected;
  std::function<void()> readyRead;
};

class ConnectionFactory {
 public:
  virtual ~ConnectionFactory() = default;
  // The connection is a child of parent, buffers at most readBufferSize unread bytes and calls
  // events as they happen; the returned pointer stays valid as long as parent.
  virtual Connection* create(QObject* parent, qint64 readBufferSize, ConnectionEvents events) = 0;
};

#define ConnectionFactory_iid "net.majiang-table.ConnectionFactory/1.0"
Q_DECLARE_INTERFACE(ConnectionFactory, ConnectionFactory_iid)
