#pragma once
#include <cstdint>
#include <optional>

#include "engine/frame_stack.h"
#include "engine/question.h"
#include "engine/step.h"

// What a hand in play waits for before it can go on.
enum class HandWait : std::uint8_t {
  Nothing,  // no hand is being stepped: none begun, or the last one ended
  Pause,    // the paced pause between two moves: resume it once the pause is over
  Answer,   // a person's answer to the open question
};

// Where a hand stands between two steps: the innermost step that stopped, what it waits for,
// the question open to a person and its answer once given. The drivers read it and move the hand
// on; the hand itself never waits.
struct HandRun {
  FrameStack frames;
  std::optional<Step<>> hand;
  StepFrame* stopped = nullptr;
  HandWait wait = HandWait::Nothing;
  Question question;
  Answer answer;
  std::uint32_t serial = 0;  // of the latest question put to a person
};
