// The table protocol's targets, replayed by the network play tests.
#include <string>

#include "corpus_replay.h"
#include "fuzz_targets.h"

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(FuzzTarget{"netplay_client_message", FuzzNetplayClientMessage},
                                           FuzzTarget{"netplay_table_mirror", FuzzNetplayTableMirror}),
                         [](const auto& info) { return std::string(info.param.name); });
