#pragma once
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <variant>

#include "server/tables/table_room.h"

struct ServerCommand {
  enum class Action { Serve, Announce, ListAnnouncements, RemoveAnnouncement, ForgetMember, Help, Version };
  Action action = Action::Serve;
  QHostAddress listenAddress{QHostAddress::LocalHost};
  quint16 listenPort = 8080;
  QString databaseUrl;  // empty: the default file
  QList<QHostAddress> trustedProxies;
  QString text;       // the announcement
  qint64 id = 0;      // the announcement to remove
  QString number;     // the member to forget
  TableLimits tables;
};

// The command, or the message that says what is wrong with it.
std::variant<ServerCommand, QString> ParseServerCommand(const QStringList& arguments);
QString ServerUsage();
// sqlite:$XDG_DATA_HOME/majiang-server/majiang-server.db, or under ~/.local/share.
QString DefaultDatabaseUrl();
