// Device orders checked on the dumped pages: page set-up 1 gives a page of
// 574 by 812 pixels; colours 1 red, 2 blue, 3 green, 4 black.
#include <string>

#include "console/inoutlib/units.hpp"
#include "plotdevice/devicetest.hpp"
#include "plotdevice/pagepixels.hpp"
#include "plotdevice/platform/canvas.hpp"

namespace {

const Rgb red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, black{0, 0, 0};

using Drawing = DeviceTest;

void line(float x0, float y0, float x1, float y1) {
  const float x[] = {x0, x1}, y[] = {y0, y1};
  deline(x, y, 2);
}

void square(float x0, float y0, float side) {
  const float x[] = {x0, x0 + side, x0 + side, x0}, y[] = {y0, y0, y0 + side, y0 + side};
  depolygon(x, y, 4);
}

TEST_F(Drawing, LinesAndPolygonsLandOnTheirPixels) {
  openwindow();
  line(50.5f, 100.5f, 250.5f, 100.5f);
  square(300.5f, 300.5f, 100);  // filled blue, outlined red
  plt2blk.fillstyle = 0;
  square(100.5f, 300.5f, 100);  // outline only
  const float px[] = {20.5f}, py[] = {20.5f};
  deline(px, py, 1);  // one point
  run([] { intnewpage(); });
  PagePixels p(dumped(1));
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.width(), 574);
  EXPECT_EQ(p.height(), 812);
  EXPECT_EQ(p.at(50, 100), red);
  EXPECT_EQ(p.at(249, 100), red);
  EXPECT_TRUE(p.at(150, 101).white());
  EXPECT_TRUE(p.at(150, 99).white());
  EXPECT_EQ(p.at(350, 350), blue);
  EXPECT_EQ(p.at(300, 350), red);
  EXPECT_EQ(p.at(350, 400), red);
  EXPECT_TRUE(p.at(150, 350).white());
  EXPECT_EQ(p.at(100, 350), red);
  EXPECT_EQ(p.at(20, 20), red);
  EXPECT_EQ(p.inked(15, 15, 25, 25), 1);
  // The page was cleared after the dump.
  EXPECT_EQ(PagePixels(view.cgctx->surface()).inked(0, 0, 573, 811), 0);
}

TEST_F(Drawing, LineWidthIsNeverBelowOnePixel) {
  openwindow();
  intslinewidth(0.3f);
  line(10, 100.5f, 100, 100.5f);
  intslinewidth(3.0f);
  line(10, 200.5f, 100, 200.5f);
  run([] { intnewpage(); });
  PagePixels p(dumped(1));
  EXPECT_EQ(p.inkrows(50, 50), std::make_pair(100, 201));
  EXPECT_EQ(p.inked(50, 95, 50, 105), 1);
  EXPECT_EQ(p.inked(50, 195, 50, 205), 3);
}

// Pixels of a diagonal line and a text that are neither white nor red.
int smoothed() {
  line(10, 10, 200, 100);
  plt2blk.textcolor = 1;
  plt2blk.justif = 1;
  detext2(50, 300, "Smooth");
  PagePixels p(view.cgctx->surface());
  int n = 0;
  for (int x = 0; x < 300; ++x)
    for (int y = 0; y < 330; ++y) n += !p.at(x, y).white() && !(p.at(x, y) == red);
  return n;
}

TEST_F(Drawing, SmoothingFollowsTheSettingsFile) {
  openwindow(false);
  EXPECT_EQ(smoothed(), 0);
  devicereset();
  openwindow(true);
  EXPECT_GT(smoothed(), 100);
}

// Pen moves and draws: a path keeps the colour it started with and is
// stroked by the next move or any other order; a draw with no path starts
// one there; pen 2 is refused.
TEST_F(Drawing, DeplotPaths) {
  openwindow();
  golden("plotdevice/golden/deplot_paths", [] {
    deplot(50.5f, 500.5f, 0);
    deplot(150.5f, 500.5f, 1);
    plt2blk.linecolor = 2;
    deplot(150.5f, 600.5f, 1);  // same path: still red
    deplot(250.5f, 500.5f, 0);  // strokes the red path, starts a blue one
    deplot(350.5f, 500.5f, 1);
    deplot(400.5f, 400.5f, 2);  // refused; the blue path is left as it is
    intnewpage();               // strokes the blue path before clearing
    deplot(100.5f, 200.5f, 1);  // draw without a move
    deplot(200.5f, 200.5f, 1);
    plt2blk.linecolor = 1;
    line(10, 10.5f, 20, 10.5f);
  });
  PagePixels one(dumped(1));
  EXPECT_EQ(one.at(100, 500), red);
  EXPECT_EQ(one.at(150, 550), red);
  EXPECT_EQ(one.at(300, 500), blue);
  EXPECT_EQ(one.inked(380, 380, 420, 420), 0);
  EXPECT_TRUE(one.at(200, 500).white());
  EXPECT_EQ(PagePixels(view.cgctx->surface()).at(150, 200), blue);
  EXPECT_EQ(view.pathopen, 0);
}

struct Ink {
  int left, right, bottom;
};

// Draws the text at (287, y) with the code and finds its ink in the band
// y - 30 .. y + 30.
Ink textink(int justif, int y, std::string_view text) {
  plt2blk.justif = justif;
  detext2(287, static_cast<float>(y), text);
  PagePixels p(view.cgctx->surface());
  auto [l, r] = p.inkcolumns(y - 30, y + 30);
  auto [b, t] = p.inkrows(l, r);
  (void)t;
  return {l, r, b};
}

TEST_F(Drawing, TextIsAlignedByItsMeasuredWidth) {
  openwindow();
  const float h = 0.5f * plt1blk.cmtodelen;  // text height in pixels, 13.67
  view.cgctx->fontsize(28.346457f * 0.5f * (plt1blk.cmtodelen / 35.43307f));
  const double w = view.cgctx->textwidth("HHHH");
  ASSERT_GT(w, 20);
  struct Case {
    int justif;
    double start;     // expected start of the baseline
    double baseline;  // expected baseline height
  };
  const Case cases[] = {
      {1, 287, 700},          {2, 287 - w / 2, 700}, {3, 287 - w, 700}, {6, 287 - w / 2, 700 - h / 2},
      {11, 287 - w, 700 - h}, {-9, 287, 700 - h},
  };
  for (const Case& c : cases) {
    run([] { intnewpage(); });
    output();
    const Ink ink = textink(c.justif, 700, "HHHH");
    // The ink of "H" starts one side bearing (about 1 pixel at this size)
    // after the start of the advance and sits on the baseline.
    EXPECT_NEAR(ink.left, c.start + 1, 1.5) << c.justif;
    EXPECT_NEAR(ink.right, c.start + w - 1, 1.5) << c.justif;
    EXPECT_NEAR(ink.bottom, c.baseline, 1.0) << c.justif;
  }
  // Blanks are drawn with a positive code and dropped with a negative one.
  const double blanks = view.cgctx->textwidth("  ");
  run([] { intnewpage(); });
  const int trimmed = textink(-1, 300, "  HH  ").left;
  const int kept = textink(1, 500, "  HH  ").left;
  EXPECT_NEAR(kept - trimmed, blanks, 1.0);
  EXPECT_NEAR(textink(-3, 100, "  HH  ").right, 287 - 1, 1.5);
}

TEST_F(Drawing, TextIsCutAfter199Characters) {
  openwindow();
  view.cgctx->fontsize(5);
  const std::string text(250, 'i');
  plt2blk.justif = 3;
  const double w199 = view.cgctx->textwidth(std::string(199, 'i'));
  detext2(570, 400, text);
  auto [l, r] = PagePixels(view.cgctx->surface()).inkcolumns(390, 410);
  EXPECT_NEAR(r - l, w199, 3.0);
  plt2blk.justif = -1;
  detext2(10, 100, "     ");
  detext2(10, 100, "");
  EXPECT_EQ(PagePixels(view.cgctx->surface()).inked(0, 80, 573, 120), 0);
}

// Colours off: the orders set no colour, so the context's own ones are used;
// clearing the page does not leave white as the fill colour.
TEST_F(Drawing, WithColoursOffTextStaysVisibleAfterAClear) {
  openwindow();
  plt2blk.icolorplot = 0;
  line(10, 50.5f, 100, 50.5f);
  square(200.5f, 200.5f, 50);
  run([] { intnewpage(); });
  plt2blk.justif = 1;
  detext2(100, 400, "Text");
  square(300.5f, 300.5f, 50);
  run([] { intnewpage(); });
  PagePixels one(dumped(1)), two(dumped(2));
  EXPECT_EQ(one.at(50, 50), black);
  EXPECT_EQ(one.at(225, 225), black);
  int dark = 0;
  for (int x = 100; x <= 140; ++x)
    for (int y = 395; y <= 415; ++y) dark += two.at(x, y).dark();
  EXPECT_GT(dark, 20);
  EXPECT_EQ(dark, two.inked(100, 395, 140, 415));
  EXPECT_EQ(two.at(325, 325), black);
}

TEST_F(Drawing, ClearingListsThePortAndClosingTakesOneLine) {
  openwindow();
  keyboard("x\nnext line\n");
  golden("plotdevice/golden/newpage_and_close", [] {
    deplot(10.5f, 10.5f, 0);
    deplot(60.5f, 10.5f, 1);
    intnewpage();
    line(10.5f, 20.5f, 60.5f, 20.5f);
    intplend();
  });
  EXPECT_EQ(units::read(5), "next line");
  EXPECT_EQ(view.cgctx, nullptr);
  EXPECT_EQ(view.winref, nullptr);
  PagePixels one(dumped(1)), two(dumped(2));
  EXPECT_EQ(one.at(30, 10), red);
  EXPECT_TRUE(one.at(30, 20).white());
  EXPECT_TRUE(two.at(30, 10).white());
  EXPECT_EQ(two.at(30, 20), red);
  // With no window every order is a no-op.
  line(1, 1, 2, 2);
  deplot(1, 1, 0);
  detext2(1, 1, "x");
  run([] { intnewpage(); });
  EXPECT_EQ(output(), "");
}

TEST_F(Drawing, TextFontSetter) {
  openwindow();
  plt2blk.textfont = 4;
  keyboard("\n\n\n3\n");
  golden("plotdevice/golden/stextfont", [] {
    int f = 7;
    stextfont(f, 1);
    EXPECT_EQ(plt2blk.textfont, 7);
    f = 20;
    stextfont(f, 1);  // refused
    EXPECT_EQ(f, 20);
    f = 1;
    stextfont(f, 9);  // refused
    EXPECT_EQ(plt2blk.textfont, 7);
    stextfont(f, 5);
    EXPECT_EQ(f, 1);
    plt2blk.textfont = 12;
    stextfont(f, 2);  // dialog from the stored 12, empty answer keeps it
    EXPECT_EQ(f, 12);
    stextfont(f, 4);  // dialog from 1, answer 3
    EXPECT_EQ(f, 3);
    EXPECT_EQ(plt2blk.textfont, 3);
  });
}

}  // namespace
