/*
 * Decides from a connection's first bytes whether it asks for a WebSocket on one path, keeping no
 * state, so a caller can ask again with the same bytes plus newer ones.
 */
#include "server/http/upgrade_request.h"

#include <QList>
#include <algorithm>

namespace {
// Name and token must be given in lower case. Lines repeating the header are searched too, and
// "Connection: keep-alive, Upgrade" matches the token "upgrade".
bool HeaderHas(const QList<QByteArray>& lines, const QByteArray& name, const QByteArray& token) {
  for (const QByteArray& line : lines) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || line.left(colon).trimmed().toLower() != name) continue;
    for (const QByteArray& part : line.mid(colon + 1).split(',')) {
      if (part.trimmed().toLower() == token) return true;
    }
  }
  return false;
}
}  // namespace

UpgradeHead ReadUpgradeHead(const QByteArray& bytes, const QByteArray& path, qsizetype maxHeadBytes) {
  const QByteArray start = "GET " + path;
  const qsizetype end = bytes.indexOf("\r\n\r\n");
  if (end < 0) {
    // Compares only what has arrived: for path "/ws", "GET /" is Incomplete but "POST" is Other.
    // At maxHeadBytes the waiting ends.
    const qsizetype n = std::min(bytes.size(), start.size());
    return bytes.size() < maxHeadBytes && bytes.left(n) == start.left(n) ? UpgradeHead::Incomplete : UpgradeHead::Other;
  }
  const QList<QByteArray> lines = bytes.left(end).split('\n');
  const QByteArray requestLine = lines.first().trimmed();
  if (!requestLine.startsWith(start) || requestLine.size() <= start.size()) return UpgradeHead::Other;
  const char after = requestLine[start.size()];
  // With path "/ws", this turns away "/wsx" but lets "/ws?a=1" through.
  if (after != ' ' && after != '?') return UpgradeHead::Other;
  const QList<QByteArray> headers = lines.mid(1);
  return HeaderHas(headers, "upgrade", "websocket") && HeaderHas(headers, "connection", "upgrade") ? UpgradeHead::WebSocket
                                                                                                : UpgradeHead::Other;
}
