// The server's targets, replayed by the server's tests.
#include <string>

#include "corpus_replay.h"
#include "fuzz_targets.h"

// Each name is also the corpus directory the replay reads, so renaming a target means renaming its
// directory; an empty one fails.
INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(FuzzTarget{"server_http_request", FuzzServerHttpRequest},
                                           FuzzTarget{"server_form_fields", FuzzServerFormFields}),
                         [](const auto& info) { return std::string(info.param.name); });
