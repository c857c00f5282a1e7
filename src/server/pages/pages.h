#pragma once
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "server/pages/page_texts.h"
#include "server/store/store.h"

// Our own pages, sized for the game's browser panel (about 790 x 445 pixels). Every text that
// came from a client or the database is escaped.
QByteArray LeaderboardPage(const PageTexts& t, const std::vector<Standing>& rows,
                           const std::optional<Announcement>& announcement);
QByteArray ScorePage(const PageTexts& t, const std::optional<Standing>& me, const std::vector<ReportLine>& recent,
                     const std::vector<Standing>& top, const std::vector<TableHandLine>& tableHands = {});
QByteArray SignUpPage(const PageTexts& t, const SignUpResult& result);
QByteArray MessagePage(const PageTexts& t, const QString& message);

// How a player is named in public: the member number, else the start of the installation id,
// which the game sends with every report and so must not be published whole.
QString PublicPlayerId(const Standing& s);
QString FormatTime(qint64 ms);
