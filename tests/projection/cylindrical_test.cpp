// Cylindrical and pseudo-cylindrical kernels: the worked values, then the
// edges (poles, the antimeridian, latitudes beyond the poles), Van der
// Grinten near the equator against its published formulas.
#include "projection/cylindrical.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "projfixture.hpp"

namespace {

class CylindricalTest : public ProjTest {
 protected:
  void SetUp() override {
    ProjTest::SetUp();
    params(0);
    ellipse(1);
  }
};

struct Worked {
  const char* name;
  projkernelfn k;
  float lon, lat;  // degrees
  const char *x, *y;
};

// Values as printed with their last digit, long1 = 0, offsets 0, GRS80;
// 57.2957795 degrees is 1 radian.
const Worked worked[] = {
    {"tm2", tm2, 30, 0, "0.549306", "0"},
    {"tm2", tm2, 0, 45, "0", "0.785398"},
    {"tm2", tm2, 120, 30, "0.972955", "2.284521"},
    {"tm2", tm2, 180, -10, "0.000000", "3.316126"},
    {"tme2", tme2, 0, 45, "0", "0.7815675"},
    {"tme2", tme2, 3, 45, "0.0370862", "0.7822544"},
    {"mersphe2", mersphe2, 0, 45, "0", "0.881374"},
    {"merel2", merel2, 0, 45, "0", "0.876635"},
    {"merel2", merel2, 0, 60, "0", "1.311151"},
    {"lcnesphe2", lcnesphe2, 57.2957795f, 30, "1.000000", "0.500000"},
    {"sanflamsph2", sanflamsph2, 57.2957795f, 60, "0.500000", "1.047198"},
    {"mollw2", mollw2, 0, 90, "0", "1.000000"},
    {"mollw2", mollw2, 180, 0, "2.000000", "0"},
    {"mollw2", mollw2, 0, 44.5f, "0", "0.586372"},
    {"mollw2", mollw2, 0, -44.5f, "0", "-0.586372"},
    {"mollw2", mollw2, 0, 95, "0", "1.000000"},
    {"grinte2", grinte2, 90, 0, "0.500000", "0"},
    {"grinte2", grinte2, 180, 0, "1.000000", "0"},
    {"grinte2", grinte2, 0.3f, 30, "0", "0.171573"},
    {"grinte2", grinte2, 40, 90, "0", "1.000000"},
    {"grinte2", grinte2, 90, 45, "0.467321", "0.283955"},
    {"grinte2", grinte2, -90, -45, "-0.467321", "-0.283955"},
};

TEST_F(CylindricalTest, WorkedValues) {
  for (const Worked& w : worked) {
    SCOPED_TRACE(std::string(w.name) + " at " + std::to_string(w.lon) + ", " + std::to_string(w.lat));
    auto [x, y] = at(w.k, w.lon, w.lat);
    EXPECT_TRUE(asprinted(x, w.x));
    EXPECT_TRUE(asprinted(y, w.y));
  }
  // 90 degrees from the central meridian on the equator the transverse
  // Mercator gives its stand-in for infinity.
  EXPECT_EQ(at(tm2, 90, 0).first, 1e20f);
  EXPECT_EQ(at(tm2, -90, 0).first, -1e20f);
}

// The far hemisphere of the spherical transverse Mercator continues beyond
// the poles: y covers -pi/2 to 3 pi/2.
TEST_F(CylindricalTest, TransverseMercatorPolesAndFarSide) {
  const float r90 = anglerad.rad90, r270 = anglerad.rad270, r180 = anglerad.rad180;
  EXPECT_EQ(at(tm2, 0, 90).second, r90);
  EXPECT_EQ(at(tm2, 0, -90).second, -r90);
  EXPECT_EQ(at(tm2, 180, 90).second, r90);
  EXPECT_EQ(at(tm2, 180, -90).second, r270);
  EXPECT_TRUE(asprinted(at(tm2, 180, 0).second - r180, "0.000000"));
  // Within 1e-5 radian of 90 degrees from the central meridian.
  EXPECT_EQ(at(tm2, 90, 10).second, r90);
  EXPECT_EQ(at(tm2, 90, -10).second, -r90);
}

// Mercator has no image of the poles: the point is not a number or
// infinite, never a finite value that would be drawn.
TEST_F(CylindricalTest, MercatorPolesHaveNoImage) {
  for (projkernelfn k : {mersphe2, merel2}) {
    EXPECT_FALSE(std::isfinite(at(k, 0, 90).second));
    EXPECT_FALSE(std::isfinite(at(k, 0, -90).second));
    EXPECT_TRUE(std::isfinite(at(k, 0, 89.9f).second));
  }
}

// The longitude difference from the central meridian is brought into
// [-180, 180] degrees: on a map centred at 170 a point at -170 lies 20
// degrees east, as on a map centred at 0 a point at 20 does.
TEST_F(CylindricalTest, LongitudeAcrossTheAntimeridian) {
  struct Kernel {
    const char* name;
    projkernelfn k;
  };
  const Kernel centred[] = {{"tm2", tm2}, {"tme2", tme2}, {"mollw2", mollw2}, {"grinte2", grinte2}};
  for (const Kernel& c : centred) {
    SCOPED_TRACE(c.name);
    for (float lat : {-60.0f, 0.0f, 35.0f}) {
      params(0);
      auto [xe, ye] = at(c.k, 20, lat);
      params(170);
      auto [x, y] = at(c.k, -170, lat);
      EXPECT_NEAR(x, xe, 2e-6f);
      EXPECT_NEAR(y, ye, 2e-6f);
      params(-170);
      auto [xw, yw] = at(c.k, 170, lat);
      EXPECT_NEAR(xw, -xe, 2e-6f);
      EXPECT_NEAR(yw, ye, 2e-6f);
    }
  }
  params(0);
  // Central meridian 0: 200 degrees is 160 west.
  auto [x, y] = at(sanflamsph2, 200, 30);
  EXPECT_FLOAT_EQ(x, at(sanflamsph2, -160, 30).first);
  EXPECT_FLOAT_EQ(y, at(sanflamsph2, -160, 30).second);
  // Mercator and the cylindrical equal-area are centred on the map origin.
  for (projkernelfn k : {mersphe2, merel2, lcnesphe2}) {
    EXPECT_FLOAT_EQ(at(k, 200, 30).first, rad(-160));
    EXPECT_EQ(at(k, 180, 30).first, rad(180));
    EXPECT_EQ(at(k, -180, 30).first, rad(-180));
    llorig.origlong = llorig.origturn = rad(170);
    EXPECT_EQ(at(k, 200, 30).first, rad(200));
    EXPECT_FLOAT_EQ(at(k, -170, 30).first, rad(190));
    llorig.origlong = llorig.origturn = 0;
  }
  // Both edges of a world map keep their sides.
  EXPECT_TRUE(asprinted(at(mollw2, -180, 0).first, "-2.000000"));
  EXPECT_TRUE(asprinted(at(grinte2, -180, 0).first, "-1.000000"));
  EXPECT_TRUE(asprinted(at(sanflamsph2, -180, 0).first, "-3.141593"));
}

// Van der Grinten (I) at R = 1/pi after Snyder (1987, eqs. 29-1 to 29-6), in
// double precision: an independent check of the circle construction.
std::pair<double, double> vandergrinten(double dl, double phi) {
  const double pi = 3.14159265358979323846;
  if (phi == 0) return {dl / pi, 0};
  const double th = std::asin(std::fabs(2 * phi / pi));
  if (dl == 0) return {0, std::copysign(std::tan(th / 2), phi)};
  const double a = 0.5 * std::fabs(pi / dl - dl / pi);
  const double g = std::cos(th) / (std::sin(th) + std::cos(th) - 1);
  const double p = g * (2 / std::sin(th) - 1);
  const double q = a * a + g;
  const double pa = p * p + a * a;
  const double x =
      (a * (g - p * p) + std::sqrt(a * a * (g - p * p) * (g - p * p) - pa * (g * g - p * p))) / pa;
  const double y = (p * q - a * std::sqrt((a * a + 1) * pa - q * q)) / pa;
  return {std::copysign(std::fabs(x), dl), std::copysign(std::fabs(y), phi)};
}

// Near the equator the parallel's circle grows without bound; the point
// keeps its place (no NaN, north of the equator stays north) down to the
// smallest latitudes, then falls on the equator. Tolerance 2e-5 map units
// within 5 degrees of the equator.
TEST_F(CylindricalTest, VanDerGrintenNearTheEquator) {
  for (float dlon : {0.5f, 1.0f, 10.0f, 45.0f, 90.0f, 150.0f, 180.0f}) {
    for (float lat = 1e-30f; lat < 5; lat *= 3) {
      for (float s : {1.0f, -1.0f}) {
        SCOPED_TRACE(std::to_string(dlon) + ", " + std::to_string(s * lat));
        auto [x, y] = at(grinte2, s * dlon, s * lat);
        // Below 1e-7 degree the published formulas lose themselves in
        // double; the point is then on the equator to within 2e-5.
        auto [xe, ye] = lat < 1e-7f ? std::pair<double, double>(rad(s * dlon) / anglerad.rad180, 0)
                                    : vandergrinten(rad(s * dlon), rad(s * lat));
        EXPECT_NEAR(x, xe, 2e-5);
        EXPECT_NEAR(y, ye, 2e-5);
        EXPECT_FALSE(std::signbit(y) != std::signbit(s)) << y;
      }
    }
  }
}

// Across the whole sphere, the float construction against the published
// formulas, to 1e-4 map units: half a degree from the central meridian the
// meridian's circle has a radius of 115, and the point its x and y come
// from keeps about 5e-5.
TEST_F(CylindricalTest, VanDerGrintenAgainstThePublishedFormulas) {
  for (float dlon = 0.5f; dlon <= 180; dlon += 0.5f) {
    for (float lat = -89.75f; lat <= 89.75f; lat += 0.25f) {
      auto [x, y] = at(grinte2, dlon, lat);
      auto [xe, ye] = vandergrinten(rad(dlon), rad(lat));
      ASSERT_NEAR(x, xe, 1e-4) << dlon << ", " << lat;
      ASSERT_NEAR(y, ye, 1e-4) << dlon << ", " << lat;
    }
  }
}

// On the central meridian x is +0, so that it never prints as "-0.000".
TEST_F(CylindricalTest, VanDerGrintenCentralMeridianIsPlusZero) {
  for (float lon : {0.0f, 0.3f, -0.3f, -0.49f})
    for (float lat : {-45.0f, 0.0f, 30.0f, 90.0f})
      EXPECT_FALSE(std::signbit(at(grinte2, lon, lat).first)) << lon;
}

// Latitudes beyond the poles: Mollweide keeps them at the pole, the others
// give what their formulas give; a NaN stays a NaN.
TEST_F(CylindricalTest, BeyondThePolesAndNotANumber) {
  EXPECT_EQ(at(mollw2, 30, 120).second, 1.0f);
  EXPECT_EQ(at(mollw2, 30, -120).second, -1.0f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (projkernelfn k : {tm2, tme2, mersphe2, merel2, lcnesphe2, sanflamsph2, mollw2, grinte2}) {
    float lo = 0.1f, la = nan, x = 0, y = 0;
    k(std::span(&x, 1), std::span(&y, 1), std::span(&lo, 1), std::span(&la, 1), 1);
    EXPECT_FALSE(std::isfinite(x) && std::isfinite(y));
  }
}

}  // namespace
