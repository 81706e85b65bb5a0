// Attributes seen on a dumped page: line widths, colours from the table,
// text sizes and alignments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "plot/attributes.hpp"
#include "plot/colortable.hpp"
#include "plot/subplot.hpp"
#include "plot/usbuffer.hpp"
#include "plotfixture.hpp"

namespace {

class DrawingTest : public PlotTest {
 protected:
  // Subplot 1 in centimetres.
  void SetUp() override {
    PlotTest::SetUp();
    openincm();
  }
  int px(float cm) const { return static_cast<int>(std::floor(cm * plt1blk.cmtodelen)); }
  void line(float x0, float y0, float x1, float y1) {
    std::array<float, 2> x{x0, x1}, y{y0, y1};
    run([&] { usline(x, y, 2); });
  }
  // Ink within [x0, x1] x [y0, y1] cm, in pixels.
  Box inkin(float x0, float y0, float x1, float y1) const { return inkbox(px(x0), px(y0), px(x1), px(y1)); }
  static int red(std::uint32_t c) { return (c >> 16) & 0xFF; }
  static int green(std::uint32_t c) { return (c >> 8) & 0xFF; }
  static int blue(std::uint32_t c) { return c & 0xFF; }
};

// The width in cm reaches the device in pixels: the ink across a
// horizontal line is the width times the page scale.
TEST_F(DrawingTest, LineWidths) {
  const float widths[] = {0.02f, 0.2f, 0.5f};
  for (int i = 0; i < 3; ++i) {
    run([&] {
      float w = widths[i];
      slinewidth(w, 1);
    });
    line(3, 5.0f + 3 * i, 18, 5.0f + 3 * i);
  }
  closeplot();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(widths[i]);
    Box b = inkin(10, 4.0f + 3 * i, 10, 6.0f + 3 * i);
    ASSERT_FALSE(b.empty());
    float expected = std::max(1.0f, widths[i] * plt1blk.cmtodelen);
    EXPECT_NEAR(b.y1 - b.y0 + 1, expected, 1.6f);
  }
}

// Line and fill colours are indexes into the table: the default red of
// index 2 is 50 %, and index 5 changed to orange is used as it stands.
TEST_F(DrawingTest, ColoursFromTheTable) {
  run([] {
    float w = 0.3f;
    slinewidth(w, 1);
    int lc = 2;
    slinecolor(lc, 1);
    int ic = 5;
    std::string name = "Orange";
    float r = 100, g = 65, b = 0;
    scolorrgb(ic, name, r, g, b, 1);
    sfillcolor(ic, 1);
    int fs = 1;
    sfillstyle(fs, 1);
  });
  line(3, 5, 18, 5);
  std::array<float, 4> x{5, 9, 9, 5}, y{10, 10, 14, 14};
  run([&] { uspolygon(x, y, 4); });
  closeplot();
  std::uint32_t l = pixel(px(10), px(5));
  EXPECT_NEAR(red(l), 128, 2);
  EXPECT_EQ(green(l), 0);
  EXPECT_EQ(blue(l), 0);
  std::uint32_t f = pixel(px(7), px(12));
  EXPECT_EQ(red(f), 255);
  EXPECT_NEAR(green(f), 166, 2);
  EXPECT_EQ(blue(f), 0);
  // The outline in the line colour.
  std::uint32_t edge = pixel(px(5), px(12));
  EXPECT_NEAR(red(edge), 128, 2);
  EXPECT_EQ(green(edge), 0);
}

// Text at two heights with the default bottom-left alignment: the letters
// start on the anchor, stand on it, and scale with the height.
TEST_F(DrawingTest, TextSizes) {
  const float heights[] = {0.5f, 1.0f, 2.0f};
  for (int i = 0; i < 3; ++i) {
    run([&] {
      float h = heights[i];
      stextsize(h, 1);
      ustext2(3, 4.0f + 6 * i, "HHH");
    });
  }
  closeplot();
  int prev = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(heights[i]);
    Box b = inkin(2, 3.0f + 6 * i, 18, 8.5f + 6 * i);
    ASSERT_FALSE(b.empty());
    // Capitals are about 0.7 of the font size, itself 0.8 of the height;
    // the letter's side bearing is a small part of the font size.
    float font = 0.8f * heights[i] * plt1blk.cmtodelen;
    EXPECT_GE(b.x0, px(3) - 1);
    EXPECT_LE(b.x0, px(3) + 0.12f * font);
    EXPECT_NEAR(b.y0, px(4.0f + 6 * i), 2);
    int cap = b.y1 - b.y0 + 1;
    EXPECT_GT(cap, 0.55f * font);
    EXPECT_LT(cap, 0.9f * font);
    if (prev) {
      EXPECT_NEAR(static_cast<float>(cap) / prev, 2.0f, 0.25f);
    }
    prev = cap;
  }
}

struct AlignCase {
  int just;
  float fx;  // where the anchor lies across the text: 0 left, 0.5 centre, 1 right
  float fy;  // baseline below the anchor, in text heights
};

TEST_F(DrawingTest, TextAlignments) {
  const AlignCase cases[] = {{-1, 0, 0},    {-2, 0.5f, 0}, {-3, 1, 0},     {-6, 0.5f, 0.5f},
                             {-7, 1, 0.5f}, {-9, 0, 1},    {-10, 0.5f, 1}, {11, 1, 1}};
  const int n = static_cast<int>(std::size(cases));
  auto anchor = [](int i) { return std::array<float, 2>{10.5f, 3.0f + 3.0f * i}; };
  run([] {
    float h = 1;
    stextsize(h, 1);
  });
  for (int i = 0; i < n; ++i) {
    run([&] {
      int j = cases[i].just;
      stextalign(j, 1);
      ustext2(anchor(i)[0], anchor(i)[1], "HHH");
    });
  }
  closeplot();
  const float h = plt1blk.cmtodelen;  // 1 cm
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(cases[i].just);
    auto a = anchor(i);
    Box b = inkin(a[0] - 5, a[1] - 1.4f, a[0] + 5, a[1] + 1.4f);
    ASSERT_FALSE(b.empty());
    float ax = a[0] * plt1blk.cmtodelen, ay = a[1] * plt1blk.cmtodelen;
    float across = b.x0 + cases[i].fx * (b.x1 - b.x0);
    // The drawn width includes the letters' side bearings: a few pixels.
    EXPECT_NEAR(across, ax, 4);
    EXPECT_NEAR(b.y0, ay - cases[i].fy * h, 2);
  }
}

}  // namespace
