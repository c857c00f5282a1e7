/*
 * Plain data without methods: one int that starts at zero.
 */
#pragma once

struct OnlineState {
  int ScoreViewShown = 0;
};
