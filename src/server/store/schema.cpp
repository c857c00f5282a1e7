#include "server/store/schema.h"

QList<QStringList> SchemaSteps(Dialect dialect) {
  const QString id = dialect == Dialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGSERIAL PRIMARY KEY";
  return {
      {
          "CREATE TABLE announcements (id " + id + ", text TEXT NOT NULL, created_ms BIGINT NOT NULL)",
          // Phone and address are personal: read only by the member's own sign-up.
          "CREATE TABLE members (number TEXT PRIMARY KEY, install_id TEXT NOT NULL, name TEXT NOT NULL,"
          " address TEXT NOT NULL, phone TEXT NOT NULL, created_ms BIGINT NOT NULL, updated_ms BIGINT NOT NULL)",
          "CREATE INDEX members_by_install ON members (install_id)",
          // One row per installation: its latest total and what the leaderboard needs.
          "CREATE TABLE players (install_id TEXT PRIMARY KEY, member_number TEXT NOT NULL, name TEXT NOT NULL,"
          " total BIGINT NOT NULL, best BIGINT NOT NULL, reports BIGINT NOT NULL, first_ms BIGINT NOT NULL,"
          " last_ms BIGINT NOT NULL, flagged INTEGER NOT NULL)",
          "CREATE INDEX players_ranked ON players (flagged, total DESC)",
          "CREATE INDEX players_by_member ON players (member_number)",
          "CREATE TABLE reports (id " + id + ", install_id TEXT NOT NULL, member_number TEXT NOT NULL,"
          " name TEXT NOT NULL, total BIGINT NOT NULL, received_ms BIGINT NOT NULL, flagged INTEGER NOT NULL)",
          "CREATE INDEX reports_by_install ON reports (install_id, received_ms)",
      },
      {
          // Each finished hand a player played at a table on this server, for their score page.
          "CREATE TABLE table_hands (id " + id + ", install_id TEXT NOT NULL, member_number TEXT NOT NULL,"
          " name TEXT NOT NULL, table_code TEXT NOT NULL, hand_number INTEGER NOT NULL, points BIGINT NOT NULL,"
          " total BIGINT NOT NULL, played_ms BIGINT NOT NULL)",
          "CREATE INDEX table_hands_by_install ON table_hands (install_id, played_ms)",
          "CREATE INDEX table_hands_by_member ON table_hands (member_number, played_ms)",
      },
      {
          // One row the health answer writes: a write that succeeds says the others can.
          "CREATE TABLE health_probe (id INTEGER PRIMARY KEY, probed_ms BIGINT NOT NULL)",
          "INSERT INTO health_probe (id, probed_ms) VALUES (1, 0)",
      },
      {
          // A first total is unchecked until a later report is within a jump of the one before it;
          // a row with one report has had none.
          "ALTER TABLE players ADD COLUMN provisional INTEGER NOT NULL DEFAULT 1",
          "UPDATE players SET provisional = 0 WHERE reports > 1",
          "DROP INDEX players_ranked",
          "CREATE INDEX players_ranked ON players (flagged, provisional, total DESC)",
      },
  };
}
