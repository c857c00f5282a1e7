#pragma once

// What a cleared link-match board pays for the seconds left on its countdown; 0 at 0.
int LinkReward(double secondsLeft);
