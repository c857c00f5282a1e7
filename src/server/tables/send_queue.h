#pragma once
#include <QByteArray>
#include <QtGlobal>

class QWebSocket;

// Sends a text message to a table connection unless its client has fallen behind. Past `bound`
// bytes not yet taken by the client, in Qt's buffer and the kernel's, the connection is aborted
// on the next turn of the loop (never from inside the table's step that sent), and what is sent
// to it meanwhile is dropped: a client that reads nothing cannot grow the server's memory.
// The WebSocket does not show the TCP connection it runs on: the lobby tells its descriptor.
void RememberDescriptor(QWebSocket* socket, qintptr descriptor);
void SendBounded(QWebSocket* socket, const QByteArray& message, qint64 bound);
