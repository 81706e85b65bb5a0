/*
 * Tests the fault-plane routines. nodalpladrdeg turns a strike, dip and rake in degrees into its
 * auxiliary plane. seffapfadrrad and fsadr2steff turn the same angles in radians, plus q, into
 * three axis azimuths and plunges, and the two must agree bit for bit. siap2sv takes arrays of
 * such axes and picks each mechanism's steepest axis and SHmax azimuth under a plunge threshold.
 * Worked values go through angdiff, so a result that wraps round 360 still matches. Mech gathers
 * mechanisms into parallel vectors for one siap2sv call, and reported problems are compared with
 * golden transcripts.
 */
#include "math/fault/fault.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "math/anglelib/anglelib.hpp"
#include "support/trigtest.hpp"

namespace {

class FaultTest : public TrigTest {};

// Difference of two angles in degrees, taken modulo the period, so that
// +180 and -180 (which 32-bit rounding may give either way) compare equal.
double angdiff(double a, double b, double period = 360.0) {
  // fmod keeps the sign of a - b, so d lies in (-period, period), and the two folds bring it into
  // [-period/2, period/2]; e.g. a = 179.99, b = -180 gives 359.99, then -0.01, so the difference
  // is 0.01.
  double d = std::fmod(a - b, period);
  if (d > period / 2) d -= period;
  if (d < -period / 2) d += period;
  // Absolute value, so callers compare with EXPECT_LT against a tolerance.
  return std::fabs(d);
}

// Input plane in float, the routine's own type; expected auxiliary plane in double.
struct PlaneCase {
  float s1, d1, r1;
  double s2, d2, r2;
};

// Auxiliary planes, degrees, to 0.01.
TEST_F(FaultTest, AuxiliaryPlaneWorkedValues) {
  // Besides general planes, the cases cover vertical and flat planes, dips just under 90 that land
  // on opposite sides (89.995 gives 0/0/-90, 89.98 gives 179.99/0.02/89.99), and strike 390 or
  // rake 405 that must equal 30 and 45.
  const PlaneCase cases[] = {
      {30, 60, 45, -86.57, 52.24, 140.77},
      {45, 30, -90, -135, 60, -90},
      {0, 45, 90, 180, 45, 90},
      {0, 90, 0, 90, 90, 180},
      {0, 90, 90, 0, 0, -90},
      {0, 90, -90, 0, 0, 90},
      {120, 70, 10, 26.55, 80.61, 159.72},
      {10, 0, 20, 80, 90, -90},
      {0, 89.995f, 90, 0, 0, -90},
      {0, 89.98f, 90, 179.99, 0.02, 89.99},
      {390, 60, 45, -86.57, 52.24, 140.77},
      {30, 60, 405, -86.57, 52.24, 140.77},
  };
  for (const auto& c : cases) {
    float s2, d2, r2;
    // Outputs come first, then the input angles.
    nodalpladrdeg(s2, d2, r2, c.s1, c.d1, c.r1);
    SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.d1 << "/" << c.r1 << " -> " << s2 << "/" << d2 << "/"
                                    << r2);
    EXPECT_LT(angdiff(s2, c.s2), 0.01);
    // Dip does not wrap, so it is compared directly rather than through angdiff.
    EXPECT_NEAR(d2, c.d2, 0.01);
    EXPECT_LT(angdiff(r2, c.r2), 0.01);
  }
}

// vertical[k] marks an axis whose azimuth is undefined, so only the size of its plunge is checked.
struct AxesCase {
  float s, d, r;
  double az[3], pl[3];
  bool vertical[3];
};

// Stress axes for q = 0, degrees, to 0.001; a vertical axis has no azimuth.
TEST_F(FaultTest, StressAxesWorkedValues) {
  // An empty {} leaves all three vertical flags false.
  const AxesCase cases[] = {
      {30, 60, 45, {-29.895, 56.565, -114.067}, {-4.557, 37.761, 51.866}, {}},
      {45, 30, -90, {135, -135, -45}, {75, 0, 15}, {}},
      {0, 45, 90, {-90, 0, 0}, {0, 0, 90}, {false, false, true}},
      {0, 90, 0, {-45, 0, -135}, {0, 90, 0}, {false, true, false}},
      {120, 70, 10, {74.588, -177.273, -18.207}, {7.265, 67.731, 20.930}, {}},
  };
  for (const auto& c : cases) {
    std::array<float, 3> az1, pl1, az2, pl2;
    seffapfadrrad(az1, pl1, rad(c.s), rad(c.d), rad(c.r), 0.0f);
    fsadr2steff(az2, pl2, rad(c.s), rad(c.d), rad(c.r), 0.0f);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << c.s << "/" << c.d << "/" << c.r << " axis " << k + 1 << ": "
                                      << deg(az1[k]) << ", " << deg(pl1[k]));
      // Exact equality: both routines must produce identical bits for the same input.
      EXPECT_EQ(az1[k], az2[k]);
      EXPECT_EQ(pl1[k], pl2[k]);
      if (c.vertical[k]) {
        // Only |plunge| is checked, with a looser 0.02 degrees, since a vertical axis may come out
        // pointing up or down.
        EXPECT_NEAR(std::fabs(deg(pl1[k])), 90.0, 0.02);
      } else {
        EXPECT_LT(angdiff(deg(az1[k]), c.az[k]), 0.001);
        EXPECT_NEAR(deg(pl1[k]), c.pl[k], 0.001);
      }
    }
  }
}

// Angles beyond their usual ranges give the plane of their equivalents.
TEST_F(FaultTest, AuxiliaryPlaneOfEquivalentAngles) {
  // Each pair holds an out-of-range plane and its reduced form: rake 225 is -135, strike -330 is
  // 30, rake -315 is 45, strike 750 is 30 with rake 190 being -170.
  const float pairs[][2][3] = {
      {{30, 60, 225}, {30, 60, -135}},
      {{-330, 60, 45}, {30, 60, 45}},
      {{30, 60, -315}, {30, 60, 45}},
      {{750, 40, 190}, {30, 40, -170}},
  };
  for (const auto& p : pairs) {
    float a[3], b[3];
    nodalpladrdeg(a[0], a[1], a[2], p[0][0], p[0][1], p[0][2]);
    nodalpladrdeg(b[0], b[1], b[2], p[1][0], p[1][1], p[1][2]);
    EXPECT_LT(angdiff(a[0], b[0]), 0.01) << p[0][0] << "/" << p[0][2];
    EXPECT_NEAR(a[1], b[1], 0.01) << p[0][0] << "/" << p[0][2];
    EXPECT_LT(angdiff(a[2], b[2]), 0.01) << p[0][0] << "/" << p[0][2];
  }
}

TEST_F(FaultTest, AuxiliaryOfAuxiliaryIsThePlaneAgain) {
  const float planes[][3] = {{30, 60, 45}, {120, 70, 10}, {200, 20, 170}, {0, 60, -60}, {315, 85, -170}};
  for (const auto& p : planes) {
    // Copies, so p keeps the original angles for the comparison.
    float s = p[0], d = p[1], r = p[2];
    // outputs in the very variables of the inputs
    nodalpladrdeg(s, d, r, s, d, r);
    // Applied twice, the auxiliary of the auxiliary should return the starting plane to 0.01
    // degrees.
    nodalpladrdeg(s, d, r, s, d, r);
    EXPECT_LT(angdiff(s, p[0]), 0.01) << p[0];
    EXPECT_NEAR(d, p[1], 0.01) << p[0];
    EXPECT_LT(angdiff(r, p[2]), 0.01) << p[0];
  }
}

TEST_F(FaultTest, StressAxesAreOrthonormalAndQMovesThemInThePlane) {
  std::array<float, 3> az, pl;
  for (const auto& p : {std::array<float, 3>{30, 60, 45}, {200, 20, 170}, {10, 5, -100}}) {
    seffapfadrrad(az, pl, rad(p[0]), rad(p[1]), rad(p[2]), 0.0f);
    float sum = 0;
    // For three orthonormal unit vectors the squared vertical components, sin^2 of each plunge,
    // sum to 1.
    for (float v : pl) sum += std::sin(v) * std::sin(v);
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
  }
  // q = pi/2: s1 is the slip vector, s3 the downward normal, which points
  // away from the dip direction (strike - 90).
  seffapfadrrad(az, pl, rad(30), rad(60), rad(45), anglerad.rad90);
  EXPECT_NEAR(deg(az[2]), -60.0, 1e-3);
  // The normal's plunge is 90 minus the dip of 60.
  EXPECT_NEAR(deg(pl[2]), 30.0, 1e-3);
  // The slip vector's plunge, asin(-sin 45 * sin 60), is about -37.76 degrees.
  EXPECT_NEAR(pl[0], std::asin(-std::sin(rad(45)) * std::sin(rad(60))), 1e-6f);
}

TEST_F(FaultTest, NaNPlaneKeepsTheCallersAzimuthInFsadr2steff) {
  // Azimuths start as 1, 2, 3 so the test can see they are left untouched.
  std::array<float, 3> az{1, 2, 3}, pl{};
  fsadr2steff(az, pl, 0.5f, std::numeric_limits<float>::quiet_NaN(), 0.5f, 0.0f);
  EXPECT_EQ(az, (std::array<float, 3>{1, 2, 3}));
  for (float v : pl) EXPECT_TRUE(std::isnan(v));
}

// isv is the expected 1-based index of the steepest axis, azsh the expected SHmax in degrees.
struct ShCase {
  float s, d, r;
  std::int32_t isv;
  double azsh;
};

// Steepest axis and SHmax, degrees, to 0.001, threshold 0.
TEST_F(FaultTest, SteepestAxisAndShmaxWorkedValues) {
  const ShCase cases[] = {
      {30, 60, 45, 3, 330.105},
      {45, 30, -90, 1, 225},
      {200, 20, 170, 3, 210.628},
      {0, 60, -60, 1, 338.948},
  };
  for (const auto& c : cases) {
    std::array<float, 3> az, pl;
    fsadr2steff(az, pl, rad(c.s), rad(c.d), rad(c.r), 0.0f);
    float sh = 0;
    std::int32_t isv = 0;
    // One-element spans around scalars stand for arrays of one mechanism: outputs sh and isv, the
    // azimuth and plunge of each axis in turn, then threshold and count.
    siap2sv({&sh, 1}, {&isv, 1}, {&az[0], 1}, {&pl[0], 1}, {&az[1], 1}, {&pl[1], 1}, {&az[2], 1}, {&pl[2], 1},
            0.0f, 1);
    EXPECT_EQ(isv, c.isv) << c.s;
    EXPECT_LT(angdiff(deg(sh), c.azsh), 0.001) << c.s << ": " << deg(sh);
    EXPECT_GE(sh, 0.0f);
    // SHmax comes back within [0, 2 pi].
    EXPECT_LE(sh, anglerad.rad360);
  }
  // With valid axes nothing is reported on the console.
  EXPECT_EQ(output(), "");
}

// Several mechanisms in one call, with a plunge threshold.
struct Mech {
  // Parallel vectors, one entry per mechanism; azk/plk hold axis k.
  std::vector<float> az1, pl1, az2, pl2, az3, pl3;
  void add(float s, float d, float r) {
    std::array<float, 3> az, pl;
    fsadr2steff(az, pl, rad(s), rad(d), rad(r), 0.0f);
    az1.push_back(az[0]), pl1.push_back(pl[0]);
    az2.push_back(az[1]), pl2.push_back(pl[1]);
    az3.push_back(az[2]), pl3.push_back(pl[2]);
  }
  // Takes raw radians, so tests can feed axes no plane would give.
  void axes(float a1, float p1, float a2, float p2, float a3, float p3) {
    az1.push_back(a1), pl1.push_back(p1), az2.push_back(a2), pl2.push_back(p2), az3.push_back(a3),
        pl3.push_back(p3);
  }
  void run(std::vector<float>& sh, std::vector<std::int32_t>& isv, float thr) {
    const int n = static_cast<int>(az1.size());
    sh.assign(n, 0.0f);
    // 99 marks entries the call did not write.
    isv.assign(n, 99);
    // The count comes from az1, so all six vectors must be the same length.
    siap2sv(sh, isv, az1, pl1, az2, pl2, az3, pl3, thr, n);
  }
};

TEST_F(FaultTest, ThresholdNegatesOnlyWhenItExceedsTheSteepestPlunge) {
  Mech m;
  m.add(0, 50, -30);  // steepest 46.499 (s1)
  m.add(0, 60, -60);  // steepest 62.114 (s1)
  std::vector<float> sh;
  std::vector<std::int32_t> isv;
  // Threshold 50 degrees: the first mechanism's steepest 46.499 falls short and its index is
  // negated to -1; the second's 62.114 passes and stays 1.
  m.run(sh, isv, rad(50));
  EXPECT_EQ(isv, (std::vector<std::int32_t>{-1, 1}));
  EXPECT_NEAR(deg(std::fabs(m.pl1[0])), 46.499, 1e-3);

  const float steepest = std::fabs(m.pl1[1]);
  // A threshold equal to the steepest plunge does not negate, so only a threshold strictly greater
  // does.
  m.run(sh, isv, steepest);
  EXPECT_EQ(isv[1], 1);
}

TEST_F(FaultTest, ShmaxEdges) {
  const float r90 = anglerad.rad90, r180 = anglerad.rad180;
  Mech m;
  m.axes(-r90, 0, 1, 0, 2, 0);  // all flat: isv 0, flattest 1
  m.axes(r180, 0, 1, 0.5f, 2, 1);
  m.axes(0, 1, 0, 0.5f, std::nextafter(-r90, -4.0f), 0.1f);
  std::vector<float> sh;
  std::vector<std::int32_t> isv;
  m.run(sh, isv, 0.1f);
  EXPECT_EQ(isv, (std::vector<std::int32_t>{0, 3, 1}));
  EXPECT_EQ(sh[0], anglerad.rad270);
  EXPECT_EQ(sh[1], r180);
  EXPECT_EQ(sh[2], anglerad.rad360);  // -1.2e-7 rounds up to the full turn
  EXPECT_EQ(output(), "");

  std::vector<float> none{5};
  std::vector<std::int32_t> inone{7};
  // Count 0 writes nothing; the outputs keep 5 and 7.
  siap2sv(none, inone, m.az1, m.pl1, m.az2, m.pl2, m.az3, m.pl3, 0.0f, 0);
  EXPECT_EQ(none[0], 5.0f);
  EXPECT_EQ(inone[0], 7);
}

// NaN plunges match no SHmax rule: reported, and the azimuth is NaN rather
// than whatever the caller's array held.
TEST_F(FaultTest, NoShmaxRuleTranscript) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Mech m;
  m.axes(0.1f, nan, 0.2f, 0.5f, 0.3f, nan);
  std::vector<float> sh;
  std::vector<std::int32_t> isv;
  // golden compares the console transcript; std::nullopt is expected where the call returns, 1
  // where the transcript ends in a stop.
  EXPECT_EQ(golden("math/fault/golden/no_shmax_rule", [&] { m.run(sh, isv, 0.0f); }), std::nullopt);
  // Axis 2 has the only plunge that is a number.
  EXPECT_EQ(isv[0], 2);
  EXPECT_TRUE(std::isnan(sh[0]));
}

// A plunge beyond 90 degrees is reported twice and taken as vertical.
TEST_F(FaultTest, PlungeOutOfRangeTranscript) {
  Mech m;
  // Plunge -2 rad is about -114.6 degrees, past 90.
  m.axes(0.1f, 0.2f, 0.2f, -2.0f, 0.3f, 0.4f);
  std::vector<float> sh;
  std::vector<std::int32_t> isv;
  EXPECT_EQ(golden("math/fault/golden/plunge_out_of_range", [&] { m.run(sh, isv, 0.0f); }), std::nullopt);
  EXPECT_EQ(isv[0], 2);
  EXPECT_EQ(sh[0], 0.1f);
  // The caller's plunge array is not altered.
  EXPECT_EQ(m.pl2[0], -2.0f);
}

}  // namespace
