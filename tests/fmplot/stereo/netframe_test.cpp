// The net frame: circle, diameters, ticks and labels on a headless page, and
// the three set-up menus.
#include "fmplot/stereo/netframe.hpp"

#include <array>
#include <cmath>
#include <string>

#include "netfixture.hpp"
#include "plot/attributes.hpp"

namespace {

class NetFrame : public NetTest {
 protected:
  void init() {
    run([] { srepstereo0(5); });
    output();
  }
  void draw() {
    run([] { repstereo(); });
  }
  // Ink at radius r (net units) in direction a degrees counter-clockwise
  // from the x axis.
  int inkpolar(float r, float a, int d = 1) const {
    return inkat(de(r * std::cos(rad(a)), r * std::sin(rad(a))), d);
  }
  // The ink of a label in a box of net units.
  Box inkin(float x0, float y0, float x1, float y1) const {
    const auto a = de(x0, y0), b = de(x1, y1);
    return inkbox(a[0], a[1], b[0], b[1]);
  }
};

// The default frame on the Schmidt retrograde net: North above the circle,
// East right of it, a tick every 10 degrees between radius 1.02 and 1.08.
TEST_F(NetFrame, DefaultFrameOnTheRetrogradeNet) {
  init();
  opennet();
  draw();
  closeplot();
  for (float a = 0; a < 360; a += 15) EXPECT_GT(inkpolar(1, a), 0) << "circle at " << a;
  for (float t : {-0.6f, -0.3f, 0.3f, 0.6f}) {
    EXPECT_GT(inkat(de(t, 0), 1), 0) << "East-West diameter at " << t;
    EXPECT_GT(inkat(de(0, t), 1), 0) << "North-South diameter at " << t;
  }
  for (float a = 0; a < 360; a += 10) EXPECT_GT(inkpolar(1.05f, a, 0), 0) << "tick at " << a;
  for (float a = 5; a < 360; a += 10) EXPECT_EQ(inkpolar(1.05f, a, 1), 0) << "no tick at " << a;
  EXPECT_EQ(inkpolar(1.11f, 30, 2), 0);
  // "North" centred on x = 0 with its bottom at y = 1.1.
  const Box n = inkin(-0.5f, 1.09f, 0.5f, 1.5f);
  ASSERT_FALSE(n.empty());
  EXPECT_NEAR((n.x0 + n.x1) / 2.0, de(0, 0)[0], 2);
  EXPECT_NEAR(n.y0, de(0, 1.1f)[1], 2);
  // "East" starting at x = 1.1, centred on y = 0.
  const Box e = inkin(1.09f, -0.3f, 2.0f, 0.3f);
  ASSERT_FALSE(e.empty());
  EXPECT_NEAR(e.x0, de(1.1f, 0)[0], 2);
  EXPECT_LE(e.y0, de(0, 0)[1]);
  EXPECT_GE(e.y1, de(0, 0)[1]);
  // Nothing in the corners: slots 3 to 6 are off.
  EXPECT_TRUE(inkin(0.45f, 0.97f, 3.0f, 1.03f).empty());
  EXPECT_TRUE(inkin(-3.0f, -1.03f, -0.45f, -0.97f).empty());
}

// On a direct net North is on the right and East on top.
TEST_F(NetFrame, DirectNetLabelsNorthRightAndEastOnTop) {
  use(1);
  init();
  opennet();
  draw();
  closeplot();
  const Box n = inkin(1.09f, -0.3f, 2.0f, 0.3f);
  const Box e = inkin(-0.5f, 1.09f, 0.5f, 1.5f);
  ASSERT_FALSE(n.empty());
  ASSERT_FALSE(e.empty());
  // "North" is wider than "East".
  EXPECT_GT(n.x1 - n.x0, e.x1 - e.x0);
}

// Without ticks and diameters only the circle; flags off draw no label; a
// corner label shows its first 10 characters.
TEST_F(NetFrame, SwitchesAndCornerLabels) {
  init();
  stefram2.ldiam = false;
  stefram2.ltick = false;
  stefram2.llabel[0] = false;
  stefram2.llabel[1] = false;
  stefram2.llabel[2] = true;
  stefram2.label[2] = "ABCDEFGHIJKLMNO";
  stefram2.llabel[4] = true;
  stefram2.label[4] = "ABCDEFGHIJ     ";
  opennet();
  draw();
  closeplot();
  EXPECT_GT(inkpolar(1, 45), 0);
  EXPECT_EQ(inkat(de(0.5f, 0), 2), 0);
  EXPECT_EQ(inkpolar(1.05f, 90, 2), 0);
  EXPECT_TRUE(inkin(-0.5f, 1.09f, 0.5f, 1.5f).empty());
  EXPECT_TRUE(inkin(1.09f, -0.3f, 2.0f, 0.3f).empty());
  // Upper right starts at x = 0.5; lower left ends there mirrored: the same
  // ten letters, so the same width.
  // Between the circle and its ticks the text alone.
  const Box ur = inkin(0.45f, 0.97f, 3.0f, 1.03f);
  const Box ll = inkin(-3.0f, -1.03f, -0.45f, -0.97f);
  ASSERT_FALSE(ur.empty());
  ASSERT_FALSE(ll.empty());
  EXPECT_NEAR(ur.x0, de(0.5f, 0)[0], 2);
  EXPECT_NEAR(ll.x1, de(-0.5f, 0)[0], 2);
  EXPECT_NEAR(ur.x1 - ur.x0, ll.x1 - ll.x0, 2);
}

TEST_F(NetFrame, TextAngleAndJustificationAsFound) {
  init();
  opennet();
  for (bool labels : {true, false}) {
    stefram2.llabel = {labels, labels, labels, false, false, false};
    float angle = 30;
    int just = 9;
    run([&] {
      stextangle(angle, 1);
      stextalign(just, 1);
      repstereo();
      stextangle(angle, 3);
      stextalign(just, 3);
    });
    EXPECT_EQ(angle, 30.0f);
    EXPECT_EQ(just, 9);
  }
  closeplot();
}

TEST_F(NetFrame, InitialisingModes) {
  stefram2.llabel = {false, false, true, true, true, true};
  stefram2.label[0] = "x";
  stefram2.label[3] = "Something";
  run([] { srepstereo0(7); });
  EXPECT_EQ(output(), "");
  EXPECT_EQ(stefram2.label[0], "x");
  EXPECT_EQ(stefram2.label[3], "None           ");
  EXPECT_FALSE(stefram2.llabel[3]);
  EXPECT_FALSE(stefram2.llabel[0]);
  run([] { srepstereo0(5); });
  EXPECT_EQ(stefram2.label[0], "North          ");
  EXPECT_EQ(stefram2.label[1], "East           ");
  EXPECT_TRUE(stefram2.llabel[0] && stefram2.llabel[1] && stefram2.ldiam && stefram2.ltick);
  EXPECT_EQ(stefram2.npframe, 200);
}

// The frame menu from its initialising dialog: a corner label set through
// its slot, the diameters switched off, the number of points changed.
TEST_F(NetFrame, FrameMenuEditsLabelsSwitchesAndPoints) {
  EXPECT_EQ(golden("fmplot/stereo/golden/frame_menu", [] { srepstereo0(4); }), std::nullopt);
  EXPECT_EQ(stefram2.label[2], "Normal fault   ");
  EXPECT_TRUE(stefram2.llabel[2]);
  EXPECT_FALSE(stefram2.ldiam);
  EXPECT_EQ(stefram2.npframe, 360);
}

// Mode 6 resets the corner slots only, then shows the menu.
TEST_F(NetFrame, ModeSixResetsTheCornersThenShowsTheMenu) {
  init();
  stefram2.llabel[5] = true;
  stefram2.label[5] = "Kept?          ";
  stefram2.label[0] = "N              ";
  EXPECT_EQ(golden("fmplot/stereo/golden/frame_mode6", [] { srepstereo0(6); }), std::nullopt);
  EXPECT_EQ(stefram2.label[0], "N              ");
  EXPECT_FALSE(stefram2.llabel[5]);
}

// A bad index is reset to 6 and a bad flag to 0, each with its error frame;
// changing the index in the menu sends the edited text to the new slot.
TEST_F(NetFrame, LabelChecksAndIndexChange) {
  init();
  std::string text = "Tension";
  int iflag = 5, index = 9;
  EXPECT_EQ(golden("fmplot/stereo/golden/label_checks", [&] { srepstereolabel1(text, iflag, index, 1); }),
            std::nullopt);
  EXPECT_EQ(index, 6);
  EXPECT_EQ(iflag, 0);
  EXPECT_EQ(stefram2.label[5], "Tension        ");
  EXPECT_FALSE(stefram2.llabel[5]);

  text = std::string(15, ' ');
  iflag = 0;
  index = 3;
  EXPECT_EQ(golden("fmplot/stereo/golden/label_menu_index_change",
                   [&] { srepstereolabel1(text, iflag, index, 2); }),
            std::nullopt);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(stefram2.label[3], "P axes         ");
  EXPECT_TRUE(stefram2.llabel[3]);
  EXPECT_EQ(stefram2.label[2], "None           ");
}

TEST_F(NetFrame, PointsMenu) {
  int np = 0;
  EXPECT_EQ(golden("fmplot/stereo/golden/frame_points_menu", [&] { srepstereonp(np, 4); }), std::nullopt);
  EXPECT_EQ(np, 200);
  EXPECT_EQ(stefram2.npframe, 200);
}

}  // namespace
