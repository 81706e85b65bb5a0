// Circles, arcs and arrows: the sampled points, and the pages they draw.
#include "plot/figures.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"

namespace {

class Figures : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    ::unsetenv("DISPLAY");  // headless: the page is only dumped
    trigoset();
    output();
  }
  float pi() const { return anglerad.rad180; }

  // One user unit is 4 cm, the origin at the middle of the page.
  void scaled() {
    run([] { subplotaffine(1, {10.5f, 14.85f, 4, 0, 0, 4}); });
  }
  // The pixel of a point in user units.
  std::pair<int, int> at(float xu, float yu) const {
    std::array<float, 1> x{xu}, y{yu}, xd{}, yd{};
    us2de(xd, yd, x, y, 1);
    return {static_cast<int>(std::floor(xd[0])), static_cast<int>(std::floor(yd[0]))};
  }
};

struct ArcCase {
  float a1, a2;  // in units of pi
  int npturn, wantnp;
  const char* shown;  // a line of the frame, or "" for none
};

// Positions to 2e-6 of the radius: single-precision sine and cosine and the
// rounding of np repeated additions.
TEST_F(Figures, ArcPointCountsAndEnds) {
  const ArcCase cases[] = {
      {0, 2, 200, 200, ""},
      {0, 2, 36, 36, ""},
      {0, 2, 40, 40, ""},
      // 2 pi * 23 / 2 pi falls just short of 23 in single precision.
      {0, 2, 23, 22, ""},
      {0, 0.5f, 200, 50, ""},
      {0.5f, 0, 200, 50, ""},
      {0, 2, 2000, 1000, " ===> WILL NOT PLOT ALL THE DATA"},
      {0.25f, 0.25f, 200, 1, " ===> UPSTREAM PROBLEM ?"},
      {0, 0.001f, 200, 1, " ===> UPSTREAM PROBLEM ?"},
      {0, 0.01f, 200, 1, " ===> WILL PLOT ONLY ONE POINT"},
  };
  const float xc = 2, yc = -1, r = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a1 << " pi to " << c.a2 << " pi, " << c.npturn << " per turn");
    const float a1 = c.a1 * pi(), a2 = c.a2 * pi();
    keyboard("\n");
    run([&] { usacircle(xc, yc, r, a1, a2, c.npturn); });
    const std::string out = output();
    if (*c.shown) {
      EXPECT_NE(out.find(std::string(c.shown) + "\n"), std::string::npos) << out;
    } else {
      EXPECT_EQ(out, "");
      units::read(5);  // the unused Return
    }
    ASSERT_EQ(ptblock.np, c.wantnp);
    const auto& b = cc2dbuff;
    EXPECT_NEAR(b.xp[0], xc + r * std::cos(a1), 2e-6f * r * 4);
    EXPECT_NEAR(b.yp[0], yc + r * std::sin(a1), 2e-6f * r * 4);
    const auto last = static_cast<size_t>(c.wantnp - 1);
    const float alast = c.wantnp == 1 ? a1 : a2;
    EXPECT_NEAR(b.xp[last], xc + r * std::cos(alast), 1e-5f * r);
    EXPECT_NEAR(b.yp[last], yc + r * std::sin(alast), 1e-5f * r);
  }
}

TEST_F(Figures, QuarterArcRunsFromItsFirstAngle) {
  usacircle(0, 0, 1, 0, pi() / 2, 200);
  EXPECT_FLOAT_EQ(cc2dbuff.xp[0], 1);
  EXPECT_FLOAT_EQ(cc2dbuff.yp[0], 0);
  EXPECT_NEAR(cc2dbuff.xp[49], 0, 1e-6f);
  EXPECT_NEAR(cc2dbuff.yp[49], 1, 1e-6f);
  usacircle(0, 0, 1, pi() / 2, 0, 200);
  EXPECT_NEAR(cc2dbuff.xp[0], 0, 1e-6f);
  EXPECT_FLOAT_EQ(cc2dbuff.yp[0], 1);
  EXPECT_NEAR(cc2dbuff.xp[49], 1, 1e-6f);
  EXPECT_NEAR(cc2dbuff.yp[49], 0, 1e-6f);
  // Counter-clockwise in the first case, clockwise in the second.
  EXPECT_GT(cc2dbuff.xp[1], cc2dbuff.xp[0]);
}

TEST_F(Figures, ArcLeavesTheLabelOfTheRunningPointAlone) {
  ptblock.np = 11;
  ptblock.pti = 0;
  ptblock.ptf = 1;
  scptend(1, 1);
  const std::string label = ptblock.ptlabel;
  uscircle(0, 0, 1, 40);
  EXPECT_EQ(ptblock.np, 40);
  EXPECT_EQ(ptblock.ptlabel, label);
}

TEST_F(Figures, CountsBeyondTheIntegersTakeTheOnePointPath) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float a2 : {inf, nan, 3e30f}) {
    SCOPED_TRACE(a2);
    keyboard("\n");
    EXPECT_EQ(run([&] { usacircle(0, 0, 1, 0, a2, 200); }), std::nullopt);
    EXPECT_NE(output().find(" nb of points np =       0\n"), std::string::npos);
    EXPECT_EQ(ptblock.np, 1);
    EXPECT_EQ(cc2dbuff.xp[0], 1.0f);
  }
}

TEST_F(Figures, CircleOnThePage) {
  openplot();
  scaled();
  uscircle(0, 0, 1, 200);
  std::vector<std::pair<int, int>> on;
  for (int deg = 0; deg < 360; deg += 15) {
    const float a = static_cast<float>(deg) * anglerad.dtor;
    on.push_back(at(std::cos(a), std::sin(a)));
  }
  const auto [cx, cy] = at(0, 0);
  const auto [rx, ry] = at(0.9f, 0);
  closeplot();
  for (auto [x, y] : on) EXPECT_GT(inked(x - 2, y - 2, x + 2, y + 2), 0) << x << "," << y;
  EXPECT_EQ(inked(cx - 5, cy - 5, cx + 5, cy + 5), 0);
  EXPECT_EQ(inked(rx - 2, ry - 2, rx + 2, ry + 2), 0);
  // Nothing outside the circle's box.
  const auto [x0, y0] = at(-1.05f, -1.05f);
  const auto [x1, y1] = at(1.05f, 1.05f);
  const Box b = inkbox();
  EXPECT_GE(b.x0, x0);
  EXPECT_GE(b.y0, y0);
  EXPECT_LE(b.x1, x1);
  EXPECT_LE(b.y1, y1);
}

TEST_F(Figures, ArcsOnThePage) {
  openplot();
  scaled();
  usacircle(0, 0, 1, 0, pi() / 2, 200);        // first quadrant
  usacircle(0, 0, 0.5f, pi(), pi() / 2, 200);  // second quadrant, clockwise
  keyboard("\n");
  run([&] { usacircle(0, 0, 1, pi(), pi(), 200); });  // zero extent: one point, a dot
  output();
  const float h = std::sqrt(0.5f);
  std::array<std::pair<int, int>, 5> on{at(h, h), at(-0.5f * h, 0.5f * h), at(1, 0), at(0, 1), at(-1, 0)};
  std::array<std::pair<int, int>, 5> off{at(-h, -h), at(h, -h), at(-h, h), at(-0.5f * h, -0.5f * h),
                                         at(0.5f * h, -0.5f * h)};
  closeplot();
  for (auto [x, y] : on) EXPECT_GT(inked(x - 2, y - 2, x + 2, y + 2), 0) << x << "," << y;
  for (auto [x, y] : off) EXPECT_EQ(inked(x - 3, y - 3, x + 3, y + 3), 0) << x << "," << y;
}

TEST_F(Figures, ArrowsOnThePage) {
  openplot();
  scaled();
  // Left to right along y = 1, and a degenerate arrow at (-1, -1).
  const std::array<float, 2> x1{-1, -1}, y1{1, -1}, x2{1, -1}, y2{1, -1};
  usarrow1(x1, y1, x2, y2, 2);
  // The shaft ends at 60 per cent; the head's base is 0.3 of the length
  // across it, with corners at (0.2, 1 +- 0.3).
  std::array<std::pair<int, int>, 6> on{at(-1, 1),      at(-0.5f, 1), at(0.2f, 1.3f),
                                        at(0.2f, 0.7f), at(1, 1),     at(0.6f, 1.15f)};
  std::array<std::pair<int, int>, 3> off{at(-0.5f, 1.2f), at(0.6f, 1), at(0, 0)};
  const auto [tx, ty] = at(-1, -1);
  closeplot();
  for (auto [x, y] : on) EXPECT_GT(inked(x - 2, y - 2, x + 2, y + 2), 0) << x << "," << y;
  for (auto [x, y] : off) EXPECT_EQ(inked(x - 2, y - 2, x + 2, y + 2), 0) << x << "," << y;
  // Nothing drawn farther than a pixel or two from the degenerate arrow's tip.
  EXPECT_EQ(inked(tx - 20, ty - 20, tx + 20, ty - 3), 0);
}

TEST_F(Figures, NoArrowForACountBelowOne) {
  openplot();
  scaled();
  const std::array<float, 1> x1{-1}, y1{0}, x2{1}, y2{0};
  usarrow1(x1, y1, x2, y2, 0);
  usarrow1(x1, y1, x2, y2, -3);
  closeplot();
  EXPECT_TRUE(inkbox().empty());
}

}  // namespace
