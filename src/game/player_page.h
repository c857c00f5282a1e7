#pragma once
#include <array>
#include <string>

#include "core/player_record.h"

class Game;

// Start-up: the player's preferences and record from their files in the working folder.
void LoadPlayerFiles(Game& g);

// A settled hand joins the player's record, which is saved at once (not in self-play).
void RecordPlayerHand(Game& g, const std::array<int, 4>& values);
void ShowRecord(Game& g);
// A side game's new best goes into the record, its file, its panel and the record page.
void KeepSideGameBest(Game& g);
// The bests on the link-match and puzzle panels, the puzzle's for the tile set on show.
void ShowSideGameBests(Game& g);
std::string LinkBestLine(const PlayerRecord& r);
std::string PuzzleBestLine(const PlayerRecord& r, int tileSet);
std::string RecordSummaryText(const PlayerRecord& r);
std::string DayLine(const DayTotals& d);

void OnRecordButtonClicked(Game& g, int index);
void OnRecordCloseClicked(Game& g, int index);
void OnRecordResetClicked(Game& g, int index);     // asks first
void OnRecordResetYesClicked(Game& g, int index);  // clears the record and its file
void OnRecordResetNoClicked(Game& g, int index);
