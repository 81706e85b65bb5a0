// Conic, pseudo-conic and azimuthal kernels with their set-up routines: the
// worked values, then the edges (tangent and limit cones, poles, caps, the
// antimeridian).
#include "projection/conic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "math/coordchge/coordchge.hpp"
#include "projection/cylindrical.hpp"
#include "projfixture.hpp"

namespace {

class ConicTest : public ProjTest {
 protected:
  void SetUp() override {
    ProjTest::SetUp();
    ellipse(1);
  }
  // Parameters (degrees) and the set-up routine of the kernel.
  void conic(void (*setup)(), float lat1, float lat2 = 60, float angle1 = 180, float long1 = 0) {
    params(long1, lat1, lat2, angle1);
    if (setup) setup();
  }
};

// The worked values, as printed with their last digit; long1 = 0, offsets 0.
TEST_F(ConicTest, LambertConformalConicWorkedValues) {
  conic(slcc2, 30, 60);
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "0.7155668"));
  EXPECT_TRUE(asprinted(llpparam.pconst[1], "1.7930256"));
  expect(lcc2, 0, 0, "0", "0");
  expect(lcc2, 0, 45, "0", "0.8387257");
  expect(lcc2, 10, 45, "0.1188729", "0.8461583");

  conic(slcce2, 30, 60);
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "0.7156711"));
  EXPECT_TRUE(asprinted(llpparam.pconst[1], "1.7900736"));
  expect(lcce2, 0, 45, "0", "0.8341960");
  expect(lcce2, 10, 45, "0.1190867", "0.8416431");
}

TEST_F(ConicTest, AlbersBonneWernerWorkedValues) {
  conic(salbesph2, 30);
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "0.5"));
  EXPECT_TRUE(asprinted(llpparam.pconst[1], "0.8660254"));
  EXPECT_TRUE(asprinted(llpparam.pconst[2], "1.25"));
  expect(albesph2, 0, 30, "0", "0");
  expect(albesph2, 0, 60, "0", "0.4927371");
  expect(albesph2, 90, 30, "1.2247449", "0.5073059");
  expect(albesph2, 0, -90, "0", "-1.2679492");

  conic(sbonnesph2, 30);
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "1.7320508"));
  EXPECT_TRUE(asprinted(llpparam.pconst[1], "2.2556496"));
  expect(bonnesph2, 0, 30, "0", "0");
  expect(bonnesph2, 60, 30, "0.8660254", "0.2320508");
  expect(bonnesph2, 0, 90, "0", "1.0471976");

  expect(wernesphe2, 0, 90, "0", "0");
  expect(wernesphe2, 0, 0, "0", "-1.5707963");
  expect(wernesphe2, 90, 0, "1.3217795", "-0.8487049");
  expect(wernesphe2, 45, 45, "0.5102237", "-0.5970947");
}

TEST_F(ConicTest, AzimuthalWorkedValues) {
  conic(nullptr, 30, 60, 180);
  expect(lazea2, 0, 0, "0", "-0.7071068");
  expect(lazea2, 90, 0, "0.7071068", "0.0000000");
  expect(lazea2, 0, -90, "0", "-1.0000000");
  conic(nullptr, 30, 60, 60);
  expect(lazea2, 0, 0, "0", "-0.5");  // capped
  expect(lazea2, 0, 45, "0", "-0.3826834");

  // The oblique centre at the north pole: the frame change is the identity
  // to rounding.
  oblique(0, 90);
  conic(spers2, 30, 60, 60);
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "0.5"));
  EXPECT_TRUE(asprinted(llpparam.pconst[1], "0.8660254"));
  expect(persobl2, 0, 90, "0", "0");
  expect(persobl2, 0, 30, "0", "-1.0000000");  // on the horizon
  expect(orthobl2, 0, 0, "0", "-1.0000000");
  expect(orthobl2, 90, 0, "1.0000000", "0");
  expect(orthobl2, 0, -30, "0", "-0.8660254");  // the far side on its mirror image
}

// Equal standard parallels give the tangent cone, n = sin lat1, continuous
// with the secant cones about it; on the ellipsoid as on the sphere.
TEST_F(ConicTest, EqualStandardParallelsGiveTheTangentCone) {
  for (void (*setup)() : {slcc2, slcce2}) {
    conic(setup, 45, 45);
    const float n = llpparam.pconst[0], f = llpparam.pconst[1];
    EXPECT_FLOAT_EQ(n, std::sin(rad(45)));
    conic(setup, 44.5f, 45.5f);
    EXPECT_NEAR(llpparam.pconst[0], n, 1e-4f);
    EXPECT_NEAR(llpparam.pconst[1], f, 1e-4f);
  }
  // The tangent parallel is drawn at true scale: its radius is cot lat1 on the sphere.
  conic(slcc2, 45, 45);
  auto [x0, y0] = at(lcc2, 0, 45);
  auto [x1, y1] = at(lcc2, 1, 45);
  EXPECT_NEAR(std::hypot(x1 - x0, y1 - y0), rad(1) * std::cos(rad(45)), 1e-6f);
}

// Opposite standard parallels, and a parallel at a pole, give no cone: the
// constants tell it (the parameter setter refuses such a pair).
TEST_F(ConicTest, NoConeThroughOppositeParallels) {
  const float pairs[][2] = {{30, -30}, {0, 0}, {-45, 45}, {90, 60}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
    for (lcccone c : {lccsphere(rad(p[0]), rad(p[1])), lccellipsoid(rad(p[0]), rad(p[1]))})
      EXPECT_FALSE(std::isfinite(c.n) && c.n != 0 && std::isfinite(c.f));
  }
}

// A standard parallel on the equator: Albers becomes the cylindrical
// equal-area projection and Bonne the sinusoidal, their limits, instead of
// a line or no map at all; a parallel 0.1 degree away is close to them.
TEST_F(ConicTest, StandardParallelOnTheEquatorGivesTheLimit) {
  params(0);
  const float pts[][2] = {{0, 0}, {100, 45}, {-179, -80}, {30, 90}};
  for (const auto& p : pts) {
    SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
    conic(salbesph2, 0);
    EXPECT_EQ(at(albesph2, p[0], p[1]), at(lcnesphe2, p[0], p[1]));
    conic(salbesph2, 0.1f);
    EXPECT_NEAR(at(albesph2, p[0], p[1]).first, at(lcnesphe2, p[0], p[1]).first, 0.01f);
    EXPECT_NEAR(at(albesph2, p[0], p[1]).second, at(lcnesphe2, p[0], p[1]).second, 0.01f);
    conic(sbonnesph2, 0);
    EXPECT_EQ(at(bonnesph2, p[0], p[1]), at(sanflamsph2, p[0], p[1]));
    conic(sbonnesph2, 0.1f);
    EXPECT_NEAR(at(bonnesph2, p[0], p[1]).first, at(sanflamsph2, p[0], p[1]).first, 0.01f);
    EXPECT_NEAR(at(bonnesph2, p[0], p[1]).second, at(sanflamsph2, p[0], p[1]).second, 0.01f);
  }
}

// The longitude difference from the central meridian (long1 for the
// Lambert conics, 0 for the others) is brought into [-180, 180].
TEST_F(ConicTest, LongitudeAcrossTheAntimeridian) {
  for (void (*setup)() : {slcc2, slcce2}) {
    projkernelfn k = setup == slcc2 ? lcc2 : lcce2;
    conic(setup, 30, 60, 180, 0);
    auto east = at(k, 20, 40);
    conic(setup, 30, 60, 180, 170);
    auto across = at(k, -170, 40);
    EXPECT_NEAR(across.first, east.first, 2e-6f);
    EXPECT_NEAR(across.second, east.second, 2e-6f);
  }
  const auto same = [](std::pair<float, float> a, std::pair<float, float> b) {
    EXPECT_NEAR(a.first, b.first, 2e-6f);
    EXPECT_NEAR(a.second, b.second, 2e-6f);
  };
  conic(salbesph2, 30);
  same(at(albesph2, 200, 40), at(albesph2, -160, 40));
  conic(sbonnesph2, 30);
  same(at(bonnesph2, 200, 40), at(bonnesph2, -160, 40));
  same(at(wernesphe2, 200, 40), at(wernesphe2, -160, 40));
  // Both edges keep their sides.
  EXPECT_LT(at(bonnesph2, -180, 0).first, 0);
  EXPECT_GT(at(bonnesph2, 180, 0).first, 0);
}

// The conformal conic's apex is the pole of its own side; the other pole has
// no image (not a finite point that would be drawn).
TEST_F(ConicTest, ConicPoles) {
  conic(slcc2, 30, 60);
  auto [xn, yn] = at(lcc2, 45, 90);
  EXPECT_NEAR(xn, 0, 1e-6f);
  EXPECT_FLOAT_EQ(yn, llpparam.pconst[1]);
  EXPECT_FALSE(std::isfinite(at(lcc2, 45, -90).second));
  conic(slcce2, 30, 60);
  EXPECT_FALSE(std::isfinite(at(lcce2, 45, -90).second));
}

// Points beyond the cap of the azimuthal equal-area lie on its circle, at
// their own azimuth.
TEST_F(ConicTest, BeyondTheCap) {
  conic(nullptr, 30, 60, 60);
  for (float lon : {0.0f, 90.0f, -135.0f})
    for (float lat : {29.0f, 0.0f, -90.0f}) {
      auto [x, y] = at(lazea2, lon, lat);
      EXPECT_NEAR(std::hypot(x, y), 0.5f, 1e-6f);
      EXPECT_NEAR(std::atan2(x, -y), rad(lon), 1e-5f);
    }
}

TEST_F(ConicTest, NotANumberStaysNotANumber) {
  oblique(10, 40);
  conic(slcc2, 30, 60, 60);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (void (*setup)() : {slcc2, slcce2, salbesph2, sbonnesph2, spers2}) setup();
  for (projkernelfn k : {lcc2, lcce2, albesph2, bonnesph2, wernesphe2, lazea2, persobl2, orthobl2}) {
    float lo = 0.1f, la = nan, x = 0, y = 0;
    k(std::span(&x, 1), std::span(&y, 1), std::span(&lo, 1), std::span(&la, 1), 1);
    EXPECT_FALSE(std::isfinite(x) && std::isfinite(y));
  }
}

}  // namespace
