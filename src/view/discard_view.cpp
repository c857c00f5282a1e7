#include "view/discard_view.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/game.h"
#include "core/numbers.h"
#include "core/pause.h"
#include "core/seat_hand.h"
#include "core/sound.h"
#include "core/tiles.h"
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

constexpr InlineString<16> DiscardSound(std::string_view code) {
  InlineString<16> sound = "sound/";
  sound.append(code);
  sound.append(".wav");
  return sound;
}

// Every discard plays one: the tiles' names are made once, by value.
constexpr auto kTileSounds = [] {
  std::array<InlineString<16>, 60> sounds{};
  for (std::string_view kind : kTileKinds) sounds[static_cast<std::size_t>(TileValue(kind[0], kind[1]))] = DiscardSound(kind);
  return sounds;
}();

void PlayDiscardSound(Game& g) {
  if (const int value = ReadCountedTile(g.LastDiscard).value; value > 0) {
    PlaySound(g, kTileSounds[static_cast<std::size_t>(value)]);
  } else {
    PlaySound(g, DiscardSound(g.LastDiscard));
  }
}
}  // namespace

void FinishGlide(Game& g) {
  g.form.discardGlideTimer.Enabled = false;
  if (g.anim.AnimStep <= 0) return;
  MoveTo(g.form.Discards(), g.anim.AnimIndex, g.anim.AnimLeft, g.anim.AnimTop);
  SetVisible(g.form.Discards(), g.anim.AnimIndex, true);
  g.anim.AnimStep = 0;
}

void ShowDiscard(Game& g, std::string_view discardValue) {
  // A tile's code is its number; anything else is read the classic way.
  const int tileValue = ReadCountedTile(discardValue).value;
  const long long value = tileValue > 0 ? tileValue : RoundHalfEven(ParseLeadingNumber(discardValue));
  if (value <= 10 || value >= 60) return;
  PlayDiscardSound(g);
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
  g.form.discardGlideTimer.Start();
  PauseBetweenMoves(g);
}

void OnDiscardGlideTick(Game& g) {
  AnimationState& a = g.anim;
  if (a.AnimStep <= 0) {
    g.form.discardGlideTimer.Enabled = false;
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
  if (a.AnimStep == 0) g.form.discardGlideTimer.Enabled = false;
}
