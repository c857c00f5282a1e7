// Any bytes as "majiang.ini": the load must give whole totals above zero, an opacity in range and
// member details in clean UTF-8; what was loaded must survive a save and the next load.
#include <array>
#include <string>

#include "game/game.h"
#include "fuzz_targets.h"
#include "game/score_file.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"
#include "support/temp_work_dir.h"
#include "text_checks.h"

namespace {
constexpr int kInstallNumber = 12345;
// Draws of a quarter seal every line with a, b and c at 25000, never zero, so a save can always
// be read back.
constexpr float kDraw = 0.25F;
// A total below this fits every field of its seal (the largest addend is under a million, the
// draws add 75000) and so must read back unchanged.
constexpr long long kFitsSeal = 8'000'000;
// A line is read up to 4096 bytes; one GBK byte gives at most three bytes of UTF-8.
constexpr std::size_t kMaxBoxBytes = 3 * 4096;

struct LoadedGame {
  ScriptedRandom random = ScriptedRandom({}, kDraw);
  FakeHost host;
  Game game{random, host};
  LoadedGame() {
    game.InstallNumber = kInstallNumber;
    LoadScoreFile(game);
  }
};

std::array<Control*, 4> MemberBoxes(Game& g) {
  return {&g.form.memberNameBox, &g.form.memberPhoneBox, &g.form.memberAddressBox, &g.form.memberNumberBox};
}

bool IsWholeNumberAboveZero(const std::string& text) {
  return !text.empty() && text.size() <= 18 && text.front() != '0' &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

void CheckLoaded(Game& g) {
  for (int seat = 0; seat < 4; ++seat) {
    const std::string& total = g.form.TotalScore(seat).Caption;
    FuzzCheck(IsWholeNumberAboveZero(total), "a loaded total is a whole number above zero", total);
  }
  const int opacity = g.form.opacityBar.Value;
  FuzzCheck(opacity >= 50 && opacity <= 255, "the loaded opacity is in the bar's range", std::to_string(opacity));
  for (const Control* box : MemberBoxes(g)) {
    const std::string& text = box->Caption;
    FuzzCheck(IsValidUtf8(text), "a member box holds valid UTF-8", text);
    FuzzCheck(text.size() <= kMaxBoxBytes, "a member box is bounded by the line limit");
    FuzzCheck(text.find_first_of("\r\n") == std::string::npos, "a member box holds one line", text);
  }
}

void CheckReloaded(Game& loaded, Game& reloaded) {
  for (int seat = 0; seat < 4; ++seat) {
    const std::string& total = loaded.form.TotalScore(seat).Caption;
    if (std::stoll(total) + kInstallNumber >= kFitsSeal) continue;
    FuzzCheck(reloaded.form.TotalScore(seat).Caption == total, "a saved total reads back the same",
              total + " -> " + reloaded.form.TotalScore(seat).Caption);
  }
  FuzzCheck(reloaded.form.opacityBar.Value == loaded.form.opacityBar.Value, "a saved opacity reads back the same",
            loaded.form.opacityBox.Caption);
  const auto before = MemberBoxes(loaded);
  const auto after = MemberBoxes(reloaded);
  for (std::size_t i = 0; i < before.size(); ++i) {
    FuzzCheck(after[i]->Caption == ReplacementsAsQuestionMarks(before[i]->Caption), "a saved member box reads back the same",
              before[i]->Caption + " -> " + after[i]->Caption);
  }
}
}  // namespace

int FuzzScoreFile(const std::uint8_t* data, std::size_t size) {
  const TempWorkDir dir;
  WriteWholeFile("majiang.ini", AsText(data, size));
  LoadedGame loaded;
  CheckLoaded(loaded.game);
  const bool closing = size % 2 == 1;
  FuzzCheck(SaveScoreFile(loaded.game, closing), "the score file can be saved");
  LoadedGame reloaded;
  CheckLoaded(reloaded.game);
  CheckReloaded(loaded.game, reloaded.game);
  return 0;
}
