#include "server/tables/send_queue.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <QWebSocket>

#include "server/http/http_server.h"

namespace {
constexpr const char* kFallenBehind = "majiangFallenBehind";
constexpr const char* kDescriptor = "majiangDescriptor";

// Only while connected: a closed connection's number may already be another's.
int DescriptorOf(const QWebSocket* socket) {
  if (socket->state() != QAbstractSocket::ConnectedState) return -1;
  bool known = false;
  const int fd = socket->property(kDescriptor).toInt(&known);
  return known ? fd : -1;
}

qint64 KernelQueue(int fd) {
  int queued = 0;
  return fd >= 0 && ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : 0;
}

// Closed with a reset: a plain close would leave the kernel holding the unsent bytes for a
// client that takes none, for minutes.
void ResetOnClose(int fd) {
  const linger now{1, 0};
  if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
}
}  // namespace

void RememberDescriptor(QWebSocket* socket, qintptr descriptor) { socket->setProperty(kDescriptor, static_cast<int>(descriptor)); }

void SendBounded(QWebSocket* socket, const QByteArray& message, qint64 bound) {
  if (socket->property(kFallenBehind).toBool()) return;
  socket->sendTextMessage(QString::fromUtf8(message));
  const int fd = DescriptorOf(socket);
  if (socket->bytesToWrite() + KernelQueue(fd) <= bound) return;
  socket->setProperty(kFallenBehind, true);
  ResetOnClose(fd);
  LogRefusal(socket->peerAddress(), 503, "table connection reads too slowly");
  QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
}
