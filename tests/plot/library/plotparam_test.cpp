// Plot parameters, opening, paging and closing.
#include "plot/plotparam.hpp"

#include <gtest/gtest.h>

#include <string>

#include "plot/attributes.hpp"
#include "plot/plinit.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"
#include "plotfixture.hpp"

namespace {

class PlotParamTest : public PlotTest {
 protected:
  // Settings away from their defaults: subplot isub at 1.5 cm a unit from
  // (4, 4) cm, five colours, text 0.9 cm high.
  static void changesettings(int isub) {
    subplotaffine(isub, {4, 4, 1.5f, 0, 0, 1.5f});
    int nb = 5;
    scolornb(nb, 1);
    float h = 0.9f;
    stextsize(h, 1);
  }
};

TEST_F(PlotParamTest, OddModesOutsideTheInitialisationsDoNothing) {
  plt2blk.txtheight = 0.7f;
  for (int mode : {1, 3, 11, -1, 101}) {
    run([&] { splotparam2(mode); });
    EXPECT_EQ(output(), "") << mode;
  }
  EXPECT_EQ(plt2blk.txtheight, 0.7f);
}

// The opening: window dialog, then scale, every subplot's transform towards
// pixels, subplot 1 and every attribute at its default, in this order.
TEST_F(PlotParamTest, OpeningNoticesInTheirOrder) {
  golden("plot/library/golden/plot_opening", [] { plinit("seis.ps", 2); });
  EXPECT_TRUE(iocom.lplotfile);
  EXPECT_EQ(plt1blk.isubplot, 1);
  EXPECT_EQ(plt2blk.linewidth, 0.02f);
  EXPECT_EQ(plt2blk.txtheight, 0.5f);
  EXPECT_EQ(plt2blk.justif, -1);
  EXPECT_EQ(plt2blk.fillcolor, 8);
  EXPECT_EQ(plt2blk.textfont, 1);
  EXPECT_EQ(plt2blk.symbtype, 1);
  EXPECT_FLOAT_EQ(plt1blk.cmtodelen, 812 / 29.7f);
  closeplot();
}

TEST_F(PlotParamTest, OpeningTwiceAndClosingTwiceOnlyWarn) {
  golden("plot/library/golden/open_twice_close_twice", [] {
    plinit("seis.ps", 2);
    float h = 0.8f;
    stextsize(h, 1);
    plinit("seis.ps", 2);
    EXPECT_EQ(plt2blk.txtheight, 0.8f);
    plend();
    plend();
  });
  EXPECT_FALSE(iocom.lplotfile);
}

// Closing keeps the colour table and the user-to-centimetre transforms; the
// next opening brings the attributes back to their defaults and subplot 1.
TEST_F(PlotParamTest, ReopeningKeepsColoursAndTransformsAndResetsAttributes) {
  openplot();
  run([] {
    changesettings(2);
    int t = -4;
    ssymboltype(t, 1);
  });
  closeplot();
  openplot();
  EXPECT_EQ(plt1blk.isubplot, 1);
  EXPECT_EQ(plt1blk.ustocm[2][0][0], 1.5f);
  EXPECT_EQ(plt1blk.us0tocm[2][1], 4.0f);
  EXPECT_FLOAT_EQ(plt1blk.ustode[2][0][0], 1.5f * plt1blk.cmtodelen);
  EXPECT_EQ(plt2blk.ncolor, 5);
  EXPECT_EQ(plt2blk.txtheight, 0.5f);
  EXPECT_EQ(plt2blk.symbtype, 1);
  closeplot();
}

TEST_F(PlotParamTest, ModeNineResetsColoursAndTransformsButKeepsAttributes) {
  openplot();
  run([] {
    changesettings(3);
    splotparam2(9);
  });
  EXPECT_EQ(plt1blk.ustocm[3][0][0], 1.0f);
  EXPECT_EQ(plt1blk.us0tocm[3][1], 10.0f);
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(plt2blk.txtheight, 0.9f);
  EXPECT_EQ(plt1blk.isubplot, 1);
  closeplot();
}

TEST_F(PlotParamTest, ModeSevenWithThePlotClosed) {
  plt2blk.txtheight = 0.7f;
  golden("plot/library/golden/plot_parameters_mode7_closed", [] { splotparam2(7); });
  EXPECT_EQ(plt1blk.isubplot, 1);
  EXPECT_EQ(plt2blk.txtheight, 0.7f);
}

// Closed: 31 does nothing, 50, 51 and 52 act.
TEST_F(PlotParamTest, AttributeMenuWithThePlotClosed) {
  golden("plot/library/golden/menu_330_closed", [] { splotparam2(0); });
  EXPECT_EQ(plt2blk.ncolor, 6);
  EXPECT_EQ(plt2blk.blue[3], 25.0f);
}

// Open: the switch turned to the initial values, then the text size dialog
// starts from 0.5 cm whatever is stored; the new size reaches the device.
TEST_F(PlotParamTest, AttributeMenuWithThePlotOpen) {
  openplot();
  run([] {
    float h = 1.2f;
    stextsize(h, 1);
  });
  output();
  golden("plot/library/golden/menu_330_open", [] { splotparam2(0); });
  EXPECT_EQ(plt2blk.txtheight, 0.8f);
  EXPECT_EQ(plt2blk.linecolor, 2);
  closeplot();
}

TEST_F(PlotParamTest, NewPageAnsweredZeroOneAndTwo) {
  openplot();
  golden("plot/library/golden/newpage_answers", [] {
    newpage();
    float h = 0.9f;
    stextsize(h, 1);
    int isub = 2;
    ssubplot(isub, 1);
    newpage();
    EXPECT_EQ(plt2blk.txtheight, 0.5f);
    EXPECT_EQ(plt1blk.isubplot, 1);
    stextsize(h, 1);
    newpage();
    EXPECT_EQ(plt2blk.txtheight, 0.9f);
  });
  EXPECT_TRUE(iocom.lplotfile);
  closeplot();
}

}  // namespace
