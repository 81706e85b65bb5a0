#include "math/fault/fault.hpp"

#include <array>
#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "support/harness.hpp"

namespace {

class FaultTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    trigoset();
    output();
  }
};

// Difference of two angles in degrees, taken modulo the period, so that
// +180 and -180 (which 32-bit rounding may give either way) compare equal.
double angdiff(double a, double b, double period = 360.0) {
  double d = std::fmod(a - b, period);
  if (d > period / 2) d -= period;
  if (d < -period / 2) d += period;
  return std::fabs(d);
}

struct PlaneCase {
  float s1, d1, r1;
  double s2, d2, r2;
};

// Auxiliary planes, degrees, to 0.01.
TEST_F(FaultTest, AuxiliaryPlaneWorkedValues) {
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
    nodalpladrdeg(s2, d2, r2, c.s1, c.d1, c.r1);
    SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.d1 << "/" << c.r1 << " -> " << s2 << "/" << d2 << "/"
                                    << r2);
    EXPECT_LT(angdiff(s2, c.s2), 0.01);
    EXPECT_NEAR(d2, c.d2, 0.01);
    EXPECT_LT(angdiff(r2, c.r2), 0.01);
  }
}

struct AxesCase {
  float s, d, r;
  double az[3], pl[3];
  bool vertical[3];
};

// Stress axes for q = 0, degrees, to 0.001; a vertical axis has no azimuth.
TEST_F(FaultTest, StressAxesWorkedValues) {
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
      EXPECT_EQ(az1[k], az2[k]);
      EXPECT_EQ(pl1[k], pl2[k]);
      if (c.vertical[k]) {
        EXPECT_NEAR(std::fabs(deg(pl1[k])), 90.0, 0.02);
      } else {
        EXPECT_LT(angdiff(deg(az1[k]), c.az[k]), 0.001);
        EXPECT_NEAR(deg(pl1[k]), c.pl[k], 0.001);
      }
    }
  }
}

}  // namespace
