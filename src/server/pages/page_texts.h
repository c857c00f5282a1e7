/*
 * Carries the fixed words from the language choice to the page builders, which put many of them
 * into HTML as they stand, so they must hold no markup.
 */
#pragma once
#include <QString>

#include "server/pages/page_language.h"

// The words of our pages, one set per language.
struct PageTexts {
  QString htmlLang;
  QString siteTitle;
  QString leaderboard;
  QString rank;
  QString player;
  QString name;
  QString total;
  QString reports;
  QString lastReport;
  QString noScoresYet;
  QString announcement;
  QString yourScores;
  QString memberNumber;
  QString best;
  QString notRanked;
  // Shown in place of a rank for a standing marked provisional; notRanked serves the others.
  QString provisional;
  QString notReportedYet;
  QString recentReports;
  QString time;
  QString flagged;
  QString registered;
  QString updated;
  QString typeNumber;
  QString otherInstallation;
  QString noInstallId;
  QString badRequest;
  QString scoresAfterReport;
  QString tableHands;
  QString table;
  QString hand;
  QString points;
};

const PageTexts& TextsFor(PageLanguage language);
