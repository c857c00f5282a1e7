#include "server/http/address_rate.h"

bool AddressRate::allow(const QHostAddress& address, qint64 nowMs) {
  const qint64 second = nowMs / 1000;
  // Addresses from earlier seconds are forgotten once a second, so the table holds at most one
  // second's addresses.
  if (second != prunedSecond_) {
    prunedSecond_ = second;
    windows_.removeIf([second](const auto& entry) { return entry.value().second != second; });
  }
  Window& w = windows_[address];
  if (w.second != second) w = {second, 0};
  return ++w.count <= perSecond_;
}
