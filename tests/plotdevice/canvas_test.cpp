// The drawing layer on its own: a headless page read back pixel by pixel.
#include "plotdevice/platform/canvas.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>

#include "plotdevice/pagepixels.hpp"
#include "support/harness.hpp"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class CanvasTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    unsetenv("DISPLAY");
    unsetenv("TOLVEK_PAGE_DUMP");
    canvas::resetdumps();
    win = std::make_unique<canvas::Window>(canvas::Rect{100, 200, 300, 500}, "test");
    c = win->begincontext(false);
  }
  void TearDown() override {
    win.reset();
    unsetenv("TOLVEK_PAGE_DUMP");
    ConsoleTest::TearDown();
  }
  PagePixels page() { return PagePixels(c->surface()); }

  std::unique_ptr<canvas::Window> win;
  canvas::Context* c = nullptr;
};

const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0}, white{255, 255, 255};

TEST_F(CanvasTest, PageIsTheContentRectangleWithYUpwards) {
  EXPECT_FALSE(win->onscreen());
  EXPECT_EQ(c->width(), 300);
  EXPECT_EQ(c->height(), 200);
  c->strokecolor(1, 0, 0);
  c->moveto(10, 20.5);
  c->lineto(100, 20.5);
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(50, 20), red);
  EXPECT_TRUE(p.at(50, 21).white());
  EXPECT_TRUE(p.at(50, 19).white());
  EXPECT_TRUE(p.at(50, 179).white());  // not mirrored
  EXPECT_TRUE(p.at(5, 20).white());
  EXPECT_TRUE(p.at(101, 20).white());
}

TEST_F(CanvasTest, FillsByNonZeroWindingThenStrokes) {
  // A pentagram drawn in one stroke: its centre winds twice and is filled.
  const double cx = 150, cy = 100, r = 80;
  c->strokecolor(1, 0, 0);
  c->fillcolor(0, 0, 1);
  for (int i = 0; i < 5; ++i) {
    const double a = 1.5707963 + i * 4 * 3.14159265 / 5;
    if (i == 0)
      c->moveto(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      c->lineto(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  c->closepath();
  c->fillstroke();
  auto p = page();
  EXPECT_EQ(p.at(150, 100), blue);
  EXPECT_EQ(p.at(150, 178), red);  // the top point's outline
  EXPECT_TRUE(p.at(20, 20).white());
}

TEST_F(CanvasTest, NonFinitePointBreaksThePath) {
  c->strokecolor(0, 0, 0);
  c->moveto(10, 50.5);
  c->lineto(60, 50.5);
  c->lineto(nan, 50.5);
  c->lineto(100, 50.5);
  c->lineto(150, 50.5);
  c->lineto(std::numeric_limits<double>::infinity(), 0);
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(30, 50), black);
  EXPECT_EQ(p.at(120, 50), black);
  EXPECT_EQ(p.inked(61, 0, 99, 199), 0);
  EXPECT_EQ(p.inked(151, 0, 299, 199), 0);
}

TEST_F(CanvasTest, HugeCoordinatesAreClippedNotWrapped) {
  c->strokecolor(0, 0, 0);
  c->moveto(10, 30.5);
  c->lineto(1e9, 30.5);
  c->moveto(-3e7, -3e7);
  c->lineto(3e7 + 150.5, 3e7 + 150.5);  // the diagonal through (150.5, 150.5)
  c->stroke();
  // A triangle reaching far beyond the page covers all of it.
  c->fillcolor(0, 0, 1);
  c->strokecolor(0, 0, 1);
  c->moveto(200, -1e12);
  c->lineto(1e12, 1e12);
  c->lineto(200, 1e12);
  c->closepath();
  c->fillstroke();
  auto p = page();
  EXPECT_EQ(p.at(150, 30), black);
  EXPECT_EQ(p.at(195, 30), black);
  EXPECT_EQ(p.at(100, 100), black);
  EXPECT_EQ(p.at(20, 20), black);
  EXPECT_EQ(p.at(299, 0), blue);
  EXPECT_EQ(p.at(250, 199), blue);
  EXPECT_TRUE(p.at(150, 60).white());
  EXPECT_TRUE(p.at(5, 150).white());
}

TEST_F(CanvasTest, SegmentOfNoLengthPaintsItsPoint) {
  c->strokecolor(1, 0, 0);
  c->moveto(40.5, 40.5);
  c->lineto(40.5, 40.5);
  c->stroke();
  c->fillcolor(0, 0, 1);
  c->moveto(80.5, 80.5);
  c->lineto(80.5, 80.5);
  c->closepath();
  c->fillstroke();
  c->moveto(120.5, 120.5);  // a move alone draws nothing
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(40, 40), red);
  EXPECT_EQ(p.at(80, 80), red);
  EXPECT_EQ(p.inked(0, 0, 299, 199), 2);
}

TEST_F(CanvasTest, ClearingPaintsWhiteAndKeepsTheFillColour) {
  c->fillcolor(0, 0, 0);
  c->fontsize(30);
  c->moveto(0, 0);
  c->lineto(300, 200);
  c->stroke();
  c->clear();
  EXPECT_EQ(page().inked(0, 0, 299, 199), 0);
  c->showtext(20, 50, "TEXT");
  auto p = page();
  EXPECT_GT(p.inked(20, 45, 120, 80), 50);
  for (int x = 20; x < 120; ++x)
    for (int y = 45; y < 80; ++y) EXPECT_TRUE(p.at(x, y).white() || p.at(x, y).dark());
}

TEST_F(CanvasTest, Latin1TextAndBadSizesLeaveTheContextWorking) {
  c->fontsize(20);
  c->showtext(10, 150, "caf\xe9 \xff\x80\x01");
  EXPECT_GT(page().inked(10, 140, 120, 175), 20);
  EXPECT_GT(c->textwidth("\xe9"), 5.0);
  for (double size : {nan, 0.0, -5.0, 1e300}) {
    c->fontsize(size);
    EXPECT_EQ(c->textwidth("abc"), 0.0);
    c->showtext(10, 100, "abc");
  }
  c->fontsize(12);
  c->showtext(nan, 10, "abc");
  c->showtext(1e12, 10, "abc");
  c->linewidth(nan);
  c->strokecolor(nan, 2, -1);
  c->moveto(10, 10.5);
  c->lineto(200, 10.5);
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(100, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(p.inked(0, 60, 299, 130), 0);
}

TEST_F(CanvasTest, AdvanceWidthFollowsTheFontSize) {
  c->fontsize(10);
  const double w10 = c->textwidth("Wolf 1234");
  c->fontsize(20);
  const double w20 = c->textwidth("Wolf 1234");
  EXPECT_GT(w10, 30);
  EXPECT_NEAR(w20, 2 * w10, 1e-6 * w20);
  EXPECT_EQ(c->textwidth(""), 0.0);
}

TEST_F(CanvasTest, PagesAreDumpedBeforeClearingAndDisposal) {
  const std::string prefix = (workdir() / "pg").string();
  setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1);
  c->moveto(0, 100.5);
  c->lineto(300, 100.5);
  c->stroke();
  c->clear();
  c->moveto(150.5, 0);
  c->lineto(150.5, 200);
  c->stroke();
  win.reset();
  PagePixels one(prefix + "-001.png"), two(prefix + "-002.png");
  ASSERT_TRUE(one.ok());
  ASSERT_TRUE(two.ok());
  EXPECT_EQ(one.at(20, 100), black);
  EXPECT_TRUE(one.at(150, 20).white());
  EXPECT_TRUE(two.at(20, 100).white());
  EXPECT_EQ(two.at(150, 20), black);
  EXPECT_FALSE(std::filesystem::exists(prefix + "-003.png"));
}

TEST_F(CanvasTest, SixtyThousandSymbolsDraw) {
  c->strokecolor(1, 0, 0);
  c->fillcolor(0, 0, 1);
  for (int i = 0; i < 60000; ++i) {
    const double x = 5 + (i * 37) % 290, y = 5 + (i * 53) % 190;
    c->moveto(x - 3, y - 3);
    c->lineto(x + 3, y - 3);
    c->lineto(x + 3, y + 3);
    c->lineto(x - 3, y + 3);
    c->closepath();
    c->fillstroke();
    c->synchronize();
  }
  EXPECT_GT(page().inked(0, 0, 299, 199), 20000);
}

}  // namespace
