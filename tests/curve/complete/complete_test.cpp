// Completing the running point by calculation type, with its reports and the
// recovery through the curve-family menu.
#include <string>
#include <vector>

#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "support/harness.hpp"

namespace {

// store writes the count, bounds and increment straight into ptblock, then names the point "Point"
// through scptnam so the labels scptend builds begin with that name.
class Complete : public ConsoleTest {
 protected:
  void store(int np, float pti, float ptf, float ptd) {
    ptblock.np = np;
    ptblock.pti = pti;
    ptblock.ptf = ptf;
    ptblock.ptd = ptd;
    std::string name = "Point";
    scptnam(name, 1);
  }
};

struct TypeCase {
  int itype, np;
  float pti, ptf, ptd;
  int wantnp;
  float wantptd, tol;
  std::vector<std::string> shown;  // lines expected; none means a silent call
  // Keyboard input fed before the call, one Return for each report that waits for a key.
  const char* pauses;
};

// Tolerance: exact where the increment is kept or derived from an exact
// quotient, one float step elsewhere.
TEST_F(Complete, ByCalculationType) {
  // Fields per row: type, np, pti, ptf, ptd, then the wanted np and ptd, the tolerance, the lines
  // and the input. Type 1 derives the increment from the count: 11 points over 0..1 give 0.1. Type
  // 101 does the same silently: 5 points from 2 to 0 give -0.5. For 0 to 1 by 0.3, type 2 finds
  // remainder/ptd 0.333, adds a point (np 4) and recomputes ptd as 1/3. Type 3 keeps 0.3 and
  // reports that the final point is not reached.
  const TypeCase cases[] = {
      {1, 11, 0, 1, 9, 11, 0.1f, 0, {}, ""},
      {0, 1, 0, 1, 9, 1, 0.0f, 0, {}, ""},
      {101, 5, 2, 0, 9, 5, -0.5f, 0, {}, ""},
      {2, 0, 0, 1, 0.1f, 11, 0.1f, 0, {}, ""},
      {2,
       0,
       0,
       1,
       0.3f,
       4,
       1.0f / 3,
       1e-7f,
       {" Calculation type =      2", " np computed from td with:", "  mp  =   1000", "  np  =      4",
        "  pti =    0.000", "  ptf =    1.000", "  ptd =    0.300", "  remainder/ptd =    0.333",
        " ==> large remainder", " RECOMPUTED VALUE:", "  ptd =    0.333"},
       "\n"},
      {3, 0, 0, 1, 0.3f, 4, 0.3f, 0, {"  ptd =    0.300", " ==> final point is not reached"}, "\n"},
      // Remainders between 5e-5 and 0.001 of an increment: recomputed or kept silently.
      {2, 0, 0, 1.00003f, 0.1f, 11, 0.100003f, 1e-7f, {}, ""},
      {3, 0, 0, 1.00003f, 0.1f, 11, 0.1f, 0, {}, ""},
      // Short of a whole number by rounding only: the last point lies just past ptf.
      {2, 0, 0, 0.9999f, 0.1f, 11, 0.1f, 0, {}, ""},
      {2, 0, 1, 0, -0.25f, 5, -0.25f, 0, {}, ""},
      {2, 0, 5, 5, 0.1f, 1, 0.1f, 0, {" ===> WILL PLOT ONLY ONE POINT"}, "\n"},
      {2,
       0,
       0,
       2000,
       1,
       1000,
       2000.0f / 999,
       1e-6f,
       {" ===> WILL NOT PLOT ALL THE DATA", "  remainder/ptd = 1001.000", "  ptd =    2.002"},
       "\n\n"},
      {3, 0, 0, 2000, 1, 1000, 1, 0, {" ==> final point is not reached"}, "\n\n"},
      // Quotients beyond the integers take the count-below-1 path.
      {2, 0, 0, 3e9f, 1, 1, 0, 0, {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?"}, "\n\n"},
      {3, 0, 0, 1e30f, 1e-10f, 1, 1e-10f, 0, {" ===> RESETTING np =       1"}, "\n\n"},
      {7,
       11,
       0,
       1,
       9,
       11,
       0.1f,
       0,
       {" Calculation type =      7", " ==> Unknown", " ==> RESETTING TYPE TO USE NP",
        " Calculation type =      1"},
       "\n"},
      {-1, 3, 0, 1, 9, 3, 0.5f, 0, {" Calculation type =     -1"}, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.itype << " np " << c.np << " " << c.pti << " to " << c.ptf
                                    << " by " << c.ptd);
    store(c.np, c.pti, c.ptf, c.ptd);
    keyboard(c.pauses);
    // run gives no value when scptend returns normally, and a value when the run is ended, as in
    // the last test.
    EXPECT_EQ(run([&] { scptend(c.itype, 1); }), std::nullopt);
    EXPECT_EQ(ptblock.np, c.wantnp);
    // rnp and rnseg are float copies of np and np-1, and every case checks them.
    EXPECT_EQ(ptblock.rnp, static_cast<float>(c.wantnp));
    EXPECT_EQ(ptblock.rnseg, static_cast<float>(c.wantnp - 1));
    EXPECT_NEAR(ptblock.ptd, c.wantptd, c.tol);
    const std::string out = output();
    // An empty shown list means nothing may be printed at all; otherwise each listed line must
    // appear somewhere in the output.
    if (c.shown.empty()) {
      EXPECT_EQ(out, "");
    }
    for (const auto& line : c.shown)
      EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\n" << out;
  }
}

TEST_F(Complete, LastPointFallsOnTheFinalValue) {
  // Type 2 recomputes ptd to 1/3, so the fourth point lands on 1. Type 3 keeps 0.3 with four
  // points, so the last lands at 0 + 3 * 0.3 = 0.9.
  store(0, 0, 1, 0.3f);
  keyboard("\n");
  scptend(2, 1);
  EXPECT_NEAR(ptblock.pti + static_cast<float>(ptblock.np - 1) * ptblock.ptd, 1.0f, 1e-6f);
  store(0, 0, 1, 0.3f);
  keyboard("\n");
  scptend(3, 1);
  EXPECT_NEAR(ptblock.pti + static_cast<float>(ptblock.np - 1) * ptblock.ptd, 0.9f, 1e-6f);
}

TEST_F(Complete, LabelsAreRebuiltBelowOneHundredOnly) {
  const std::string label = "Point init =  0.000000 final =  1.000000 inc =  0.100000";
  // Type 1 with 11 points over 0..1 derives an increment of 0.1 and fills both ptvalues and
  // ptlabel.
  store(11, 0, 1, 0);
  scptend(1, 1);
  EXPECT_EQ(ptblock.ptvalues, " init =  0.000000 final =  1.000000 inc =  0.100000");
  EXPECT_EQ(ptblock.ptlabel, label);

  // Types 101 and 107 leave the label built above unchanged, even though the bounds and count now
  // differ.
  store(3, -5, 250, 0);
  scptend(101, 1);
  EXPECT_EQ(ptblock.ptlabel, label);
  keyboard("\n");
  scptend(107, 1);
  EXPECT_EQ(ptblock.ptlabel, label);

  std::string name = "ab";
  scptnam(name, 1);
  // Type 1 rebuilds the label: 3 points from -5 to 250 give an increment of 127.5, and the short
  // name is padded to the name width.
  scptend(1, 1);
  EXPECT_EQ(ptblock.ptlabel, "ab init = -5.000000 final =  250.0000 inc =  127.5000   ");
  name = "  ";
  scptnam(name, 1);
  scptend(1, 1);
  // A blank name still yields a 56-character label that starts with blanks.
  EXPECT_EQ(ptblock.ptlabel.substr(0, 9), "  init = ");
  EXPECT_EQ(ptblock.ptlabel.size(), 56u);
}

TEST_F(Complete, ZeroPointsOpenTheMenuEvenInSilentMode) {
  store(0, 0, 1, 0);
  // The expectations inside the block run after scptend has taken the answers of the recorded
  // session. A count of 0 opens the menu even in mode 1.
  golden("curve/complete/golden/type1_zero_points_menu_recovery", [] {
    scptend(1, 1);
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_EQ(ptblock.ptd, 0.25f);
  });
}

TEST_F(Complete, InconsistentLoopRecoversThroughTheMenu) {
  store(0, 0, 1, -0.1f);
  golden("curve/complete/golden/type2_inconsistent_loop_menu_recovery", [] {
    scptend(2, 1);
    EXPECT_EQ(ptblock.np, 5);
    EXPECT_EQ(ptblock.ptd, 0.25f);
  });
}

TEST_F(Complete, EvenModeOpensTheMenuAndTheCountDialog) {
  store(0, 0, 1, 0.25f);
  golden("curve/complete/golden/mode0_menu_then_count_dialog", [] {
    scptend(2, 0);
    EXPECT_EQ(ptblock.np, 5);
  });
}

TEST_F(Complete, ZeroIncrementAndNaNAreInconsistent) {
  // Both a zero increment and NaN are reported as an inconsistent loop.
  for (float ptd : {0.0f, std::numeric_limits<float>::quiet_NaN()}) {
    store(0, 0, 1, ptd);
    // Error pause, then the menu: increment 0.5, leave.
    keyboard("\n320\n10\n0.5\n99\n99\n");
    EXPECT_EQ(run([] { scptend(3, 1); }), std::nullopt);
    EXPECT_NE(output().find(" ==> INCONSISTENT LOOP\n"), std::string::npos);
    // The menu's increment of 0.5 over 0..1 gives 3 points.
    EXPECT_EQ(ptblock.np, 3);
  }
}

TEST_F(Complete, EndOfInputDuringRecoveryEndsTheRun) {
  store(0, 0, 1, 0);
  keyboard("\n");
  // The single Return covers the error pause; input then runs out while the menu waits, and run
  // returns 2.
  EXPECT_EQ(run([] { scptend(1, 1); }), 2);
}

}  // namespace
