/*
 * Keeps a constant table of who is asked about a discard, and ClaimOrderFor picks the row by
 * discarder.
 */
#include "rules/claim_order.h"

namespace {
constexpr ClaimAsk Ask(int seat, bool pause = false) { return {seat, pause}; }

// Seat order can differ by stage: after seat 3 discards, a win is asked of 0, 2, 1 but a pong of
// 1, 2, 0.
constexpr std::array<ClaimOrder, 4> kOrders = {{
    {{{{ClaimStage::Win, false, {Ask(1), Ask(2), Ask(3)}},
       {ClaimStage::Kong, false, {Ask(1), Ask(2), Ask(3)}},
       {ClaimStage::Pong, false, {Ask(1), Ask(2), Ask(3)}}}}},
    {{{{ClaimStage::Win, false, {Ask(0), Ask(2), Ask(3)}},
       {ClaimStage::Kong, true, {Ask(0), Ask(2), Ask(3)}},
       {ClaimStage::Pong, false, {Ask(0, true), Ask(2), Ask(3)}}}}},
    {{{{ClaimStage::Win, false, {Ask(0, true), Ask(1), Ask(3)}},
       {ClaimStage::Kong, true, {Ask(0), Ask(1), Ask(3)}},
       {ClaimStage::Pong, false, {Ask(1), Ask(0), Ask(3)}}}}},
    {{{{ClaimStage::Win, false, {Ask(0, true), Ask(2), Ask(1)}},
       {ClaimStage::Kong, true, {Ask(0), Ask(1), Ask(2)}},
       {ClaimStage::Pong, false, {Ask(1), Ask(2), Ask(0)}}}}},
}};
}  // namespace

// The mask keeps the index within 0 to 3.
const ClaimOrder& ClaimOrderFor(int discarder) { return kOrders[static_cast<std::size_t>(discarder & 3)]; }
