/*
 * Puts discarded tiles on the table and moves the latest one there in four timer steps.
 * ShowDiscard records the target place in the AnimationState and starts the timer,
 * StepDiscardGlide then moves the tile once per call, and FinishGlide cuts a glide short. AnimStep
 * ties them together: it holds the steps left, and 0 means that no glide is running.
 */
#include "view/discard_view.h"

#include "view/form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/numbers.h"
#include "core/seat_hand.h"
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
  // With four steps left the factor is 3, so a difference beyond 10922 either way no longer fits
  // and gives no coordinate.
  const auto product = To16(long{*difference} * (stepsLeft - 1));
  if (!product) return std::nullopt;
  // From source 5000 to target 1000 the four ticks give 4000, 3000, 2000 and 1000; the source
  // itself is never drawn.
  return target + *product / 4.0;
}

std::int16_t Round16(double v) { return To16(static_cast<long>(RoundHalfEven(v))).value_or(0); }

constexpr InlineString<16> SoundOfName(std::string_view code) {
  InlineString<16> sound = "sound/";
  sound.append(code);
  sound.append(".wav");
  return sound;
}

// Every discard plays one: the tiles' names are made once, by value.
constexpr auto kTileSounds = [] {
  // Indexed by tile value; numbers that belong to no tile keep an empty string.
  std::array<InlineString<16>, 60> sounds{};
  for (std::string_view kind : kTileKinds) sounds[static_cast<std::size_t>(TileValue(kind[0], kind[1]))] = SoundOfName(kind);
  return sounds;
}();

}  // namespace

InlineString<16> DiscardSound(std::string_view code) {
  const int value = ReadCountedTile(code).value;
  return value > 0 ? kTileSounds[static_cast<std::size_t>(value)] : SoundOfName(code);
}

void FinishGlide(Form& form, AnimationState& anim) {
  form.discardGlideTimer.Enabled = false;
  // With no glide running, AnimIndex may still name the slot of an earlier one, which must not be
  // shown again.
  if (anim.AnimStep <= 0) return;
  MoveTo(form.Discards(), anim.AnimIndex, anim.AnimLeft, anim.AnimTop);
  // A glide cut short before its first tick has not made its tile visible yet.
  SetVisible(form.Discards(), anim.AnimIndex, true);
  anim.AnimStep = 0;
}

bool ShowDiscard(Form& form, AnimationState& anim, const Table& t, const TileImagePathTable& pictures) {
  const std::string_view discardValue = t.LastDiscard;
  // A tile's code is its number; anything else is read the classic way.
  const int tileValue = ReadCountedTile(discardValue).value;
  const long long value = tileValue > 0 ? tileValue : RoundHalfEven(ParseLeadingNumber(discardValue));
  // Refused before anything is touched, so a glide already running goes on.
  if (value <= 10 || value >= 60) return false;
  // Must come before the fields below are overwritten, or the previous tile would stay where its
  // glide had brought it.
  FinishGlide(form, anim);
  const int slot = t.DiscardCount - 1;
  const std::string& picture = pictures[static_cast<std::size_t>(value)];
  if (!picture.empty()) SetPicture(form.Discards(), slot, picture);
  // The slot's present position is taken as the target of the glide.
  const SlotPosition place = PositionOf(form.Discards(), slot);
  anim.AnimSeat = static_cast<std::int16_t>(t.LastDiscarder);
  anim.AnimStep = 4;
  anim.AnimLeft = Round16(place.Left);
  anim.AnimTop = Round16(place.Top);
  anim.AnimIndex = To16(slot).value_or(-1);
  // FinishGlide has switched the timer off, so this counts as a new start and the interval begins
  // afresh.
  form.discardGlideTimer.Start();
  return true;
}

void ShowAllDiscards(Form& form, const Table& t, const TileImagePathTable& pictures) {
  Area discards = form.Discards();
  // More discards than the form has slots are left out.
  const int shown = std::min(t.DiscardCount, static_cast<int>(discards.size()));
  for (int slot = 0; slot < shown; ++slot) {
    const int value = ReadCountedTile(t.Discards[static_cast<std::size_t>(slot)]).value;
    if (value == 0) continue;
    SetPicture(discards, slot, pictures[static_cast<std::size_t>(value)]);
    SetVisible(discards, slot, true);
  }
}

bool StepDiscardGlide(Form& form, AnimationState& a) {
  if (a.AnimStep <= 0) {
    form.discardGlideTimer.Enabled = false;
    return false;
  }
  Area discards = form.Discards();
  if (a.AnimSeat >= 0 && a.AnimSeat <= 3) {
    const TablePlace start = GlideStart(a.AnimSeat);
    const std::int16_t sourceLeft = Round16(start.left), sourceTop = Round16(start.top);
    // Starting from the present position lets a coordinate that GlideCoordinate cannot give stay
    // as it is for this tick.
    SlotPosition place = PositionOf(discards, a.AnimIndex);
    place.Left = GlideCoordinate(a.AnimLeft, sourceLeft, a.AnimStep).value_or(place.Left);
    place.Top = GlideCoordinate(a.AnimTop, sourceTop, a.AnimStep).value_or(place.Top);
    MoveTo(discards, a.AnimIndex, place.Left, place.Top);
  }
  SetVisible(discards, a.AnimIndex, true);
  a.AnimStep = static_cast<std::int16_t>(a.AnimStep - 1);
  // The last step has already put the tile exactly on its target. This call still returns true;
  // false comes only from a call that finds no step left.
  if (a.AnimStep == 0) form.discardGlideTimer.Enabled = false;
  return true;
}
