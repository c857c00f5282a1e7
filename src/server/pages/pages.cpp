/*
 * Builds whole HTML pages as UTF-8 bytes from store rows and one language's words. The public
 * functions put together a body from small helpers that return fragments, and Page wraps it with
 * the head and the style. Fragments are already HTML, so text from clients or the database must be
 * escaped when it enters one, through Cell or Escaped, and not again later.
 */
#include "server/pages/pages.h"

#include <QDateTime>

namespace {
constexpr qsizetype kShownInstallIdLength = 8;

const char* kStyle =
    "body{margin:6px 10px;font:13px 'Noto Sans CJK SC','Noto Sans',sans-serif;color:#222;background:#f6f1e4}"
    "h1{font-size:17px;margin:2px 0 6px;color:#8b1a1a}h2{font-size:14px;margin:6px 0 4px}"
    "table{border-collapse:collapse;width:100%}td,th{padding:1px 6px;text-align:left;white-space:nowrap;"
    "max-width:12em;overflow:hidden;text-overflow:ellipsis}"
    "th{background:#8b1a1a;color:#fff;font-weight:normal}tr:nth-child(even) td{background:#ece4cf}"
    ".num{text-align:right}.cols{display:flex;gap:14px}.cols>div{flex:1;min-width:0}"
    ".big{font-size:26px;font-weight:bold;color:#8b1a1a;letter-spacing:2px}.note{color:#555}"
    ".notice{background:#fff8d8;border:1px solid #d9c27a;padding:3px 8px;margin-bottom:6px}";

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

// The title is plain text and is escaped here; the body is finished HTML and is not. All four
// values go into one arg call, which fills the places in a single pass: a player named %1 inside
// the body stays as it is, where chained calls would replace it.
QString Page(const PageTexts& t, const QString& title, const QString& body) {
  return QString("<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>%2</title><style>%3</style>"
                 "</head><body>%4</body></html>")
      .arg(t.htmlLang, Escaped(title), kStyle, body);
}

// Escapes its text, so callers pass it raw; escaping it first would show entity codes to the
// reader.
QString Cell(const QString& text, bool number = false) {
  return (number ? "<td class=\"num\">" : "<td>") + Escaped(text) + "</td>";
}

// Beside the member's own card there is room for the rank, the player and the total only.
enum class Columns { All, Narrow };

// The head and the rows test the same flag, so both have six columns or both have four. A column
// added to one needs its match in the other.
QString StandingsTable(const PageTexts& t, const std::vector<Standing>& rows, Columns columns) {
  if (rows.empty()) return QString("<p class=\"note\">%1</p>").arg(Escaped(t.noScoresYet));
  const bool all = columns == Columns::All;
  QString html = QString("<table><tr><th>%1</th><th>%2</th><th>%3</th><th class=\"num\">%4</th>").arg(t.rank, t.player, t.name, t.total);
  if (all) html += QString("<th class=\"num\">%1</th><th>%2</th>").arg(t.reports, t.lastReport);
  html += "</tr>";
  for (const Standing& s : rows) {
    html += "<tr>" + Cell(QString::number(s.rank), true) + Cell(PublicPlayerId(s)) + Cell(s.name) +
            Cell(QString::number(s.total), true);
    if (all) html += Cell(QString::number(s.reports), true) + Cell(FormatTime(s.lastMs));
    html += "</tr>";
  }
  return html + "</table>";
}

QString MyCard(const PageTexts& t, const Standing& me) {
  // Used for a rank of 0 or less only: rank 0 with provisional set shows the provisional words,
  // rank 0 without it the notRanked words, and rank 3 shows 3 whatever the flag says.
  const QString unranked = me.provisional ? t.provisional : t.notRanked;
  const QString rank = me.rank > 0 ? QString::number(me.rank) : unranked;
  QString html = QString("<p>%1: <b>%2</b><br>%3: %4</p>").arg(Escaped(t.name), Escaped(me.name), t.memberNumber,
                                                            Escaped(me.memberNumber.isEmpty() ? "-" : me.memberNumber));
  html += QString("<p><span class=\"big\">%1</span><br>%2: %3 &nbsp; %4: %5 &nbsp; %6: %7</p>")
              .arg(QString::number(me.total), t.best, QString::number(me.best), t.rank, Escaped(rank), t.reports,
                   QString::number(me.reports));
  return html;
}

QString RecentTable(const PageTexts& t, const std::vector<ReportLine>& recent) {
  QString html = QString("<h2>%1</h2><table><tr><th>%2</th><th class=\"num\">%3</th><th></th></tr>")
                     .arg(t.recentReports, t.time, t.total);
  // The heading stays even when there are no reports; the last cell is empty unless the line is
  // flagged.
  for (const ReportLine& line : recent) {
    html += "<tr>" + Cell(FormatTime(line.receivedMs)) + Cell(QString::number(line.total), true) +
            Cell(line.flagged ? QString(t.flagged) : QString()) + "</tr>";
  }
  return html + "</table>";
}
QString TableHandsTable(const PageTexts& t, const std::vector<TableHandLine>& hands) {
  // Unlike the recent reports, no hands means no heading either, so ScorePage can append the
  // result without a test.
  if (hands.empty()) return {};
  QString html = QString("<h2>%1</h2><table><tr><th>%2</th><th>%3</th><th class=\"num\">%4</th><th class=\"num\">%5</th>"
                         "<th class=\"num\">%6</th></tr>")
                     .arg(t.tableHands, t.time, t.table, t.hand, t.points, t.total);
  for (const TableHandLine& line : hands) {
    html += "<tr>" + Cell(FormatTime(line.playedMs)) + Cell(line.code) + Cell(QString::number(line.hand), true) +
            Cell(QString::number(line.points), true) + Cell(QString::number(line.total), true) + "</tr>";
  }
  return html + "</table>";
}
}  // namespace

QString PublicPlayerId(const Standing& s) {
  if (!s.memberNumber.isEmpty()) return s.memberNumber;
  // With the limit of 8, abcdefghij comes out as abcdefgh and an ellipsis, which tells the reader
  // it was cut.
  return s.installId.size() > kShownInstallIdLength ? s.installId.left(kShownInstallIdLength) + "…" : s.installId;
}

// Converted to UTC and labelled so, which makes the text the same whatever the host's time zone; 0
// gives 1970-01-01 00:00 UTC.
QString FormatTime(qint64 ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString("yyyy-MM-dd HH:mm") + " UTC";
}

QByteArray LeaderboardPage(const PageTexts& t, const std::vector<Standing>& rows,
                           const std::optional<Announcement>& announcement) {
  QString body = QString("<h1>%1</h1>").arg(t.siteTitle);
  if (announcement) body += QString("<div class=\"notice\">%1: %2</div>").arg(t.announcement, Escaped(announcement->text));
  body += StandingsTable(t, rows, Columns::All) + QString("<p class=\"note\">%1</p>").arg(t.scoresAfterReport);
  return Page(t, t.siteTitle, body).toUtf8();
}

QByteArray ScorePage(const PageTexts& t, const std::optional<Standing>& me, const std::vector<ReportLine>& recent,
                     const std::vector<Standing>& top, const std::vector<TableHandLine>& tableHands) {
  QString mine = QString("<h1>%1</h1>").arg(t.yourScores);
  // Without a standing the recent reports are left out, even if some were passed; the hands at
  // tables follow either way.
  mine += me ? MyCard(t, *me) + RecentTable(t, recent) : QString("<p>%1</p>").arg(t.notReportedYet);
  mine += TableHandsTable(t, tableHands);
  const QString board = QString("<h1>%1</h1>").arg(t.leaderboard) + StandingsTable(t, top, Columns::Narrow);
  return Page(t, t.yourScores, "<div class=\"cols\"><div>" + mine + "</div><div>" + board + "</div></div>").toUtf8();
}

QByteArray SignUpPage(const PageTexts& t, const SignUpResult& result) {
  if (result.outcome == SignUpOutcome::OtherInstallation) return MessagePage(t, t.otherInstallation);
  const QString& heading = result.outcome == SignUpOutcome::Registered ? t.registered : t.updated;
  const QString body = QString("<h1>%1</h1><p>%2</p><p class=\"big\">%3</p>")
                           .arg(heading, t.typeNumber, Escaped(result.number));
  return Page(t, heading, body).toUtf8();
}

// The message goes in unescaped, so pass page words, or escape anything else first.
QByteArray MessagePage(const PageTexts& t, const QString& message) {
  return Page(t, t.siteTitle, QString("<h1>%1</h1><p>%2</p>").arg(t.siteTitle, message)).toUtf8();
}
