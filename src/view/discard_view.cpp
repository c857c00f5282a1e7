#include "view/discard_view.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "core/game.h"
#include "core/sound.h"
#include "core/numbers.h"
#include "core/pause.h"
#include "view/view_ops.h"

namespace {
std::optional<std::int16_t> To16(long value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(value);
}

// One coordinate of a glide tick: the difference and its product are 16-bit, the quarter real.
std::optional<double> GlideCoordinate(std::int16_t target, std::int16_t source, int stepsLeft) {
  const auto difference = To16(long{source} - target);
  if (!difference) return std::nullopt;
  const auto product = To16(long{*difference} * (stepsLeft - 1));
  if (!product) return std::nullopt;
  return target + *product / 4.0;
}

std::int16_t Round16(double v) { return To16(static_cast<long>(RoundHalfEven(v))).value_or(0); }
}  // namespace

void FinishGlide(Game& g) {
  g.form.Timer2.Enabled = false;
  if (g.anim.AnimStep <= 0) return;
  MoveTo(g.form.Discards(), g.anim.AnimIndex, g.anim.AnimLeft, g.anim.AnimTop);
  SetVisible(g.form.Discards(), g.anim.AnimIndex, true);
  g.anim.AnimStep = 0;
}

void ChuPaiV(Game& g, std::string_view chupaiziv) {
  const long long value = RoundHalfEven(ValNum(chupaiziv));
  if (value <= 10 || value >= 60) return;
  InlineString<16> sound = "sound/";  // built in place: every discard plays one
  sound.append(g.LastDiscard);
  sound.append(".wav");
  PlaySound(g, sound);
  FinishGlide(g);
  const int slot = g.DiscardCount - 1;
  const std::string& picture = g.TileImagePath[static_cast<std::size_t>(value)];
  if (!picture.empty()) SetPicture(g.form.Discards(), slot, picture);
  const SlotPosition place = PositionOf(g.form.Discards(), slot);
  g.anim.AnimSeat = static_cast<std::int16_t>(g.LastDiscarder);
  g.anim.AnimStep = 4;
  g.anim.AnimLeft = Round16(place.Left);
  g.anim.AnimTop = Round16(place.Top);
  g.anim.AnimIndex = To16(slot).value_or(-1);
  g.form.Timer2.Start();
  Wait2(g);
}

void Timer2_Timer(Game& g) {
  AnimationState& a = g.anim;
  if (a.AnimStep <= 0) {
    g.form.Timer2.Enabled = false;
    return;
  }
  Area discards = g.form.Discards();
  if (a.AnimSeat >= 0 && a.AnimSeat <= 3) {
    const TablePlace start = GlideStart(a.AnimSeat);
    const std::int16_t sourceLeft = Round16(start.left), sourceTop = Round16(start.top);
    SlotPosition place = PositionOf(discards, a.AnimIndex);
    place.Left = GlideCoordinate(a.AnimLeft, sourceLeft, a.AnimStep).value_or(place.Left);
    place.Top = GlideCoordinate(a.AnimTop, sourceTop, a.AnimStep).value_or(place.Top);
    MoveTo(discards, a.AnimIndex, place.Left, place.Top);
  }
  SetVisible(discards, a.AnimIndex, true);
  a.AnimStep = static_cast<std::int16_t>(a.AnimStep - 1);
  if (a.AnimStep == 0) g.form.Timer2.Enabled = false;
}
