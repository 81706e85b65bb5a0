// The curve-family menu: initialisation, summary and the menu that opens
// each setter on its stored values.
#include <string>

#include "curve/pfixblock.hpp"
#include "curve/plevblock.hpp"
#include "curve/ptblock.hpp"
#include "curve/scall.hpp"
#include "support/harness.hpp"

namespace {

class Family : public ConsoleTest {};

TEST_F(Family, SummaryOfAFreshRunHasNoParameterLine) {
  golden("curve/family/golden/mode6_summary_fresh", [] { scall(6); });
}

TEST_F(Family, ModeFiveInitialisesEveryPartSilently) {
  // Mode 5 resets each fixed-parameter slot up to mpfix, the level defaults (11 levels by 0.1) and
  // the point defaults (11 points from 0 to 1 by 0.1), with a count of 0 parameters in use.
  golden("curve/family/golden/mode5_initialise", [] { scall(5); });
  EXPECT_EQ(pfixblock.nparfix, 0);
  for (int k = 0; k < mpfix; ++k) {
    EXPECT_EQ(pfixblock.pfixname[k], "param");
    EXPECT_EQ(pfixblock.ipfixtype[k], 1);
    EXPECT_EQ(pfixblock.pfixinfo[k], "parameter = 0.000");
  }
  EXPECT_EQ(plevblock.nlev, 11);
  EXPECT_EQ(plevblock.levd, 0.1f);
  EXPECT_EQ(plevblock.levname, "level");
  EXPECT_EQ(ptblock.np, 11);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);
  EXPECT_EQ(ptblock.ptd, 0.1f);
  EXPECT_EQ(ptblock.ptname, "Point");
  // The labels and the real counts wait for scptend.
  EXPECT_EQ(ptblock.rnseg, 0.0f);
  // The label stays 56 blanks until scptend builds it.
  EXPECT_EQ(ptblock.ptlabel, std::string(56, ' '));
}

TEST_F(Family, OddModesDoNothing) {
  // None of these modes prints anything, and np and nlev keep the 0 of the fresh state.
  for (int inter : {1, 3, 7, -1}) {
    scall(inter);
    EXPECT_EQ(output(), "") << inter;
  }
  EXPECT_EQ(ptblock.np, 0);
  EXPECT_EQ(plevblock.nlev, 0);
}

TEST_F(Family, SummaryListsTheParametersInUse) {
  // After the defaults, two parameters are in use and slot 2 is set as the integer 120 named
  // strike.
  scall(5);
  int n = 2;
  scparfixnb(n, 1);
  std::string name = "strike    ", value = std::string(35, ' ');
  int type = 2, integer = 120, slot = 2;
  float real = 0;
  scparfix1(name, type, real, integer, value, slot, 1);
  // output() takes what has been printed so far, so the recorded summary holds only the mode 6
  // call.
  output();
  golden("curve/family/golden/mode6_summary_two_parameters", [] { scall(6); });
}

TEST_F(Family, MenuOpensOnlyTheParametersInUse) {
  scall(5);
  int n = 2;
  scparfixnb(n, 1);
  output();
  // 3 is above the count: the menu again; 1 opens slot 1; 100 the count; 210 the levels.
  golden("curve/family/golden/menu_parameters_count_levels", [] { scall(0); });
  // The recorded session leaves 3 parameters and 3 levels by 0.5.
  EXPECT_EQ(pfixblock.nparfix, 3);
  EXPECT_EQ(plevblock.nlev, 3);
  EXPECT_EQ(plevblock.levd, 0.5f);
}

TEST_F(Family, CountOfZeroIsResetWhenItsDialogIsLeft) {
  // No mode 5 first, so the dialog starts from the empty block's count of 0.
  golden("curve/family/golden/menu_count_zero_reset", [] { scall(2); });
  EXPECT_EQ(ptblock.np, 1);
}

TEST_F(Family, RunningPointEditedFromTheMenu) {
  scall(5);
  output();
  golden("curve/family/golden/menu_running_point", [] { scall(0); });
  // From -1 to 3 by 0.2 there are 4 / 0.2 = 20 segments, hence 21 points.
  EXPECT_EQ(ptblock.np, 21);
  EXPECT_EQ(ptblock.pti, -1.0f);
  EXPECT_EQ(ptblock.ptf, 3.0f);
  EXPECT_EQ(ptblock.ptd, 0.2f);
  // The stored name is padded to five columns.
  EXPECT_EQ(ptblock.ptname, "Time ");
}

TEST_F(Family, ModeFourRunsEveryDialogThenTheMenu) {
  golden("curve/family/golden/mode4_every_dialog", [] { scall(4); });
  EXPECT_EQ(pfixblock.nparfix, 0);
  EXPECT_EQ(ptblock.np, 11);
}

}  // namespace
