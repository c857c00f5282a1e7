#pragma once
#include <QByteArray>

enum class UpgradeHead { Incomplete, WebSocket, Other };

// Whether the bytes at the start of a connection ask to upgrade the path (with any query) to
// a WebSocket; Incomplete while the head has not all arrived and could still do so.
UpgradeHead ReadUpgradeHead(const QByteArray& bytes, const QByteArray& path, qsizetype maxHeadBytes);
