// The dispatch over the 25 projections and the map origin: in place equals
// separate arrays, the origin at (0, 0), the polar kernels, the unknown
// projection number, the origin's menu and refusal.
#include "projection/projlln.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "projection/sprojll2.hpp"
#include "projfixture.hpp"

namespace {

class ProjllnTest : public ProjTest {
 protected:
  void SetUp() override {
    ProjTest::SetUp();
    ellipse(1);
    // Values every projection can use.
    params(10, 30, 60, 120, 12);
    oblique(20, 50);
  }
  // A grid over the sphere with its edges, in radians.
  static void grid(std::vector<float>& lon, std::vector<float>& lat) {
    for (float lo = -180; lo <= 180; lo += 22.5f)
      for (float la = -90; la <= 90; la += 15) {
        lon.push_back(rad(lo));
        lat.push_back(rad(la));
      }
  }
  static bool same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); }
};

// projlln(x, y, x, y, n) gives the very values of separate arrays, for every
// projection, the rotated ones included.
TEST_F(ProjllnTest, InPlaceEqualsSeparateArrays) {
  std::vector<float> lon, lat;
  grid(lon, lat);
  const int n = static_cast<int>(lon.size());
  for (int ip = 1; ip <= 25; ++ip) {
    SCOPED_TRACE("projection " + std::to_string(ip));
    use(ip, 15, 40);
    std::vector<float> x(n), y(n), a = lon, b = lat;
    projlln(x, y, lon, lat, n);
    projlln(a, b, a, b, n);
    int finite = 0;
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(same(a[i], x[i]) && same(b[i], y[i])) << i;
      finite += std::isfinite(x[i]) && std::isfinite(y[i]);
    }
    EXPECT_GT(finite, n / 2);
  }
  EXPECT_EQ(output(), "");
}

// After the origin set-up every projection brings the origin to (0, 0), and
// every point moves by the origin's own image.
TEST_F(ProjllnTest, OriginAtZero) {
  for (int ip = 1; ip <= 25; ++ip) {
    SCOPED_TRACE("projection " + std::to_string(ip));
    use(ip, 15, 40);
    auto [x0, y0] = projected(15, 40);
    EXPECT_EQ(x0, 0.0f);
    EXPECT_EQ(y0, 0.0f);
    EXPECT_EQ(llorig.origlong, rad(15));
    EXPECT_EQ(llorig.origlat, rad(40));
    const float xo = llorig.xoffset, yo = llorig.yoffset;
    auto [x, y] = projected(25, 50);
    llorig.xoffset = llorig.yoffset = 0;
    auto [xr, yr] = projected(25, 50);
    EXPECT_EQ(x, xr - xo);
    EXPECT_EQ(y, yr - yo);
    llorig.xoffset = xo, llorig.yoffset = yo;
  }
}

// The default origin on spherical Mercator, as the start-up sets it.
TEST_F(ProjllnTest, DefaultOriginOnMercator) {
  int ip = 0;
  EXPECT_EQ(golden("projection/golden/sprojll2_mode5", [&] { sprojll2(ip, 5); }), std::nullopt);
  EXPECT_EQ(ip, 15);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(llorig.xoffset, 0.0f);
  EXPECT_TRUE(asprinted(llorig.yoffset, "0.8814"));
  EXPECT_EQ(projected(0, 45), std::make_pair(0.0f, 0.0f));
  EXPECT_TRUE(asprinted(projected(0, 0).second, "-0.8814"));
  EXPECT_EQ(llpparam.lat1, rad(30));
  EXPECT_EQ(llpparam.angle1, rad(180));
  EXPECT_EQ(ellipsoid.aellip, 6378137.0f);
}

// The polar kernels with the default origin (0, 45): the origin lies at
// (0, -r(45)) before the offsets, so the pole is drawn at (0, r(45)).
TEST_F(ProjllnTest, PolarKernelsAndTheirOrigin) {
  params(0, 30, 60, 180);
  struct Case {
    int ip;
    const char* r45;  // radius of the parallel of 45 degrees
  };
  // The perspective seen under 90 degrees: k = cos 45 / (1 - sin^2 45).
  const Case cases[] = {
      {5, "0.3826834"}, {7, "0.4142136"}, {9, "0.7071068"}, {11, "1.0000000"}, {17, "1.0000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ip);
    float a = c.ip == 11 ? 90 : 180;
    projtype.iproj = 0;
    sangle1(a, 1);
    use(c.ip);
    EXPECT_TRUE(asprinted(-llorig.yoffset, c.r45));
    auto [x, y] = projected(0, 90);
    EXPECT_NEAR(x, 0, 1e-7f);
    EXPECT_TRUE(asprinted(y, c.r45));
  }
}

// The four polar kernels of the dispatch, and the cap of the stereographic
// and orthographic ones.
TEST_F(ProjllnTest, PolarKernelEdges) {
  const auto kernel = [](int which, float cap, float lon, float lat) {
    float lo = rad(lon), la = rad(lat), x = 0, y = 0;
    std::span<float> sx(&x, 1), sy(&y, 1);
    std::span<const float> slo(&lo, 1), sla(&la, 1);
    if (which == 0) gnomopsll(sx, sy, slo, sla, 1, 0, 0);
    if (which == 1) inverspsll(sx, sy, slo, sla, 1, rad(cap), 0, 0);
    if (which == 2) orthogpsll(sx, sy, slo, sla, 1, rad(cap), 0, 0);
    return std::make_pair(x, y);
  };
  // Gnomonic: the equator at 1e20, the south mirrored beyond the pole.
  EXPECT_EQ(kernel(0, 0, 0, 0).second, -1e20f);
  auto [gx, gy] = kernel(0, 0, 0, -45);
  EXPECT_NEAR(gx, 0, 1e-7f);
  EXPECT_FLOAT_EQ(gy, 1.0f);
  // Beyond a cap of 60 degrees: on the cap's circle at the point's own longitude.
  for (float lon : {0.0f, 90.0f, -120.0f})
    for (float lat : {29.0f, 0.0f, -60.0f}) {
      auto [sx, sy] = kernel(1, 60, lon, lat);
      EXPECT_NEAR(std::hypot(sx, sy), std::tan(rad(30)), 1e-6f);
      EXPECT_NEAR(std::atan2(sx, -sy), rad(lon), 1e-5f);
      auto [ox, oy] = kernel(2, 60, lon, lat);
      EXPECT_NEAR(std::hypot(ox, oy), std::sin(rad(60)), 1e-6f);
    }
  // Orthographic with a cap of 180: the southern hemisphere inside the
  // disc, over the northern one.
  auto [ox, oy] = kernel(2, 180, 0, -30);
  EXPECT_NEAR(ox, 0, 1e-7f);
  EXPECT_TRUE(asprinted(oy, "-0.8660254"));
  // The perspective from the globe itself (180 degrees, which the angle's
  // setter refuses): every point but the pole falls on the centre.
  float lo = rad(30), la = rad(10), x = 0, y = 0;
  perspvpsll2({&x, 1}, {&y, 1}, {&lo, 1}, {&la, 1}, 1, std::cos(anglerad.rad90), 1, 0, 0);
  EXPECT_NEAR(x, 0, 1e-6f);
  EXPECT_NEAR(y, 0, 1e-6f);
}

// Oblique projections through the frame of the centre: the centre is drawn
// at the origin of the kernel's frame, north up.
TEST_F(ProjllnTest, ObliqueCentreAtTheMiddle) {
  for (int ip : {6, 8, 10, 12, 18}) {
    SCOPED_TRACE(ip);
    use(ip, 20, 50);
    auto [x, y] = projected(20, 50);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    auto [xn, yn] = projected(20, 55);
    EXPECT_NEAR(xn, 0, 1e-6f);
    EXPECT_GT(yn, 0);
    auto [xe, ye] = projected(25, 50);
    EXPECT_GT(xe, 0);
  }
}

// A map centred at 170 east: a point at -170 lies 20 degrees east of the
// centre, on the central meridian's map (long1) as on the cylinders that are
// centred on their origin, not 340 degrees west.
TEST_F(ProjllnTest, MapAcrossTheAntimeridian) {
  params(170, 30, 60, 120, 172);
  for (int ip : {1, 2, 3, 4, 13, 15, 16, 23, 24, 25}) {
    SCOPED_TRACE(ip);
    use(ip, 170, 0);
    auto [xw, yw] = projected(-170, 10);
    auto [xe, ye] = projected(190, 10);
    EXPECT_GT(xw, 0);
    EXPECT_NEAR(xw, xe, 2e-6f);
    EXPECT_NEAR(yw, ye, 2e-6f);
  }
  use(15, 170, 0);
  EXPECT_NEAR(projected(-170, 0).first, rad(20), 2e-6f);
}

// No projection prints "-0.000" for its origin offsets with the default
// origin, on the central meridian or at the oblique centre.
TEST_F(ProjllnTest, NoNegativeZeroOffsets) {
  params(0, 30, 60, 120, 2);
  oblique(0, 45);
  for (int ip = 1; ip <= 25; ++ip) {
    SCOPED_TRACE(ip);
    use(ip);
    keyboard("\n");
    float olong = 0, olat = 0;
    run([&] { sllorig(olong, olat, 2); });
    EXPECT_EQ(output().find("-0.000"), std::string::npos);
  }
}

// A stored number outside 1 to 25: the error frame, the projection set up
// again from its defaults with every dialog, then the points projected on
// Mercator.
TEST_F(ProjllnTest, UnknownProjectionNumber) {
  projtype.iproj = 0;
  std::vector<float> x{0, rad(10)}, y{rad(45), 0};
  EXPECT_EQ(golden("projection/golden/projlln_unknown_projection", [&] { projlln(x, y, x, y, 2); }),
            std::nullopt);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_EQ(x[0], 0.0f);
  EXPECT_EQ(y[0], 0.0f);
  EXPECT_EQ(x[1], rad(10));
  EXPECT_TRUE(asprinted(y[1], "-0.8814"));
}

// An origin whose image is the kernels' 1e20 for infinity has no place:
// transverse Mercator about 0 at 90 E or W on the equator (x = +-1e20), and
// the polar gnomonic on the equator, where 1e20 is turned by the origin's
// longitude and comes out a little below it (5e19, -8.7e19 at 30 E). Each
// is refused and the menu shown; the origin 89.9 E and the gnomonic's at
// 1 N stand, far out as they are.
TEST_F(ProjllnTest, OriginAtInfinityHasNoPlace) {
  struct {
    int iproj;
    float olong, olat;
    bool refused;
  } cases[] = {{1, 90, 0, true},  {1, -90, 0, true},    {17, 30, 0, true},  {17, 0, 0, true},
               {17, 45, 0, true}, {1, 89.9f, 0, false}, {17, 30, 1, false}, {1, 0, 45, false}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.iproj) + " at " + std::to_string(k.olong) + ", " + std::to_string(k.olat));
    fresh();
    ellipse(1);
    params(0);
    use(k.iproj);
    float olong = k.olong, olat = k.olat;
    // Refused: the menu, where 10, 20 are given instead.
    keyboard("\n1\n10\n2\n20\n99\n");
    EXPECT_EQ(run([&] { sllorig(olong, olat, 1); }), std::nullopt);
    const std::string out = output();
    EXPECT_EQ(out.find("THE ORIGIN HAS NO PLACE") != std::string::npos, k.refused) << out;
    EXPECT_EQ(olong, k.refused ? 10.0f : k.olong);
    EXPECT_TRUE(std::isfinite(llorig.xoffset) && std::fabs(llorig.xoffset) < 1e19f);
    EXPECT_TRUE(std::isfinite(llorig.yoffset) && std::fabs(llorig.yoffset) < 1e19f);
  }
}

TEST_F(ProjllnTest, OriginTranscripts) {
  float olong = 0, olat = 0;
  // Mode 2 on Mercator: an unknown answer projects again; 1 and 2 ask.
  use(15);
  EXPECT_EQ(golden("projection/golden/sllorig_menu", [&] { sllorig(olong, olat, 2); }), std::nullopt);
  EXPECT_EQ(olong, 30.0f);
  EXPECT_EQ(olat, -20.0f);
  EXPECT_EQ(projected(30, -20), std::make_pair(0.0f, 0.0f));

  // An origin at a pole has no image on Mercator: refused, asked again.
  fresh();
  ellipse(1);
  params(0);
  use(15);
  olong = 0, olat = 90;
  EXPECT_EQ(golden("projection/golden/sllorig_pole_on_mercator", [&] { sllorig(olong, olat, 0); }),
            std::nullopt);
  EXPECT_EQ(olat, 45.0f);
  EXPECT_TRUE(std::isfinite(llorig.yoffset));

  // Mode 3 after a change of projection: the stored origin stays and its
  // offsets are recomputed; the pole that served the polar stereographic
  // projection is refused on Mercator even in the silent mode.
  fresh();
  ellipse(1);
  params(0);
  use(7, 0, 90);
  EXPECT_EQ(llorig.yoffset, 0.0f);
  projtype.iproj = 15;
  EXPECT_EQ(golden("projection/golden/sllorig_mode3_pole_on_mercator", [&] { sllorig(olong, olat, 3); }),
            std::nullopt);
  EXPECT_EQ(olat, 60.0f);
  EXPECT_TRUE(asprinted(llorig.yoffset, "1.316958"));

  // Mode 3 simply recomputes the offsets for the new projection.
  fresh();
  ellipse(1);
  params(0);
  use(15, 0, 45);
  projtype.iproj = 22;
  sllorig(olong, olat, 3);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(olat, 45.0f);
  EXPECT_EQ(llorig.yoffset, rad(45));
}

}  // namespace
