/*
 * Opens the database, then runs the one action asked for and returns the process's exit code.
 * Serve ties the parts together and stays in Qt's event loop; the others make at most one store
 * call, print and return. A StoreError from any of them ends in RunServerCommand as a message and
 * code 1, except while recording a table's hand.
 */
#include "server/program/server_commands.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "server/pages/announcement_text.h"
#include "server/store/database.h"
#include "server/http/http_server.h"
#include "server/pages/pages.h"
#include "server/program/service.h"
#include "server/store/store.h"
#include "server/tables/table_lobby.h"
#include "server/tables/table_results.h"

namespace {
// The text goes through %s, so a percent sign in it is not read as a format.
void Print(FILE* to, const QString& line) { std::fprintf(to, "%s\n", qPrintable(line)); }

qint64 Now() { return QDateTime::currentMSecsSinceEpoch(); }

std::unique_ptr<Database> OpenDatabase(const QString& url) {
  const auto target = ParseDatabaseUrl(url);
  // Thrown as a StoreError so that a bad URL ends like any other database failure.
  if (const auto* message = std::get_if<QString>(&target)) throw StoreError(message->toStdString());
  const auto& t = std::get<DatabaseTarget>(target);
  // The embedded default is made on first start, folder and all.
  if (t.dialect == Dialect::Sqlite) QDir().mkpath(QFileInfo(t.sqlitePath).absolutePath());
  return std::make_unique<Database>(t);
}

int Serve(const ServerCommand& c, Store& store) {
  Service service(store, Now);
  HttpServer server([&service](const HttpRequest& r, const Peer& p) { return service.handle(r, p); }, {},
                    [&service] { return service.settle(); });
  for (const QHostAddress& proxy : c.trustedProxies) server.trustProxy(proxy);
  // The store error stops here because it must not leave through Qt's event loop; that hand goes
  // unrecorded, and the server goes on.
  TableLobby lobby(c.tables, [&store](const TableHandResult& r) {
    try {
      RecordTableHandResult(store, r, Now());
    } catch (const StoreError& e) {
      Print(stderr, QString("majiang-server: a table's hand not recorded: ") + e.what());
    }
  });
  server.handUpgradesTo("/table", [&lobby](QTcpSocket* socket) { lobby.takeConnection(socket); });
  if (!server.listen(c.listenAddress, c.listenPort)) {
    Print(stderr, "majiang-server: cannot listen on " + c.listenAddress.toString() + ":" +
                      QString::number(c.listenPort) + ": " + server.errorString());
    return 1;
  }
  // The port is asked of the server, not taken from the command, as port 0 leaves the choice to
  // the system.
  Print(stdout, QString("majiang-server: listening on %1:%2").arg(c.listenAddress.toString()).arg(server.port()));
  // exec does not return while the server runs, and stdout to a pipe or file is buffered, so the
  // line would stay unseen.
  std::fflush(stdout);
  return QCoreApplication::exec();
}

int Announce(const ServerCommand& c, Store& store) {
  // Code 2 marks a refused text, 1 a failure of the store.
  if (const auto problem = AnnouncementProblem(c.text)) {
    Print(stderr, "majiang-server: " + *problem);
    return 2;
  }
  Print(stdout, QString("announcement %1 added; it is served from now on").arg(store.addAnnouncement(c.text, Now())));
  return 0;
}

int List(Store& store) {
  for (const Announcement& a : store.announcements()) {
    // The time and the text go in by one arg call, so a %3 inside the announcement is left alone.
    Print(stdout, QString("%1\t%2\t%3").arg(a.id).arg(FormatTime(a.createdMs), a.text));
  }
  return 0;
}

int Remove(const ServerCommand& c, Store& store) {
  if (store.removeAnnouncement(c.id)) return 0;
  Print(stderr, QString("majiang-server: no announcement %1").arg(c.id));
  return 1;
}

int Forget(const ServerCommand& c, Store& store) {
  if (store.forgetMember(c.number)) {
    Print(stdout, "member " + c.number + " forgotten: details removed, name taken off the scores");
    return 0;
  }
  Print(stderr, "majiang-server: no member " + c.number + " (names on scores with that number were cleared)");
  return 1;
}
}  // namespace

int RunServerCommand(const ServerCommand& c) {
  using Action = ServerCommand::Action;
  try {
    const auto database = OpenDatabase(c.databaseUrl.isEmpty() ? DefaultDatabaseUrl() : c.databaseUrl);
    // The database is declared first, so it outlives the store made on it.
    Store store(*database);
    switch (c.action) {
      case Action::Serve: return Serve(c, store);
      case Action::Announce: return Announce(c, store);
      case Action::ListAnnouncements: return List(store);
      case Action::RemoveAnnouncement: return Remove(c, store);
      case Action::ForgetMember: return Forget(c, store);
      case Action::Help:
      case Action::Version: return 0;
    }
  } catch (const StoreError& e) {
    Print(stderr, QString("majiang-server: ") + e.what());
  }
  return 1;
}
