// The stereonet plot module: its menu, and its nets drawn on a headless page.
#include "fmplot/fpsseis.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "fpsfixture.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"

namespace {

class Fpsseis : public FpsTest {
 protected:
  void module() { fpsseis3(m.arrays(), nfpsmax, m.count(), 2, 0); }
  // Subplot 2 given its first net: centre (x0, y0) cm, s cm per net unit.
  void scale(float x0, float y0, float s) {
    run([&] { subplotaffine(2, {x0, y0, s, 0, 0, s}); });
  }
  // The pixel of a net point of the net centred at (x0, y0) cm, s cm per unit.
  int inknet(float x0, float y0, float s, float x, float y, int d = 1) const {
    return inkcm(x0 + s * x, y0 + s * y, d);
  }
};

// Scaling, axis symbols, the shared projection, closing a closed plot, an
// unknown command, and the default exit.
TEST_F(Fpsseis, MenuTranscript) {
  EXPECT_EQ(golden("fmplot/golden/fpsseis_menu", [this] { module(); }), std::nullopt);
  EXPECT_EQ(sprojtype.iproj, 2);
  EXPECT_FALSE(iocom.lplotfile);
}

TEST_F(Fpsseis, MenuAtLessOutputIsHeaderAndPrompt) {
  iocom.lwito[1] = false;
  EXPECT_EQ(golden("fmplot/golden/fpsseis_less_output", [this] { module(); }), std::nullopt);
}

// An oblique normal fault, plane 1 (30, 60, -60), on a net of radius 5 cm:
// both planes through their lowest points, P open at (-10.9, 62.1), T
// upward and drawn filled at its antipode (98.9, 10.2), B at the planes'
// intersection (193.9, 25.7); Schmidt retrograde, North up.
TEST_F(Fpsseis, KnownMechanismOnItsNet) {
  m.add(30, 60, -60);
  scale(10.5f, 14.0f, 5.0f);
  keyboard("1000\n\n\n99\n");
  EXPECT_EQ(run([this] { module(); }), std::nullopt);
  const std::string out = output();
  EXPECT_NE(out.find(" PLOTTING INFORMATION\n"), std::string::npos);
  // The RUN leaves the labels' text settings and puts the transform back.
  EXPECT_FLOAT_EQ(plt2blk.txtheight, 0.4f);
  EXPECT_EQ(plt2blk.justif, -6);
  EXPECT_EQ(plt1blk.us0tocm[2], (vec2f{10.5f, 14.0f}));
  closeplot();

  auto at = [this](float x, float y, int d = 1) { return inknet(10.5f, 14.0f, 5.0f, x, y, d); };
  // Frame: circle, North above it.
  EXPECT_GT(at(0, 1), 0);
  EXPECT_GT(at(0.7071f, 0.7071f), 0);
  // Lowest points of plane 1 (dip 60 toward 120) and plane 2 (41.4 toward 250.9).
  EXPECT_GT(at(0.3170f, -0.1830f), 0);
  EXPECT_GT(at(-0.5498f, -0.1905f), 0);
  EXPECT_EQ(at(0.3f, 0.5f, 3), 0);
  // P: open circle, white in its middle, its ring 0.2 cm out.
  EXPECT_EQ(at(-0.0644f, 0.3346f), 0);
  EXPECT_GT(at(-0.0644f + 0.04f, 0.3346f), 0);
  // T filled at the antipode of the upward axis, nothing at the upward side.
  EXPECT_GT(at(0.8963f, -0.1411f), 0);
  EXPECT_EQ(at(-0.8963f, 0.1411f, 4), 0);
  // B where the planes cross.
  EXPECT_GT(at(-0.1809f, -0.7309f), 0);
  // The label centred 1.2 radii below the centre.
  const Box label = inkbox(px(10.5f - 5), px(14.0f - 6.3f), px(10.5f + 5), px(14.0f - 5.7f));
  ASSERT_FALSE(label.empty());
  EXPECT_NEAR((label.x0 + label.x1) / 2.0, px(10.5f), 3);
}

// Columns of five from the bottom up, 3 net units apart, and no new page:
// net 21 at the bottom of a fifth column.
TEST_F(Fpsseis, NetsInColumnsOfFiveOnOnePage) {
  for (int k = 0; k < 21; ++k) m.add(10.0f * static_cast<float>(k), 50, 90);
  scale(2, 2, 0.5f);
  openplot();
  keyboard("1000\n\n99\n");
  run([this] { module(); });
  const std::string out = output();
  closeplot();
  for (int i = 1; i <= 21; ++i) {
    const int c = (i - 1) / 5, r = (i - 1) % 5;
    SCOPED_TRACE(i);
    EXPECT_GT(inkcm(2 + 1.5f * c + 0.5f, 2 + 1.5f * r), 0);
  }
  EXPECT_EQ(inkcm(8.5f, 3.5f, 3), 0);                                    // no net 22
  EXPECT_EQ(out.find("IT IS SUGGESTED"), out.rfind("IT IS SUGGESTED"));  // the one question of 1000
}

TEST_F(Fpsseis, NoMechanismDrawsTheCaptionOnly) {
  openplot();
  keyboard("1000\n\n99\n");
  run([this] { module(); });
  EXPECT_NE(output().find("PLOTTING INFORMATION"), std::string::npos);
  closeplot();
  const Box b = inkbox();
  ASSERT_FALSE(b.empty());
  EXPECT_GT(b.y0, px(26));
  EXPECT_EQ(plt1blk.us0tocm[2], (vec2f{4, 4}));
}

// A mechanism with a NaN dip or an infinite rake is reported and its net
// left empty; the others are drawn.
TEST_F(Fpsseis, NonFiniteMechanismsAreSkippedWithAWarning) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  m.add(0, 45, 90);
  m.addboth(10, nan, 90, 190, 45, 90);
  m.addboth(10, 45, 90, 190, 45, inf);
  m.add(0, 45, 90);
  openplot();
  keyboard("1000\n\n\n\n99\n");
  run([this] { module(); });
  const std::string out = output();
  closeplot();
  EXPECT_NE(out.find(" data nb =      2\n"), std::string::npos);
  EXPECT_NE(out.find(" data nb =      3\n"), std::string::npos);
  EXPECT_NE(out.find(" plane 1 =     10.000**********    90.000\n"), std::string::npos);
  EXPECT_NE(out.find("==> MECHANISM NOT PLOTTED"), std::string::npos);
  // Nets 1 and 4 at (4, 4) and (4, 17.5); nets 2 and 3 not even framed.
  EXPECT_GT(inkcm(5.5f, 4), 0);
  EXPECT_GT(inkcm(5.5f, 17.5f), 0);
  EXPECT_EQ(inkcm(5.5f, 8.5f, 4), 0);
  EXPECT_EQ(inkcm(5.5f, 13, 4), 0);
}

TEST_F(Fpsseis, OpeningAnOpenPlotOnlyWarnsAndLeavingKeepsItOpen) {
  openplot();
  keyboard("10\n\n99\n");
  run([this] { module(); });
  EXPECT_NE(output().find("Plot file or window is already opened"), std::string::npos);
  EXPECT_TRUE(iocom.lplotfile);
  closeplot();
}

}  // namespace
