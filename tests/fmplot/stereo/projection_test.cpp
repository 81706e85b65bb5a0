// The stereonet projection: the two kernels in their four orientations, and
// the set-up of the projection number.
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "fmplot/stereo/stereoproj.hpp"
#include "support/trigtest.hpp"

namespace {

class StereoProjection : public TrigTest {
 protected:
  // Sets the projection number without the notices.
  void use(int iproj) {
    run([iproj] {
      int p = iproj;
      sspro(p, 1);
    });
    output();
  }
  std::array<float, 2> project(float azdeg, float pldeg) {
    std::array<float, 1> x{rad(azdeg)}, y{rad(pldeg)};
    spron(x, y, x, y, 1);
    return {x[0], y[0]};
  }
};

// Net units; the radius of a 32-bit kernel is good to a few units in the 7th
// digit.
constexpr float tol = 2e-6f;

struct ProjCase {
  int iproj;
  float az, pl;  // degrees
  float x, y;
};

// Wulff r = tan((90 - pl) / 2), Schmidt r = sqrt 2 sin((90 - pl) / 2);
// direct x = r cos az, y = r sin az; retrograde the two swapped.
const ProjCase projcases[] = {
    // North and East on the horizontal: on the primitive circle.
    {1, 0, 0, 1, 0},
    {2, 0, 0, 0, 1},
    {3, 0, 0, 1, 0},
    {4, 0, 0, 0, 1},
    {1, 90, 0, 0, 1},
    {2, 90, 0, 1, 0},
    {3, 90, 0, 0, 1},
    {4, 90, 0, 1, 0},
    // The downward vertical at the centre, whatever the azimuth.
    {1, 37, 90, 0, 0},
    {2, 200, 90, 0, 0},
    {3, 0, 90, 0, 0},
    {4, 315, 90, 0, 0},
    // Plunge 45: tan 22.5 = 0.41421, sqrt 2 sin 22.5 = 0.54120.
    {1, 0, 45, 0.41421356f, 0},
    {2, 0, 45, 0, 0.41421356f},
    {3, 0, 45, 0.54119610f, 0},
    {4, 90, 45, 0.54119610f, 0},
    // South-West, plunge 30 (c = 60): Wulff 0.57735, Schmidt 0.70711.
    {1, 225, 30, -0.40824829f, -0.40824829f},
    {4, 225, 30, -0.5f, -0.5f},
    // Azimuth 30, plunge 20 (c = 70): direct and retrograde mirror each
    // other about the diagonal.
    {1, 30, 20, 0.60639752f, 0.35010377f},
    {2, 30, 20, 0.35010377f, 0.60639752f},
    {3, 30, 20, 0.70248480f, 0.40557979f},
    {4, 30, 20, 0.40557979f, 0.70248480f},
    // Upward: outside the primitive circle, never folded.
    {3, 0, -90, 1.4142135f, 0},
    {4, 180, -45, 0, -1.3065630f},
    {2, 90, -45, 2.4142136f, 0},
};

TEST_F(StereoProjection, FourOrientationsOfTheTwoNets) {
  for (const auto& c : projcases) {
    SCOPED_TRACE(testing::Message() << "iproj " << c.iproj << " az " << c.az << " pl " << c.pl);
    use(c.iproj);
    const auto p = project(c.az, c.pl);
    EXPECT_NEAR(p[0], c.x, tol);
    EXPECT_NEAR(p[1], c.y, tol);
  }
}

TEST_F(StereoProjection, UpwardVerticalOnTheWulffNetIsFarOut) {
  use(1);
  const auto p = project(0, -90);
  EXPECT_GT(std::fabs(p[0]), 1e6f);
  EXPECT_TRUE(std::isfinite(p[0]));
}

TEST_F(StereoProjection, InPlaceEqualsSeparateArraysInEveryOrientation) {
  const std::vector<float> az{0.1f, 1.3f, 2.9f, -2.0f, 4.4f}, pl{0.0f, 0.4f, 1.2f, 1.5707964f, -0.3f};
  for (int iproj = 1; iproj <= 4; ++iproj) {
    SCOPED_TRACE(iproj);
    use(iproj);
    std::vector<float> x(5), y(5);
    spron(x, y, az, pl, 5);
    std::vector<float> a = az, b = pl;
    spron(a, b, a, b, 5);
    EXPECT_EQ(a, x);
    EXPECT_EQ(b, y);
    // The kernels crossed over the inputs: f on the plunges, s on the azimuths.
    std::vector<float> f(5), s(5), c = az, d = pl;
    if (iproj <= 2) {
      wulfn(f, s, az, pl, 5);
      wulfn(d, c, c, d, 5);
    } else {
      schmidtn(f, s, az, pl, 5);
      schmidtn(d, c, c, d, 5);
    }
    EXPECT_EQ(d, f);
    EXPECT_EQ(c, s);
  }
}

TEST_F(StereoProjection, NothingProjectedForNoPoint) {
  use(4);
  std::array<float, 2> x{7, 8}, y{9, 10};
  spron(x, y, x, y, 0);
  EXPECT_EQ(x, (std::array<float, 2>{7, 8}));
  EXPECT_EQ(y, (std::array<float, 2>{9, 10}));
}

TEST_F(StereoProjection, EveryCallSetsTheCapsAndTheSchmidtScale) {
  for (int iproj : {1, 3}) {
    schmidtparams = {};
    wulfparams = {};
    use(iproj);
    if (iproj == 1) {
      EXPECT_FLOAT_EQ(wulfparams.capwulf, anglerad.rad180);
    } else {
      EXPECT_FLOAT_EQ(schmidtparams.capschmidt, anglerad.rad180);
      EXPECT_EQ(schmidtparams.rscale, 1.4142135f);
    }
  }
}

// The notices and menus.
TEST_F(StereoProjection, StartUpNoticeThenTheSchmidtNotice) {
  int iproj = 1;
  EXPECT_EQ(golden("fmplot/stereo/golden/sspro_mode5", [&] { sspro(iproj, 5); }), std::nullopt);
  EXPECT_EQ(iproj, 4);
  EXPECT_EQ(sprojtype.iproj, 4);
}

TEST_F(StereoProjection, ModeThreeTakesTheStoredNumberWithoutMenu) {
  use(2);
  int iproj = 0;
  EXPECT_EQ(golden("fmplot/stereo/golden/sspro_mode3", [&] { sspro(iproj, 3); }), std::nullopt);
  EXPECT_EQ(iproj, 2);
}

TEST_F(StereoProjection, ModeSixNoticeThenMenuWithDefaultFour) {
  int iproj = 2;
  EXPECT_EQ(golden("fmplot/stereo/golden/sspro_mode6_choose_wulff", [&] { sspro(iproj, 6); }), std::nullopt);
  EXPECT_EQ(iproj, 1);
  EXPECT_EQ(sprojtype.iproj, 1);
}

TEST_F(StereoProjection, ModeTwoMenuFromTheStoredNumberRefusesOutOfRange) {
  use(3);
  int iproj = 0;
  EXPECT_EQ(golden("fmplot/stereo/golden/sspro_mode2_out_of_range", [&] { sspro(iproj, 2); }), std::nullopt);
  EXPECT_EQ(iproj, 2);
}

// A silent bad number is stored, reported, and its own default refused until
// a number from 1 to 4 is typed.
TEST_F(StereoProjection, SilentBadNumberInsistsOnATypedOne) {
  int iproj = 7;
  EXPECT_EQ(golden("fmplot/stereo/golden/sspro_mode1_bad_number", [&] { sspro(iproj, 1); }), std::nullopt);
  EXPECT_EQ(iproj, 3);
  EXPECT_EQ(sprojtype.iproj, 3);
}

// Before any set-up the number is 0: projecting reports it, shows the menu
// and projects with the number chosen.
TEST_F(StereoProjection, ProjectingBeforeSetUpAsksForTheNumber) {
  std::array<float, 1> x{0}, y{0};
  EXPECT_EQ(golden("fmplot/stereo/golden/spron_not_set_up", [&] { spron(x, y, x, y, 1); }), std::nullopt);
  EXPECT_EQ(sprojtype.iproj, 2);
  EXPECT_NEAR(x[0], 0, tol);
  EXPECT_NEAR(y[0], 1, tol);
}

TEST_F(StereoProjection, ParameterRoutinesShowTheirNameInEvenModes) {
  float cap = 90;
  EXPECT_EQ(golden("fmplot/stereo/golden/parameter_routines",
                   [&] {
                     sschmidt(cap, 0);
                     swulf(cap, 2);
                     swulf(cap, 4);
                     sschmidt(cap, 7);
                   }),
            std::nullopt);
  EXPECT_EQ(cap, 180.0f);
}

}  // namespace
