// The running point of a curve: its four setters and the sampling loop.
#include <string>
#include <vector>

#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "support/harness.hpp"

namespace {

class RunPoint : public ConsoleTest {};

// given and inter are the count and mode passed to scptnp, and want is the count expected back
// both in the caller and in ptblock.
struct CountCase {
  int given, inter, want;
  std::vector<std::string> shown;  // lines expected in the output
  bool silent;                     // nothing printed at all
  const char* pauses;              // Returns for the frames
};

TEST_F(RunPoint, CountIsBroughtIntoOneToThousand) {
  // Counts below 1 become 1 with reports, and 1001 becomes 1000 with a buffer warning. A single
  // point is warned of only in mode 1, so mode 7 stays silent.
  const CountCase cases[] = {
      {11, 1, 11, {}, true, ""},
      {0,
       1,
       1,
       {" nb of points np =       0", " ===> UPSTREAM PROBLEM ?", " Increment inconsistent with bounds ?",
        " ===> RESETTING np =       1"},
       false,
       "\n"},
      {-5, 1, 1, {" nb of points np =      -5", " ===> RESETTING np =       1"}, false, "\n"},
      {1, 1, 1, {" nb of points =       1", " ===> WILL PLOT ONLY ONE POINT"}, false, "\n"},
      {1, 7, 1, {}, true, ""},
      {1001,
       1,
       1000,
       {" nb of points =    1001 > plot buffer size =    1000", " ===> reset nb of points =    1000",
        " ===> WILL NOT PLOT ALL THE DATA"},
       false,
       "\n"},
      {1000, 1, 1000, {}, true, ""},
      {2, 3, 2, {}, true, ""},  // mode 3 takes the stored value (set by the previous case)
  };
  int previous = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "np " << c.given << " mode " << c.inter);
    // Mode 3 reads the stored count, so the block is set to 2 for it; every other case starts from
    // the previous case's result.
    ptblock.np = c.inter == 3 ? 2 : previous;
    keyboard(c.pauses);
    int np = c.given;
    EXPECT_EQ(run([&] { scptnp(np, c.inter); }), std::nullopt);
    EXPECT_EQ(np, c.want);
    EXPECT_EQ(ptblock.np, c.want);
    const std::string out = output();
    if (c.silent) {
      EXPECT_EQ(out, "");
    }
    for (const auto& line : c.shown)
      EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\n" << out;
    // A count raised to 1 is not also warned as a single point.
    if (c.given < 1) {
      EXPECT_EQ(out.find("ONLY ONE POINT"), std::string::npos);
    }
    previous = np;
  }
}

TEST_F(RunPoint, InitialisingNoticeWithoutDialogInModeFive) {
  // Mode 5 prints a notice and sets 11 points without opening the dialog.
  golden("curve/runpoint/golden/scptnp_mode5_notice", [] {
    int np = 0;
    scptnp(np, 5);
    EXPECT_EQ(np, 11);
  });
}

TEST_F(RunPoint, DialogRefusesZeroAndTooManyThenTakesTheAnswer) {
  golden("curve/runpoint/golden/scptnp_mode4_dialog_range", [] {
    int np = 0;
    scptnp(np, 4);
    EXPECT_EQ(np, 25);
    EXPECT_EQ(ptblock.np, 25);
  });
}

TEST_F(RunPoint, ModeSixShowsTheDialogButNoOnePointWarning) {
  golden("curve/runpoint/golden/scptnp_mode6_one_point_no_warning", [] {
    int np = 1;
    scptnp(np, 6);
    EXPECT_EQ(np, 1);
  });
}

TEST_F(RunPoint, BoundsIncrementAndNameByMode) {
  // scptif stores in mode 1 and hands the stored bounds back in mode 3. Mode 5 resets both the
  // caller's values and the block to 0 and 1.
  float a = 3, b = 4;
  scptif(a, b, 1);
  EXPECT_EQ(ptblock.pti, 3.0f);
  EXPECT_EQ(ptblock.ptf, 4.0f);
  a = b = 9;
  scptif(a, b, 3);
  EXPECT_EQ(a, 3.0f);
  EXPECT_EQ(b, 4.0f);
  scptif(a, b, 5);
  EXPECT_EQ(a, 0.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(ptblock.pti, 0.0f);
  EXPECT_EQ(ptblock.ptf, 1.0f);

  float d = 7;
  // Mode 5 gives the default increment of 0.1, and mode 1 stores even a negative increment.
  scptd(d, 5);
  EXPECT_EQ(d, 0.1f);
  d = -2;
  scptd(d, 1);
  EXPECT_EQ(ptblock.ptd, -2.0f);

  std::string name = "Barycentic coef";
  // Only the first five characters are stored, and shorter names are padded with blanks. Mode 3
  // returns the stored name padded to the caller's length. Mode 5 hands back Point.parameter but
  // stores Point.
  scptnam(name, 1);
  EXPECT_EQ(ptblock.ptname, "Baryc");
  name = "Angle (radians)";
  scptnam(name, 1);
  EXPECT_EQ(ptblock.ptname, "Angle");
  name = "ab";
  scptnam(name, 1);
  EXPECT_EQ(ptblock.ptname, "ab   ");
  name = "Barycentic coef";
  scptnam(name, 1);
  name = "xxxxxxxxxxxxxxx";
  scptnam(name, 3);
  EXPECT_EQ(name, "Baryc          ");
  scptnam(name, 5);
  EXPECT_EQ(name, "Point.parameter");
  EXPECT_EQ(ptblock.ptname, "Point");
  EXPECT_EQ(output(), "");
}

TEST_F(RunPoint, DialogsEditTheCallersValuesAndStoreOnExit) {
  golden("curve/runpoint/golden/scptif_scptd_scptnam_dialogs", [] {
    float a = 0.5f, b = 2;
    scptif(a, b, 0);
    EXPECT_EQ(a, -1.0f);
    EXPECT_EQ(b, 2.0f);
    float d = 0.25f;
    scptd(d, 2);  // starts from the stored increment, 0
    EXPECT_EQ(d, 0.5f);
    std::string name(10, ' ');
    name.replace(0, 3, "abc");
    scptnam(name, 0);
    EXPECT_EQ(name, "Depth     ");
    EXPECT_EQ(ptblock.ptname, "Depth");
  });
}

// The loop of every curve-drawing routine.
std::vector<float> sample(int n, float a, float b) {
  // Type 101 derives the increment from count and bounds without printing: 11 points over 0..1
  // give 0.1, and 3 points from 10 to 6 give -2.
  scptnp(n, 1);
  scptif(a, b, 1);
  scptend(101, 1);
  std::vector<float> pts;
  // ipt counts from 1 to np, and each point is pti + (ipt - 1) * ptd, so the last point is pti +
  // (np - 1) * ptd.
  for (ptblock.ipt = 1; ptblock.ipt <= ptblock.np; ++ptblock.ipt) {
    ptblock.pt = ptblock.pti + static_cast<float>(ptblock.ipt - 1) * ptblock.ptd;
    pts.push_back(ptblock.pt);
  }
  return pts;
}

TEST_F(RunPoint, LoopVisitsTheBoundsAndKeepsNothingOfThePreviousCurve) {
  std::string name = "Angle (radians)";
  scptnam(name, 1);
  auto first = sample(11, 0, 1);
  ASSERT_EQ(first.size(), 11u);
  for (int k = 0; k < 11; ++k) EXPECT_NEAR(first[k], 0.1f * k, 1e-6f);
  EXPECT_EQ(first.back(), 1.0f);

  auto second = sample(3, 10, 6);
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], 10.0f);
  EXPECT_EQ(second[1], 8.0f);
  EXPECT_EQ(second[2], 6.0f);
  // The name set before both curves survives, and sampling prints nothing.
  EXPECT_EQ(ptblock.ptname, "Angle");
  EXPECT_EQ(output(), "");
}

}  // namespace
