#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/player_record.h"

// The player's record lives in its own file beside the score file, so that its loss or damage
// never touches the totals.
inline constexpr const char* kRecordFile = "majiang-record.txt";
// Where a damaged record file is set aside for a look, replacing an older one.
inline constexpr const char* kDamagedRecordFile = "majiang-record.bad";

std::string RecordText(const PlayerRecord& r);
// The record the text holds, or nothing when any line is damaged or the counts disagree.
std::optional<PlayerRecord> ParseRecord(std::string_view text);

enum class RecordLoad { Fresh, Loaded, SetAside };
// A missing file starts a fresh record; a damaged one is renamed out of the way and the record
// starts afresh.
RecordLoad LoadRecordFile(PlayerRecord& r);
bool SaveRecordFile(const PlayerRecord& r);
