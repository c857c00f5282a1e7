// The game's own targets; the server's and the table protocol's replay in their test binaries.
#include <string>

#include "corpus_replay.h"
#include "fuzz_targets.h"

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(FuzzTarget{"score_file", FuzzScoreFile}, FuzzTarget{"settings_file", FuzzSettingsFile},
                                           FuzzTarget{"ticker_reply", FuzzTickerReply},
                                           FuzzTarget{"percent_encoding", FuzzPercentEncoding},
                                           FuzzTarget{"command_line", FuzzCommandLine}, FuzzTarget{"win_test", FuzzWinTest}),
                         [](const auto& info) { return std::string(info.param.name); });
