#pragma once
#include <QHash>
#include <QHostAddress>

// How many reports one address has sent in the current second. Kept by each process: behind a
// load balancer every process allows the rate on its own.
class AddressRate {
 public:
  explicit AddressRate(int perSecond) : perSecond_(perSecond) {}

  // Counts the report; false once the address has used up this second.
  bool allow(const QHostAddress& address, qint64 nowMs);

 private:
  struct Window {
    qint64 second = 0;
    int count = 0;
  };
  int perSecond_;
  qint64 prunedSecond_ = 0;
  QHash<QHostAddress, Window> windows_;
};
