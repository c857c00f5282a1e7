#pragma once
#include <QtGlobal>

// A connection's messages a second, as a bucket that fills at the rate and holds a second's
// worth. A message beyond it is refused; a connection that goes on sending through a long run
// of refusals is flooding and is closed. A message the server asked for is given its token back:
// those come at the table's pace, however fast that is, not at the sender's.
class MessageRate {
 public:
  enum class Verdict { Allowed, Refused, Flooding };
  explicit MessageRate(int perSecond = 50) : perSecond_(perSecond), tokens_(perSecond) {}
  Verdict take(qint64 nowMs);
  void giveBack();
  // The first refusal of a run is answered; the rest are dropped unanswered.
  bool firstRefusal() const { return refusedInARow_ == 1; }

 private:
  int perSecond_;
  double tokens_;
  qint64 lastMs_ = -1;
  int refusedInARow_ = 0;
};
