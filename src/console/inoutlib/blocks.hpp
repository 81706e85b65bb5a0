#pragma once
// Every global block registers how to return to its start state, so that a
// test can begin from a fresh run:
//   inline const bool myblk_reset = blocks::enrol([] { myblk = myblk_t{}; });
namespace blocks {
bool enrol(void (*reset)());
// Returns every enrolled block to its start state.
void resetall();
}  // namespace blocks
