/*
 * Turns the argument list into one ServerCommand, or into a message for the user on the first
 * thing wrong. Options fill the command from left to right until help, version, announce or member
 * ends the walk; the last two hand what follows to a parser of their own. The small parsers write
 * a value through a reference and report failure by their result.
 */
#include "server/program/server_command_line.h"

#include <QStandardPaths>

namespace {
using Parsed = std::variant<ServerCommand, QString>;

bool ParseListen(const QString& value, ServerCommand& c) {
  // The last colon is the port's, since an IPv6 address has colons of its own: [::1]:8080 splits
  // into [::1] and 8080, and the brackets come off below.
  const qsizetype colon = value.lastIndexOf(':');
  if (colon <= 0) return false;
  QString host = value.left(colon);
  if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
  bool ok = false;
  const uint port = value.mid(colon + 1).toUInt(&ok);
  // QHostAddress reads numeric addresses only, so localhost is swapped for one; other host names
  // come out null and are refused.
  const QHostAddress address(host == "localhost" ? QString("127.0.0.1") : host);
  // Port 0 passes, which asks the system for a free port. c is written only once all is checked.
  if (!ok || port > 65535 || address.isNull()) return false;
  c.listenAddress = address;
  c.listenPort = static_cast<quint16>(port);
  return true;
}

// Seconds, fractions allowed, as milliseconds.
bool ParseSeconds(const QString& value, std::chrono::milliseconds& into) {
  bool ok = false;
  const double seconds = value.toDouble(&ok);
  if (!ok || seconds <= 0 || seconds > 1e6) return false;
  into = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  // 0.0004 seconds is above 0 but cuts down to 0 ms, so it is refused too; into has been
  // overwritten by then.
  return into.count() > 0;
}

// A count, at least one.
std::optional<QString> ParseTableCount(const QString& arg, const QString& value, int& into) {
  bool ok = false;
  const int count = value.toInt(&ok);
  if (!ok || count < 1) return arg + " takes a whole number above 0";
  into = count;
  return std::nullopt;
}

std::optional<QString> ParseTableOption(const QString& arg, const QString& value, TableLimits& t) {
  if (arg == "--tables-per-address") return ParseTableCount(arg, value, t.tablesPerAddress);
  if (arg == "--tables") return ParseTableCount(arg, value, t.mostTables);
  if (arg == "--send-queue-kb") {
    int kilobytes = 0;
    if (const auto problem = ParseTableCount(arg, value, kilobytes)) return problem;
    // Widened before the multiplication, since the largest int times 1024 does not fit an int.
    t.sendQueueBytes = qint64{kilobytes} * 1024;
    return std::nullopt;
  }
  if (arg == "--code-prefix") {
    // The one character is repeated to a full-length code so that IsTableCode can judge it by the
    // rule for whole codes.
    if (value.size() != 1 || !IsTableCode(value.repeated(kTableCodeLength))) return "--code-prefix takes one character of " + QString::fromLatin1(kCodeAlphabet.data(), kCodeAlphabet.size());
    t.codePrefix = value;
    return std::nullopt;
  }
  // Only names the tests above did not take get here; a null pointer marks an unknown name, which
  // is refused before the value is read.
  std::chrono::milliseconds* duration = arg == "--answer-seconds"        ? &t.answerTime
                                        : arg == "--seat-hold-seconds"   ? &t.seatHold
                                        : arg == "--empty-table-seconds" ? &t.emptyTable
                                        : arg == "--join-seconds"        ? &t.unseated
                                                                         : nullptr;
  if (duration == nullptr) return "unknown option " + arg + "; see --help";
  if (!ParseSeconds(value, *duration)) return arg + " takes a number of seconds above 0";
  return std::nullopt;
}

// c comes by value with the options read so far, so --db before announce counts. After it, it does
// not: announce --list --db URL leaves three words here and gets the usage message.
Parsed ParseAnnounce(const QStringList& rest, ServerCommand c) {
  if (rest.size() == 1 && rest[0] == "--list") {
    c.action = ServerCommand::Action::ListAnnouncements;
  } else if (rest.size() == 2 && rest[0] == "--remove") {
    bool ok = false;
    c.id = rest[1].toLongLong(&ok);
    if (!ok || c.id <= 0) return QString("announce --remove needs the number --list shows");
    // A lone word starting with two dashes is refused, so a mistyped --lst is not announced to
    // players.
    c.action = ServerCommand::Action::RemoveAnnouncement;
  } else if (rest.size() == 1 && !rest[0].startsWith("--")) {
    c.text = rest[0];
    c.action = ServerCommand::Action::Announce;
  } else {
    return QString("announce takes \"TEXT\", --list or --remove ID");
  }
  return c;
}

Parsed ParseMember(const QStringList& rest, ServerCommand c) {
  if (rest.size() != 2 || rest[0] != "--forget" || rest[1].isEmpty()) return QString("member takes --forget NUMBER");
  c.action = ServerCommand::Action::ForgetMember;
  c.number = rest[1];
  return c;
}
}  // namespace

std::variant<ServerCommand, QString> ParseServerCommand(const QStringList& arguments) {
  ServerCommand c;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == "--help" || arg == "-h") {
      c.action = ServerCommand::Action::Help;
      return c;
    }
    if (arg == "--version") {
      c.action = ServerCommand::Action::Version;
      return c;
    }
    if (arg == "announce") return ParseAnnounce(arguments.mid(i + 1), c);
    if (arg == "member") return ParseMember(arguments.mid(i + 1), c);
    // From here on an option takes a value, and the next word is taken whatever it is: --db --help
    // makes --help the URL.
    if (i + 1 >= arguments.size()) return arg + " needs a value; see --help";
    const QString& value = arguments[++i];
    if (arg == "--listen") {
      if (!ParseListen(value, c)) return QString("--listen takes ADDRESS:PORT, e.g. 127.0.0.1:8080");
    } else if (arg == "--db") {
      c.databaseUrl = value;
    } else if (arg == "--trust-proxy") {
      const QHostAddress proxy(value);
      if (proxy.isNull()) return "--trust-proxy takes an address: " + value;
      // Repeats add to the list, while for the other options the last one given counts.
      c.trustedProxies << proxy;
    } else if (const auto problem = ParseTableOption(arg, value, c.tables)) {
      return *problem;
    }
  }
  return c;
}

// Only names the place; the folder is made when the database is opened.
QString DefaultDatabaseUrl() {
  return "sqlite:" + QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         "/majiang-server/majiang-server.db";
}

// Apart from the database path, the defaults in brackets are plain text, so a default changed
// elsewhere has to be changed here too.
QString ServerUsage() {
  return "Usage: majiang-server [--listen ADDRESS:PORT] [--db URL] [--trust-proxy ADDRESS]...\n"
         "       majiang-server [--db URL] announce \"TEXT\" | announce --list | announce --remove ID\n"
         "       majiang-server [--db URL] member --forget NUMBER\n"
         "\n"
         "Answers the majiang game's score report with the newest announcement, serves the member\n"
         "sign-up and score pages, a leaderboard at / and JSON at /api/scores and /api/health.\n"
         "\n"
         "  --listen ADDRESS:PORT  where to listen (127.0.0.1:8080)\n"
         "  --db URL               sqlite:PATH (the default: " + DefaultDatabaseUrl() + ")\n"
         "                         or postgresql://USER@HOST:PORT/NAME; a password is better kept in\n"
         "                         ~/.pgpass or PGPASSFILE than in the address\n"
         "  --trust-proxy ADDRESS  a load balancer whose X-Forwarded-For names the client\n"
         "\n"
         "Tables for friends (WebSocket at ws://ADDRESS:PORT/table):\n"
         "  --answer-seconds S     a seat's time to answer when its table's creator names none (20)\n"
         "  --seat-hold-seconds S  how long a dropped player's seat waits for them (120)\n"
         "  --empty-table-seconds S  how long a table with nobody connected stays (600)\n"
         "  --tables-per-address N  tables one address may have open at once (16)\n"
         "  --tables N             tables open at once on this server (2000)\n"
         "  --join-seconds S       how long a table connection may stay without joining or making a\n"
         "                         table before it is closed (10)\n"
         "  --send-queue-kb N      unsent output a table connection may hold before it is dropped,\n"
         "                         its seat held as for any drop (256)\n"
         "  --code-prefix C        the first character of every table code made here, so a proxy\n"
         "                         can send each code to its own server\n";
}
