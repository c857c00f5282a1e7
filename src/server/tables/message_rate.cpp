#include "server/tables/message_rate.h"

#include <algorithm>

namespace {
// Refusals in a row, in seconds' worth of the rate, that make a flood.
constexpr int kFloodSeconds = 4;
}  // namespace

MessageRate::Verdict MessageRate::take(qint64 nowMs) {
  if (lastMs_ >= 0 && nowMs > lastMs_) tokens_ = std::min<double>(perSecond_, tokens_ + (nowMs - lastMs_) * perSecond_ / 1000.0);
  lastMs_ = std::max(lastMs_, nowMs);
  if (tokens_ >= 1) {
    tokens_ -= 1;
    refusedInARow_ = 0;
    return Verdict::Allowed;
  }
  ++refusedInARow_;
  return refusedInARow_ > kFloodSeconds * perSecond_ ? Verdict::Flooding : Verdict::Refused;
}

void MessageRate::giveBack() { tokens_ = std::min<double>(perSecond_, tokens_ + 1); }
