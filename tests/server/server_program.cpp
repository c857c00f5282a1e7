#include "server_program.h"

#include <QRegularExpression>

#include "loopback.h"

quint16 StartServerProgram(QProcess& program, const QString& databaseUrl) {
  program.setProgram(MAJIANG_SERVER_PROGRAM);
  program.setArguments({"--listen", "127.0.0.1:0", "--db", databaseUrl});
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start();
  QByteArray out;
  const QRegularExpression listening("listening on [^\\n]*:(\\d+)\\n");
  QRegularExpressionMatch match;
  RunUntil([&] {
    out += program.readAllStandardOutput();
    match = listening.match(QString::fromUtf8(out));
    return match.hasMatch() || program.state() == QProcess::NotRunning;
  });
  return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}
