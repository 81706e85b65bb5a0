// Great circles and axes on the net: the projected points of a plane, the
// symbols of axes and their folding, and the two set-up menus.
#include "fmplot/stereo/netmarks.hpp"

#include <array>
#include <cmath>
#include <string>

#include "curve/ptblock.hpp"
#include "netfixture.hpp"
#include "plot/attributes.hpp"
#include "plot/plotblocks.hpp"
#include "plot/symbols.hpp"

namespace {

class NetMarks : public NetTest {
 protected:
  // Projects one plane (degrees) through dspgcfadn with np points; the points
  // are left in the 3-D buffer, x in xe and y in ye.
  void plane(float strike, float dip, int np) {
    dspgcbk.npgc = np;
    std::array<float, 1> s{rad(strike)}, d{rad(dip)};
    keyboard("\n");
    run([&] { dspgcfadn(s, d, 1); });
  }
  std::array<float, 2> point(int k) const {
    return {cc3dbuff.xe[static_cast<std::size_t>(k)], cc3dbuff.ye[static_cast<std::size_t>(k)]};
  }
  void axis(int istd, int ialt, float az, float pl) {
    dspaxbk = {istd, ialt};
    std::array<float, 1> a{rad(az)}, p{rad(pl)};
    run([&] { dspaxfapn2(a, p, 1); });
  }
};

constexpr float tol = 2e-6f;  // net units

// With 3 points a great circle is its two ends on the primitive circle and
// its lowest point, at the dip below the dip direction.
struct CircleCase {
  int iproj;
  float strike, dip;        // degrees
  std::array<float, 6> xy;  // start, lowest point, end
};
const CircleCase circles[] = {
    // Schmidt retrograde: x East, y North.
    {4, 0, 90, {0, 1, 0, 0, 0, -1}},              // the North-South diameter
    {4, 0, 0, {0, 1, 1, 0, 0, -1}},               // the half circle on the East side
    {4, 0, 45, {0, 1, 0.54119610f, 0, 0, -1}},    // through (90, 45) at 0.54120 right
    {4, 90, 30, {1, 0, 0, -0.70710678f, -1, 0}},  // dipping South
    {4, 200, 60, {-0.34202014f, -0.93969262f, -0.34395137f, 0.12518806f, 0.34202014f, 0.93969262f}},
    // Wulff direct: x North, y East; lowest point at tan 15 = 0.26795.
    {1, 45, 60, {0.70710678f, 0.70710678f, -0.18946869f, 0.18946869f, -0.70710678f, -0.70710678f}},
};

TEST_F(NetMarks, GreatCircleEndsAndLowestPoint) {
  for (const auto& c : circles) {
    SCOPED_TRACE(testing::Message() << "iproj " << c.iproj << " plane " << c.strike << "/" << c.dip);
    use(c.iproj);
    plane(c.strike, c.dip, 3);
    EXPECT_EQ(output(), "");
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(point(k)[0], c.xy[2 * k], tol) << "point " << k;
      EXPECT_NEAR(point(k)[1], c.xy[2 * k + 1], tol) << "point " << k;
    }
  }
}

// 40 points by default: 39 equal steps of pi / 39, every point inside or on
// the primitive circle, the last one at the opposite strike.
TEST_F(NetMarks, FortyPointsFromStrikeToOppositeStrike) {
  plane(30, 50, 40);
  EXPECT_EQ(ptblock.np, 40);
  EXPECT_FLOAT_EQ(ptblock.ptd, anglerad.rad180 / 39);
  for (int k = 0; k < 40; ++k) EXPECT_LE(std::hypot(point(k)[0], point(k)[1]), 1.000001f) << k;
  EXPECT_NEAR(point(39)[0], -std::sin(rad(30)), tol);
  EXPECT_NEAR(point(39)[1], -std::cos(rad(30)), tol);
}

TEST_F(NetMarks, OnePointIsTheStrikeDirectionWithAWarning) {
  plane(0, 45, 1);
  EXPECT_NE(output().find("WILL PLOT ONLY ONE POINT"), std::string::npos);
  EXPECT_NEAR(point(0)[0], 0, tol);
  EXPECT_NEAR(point(0)[1], 1, tol);
}

TEST_F(NetMarks, CountsOutsideOneToThousandAreClampedAndKept) {
  keyboard("\n");
  plane(0, 45, 5000);
  EXPECT_EQ(dspgcbk.npgc, 1000);
  plane(0, 45, 0);
  EXPECT_EQ(dspgcbk.npgc, 1);
}

// Two planes of a normal fault and axes drawn on a page: ink along each
// circle's points, the open and filled symbols where the folding puts them.
TEST_F(NetMarks, PlanesAndAxesOnThePage) {
  opennet();
  dspgcbk.npgc = 40;
  std::array<float, 2> s{0, rad(180)}, d{rad(45), rad(45)};
  run([&] { dspgcfadn(s, d, 2); });
  run([] {
    float size = 0.6f;
    ssymbolsize(size, 1);
    int fs = 1;
    sfillstyle(fs, 1);
  });
  axis(1, -1, 0, 90);      // open circle at the centre
  axis(1, -1, 10, -30);    // filled circle at azimuth 190, plunge 30
  axis(4, -4, 120, 0);     // horizontal: open diamond, not folded
  axis(100, -1, 270, 0);   // radial line outward from West
  axis(101, -1, 45, -60);  // arrow inward from the antipode
  int symb = 0;
  run([&] { ssymboltype(symb, 3); });
  closeplot();

  // The planes pass through the dip directions at 0.54120 from the centre,
  // East and West, and through North and South on the circle.
  for (float x : {0.5411961f, -0.5411961f}) EXPECT_GT(inkat(de(x, 0)), 0) << x;
  EXPECT_GT(inkat(de(0, 1)), 0);
  EXPECT_GT(inkat(de(0, -1)), 0);
  EXPECT_EQ(inkat(de(0.3f, 0.5f)), 0);

  const float r = 0.3f * pixpercm();  // symbol radius, pixels
  // Open circle: its centre white, its ring inked.
  auto c = de(0, 0);
  EXPECT_EQ(inkat(c, 1), 0);
  EXPECT_GT(inked(c[0] + int(r) - 2, c[1] - 2, c[0] + int(r) + 2, c[1] + 2), 0);
  // The folded axis: filled, at the antipode, nothing at the upward direction.
  EXPECT_GT(inkat(dir(190, 30), 1), 0);
  auto up = dir(10, 30);
  EXPECT_EQ(inked(up[0] - int(r), up[1] - int(r), up[0] + int(r), up[1] + int(r)), 0);
  // Horizontal axis on the circle: the diamond's centre white.
  auto h = dir(120, 0);
  EXPECT_EQ(inkat(h, 1), 0);
  // Radial line from radius 1 to 1.2 West, nothing beyond.
  EXPECT_GT(inkat(de(-1.1f, 0), 1), 0);
  EXPECT_EQ(inkat(de(-1.3f, 0), 2), 0);
  // The arrow from the antipode (225, 60) 0.2 inward: its tip nearer the centre.
  const float ra = 1.4142135f * std::sin(rad(15));
  const float ux = -std::sqrt(0.5f), uy = -std::sqrt(0.5f);
  EXPECT_GT(inkat(de(ra * ux, ra * uy), 1), 0);
  EXPECT_GT(inkat(de((ra - 0.1f) * ux, (ra - 0.1f) * uy), 1), 0);
  // The symbol type in force before the axes is back.
  EXPECT_EQ(symb, 1);
}

// Numbers 100 and 101 as standard symbols ignore the alternate symbol and
// the symbol type; outside both ranges nothing is drawn.
TEST_F(NetMarks, RadialMarksAndSymbolsOutOfRange) {
  opennet();
  run([] {
    int t = 7;
    ssymboltype(t, 1);
  });
  axis(100, 55, 0, -90);  // folded to the centre: a segment of no length
  axis(150, -1, 90, 20);  // stored without a check: draws nothing
  EXPECT_EQ(plt2blk.symbtype, 7);
  closeplot();
  EXPECT_LE(inkat(de(0, 0), 3), 12);  // one dot, not a symbol
  EXPECT_EQ(inkat(dir(90, 20), 6), 0);
}

// The menus and the checks of the symbol pair.
TEST_F(NetMarks, SymbolPairChecksInTheCheckingModes) {
  struct Case {
    int istd, ialt, inter;
    int wantstd, wantalt;
    bool warned;
  };
  const Case cases[] = {
      {0, 0, 5, 0, 0, false},     {150, -1, 5, 1, -1, true},
      {3, -120, 5, 3, -1, true},  {150, 200, 1, 150, 200, false},  // mode 1: stored as given
      {0, 0, 3, 150, 200, false},                                  // mode 3: the stored pair
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.istd << " " << c.ialt << " mode " << c.inter);
    int istd = c.istd, ialt = c.ialt;
    keyboard("\n\n");
    run([&] { sdspaxsymb(istd, ialt, c.inter); });
    EXPECT_EQ(istd, c.wantstd);
    EXPECT_EQ(ialt, c.wantalt);
    EXPECT_EQ(dspaxbk.istdsymb, c.wantstd);
    EXPECT_EQ(dspaxbk.ialtsymb, c.wantalt);
    EXPECT_EQ(output().find("RESETTING") != std::string::npos, c.warned);
  }
}

TEST_F(NetMarks, SymbolMenuEditsTheCallersPairInModeTwoHundred) {
  dspaxbk = {5, 6};
  int istd = 150, ialt = -1;
  EXPECT_EQ(golden("fmplot/stereo/golden/axis_symbols_mode200", [&] { sdspaxsymb(istd, ialt, 200); }),
            std::nullopt);
  EXPECT_EQ(istd, 101);
  EXPECT_EQ(ialt, -3);
  EXPECT_EQ(dspaxbk.istdsymb, 5);
  EXPECT_EQ(dspaxbk.ialtsymb, 6);
}

TEST_F(NetMarks, SymbolMenuModeFourInitialisesAndStores) {
  dspaxbk = {5, 6};
  int istd = 9, ialt = 9;
  EXPECT_EQ(golden("fmplot/stereo/golden/axis_symbols_mode4", [&] { sdspaxsymb(istd, ialt, 4); }),
            std::nullopt);
  EXPECT_EQ(dspaxbk.istdsymb, 1);
  EXPECT_EQ(dspaxbk.ialtsymb, 4);
}

TEST_F(NetMarks, SymbolMenuAtLessOutputShowsHeaderAndPrompt) {
  iocom.lwito[1] = false;
  int istd = 1, ialt = -1;
  EXPECT_EQ(golden("fmplot/stereo/golden/axis_symbols_less_output", [&] { sdspaxsymb(istd, ialt, 2); }),
            std::nullopt);
}

TEST_F(NetMarks, GreatCircleMenu) {
  int np = 7;
  EXPECT_EQ(golden("fmplot/stereo/golden/great_circle_menu", [&] { sdspgc(np, 4); }), std::nullopt);
  EXPECT_EQ(np, 100);
  EXPECT_EQ(dspgcbk.npgc, 100);
  np = 3;
  run([&] { sdspgc(np, 3); });
  EXPECT_EQ(np, 100);
  EXPECT_EQ(output(), "");
}

}  // namespace
