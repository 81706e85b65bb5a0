// Points that cannot be drawn (NaN or infinite, as a projection gives where
// it has no image) lift the pen: lines break, polygons leave the vertex out,
// symbols and texts there are not drawn. Measured on a headless page.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/symbols.hpp"
#include "plot/usbuffer.hpp"
#include "plotfixture.hpp"

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();
const float inf = std::numeric_limits<float>::infinity();

class NotDrawableTest : public PlotTest {
 protected:
  // Subplot 1 in centimetres, lines 0.1 cm wide.
  void SetUp() override {
    PlotTest::SetUp();
    openincm();
    run([] {
      float w = 0.1f;
      slinewidth(w, 1);
    });
    output();
  }
  int px(float cm) const { return static_cast<int>(std::floor(cm * plt1blk.cmtodelen)); }
  // Ink within the box [x0, x1] x [y0, y1] cm.
  int inkin(float x0, float y0, float x1, float y1) const { return inked(px(x0), px(y0), px(x1), px(y1)); }
};

// A horizontal line at y = 5 cm from x = 2 to 18 with the points at 8 and
// 12 not drawable: ink from 2 to 6 and from 14 to 18, none in between; a
// lone point between two undrawable ones draws nothing.
TEST_F(NotDrawableTest, LineBreaksAtUndrawablePoints) {
  std::vector<float> x{2, 4, 6, 8, 10, 12, 14, 16, 18};
  std::vector<float> y{5, 5, 5, nan, 5, inf, 5, 5, 5};
  run([&] { usline(x, y, 9); });
  // The same with the pen: move, draw, ..., the undrawable points lifting it.
  std::vector<float> y2{10, 10, 10, 10, -inf, 10, 10, 10, 10};
  x[5] = nan;
  run([&] {
    usplot(x[0], y2[0], 0);
    for (int i = 1; i < 9; ++i) usplot(x[i], y2[i], 1);
  });
  EXPECT_EQ(output(), "");
  closeplot();
  // The gaps: 6 to 14 on the line (the point at 10 alone between two
  // undrawable ones), 8 to 14 with the pen.
  const float gap[2][2] = {{6.5f, 13.5f}, {8.5f, 13.5f}};
  for (int k = 0; k < 2; ++k) {
    const float yl = k == 0 ? 5.0f : 10.0f;
    SCOPED_TRACE(yl);
    EXPECT_GT(inkin(2.5f, yl - 0.2f, 5.5f, yl + 0.2f), 0);
    EXPECT_GT(inkin(14.5f, yl - 0.2f, 17.5f, yl + 0.2f), 0);
    EXPECT_EQ(inkin(gap[k][0], yl - 1, gap[k][1], yl + 1), 0);
  }
}

// The pen lifted by an undrawable point moves to the next one instead of
// drawing to it, and says nothing.
TEST_F(NotDrawableTest, PenMovesAfterAnUndrawablePoint) {
  run([] {
    usplot(nan, nan, 0);
    usplot(3, 15, 1);
    usplot(9, 15, 1);
  });
  EXPECT_EQ(output(), "");
  closeplot();
  EXPECT_GT(inkin(4, 14.8f, 8, 15.2f), 0);
}

// A polygon leaves its undrawable vertices out: the square still fills.
TEST_F(NotDrawableTest, PolygonLeavesTheVertexOut) {
  run([] {
    int fs = 1;
    sfillstyle(fs, 1);
    std::array<float, 5> x{4, 8, nan, 8, 4}, y{4, 4, 6, 8, 8};
    uspolygon(x, y, 5);
  });
  closeplot();
  EXPECT_GT(inkin(5.5f, 5.5f, 6.5f, 6.5f), 0);
}

// Symbols and texts at undrawable points are not drawn; the others are.
TEST_F(NotDrawableTest, SymbolsAndTextsThereAreNotDrawn) {
  run([] {
    int t = -4;
    ssymboltype(t, 1);
    float size = 1;
    ssymbolsize(size, 1);
    std::array<float, 3> x{5, nan, 15}, y{20, 20, inf};
    ussymbol(x, y, 3);
    ustext2(nan, 25, "never");
    ustext2(5, 25, "here");
  });
  closeplot();
  EXPECT_GT(inkin(4.5f, 19.5f, 5.5f, 20.5f), 0);
  EXPECT_GT(inkin(5, 25, 7, 25.5f), 0);
  // Nothing else on the page.
  Box b = inkbox();
  EXPECT_GE(b.x0, px(4));
  EXPECT_LE(b.x1, px(8));
}

}  // namespace
