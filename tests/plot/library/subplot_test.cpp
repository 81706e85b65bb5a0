// Subplots, their user-to-centimetre transforms and the transform menus.
#include "plot/subplot.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "plot/plotparam.hpp"
#include "plotfixture.hpp"

namespace {

class SubplotTest : public PlotTest {};

struct LimitsCase {
  const char* what;
  std::array<float, 8> args;  // xcm0 ycm0 xlcm ylcm xumin xumax yumin yumax
  int ixy;
  float sx, sy, ox, oy;
};

// Scales and origins as the equal-scale rule gives them (exact in floats
// here but for the divisions, hence the tolerance).
TEST_F(SubplotTest, LimitsFormScalesAndOrigin) {
  const LimitsCase cases[] = {
      {"equal scales take the smaller", {2, 2, 17, 26, 0, 10, 0, 10}, 1, 1.7f, 1.7f, 2, 2},
      {"free scales", {2, 2, 17, 26, 0, 10, 0, 10}, 0, 1.7f, 2.6f, 2, 2},
      {"mirrored x keeps its sign", {2, 2, 15, 15, 10, -10, -10, 10}, 1, -0.75f, 0.75f, 9.5f, 9.5f},
      {"ixy 2 acts as 0", {2, 2, 17, 26, 0, 10, 0, 10}, 2, 1.7f, 2.6f, 2, 2},
      {"larger y scale shrinks x", {0, 0, 30, 10, 0, 10, 0, 10}, 1, 1.0f, 1.0f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto a = c.args;
    int ixy = c.ixy;
    int isub = 3;
    run([&] {
      ssubplot(isub, 1);
      sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
    });
    const float tol = 1e-5f;
    EXPECT_NEAR(plt1blk.ustocm[3][0][0], c.sx, tol);
    EXPECT_NEAR(plt1blk.ustocm[3][1][1], c.sy, tol);
    EXPECT_EQ(plt1blk.ustocm[3][0][1], 0.0f);
    EXPECT_EQ(plt1blk.ustocm[3][1][0], 0.0f);
    EXPECT_NEAR(plt1blk.us0tocm[3][0], c.ox, tol);
    EXPECT_NEAR(plt1blk.us0tocm[3][1], c.oy, tol);
    EXPECT_EQ(plt1blk.usextr[3][1], c.args[5]);
    EXPECT_EQ(plt1blk.isoxy[3], c.ixy);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(SubplotTest, ModeThreeOfTheLimitsFormReadsBackAndStoresNothing) {
  run([] {
    int isub = 2;
    ssubplot(isub, 1);
    float a[8] = {2, 2, 17, 26, 0, 10, 0, 10};
    int ixy = 1;
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
    float b[6] = {4, 4, 1.5f, 0, 0, 1.5f};
    sus2cm1(b[0], b[1], b[2], b[3], b[4], b[5], 1);
    float c[8] = {};
    int jxy = 9;
    sus2cm3(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], jxy, 3);
    EXPECT_EQ(c[2], 17.0f);
    EXPECT_EQ(c[3], 26.0f);
    EXPECT_EQ(c[5], 10.0f);
    EXPECT_EQ(jxy, 1);
  });
  // The affine form set later stays: mode 3 recomputes nothing.
  EXPECT_EQ(plt1blk.ustocm[2][0][0], 1.5f);
  EXPECT_EQ(plt1blk.us0tocm[2][0], 4.0f);
}

TEST_F(SubplotTest, AllSubplotModesSetEverySubplotAndKeepTheCurrentOne) {
  run([] {
    int isub = 7;
    ssubplot(isub, 1);
    float v[6] = {};
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 7);
    EXPECT_EQ(v[0], 10.0f);
  });
  EXPECT_EQ(plt1blk.isubplot, 7);
  for (int s = 1; s <= maxsubplot; ++s) {
    EXPECT_EQ(plt1blk.us0tocm[s][1], 10.0f);
    EXPECT_EQ(plt1blk.ustocm[s][1][1], 1.0f);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(SubplotTest, ADegenerateUserBoxIsReportedAndChangesNothing) {
  keyboard("\n");
  run([] {
    int isub = 1;
    ssubplot(isub, 1);
    float a[8] = {2, 2, 17, 26, 5, 5, 0, 10};
    int ixy = 1;
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 1);
  });
  std::string out = output();
  EXPECT_NE(out.find("USER BOX OF ZERO WIDTH OR HEIGHT"), std::string::npos) << out;
  EXPECT_EQ(plt1blk.ustocm[1][0][0], 0.0f);
  EXPECT_EQ(plt1blk.usextr[1][1], 0.0f);
}

// The transform of the map, stored while the plot is closed, must convert
// centimetres back to user units once the plot is open: 1 cm is 0.4 user
// units at 2.5 cm per unit.
TEST_F(SubplotTest, CentimetresToUserUnitsFollowATransformStoredWhileClosed) {
  run([] { subplotaffine(1, {10, 8, 2.5f, 0, 0, 2.5f}); });
  openplot();
  std::array<float, 2> x{0, 1}, y{0, 0};
  run([&] {
    int isub = 1;
    ssubplot(isub, 1);
    cm2us(x, y, x, y, 2);
  });
  EXPECT_FLOAT_EQ(x[0], -4.0f);
  EXPECT_FLOAT_EQ(y[0], -3.2f);
  EXPECT_FLOAT_EQ(x[1], -3.6f);
  EXPECT_FLOAT_EQ(y[1], -3.2f);
  // The 34 subplots never given a transform were not inverted: no report.
  EXPECT_EQ(plt1blk.cmtous[2][0][0], 0.0f);
  closeplot();
}

TEST_F(SubplotTest, TransformStoredWhileOpenIsDerivedAtOnce) {
  openplot();
  run([] { subplotaffine(4, {10, 8, 2.5f, 0, 0, 2.5f}); });
  EXPECT_FLOAT_EQ(plt1blk.cmtous[4][0][0], 0.4f);
  EXPECT_FLOAT_EQ(plt1blk.ustode[4][0][0], 2.5f * plt1blk.cmtodelen);
  EXPECT_FLOAT_EQ(plt1blk.us0tode[4][1], 8 * plt1blk.cmtodelen);
  closeplot();
}

// --- transcripts ---------------------------------------------------------

TEST_F(SubplotTest, AffineMenuKeptOnAnEmptyAnswer) {
  float v[6] = {};
  golden("plot/library/golden/affine_menu_kept", [&] {
    int isub = 5;
    ssubplot(isub, 1);
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 4);
  });
  EXPECT_EQ(plt1blk.us0tocm[5][0], 10.0f);
  EXPECT_EQ(plt1blk.ustocm[5][0][0], 1.0f);
}

TEST_F(SubplotTest, AffineMenuAltered) {
  float v[6] = {};
  golden("plot/library/golden/affine_menu_altered", [&] {
    int isub = 5;
    ssubplot(isub, 1);
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 4);
  });
  EXPECT_EQ(plt1blk.us0tocm[5][0], 4.0f);
  EXPECT_EQ(plt1blk.ustocm[5][0][0], 1.5f);
  EXPECT_EQ(plt1blk.ustocm[5][0][1], 0.25f);
}

// A matrix with no inverse in floats is refused with the reason and the
// question asked again: altered again it is taken, answered no the form
// passed in stays (zeros; then scales of 1e-30, whose determinant is 0).
TEST_F(SubplotTest, AffineMenuRefusesAMatrixWithNoInverse) {
  float v[6] = {};
  golden("plot/library/golden/affine_menu_no_inverse", [&] {
    int isub = 5;
    ssubplot(isub, 1);
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 4);
    EXPECT_EQ(plt1blk.ustocm[5], (mat22f{{{2, 0}, {0, 2}}}));
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 2);
  });
  EXPECT_EQ(plt1blk.ustocm[5], (mat22f{{{2, 0}, {0, 2}}}));
  EXPECT_EQ(plt1blk.us0tocm[5], (vec2f{10, 10}));
  EXPECT_EQ(v[2], 2.0f);
  EXPECT_EQ(v[5], 2.0f);
}

TEST_F(SubplotTest, LimitsMenuRefusesAnEqualScaleFlagOtherThanZeroOrOne) {
  float a[8] = {2, 2, 17, 26, 0, 10, 0, 10};
  int ixy = 2;
  golden("plot/library/golden/limits_menu_ixy_refused", [&] {
    int isub = 1;
    ssubplot(isub, 1);
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 0);
  });
  EXPECT_EQ(ixy, 1);
  EXPECT_EQ(plt1blk.isoxy[1], 1);
}

TEST_F(SubplotTest, LimitsMenuDuringACommandFileShowsOnlyHeaderAndQuestions) {
  iocom.lwito[1] = false;
  float a[8] = {};
  int ixy = 0;
  golden("plot/library/golden/limits_menu_less_output", [&] {
    int isub = 1;
    ssubplot(isub, 1);
    sus2cm3(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], ixy, 4);
  });
  EXPECT_EQ(a[5], 20.0f);
}

TEST_F(SubplotTest, SubplotNumberOutOfRangeResumedSelectsSubplotOne) {
  int isub = 40;
  golden("plot/library/golden/subplot_out_of_range", [&] { ssubplot(isub, 1); });
  EXPECT_EQ(isub, 1);
  EXPECT_EQ(plt1blk.isubplot, 1);
}

TEST_F(SubplotTest, SubplotSelectorNoticeAndTable) {
  golden("plot/library/golden/subplot_modes", [&] {
    int isub = 9;
    ssubplot(isub, 5);
    isub = 12;
    ssubplot(isub, 0);
  });
  EXPECT_EQ(plt1blk.isubplot, 12);
}

}  // namespace
