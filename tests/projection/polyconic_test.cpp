// The polyconic and the IMW modified polyconic: worked values, the sheet
// constants, the order of the bounding parallels, the equator, the
// antimeridian.
#include "projection/polyconic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "projfixture.hpp"

namespace {

class PolyconicTest : public ProjTest {
 protected:
  void SetUp() override {
    ProjTest::SetUp();
    ellipse(1);
  }
  // The sheet between two parallels, its true-scale meridian long1 + 2.
  static void sheet(float lat1, float lat2, float long1 = 0) {
    params(long1, lat1, lat2, 180, long1 + 2);
    simwpoly2();
  }
};

TEST_F(PolyconicTest, PolyconicWorkedValues) {
  params(0);
  expect(polyco2, 0, 0, "0", "0");
  expect(polyco2, 90, 0, "1.5707963", "0");
  expect(polyco2, 10, 45, "0.1231004", "0.7930039");
  expect(polyco2, 90, 60, "0.5646126", "1.5039412");
}

// GRS80, central meridian 0, true scale at 2 degrees east, 40 to 44 north.
TEST_F(PolyconicTest, ImwSheetWorkedValues) {
  sheet(40, 44);
  const forimwpoly_t& f = forimwpoly;
  EXPECT_TRUE(asprinted(f.r00[0], "1.193405"));
  EXPECT_TRUE(asprinted(f.r00[1], "1.037207"));
  EXPECT_TRUE(asprinted(f.xts0, "0.042995"));
  EXPECT_TRUE(asprinted(f.xts1, "-0.023356"));
  EXPECT_TRUE(asprinted(f.yts0, "-0.693997"));
  EXPECT_TRUE(asprinted(f.yts1, "0.999727"));
  EXPECT_TRUE(asprinted(f.yshift2, "0.069635"));

  expect(imwpoly2, 0, 40, "0", "0");
  expect(imwpoly2, 0, 44, "0", "0.069635");
  expect(imwpoly2, 2, 40, "0.026775", "0.000300");
  expect(imwpoly2, 2, 44, "0.025148", "0.069940");
  expect(imwpoly2, -3, 42, "-0.038938", "0.035493");
  expect(imwpoly2, 3, 42, "0.038938", "0.035493");
  // The true-scale meridian has the length of its meridian arc.
  auto [x0, y0] = at(imwpoly2, 2, 40);
  auto [x1, y1] = at(imwpoly2, 2, 44);
  EXPECT_TRUE(asprinted(std::hypot(x1 - x0, y1 - y0), "0.0696588"));
}

// The bounding parallels are taken in either order: the northern one given
// first gives the same sheet, not one turned upside down.
TEST_F(PolyconicTest, BoundingParallelsInEitherOrder) {
  sheet(40, 44);
  const forimwpoly_t south = forimwpoly;
  auto a = at(imwpoly2, 3, 42.5f);
  sheet(44, 40);
  EXPECT_EQ(forimwpoly.lat00, south.lat00);
  EXPECT_EQ(forimwpoly.yshift2, south.yshift2);
  EXPECT_EQ(at(imwpoly2, 3, 42.5f), a);
  // South of the equator the frame's origin is on the southern bound too.
  sheet(-40, -44);
  auto [x, y] = at(imwpoly2, 3, -42);
  EXPECT_NEAR(x, 0.038938f, 2e-3f);
  EXPECT_NEAR(y, 0.0348f, 1e-3f);
}

// A sheet on the equator: the equator point follows its neighbours. Just
// north of the equator the parallels' circles have radii of cot(lat), and
// single precision keeps their crossing with the meridian to 2e-4 map units
// (about 1 km) within 0.01 degree of the equator.
TEST_F(PolyconicTest, SheetOnTheEquator) {
  sheet(0, 4);
  expect(imwpoly2, 1, 0, "0.0174533", "0");
  for (float lat : {0.001f, 0.01f, 0.1f}) {
    auto [x, y] = at(imwpoly2, 1, lat);
    EXPECT_NEAR(x, 0.0174533f, 2e-4f) << lat;
    EXPECT_NEAR(y, ellipsoid.cmer0 * rad(lat), 2e-4f) << lat;
  }
}

// The longitude difference from the central meridian is brought into
// [-180, 180]: a sheet centred at 170 holds the points at -177.
TEST_F(PolyconicTest, LongitudeAcrossTheAntimeridian) {
  params(0);
  auto p = at(polyco2, 13, 42);
  params(170);
  auto q = at(polyco2, -177, 42);
  EXPECT_NEAR(q.first, p.first, 2e-6f);
  EXPECT_NEAR(q.second, p.second, 2e-6f);
  sheet(40, 44, 0);
  p = at(imwpoly2, 5, 42);
  sheet(40, 44, 178);
  q = at(imwpoly2, -177, 42);
  EXPECT_NEAR(q.first, p.first, 2e-6f);
  EXPECT_NEAR(q.second, p.second, 2e-6f);
}

}  // namespace
