#include "math/coordchge/coordchge.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "math/anglelib/anglelib.hpp"
#include "support/trigtest.hpp"

namespace {

class CoordTest : public TrigTest {};

using M3 = std::array<float, 9>;
const M3 identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(CoordTest, UnitVectorsOfPoints) {
  std::vector<float> lon{0, 0.3f, anglerad.rad90}, lat{0, anglerad.rad90, -0.5f};
  std::vector<float> x(3), y(3), z(3);
  ll2ccn(x, y, z, lon, lat, 3);
  EXPECT_EQ(x[0], 1.0f);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(z[0], 0.0f);
  const float c90 = std::cos(anglerad.rad90);  // about -4.4e-8
  EXPECT_EQ(x[1], std::cos(0.3f) * c90);
  EXPECT_EQ(y[1], std::sin(0.3f) * c90);
  EXPECT_EQ(z[1], 1.0f);

  // The first two outputs in the storage of the inputs.
  std::vector<float> a = lon, b = lat, c(3);
  ll2ccn(a, b, c, a, b, 3);
  EXPECT_EQ(a, x);
  EXPECT_EQ(b, y);
  EXPECT_EQ(c, z);
}

struct VecCase {
  float x, y, z;
  float lon, lat;
};

TEST_F(CoordTest, LongitudeAndLatitudeOfVectors) {
  const float r90 = anglerad.rad90, r180 = anglerad.rad180;
  const VecCase cases[] = {
      {0, 0, 1, 0, r90},      {-1, 0, 0, r180, 0},    {0, -1, 0, -r90, 0},
      {0, 1, 0, r90, 0},      {1.00002f, 0, 0, 0, 0},  // squared length within 5e-5: left as it is
      {1.00005f, 0, 0, 0, 0},                          // normalised silently
  };
  for (const auto& c : cases) {
    float lon = 9, lat = 9;
    cc2lln({&lon, 1}, {&lat, 1}, std::span(&c.x, 1), std::span(&c.y, 1), std::span(&c.z, 1), 1);
    EXPECT_EQ(lon, c.lon) << c.x << "," << c.y << "," << c.z;
    EXPECT_EQ(lat, c.lat) << c.x << "," << c.y << "," << c.z;
  }
  EXPECT_EQ(output(), "");

  // Within 5e-5 the length is trusted, and the arc sine of a value above 1 is NaN.
  float v[3] = {0, 0, 1.00002f};
  cc2lln({&v[0], 1}, {&v[1], 1}, {&v[0], 1}, {&v[1], 1}, {&v[2], 1}, 1);
  EXPECT_EQ(v[0], 0.0f);
  EXPECT_TRUE(std::isnan(v[1]));
}

TEST_F(CoordTest, FarFromUnitLengthWarnsAndNormalises) {
  std::vector<float> x{1, 1.001f}, y{0, 0}, z{0, 0};
  std::vector<float> lon(2, 9), lat(2, 9);
  EXPECT_EQ(golden("math/coordchge/golden/not_unitary", [&] { cc2lln(lon, lat, x, y, z, 2); }), std::nullopt);
  EXPECT_EQ(lon[1], 0.0f);
  EXPECT_EQ(lat[1], 0.0f);
}

TEST_F(CoordTest, ZeroVectorWarnsAndGivesNaN) {
  keyboard("\n");
  float v[3] = {0, 0, 0};
  cc2lln({&v[0], 1}, {&v[1], 1}, {&v[0], 1}, {&v[1], 1}, {&v[2], 1}, 1);
  EXPECT_NE(output().find(" ||V|| =   0.0000"), std::string::npos);
  EXPECT_TRUE(std::isnan(v[0]));
  EXPECT_TRUE(std::isnan(v[1]));
}

TEST_F(CoordTest, FrameChange) {
  std::array<float, 3> v{1, 2, 3};
  cca2ccb(v, v);
  EXPECT_EQ(v, (std::array<float, 3>{0, 0, 0}));  // no matrix stored yet

  // Rows: the axes of frame b; a quarter turn about the third axis.
  M3 m{0, -1, 0, 1, 0, 0, 0, 0, 1};
  smatab33(m, 1);
  EXPECT_EQ(output(), "");
  v = {1, 2, 3};
  cca2ccb(v, v);
  EXPECT_EQ(v, (std::array<float, 3>{2, -1, 3}));

  M3 back{};
  smatab33(back, 3);
  EXPECT_EQ(back, m);
}

TEST_F(CoordTest, LongitudesAndLatitudesRoundTripThroughTheIdentity) {
  M3 m{};
  smatab33(m, 5);
  EXPECT_EQ(m, identity);
  EXPECT_EQ(output(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine smatab33   \n"
            " @==========================================\n"
            " INITIALIZING Ab matrix: Ab = Identity\n");
  std::vector<float> lon{0.1f, -2.5f, 3.0f, -0.7f}, lat{0.2f, -1.2f, 0.0f, 1.4f};
  const auto lon0 = lon, lat0 = lat;
  lla2llb(lon, lat, lon, lat, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(lon[i], lon0[i], 1e-6f) << i;
    EXPECT_NEAR(lat[i], lat0[i], 1e-6f) << i;
  }
}

// A frame whose pole is at longitude 0, latitude 0: the point there has
// latitude pi/2 in frame b, and ll2ccn/cc2lln invert each other.
TEST_F(CoordTest, ObliqueFrameAndVectorRoundTrip) {
  const float lo0 = 0, la0 = 0;
  std::vector<float> plon{lo0, lo0 + anglerad.rad90, lo0}, plat{la0 - anglerad.rad90, 0, la0};
  std::vector<float> px(3), py(3), pz(3);
  ll2ccn(px, py, pz, plon, plat, 3);
  M3 rows;
  for (int r = 0; r < 3; ++r) rows[r] = px[r], rows[3 + r] = py[r], rows[6 + r] = pz[r];
  smatab33(rows, 1);
  float lon = 0, lat = 0;
  lla2llb({&lon, 1}, {&lat, 1}, {&lon, 1}, {&lat, 1}, 1);
  EXPECT_NEAR(lat, anglerad.rad90, 1e-3f);

  std::vector<float> lo{0.4f, -3.0f, 2.0f}, la{0.3f, -0.9f, 1.1f}, x(3), y(3), z(3), lo2(3), la2(3);
  ll2ccn(x, y, z, lo, la, 3);
  cc2lln(lo2, la2, x, y, z, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(lo2[i], lo[i], 1e-6f);
    EXPECT_NEAR(la2[i], la[i], 1e-6f);
  }
}

// The menu: element (2,3) is changed, an unknown answer is refused, 99 stores.
TEST_F(CoordTest, MatrixMenuTranscript) {
  M3 m = identity;
  EXPECT_EQ(golden("math/coordchge/golden/matrix_menu", [&] { smatab33(m, 0); }), std::nullopt);
  EXPECT_EQ(m[7], 0.5f);
  EXPECT_EQ(a2b.ab, m);
}

}  // namespace
