/*
 * Keeps each enrolled reset function in a list built on first use, so enrolment during static
 * initialisation finds it ready; resetall calls the functions in enrolment order.
 */
#include "console/inoutlib/blocks.hpp"

#include <vector>

namespace blocks {
namespace {
std::vector<void (*)()>& resets() {
  static std::vector<void (*)()> r;
  return r;
}
}  // namespace

bool enrol(void (*reset)()) {
  resets().push_back(reset);
  return true;
}

void resetall() {
  for (auto* r : resets()) r();
}
}  // namespace blocks
