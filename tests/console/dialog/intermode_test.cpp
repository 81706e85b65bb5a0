/*
 * Checks, mode by mode, which interaction modes make showsdialog and setterdialog return true:
 * every even mode in the table shows the dialog, the setters' dialog only 0, 2 and 4, and no odd
 * mode shows either.
 */
#include "console/dialog/intermode.hpp"

#include <gtest/gtest.h>

namespace {

// Mode → shows the dialog under the general rule, under the setters' rule.
struct ModeCase {
  int inter;
  bool general, setter;
};

constexpr ModeCase kModes[] = {
    {0, true, true},   {1, false, false},  {2, true, true},   {3, false, false},
    {4, true, true},   {5, false, false},  {6, true, false},  {8, true, false},
    {-2, true, false}, {-1, false, false}, {7, false, false},
};

TEST(IntermodeTest, EvenModesShowTheDialogAndTheSettersOnlyZeroTwoFour) {
  for (const auto& c : kModes) {
    EXPECT_EQ(showsdialog(c.inter), c.general) << "inter = " << c.inter;
    EXPECT_EQ(setterdialog(c.inter), c.setter) << "inter = " << c.inter;
  }
}

}  // namespace
