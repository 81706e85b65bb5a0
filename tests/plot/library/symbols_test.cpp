// Symbols drawn on a headless page, measured by pixel.
#include "plot/symbols.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "plot/attributes.hpp"
#include "plot/subplot.hpp"
#include "plotfixture.hpp"

namespace {

class SymbolsTest : public PlotTest {
 protected:
  // Opens the plot with subplot 1 in centimetres (user unit = 1 cm) and
  // symbols 2 cm wide.
  void SetUp() override {
    PlotTest::SetUp();
    openincm();
    run([] {
      float size = 2;
      ssymbolsize(size, 1);
    });
    output();
    r_ = plt1blk.cmtodelen;  // half of 2 cm
  }

  void draw(int code, float xcm, float ycm) {
    run([&] {
      int t = code;
      ssymboltype(t, 1);
      std::array<float, 1> x{xcm}, y{ycm};
      ussymbol(x, y, 1);
    });
  }

  // The box of the ink within 1.6 radii of the centre, relative to the
  // centre, in pixels.
  Box around(float xcm, float ycm) const {
    int cx = static_cast<int>(std::lround(xcm * plt1blk.cmtodelen));
    int cy = static_cast<int>(std::lround(ycm * plt1blk.cmtodelen));
    int w = static_cast<int>(1.6f * r_);
    return inkbox(cx - w, cy - w, cx + w, cy + w, cx, cy);
  }
  std::uint32_t at(float xcm, float ycm, float dx = 0, float dy = 0) const {
    return pixel(static_cast<int>(std::floor(xcm * plt1blk.cmtodelen + dx)),
                 static_cast<int>(std::floor(ycm * plt1blk.cmtodelen + dy)));
  }

  float r_ = 0;
};

struct Extent {
  int code;
  float left, right, bottom, top;  // in radii, from the centre
};

// Each shape's extent on the page: 20-point circle, polygons with the first
// vertex straight up, bars, crosses, stars and the axis-parallel square.
TEST_F(SymbolsTest, EachCodeAtItsPixelSize) {
  const float c = 0.8660254f, q = 0.7071068f, s54 = 0.809017f;
  const Extent cases[] = {
      {0, -1, 1, -1, 1},
      {1, -1, 1, -1, 1},
      {2, -1, 1, -1, 1},
      {18, -1, 1, -1, 1},
      {33, -1, 1, -1, 1},
      {41, -1, 1, -1, 1},
      {3, -c, c, -0.5f, 1},
      {4, -1, 1, -1, 1},
      {5, -0.951f, 0.951f, -s54, 1},
      {6, -c, c, -1, 1},
      {11, -1, 1, 0, 0},
      {12, 0, 0, -1, 1},
      {13, -1, 1, -1, 1},
      {14, -q, q, -q, q},
      {15, -c, c, -1, 1},
      {16, -c, c, -0.5f, 1},
      {17, -0.951f, 0.951f, -s54, 1},
      {20, -1, 1, -1, 1},
      {23, -1, 1, -1, 1},
      {40, -q, q, -q, q},
      {10, 0, 0, 0, 0},
  };
  const int n = static_cast<int>(std::size(cases));
  auto place = [](int i) { return std::array<float, 2>{3.0f + 4.0f * (i % 5), 3.0f + 4.0f * (i / 5)}; };
  for (int i = 0; i < n; ++i) draw(cases[i].code, place(i)[0], place(i)[1]);
  closeplot();
  // Anti-aliased edges and the 1-pixel line add up to 2 pixels.
  const float tol = 2.5f;
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(cases[i].code);
    Box b = around(place(i)[0], place(i)[1]);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(b.x0, cases[i].left * r_, tol);
    EXPECT_NEAR(b.x1, cases[i].right * r_, tol);
    EXPECT_NEAR(b.y0, cases[i].bottom * r_, tol);
    EXPECT_NEAR(b.y1, cases[i].top * r_, tol);
  }
}

// Open shapes leave the centre white; filled ones take the fill colour
// (Grey20 by default), with the marks of 20 to 23 stroked over the fill.
TEST_F(SymbolsTest, OpenAndFilled) {
  draw(1, 3, 3);
  draw(-1, 7, 3);
  draw(-3, 11, 3);
  draw(-40, 15, 3);
  draw(-21, 3, 7);
  draw(-13, 7, 7);
  run([] {
    int style = 0;
    sfillstyle(style, 1);
  });
  draw(-3, 11, 7);
  closeplot();
  EXPECT_TRUE(white(static_cast<int>(3 * plt1blk.cmtodelen), static_cast<int>(3 * plt1blk.cmtodelen)));
  EXPECT_EQ(at(7, 3), 0xCCCCCCu);
  EXPECT_EQ(at(11, 3), 0xCCCCCCu);
  EXPECT_EQ(at(15, 3), 0xCCCCCCu);
  // -21: the bar through the centre in black over the grey disc.
  EXPECT_EQ(at(3, 7, 0, r_ / 2), 0xCCCCCCu);
  EXPECT_NE(at(3, 7, r_ / 2, 0), 0xCCCCCCu);
  EXPECT_NE(at(3, 7, r_ / 2, 0), 0xFFFFFFu);
  // -13 is a cross, never filled.
  EXPECT_EQ(at(7, 7, r_ / 2, r_ / 2), 0xFFFFFFu);
  // Hollow fill style: only the triangle's outline.
  EXPECT_EQ(at(11, 7), 0xFFFFFFu);
  Box b = around(11, 7);
  EXPECT_NEAR(b.y1, r_, 2.5f);
}

// Every int is a type: the ends of the range are the circle of "other
// values", filled for the most negative one, which has no positive twin.
TEST_F(SymbolsTest, EndsOfTheIntRangeAreCircles) {
  draw(std::numeric_limits<int>::min(), 3, 3);
  draw(std::numeric_limits<int>::max(), 7, 3);
  closeplot();
  for (float x : {3.0f, 7.0f}) {
    SCOPED_TRACE(x);
    Box b = around(x, 3);
    ASSERT_FALSE(b.empty());
    EXPECT_NEAR(b.x0, -r_, 2.5f);
    EXPECT_NEAR(b.x1, r_, 2.5f);
    EXPECT_NEAR(b.y0, -r_, 2.5f);
    EXPECT_NEAR(b.y1, r_, 2.5f);
  }
  EXPECT_EQ(at(3, 3), 0xCCCCCCu);
  EXPECT_EQ(at(7, 3), 0xFFFFFFu);
}

// The outline is laid out in pixels: a subplot at 3 cm per unit draws the
// same symbol as one at 1 cm per unit.
TEST_F(SymbolsTest, SameSizeInEverySubplot) {
  draw(4, 4, 4);
  run([] { subplotaffine(2, {0, 0, 3, 0, 0, 3}); });
  draw(4, 4, 4);  // at 12 cm
  closeplot();
  Box a = around(4, 4), b = around(12, 12);
  // The two centres fall differently on the pixel grid: one pixel apart at most.
  EXPECT_NEAR(a.x1 - a.x0, b.x1 - b.x0, 1);
  EXPECT_NEAR(a.y1 - a.y0, b.y1 - b.y0, 1);
}

TEST_F(SymbolsTest, ZeroSizeIsTheCentreAndNegativeSizeTurnsTheShape) {
  run([] {
    float size = 0;
    ssymbolsize(size, 1);
  });
  draw(3, 4, 4);
  run([] {
    float size = -2;
    ssymbolsize(size, 1);
  });
  EXPECT_EQ(plt2blk.symbsize, -2.0f);
  draw(3, 10, 10);
  closeplot();
  Box dot = around(4, 4);
  EXPECT_LE(dot.x1 - dot.x0, 3);
  Box turned = around(10, 10);
  EXPECT_NEAR(turned.y0, -r_, 2.5f);
  EXPECT_NEAR(turned.y1, 0.5f * r_, 2.5f);
}

// --- the setters' dialogs ------------------------------------------------

class SymbolSettersTest : public PlotTest {};

TEST_F(SymbolSettersTest, TypeListOnlyAndAnswerOnlyModes) {
  plt2blk.symbtype = 5;
  int t = 8;
  golden("plot/library/golden/symbol_type_modes", [&] {
    ssymboltype(t, 102);
    EXPECT_EQ(t, 8);
    ssymboltype(t, 200);
    EXPECT_EQ(t, -3);
    ssymboltype(t, 6);
    EXPECT_EQ(t, 40);
    ssymboltype(t, 7);
  });
  EXPECT_EQ(plt2blk.symbtype, 5);
}

TEST_F(SymbolSettersTest, SizeDialogAndRefusedModes) {
  float s = 9;
  golden("plot/library/golden/symbol_size_modes", [&] {
    ssymbolsize(s, 5);
    ssymbolsize(s, 2);
    ssymbolsize(s, 6);
  });
  EXPECT_EQ(plt2blk.symbsize, 0.25f);
}

TEST_F(SymbolSettersTest, TypeListIsSilentWithLessOutput) {
  iocom.lwito[1] = false;
  int t = 3;
  run([&] { ssymboltype(t, 102); });
  EXPECT_EQ(output(), "");
}

}  // namespace
