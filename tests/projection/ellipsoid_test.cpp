// The ellipsoid set-up: its menu and refusals as transcripts, the derived
// constants and the meridian arc.
#include "projection/ellipsoid.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "projfixture.hpp"

namespace {

class EllipsoidTest : public ProjTest {};

// GRS80 in single precision.
TEST_F(EllipsoidTest, Grs80Constants) {
  ellipse(1);
  const ellipsoid_t& e = ellipsoid;
  EXPECT_EQ(e.aellip, 6378137.0f);
  EXPECT_EQ(e.bellip, 6356752.5f);
  EXPECT_FLOAT_EQ(e.ecc2, 0.00669425726f);
  EXPECT_FLOAT_EQ(e.ecc, 0.0818184391f);
  EXPECT_FLOAT_EQ(e.ecc4, e.ecc2 * e.ecc2);
  EXPECT_FLOAT_EQ(e.ecc6, e.ecc2 * e.ecc2 * e.ecc2);
  EXPECT_FLOAT_EQ(e.eccp2, 0.00673937239f);
  EXPECT_FLOAT_EQ(e.cmer0, 0.998324335f);
  EXPECT_FLOAT_EQ(e.cmer2, -0.00251456094f);
  EXPECT_FLOAT_EQ(e.cmer4, 2.63894958e-6f);
  EXPECT_FLOAT_EQ(e.cmer6, -3.41785822e-9f);
}

// Meridian arcs of GRS80 in units of a, signed like the latitude; the array
// may be the latitudes themselves.
TEST_F(EllipsoidTest, MeridianArcs) {
  ellipse(1);
  std::vector<float> lat{rad(30), rad(45), rad(90), rad(-45), 0};
  std::vector<float> dist(5);
  lat2disel(dist, lat, 5);
  EXPECT_TRUE(asprinted(dist[0], "0.5205460"));
  EXPECT_TRUE(asprinted(dist[1], "0.7815676"));
  EXPECT_TRUE(asprinted(dist[2], "1.5681642"));
  EXPECT_EQ(dist[3], -dist[1]);
  EXPECT_EQ(dist[4], 0.0f);
  lat2disel(lat, lat, 5);
  EXPECT_EQ(lat, dist);
  std::vector<float> untouched{7};
  lat2disel(untouched, untouched, 0);
  EXPECT_EQ(untouched[0], 7.0f);
}

// Every ellipsoid's e^2 from its radii, to 1e-7: 1 - b^2/a^2 in single
// precision keeps what the rounding of b^2/a^2 near 1 leaves. Plessis and
// Delambre 1810 have the same e^2 so, and give the same map.
TEST_F(EllipsoidTest, TheNineEllipsoids) {
  const std::array<std::array<float, 2>, 9> radii{{{6378137.0f, 6356752.5f},
                                                   {6378160.0f, 6356775.0f},
                                                   {6378388.0f, 6356912.0f},
                                                   {6378249.0f, 6356515.0f},
                                                   {6378206.5f, 6356584.0f},
                                                   {6377397.0f, 6356079.0f},
                                                   {6377276.5f, 6356075.5f},
                                                   {6376523.0f, 6355863.0f},
                                                   {6376985.0f, 6356323.5f}}};
  std::array<float, 9> e2{};
  for (int k = 1; k <= 9; ++k) {
    ellipse(k);
    EXPECT_EQ(ellipsoid.aellip, radii[k - 1][0]);
    EXPECT_EQ(ellipsoid.bellip, radii[k - 1][1]);
    const double a = radii[k - 1][0], b = radii[k - 1][1];
    EXPECT_NEAR(ellipsoid.ecc2, 1 - b * b / (a * a), 1e-7) << k;
    e2[k - 1] = ellipsoid.ecc2;
  }
  EXPECT_EQ(e2[7], e2[8]);
}

TEST_F(EllipsoidTest, Transcripts) {
  int num = 0;
  // Mode 5: the initialisation notes, no menu, the summary of GRS80.
  EXPECT_EQ(golden("projection/golden/sellipsoid_mode5", [&] { sellipsoid(num, 5); }), std::nullopt);
  EXPECT_EQ(num, 1);
  // Mode 1 with a number outside 1 to 9: reset to 1, no menu.
  fresh();
  num = 12;
  EXPECT_EQ(golden("projection/golden/sellipsoid_mode1_no_such_number", [&] { sellipsoid(num, 1); }),
            std::nullopt);
  EXPECT_EQ(num, 1);
  EXPECT_FLOAT_EQ(ellipsoid.ecc2, 0.00669425726f);
  // Mode 3 before any set-up: the kept number 0 fails and the menu shows
  // although the mode is silent; 99 fails again, 6 takes Bessel at once.
  fresh();
  EXPECT_EQ(golden("projection/golden/sellipsoid_mode3_not_set_up", [&] { sellipsoid(num, 3); }),
            std::nullopt);
  EXPECT_EQ(num, 6);
  EXPECT_EQ(ellipsoid.aellip, 6377397.0f);
  // Mode 2: 10 is refused with a warning, 4 then 99 stores Clarke 1880.
  fresh();
  ellipse(1);
  EXPECT_EQ(golden("projection/golden/sellipsoid_mode2_choose", [&] { sellipsoid(num, 2); }), std::nullopt);
  EXPECT_EQ(num, 4);
  EXPECT_EQ(ellipsoid.aellip, 6378249.0f);
}

}  // namespace
