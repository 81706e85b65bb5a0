// The cut of each projection: a table of segments, then every projection's
// parallels walked around the globe, the cut found exactly where the
// projected line jumps. Segments against the horizon of the gnomonic maps.
#include "projection/seam.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "horizonarc.hpp"
#include "projfixture.hpp"

namespace {

class SeamTest : public ProjTest {
 protected:
  void SetUp() override {
    ProjTest::SetUp();
    ellipse(1);
    oblique(0, 45);
  }
  // Projection ip with central longitude long1 and the origin at olong.
  static void set(int ip, float long1, float olong) {
    params(long1, ip == 14 ? 40 : 30, ip == 14 ? 44 : 60, 120, long1 + 2);
    use(ip, olong, ip == 14 ? 40 : 45);
  }
};

struct Segment {
  int ip;
  float long1, olong;            // degrees
  float lon1, lat1, lon2, lat2;  // degrees
  bool crosses;
};

const Segment segments[] = {
    // Central meridian 20: the cut is at 200 = -160.
    {3, 20, 0, -161, 40, -159, 40, true},
    {3, 20, 0, 199, 40, 201, 40, true},
    {3, 20, 0, 179, 40, -179, 40, false},
    {24, 20, 0, -160.5f, 0, -159.5f, 0, true},
    {25, 20, 0, 10, 0, 30, 0, false},
    {13, -90, 0, 89, 10, 91, 10, true},
    {2, 20, 0, -161, -40, -159, -40, true},
    // Centred on 0 whatever long1 says.
    {19, 20, 0, 179, 40, -179, 40, true},
    {22, 20, 0, -161, 40, -159, 40, false},
    {20, 0, 0, 180, 40, 181, 40, true},
    // Mercator and the cylindrical equal-area: opposite the origin.
    {15, 0, 30, -151, 0, -149, 0, true},
    {15, 0, 30, 179, 0, -179, 0, false},
    {16, 0, -30, 149, 0, 151, 0, true},
    {23, 50, 170, -11, 0, -9, 0, true},
    // Azimuthals: never.
    {5, 0, 0, 179, 40, -179, 40, false},
    {8, 0, 0, 179, 40, -179, 40, false},
    {17, 0, 0, 179, 40, -179, 40, false},
    // Spherical transverse Mercator: across 90 degrees from the central
    // meridian south of the equator only; the opposite meridian is no cut.
    {1, 0, 0, 89, -10, 91, -10, true},
    {1, 0, 0, -91, -10, -89, -10, true},
    {1, 0, 0, 89, 10, 91, 10, false},
    {1, 0, 0, 89, 0, 91, 0, true},
    {1, 0, 0, 179, -10, -179, -10, false},
    {1, 30, 0, 119, -10, 121, -10, true},
    // About -1000000, 80 degrees 2778 turns west, the cut lies at -10 as
    // about 80, within a hundredth of a degree.
    {1, 80, 0, -10.01f, -10, -9.9f, -10, true},
    {1, -1e6f, 0, -10.01f, -10, -9.9f, -10, true},
    {1, -1e6f, 0, -9.99f, -10, -9.9f, -10, false},
    // The ends of a world map on their own sides: a segment along an edge is
    // not cut, one from edge to edge is.
    {15, 0, 0, 180, 10, 180, 20, false},
    {15, 0, 0, -180, 10, 180, 10, true},
    // No projection yet.
    {0, 0, 0, 179, 40, -179, 40, false},
};

TEST_F(SeamTest, Segments) {
  for (const Segment& s : segments) {
    SCOPED_TRACE("projection " + std::to_string(s.ip) + ": " + std::to_string(s.lon1) + " to " +
                 std::to_string(s.lon2));
    if (s.ip == 0) {
      projtype.iproj = 0;
    } else {
      set(s.ip, s.long1, s.olong);
    }
    EXPECT_EQ(crossseam(rad(s.lon1), rad(s.lat1), rad(s.lon2), rad(s.lat2)), s.crosses);
    EXPECT_EQ(crossseam(rad(s.lon2), rad(s.lat2), rad(s.lon1), rad(s.lat1)), s.crosses);
  }
}

// Parallels walked twice round the globe in steps of a degree, off the whole
// degrees so that no point falls on a cut: a step far longer than both its
// neighbours is a jump across the map, and the cut is found at every jump
// and nowhere else. The azimuthals are walked where they have a finite image
// (the gnomonic's horizon is no cut).
TEST_F(SeamTest, TheCutIsWhereTheProjectedLineJumps) {
  for (int ip = 1; ip <= 25; ++ip) {
    for (float long1 : {0.0f, 37.0f, -150.0f}) {
      const float olong = long1 == 0 ? 0 : -long1 / 2;
      set(ip, long1, olong);
      std::vector<float> lats{-60, -20, 20, 60};
      if (ip == 17 || ip == 18) lats = {60};
      if (ip == 14) lats = {35, 48};
      for (float la : lats) {
        SCOPED_TRACE("projection " + std::to_string(ip) + ", long1 " + std::to_string(long1) + ", lat " +
                     std::to_string(la));
        std::vector<float> lons, steps;
        auto [x0, y0] = projected(-361.3f, la);
        for (float lo = -360.3f; lo <= 361; lo += 1) {
          auto [x1, y1] = projected(lo, la);
          lons.push_back(lo);
          steps.push_back(std::hypot(x1 - x0, y1 - y0));
          x0 = x1, y0 = y1;
        }
        int cuts = 0;
        for (size_t i = 1; i + 1 < steps.size(); ++i) {
          const bool jump = steps[i] > 5 * std::max(steps[i - 1], steps[i + 1]);
          const bool cut = crossseam(rad(lons[i] - 1), rad(la), rad(lons[i]), rad(la));
          // The IMW polyconic, made for a sheet of a few degrees, also folds
          // back a few degrees short of its cut, on either side.
          if (ip == 14 && !cut) continue;
          EXPECT_EQ(cut, jump) << lons[i] << ": " << steps[i - 1] << " " << steps[i] << " " << steps[i + 1];
          cuts += cut;
        }
        // Once a turn where there is a cut, twice for the transverse south.
        if (ip == 1 && la < 0) {
          EXPECT_EQ(cuts, 4);
        } else if (ip == 1 || ip == 5 || (ip >= 6 && ip <= 12) || ip == 17 || ip == 18) {
          EXPECT_EQ(cuts, 0);
        } else {
          EXPECT_EQ(cuts, 2);
        }
      }
    }
  }
}

// Segments against the horizon of the gnomonic maps, entered from either
// end. One across it goes from its end before the horizon to 1e20 map
// units beyond that end's image, along the line through it and the image
// of the point of its great circle a hundredth of a degree before the
// horizon (to 1e-5 radians); one with no end before the horizon, or with
// both on it, is not drawn; one ending on it is drawn whole, out to the
// kernel's image of that end. Other maps draw every segment whole.
TEST_F(SeamTest, SegmentsAgainstTheGnomonicHorizon) {
  struct Case {
    int ip;
    float clong, clat;             // the oblique centre, degrees
    float lon1, lat1, lon2, lat2;  // degrees
    legway way;
  };
  const Case cases[] = {
      // The polar map: a meridian, a slanted line, a long one
      // whose short arc passes near the pole.
      {17, 0, 45, 45, 2, 45, -2, legway::fromfirst},
      {17, 0, 45, 10, 20, 70, -5, legway::fromfirst},
      {17, 0, 45, -100, 0.5f, 75, -0.2f, legway::fromfirst},
      {17, 0, 45, 10, 20, 30, 40, legway::whole},
      // On the equator: whole from a point before it, nothing along it or
      // on beyond it. Antipodes have no short arc, nor have floats within
      // a few thousandths of a degree of them; a degree off, it is told.
      {17, 0, 45, 45, 2, 45, 0, legway::whole},
      {17, 0, 45, 45, 0, 60, 0, legway::none},
      {17, 0, 45, 45, 0, 45, -2, legway::none},
      {17, 0, 45, 45, -2, 60, -10, legway::none},
      {17, 0, 45, 10, 30, -170, -30, legway::none},
      {17, 0, 45, 10, 30, -169.997f, -30, legway::none},
      {17, 0, 45, 10, 30, -171, -29, legway::fromfirst},
      // The oblique map about 10 E, 40 N, its origin elsewhere.
      {18, 10, 40, 60, 40, 150, 40, legway::fromfirst},
      {18, 10, 40, 70, 10, 120, 10, legway::fromfirst},
      {18, 10, 40, 60, 40, 80, 30, legway::whole},
      {18, 10, 40, 130, 0, 150, -20, legway::none},
      // No horizon.
      {7, 0, 45, 45, 2, 45, -2, legway::whole},
      {8, 10, 40, 60, 40, 150, 40, legway::whole},
      {15, 0, 45, 45, 2, 45, -2, legway::whole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("projection " + std::to_string(c.ip) + ": " + std::to_string(c.lon1) + ", " +
                 std::to_string(c.lat1) + " to " + std::to_string(c.lon2) + ", " + std::to_string(c.lat2));
    oblique(c.clong, c.clat);
    use(c.ip);
    const horizonleg there = acrosshorizon(rad(c.lon1), rad(c.lat1), rad(c.lon2), rad(c.lat2));
    const horizonleg back = acrosshorizon(rad(c.lon2), rad(c.lat2), rad(c.lon1), rad(c.lat1));
    EXPECT_EQ(there.way, c.way);
    const legway mirror = c.way == legway::fromfirst ? legway::fromsecond : c.way;
    EXPECT_EQ(back.way, mirror);
    if (c.way != legway::fromfirst) continue;
    EXPECT_EQ(back.dx, there.dx);
    EXPECT_EQ(back.dy, there.dy);
    EXPECT_NEAR(std::hypot(there.dx, there.dy), 1e20, 1e14);
    const horizonarc::point centre{c.ip == 17 ? 0 : c.clong, c.ip == 17 ? 90 : c.clat};
    const horizonarc::point near = horizonarc::nearhorizon({c.lon1, c.lat1}, {c.lon2, c.lat2}, centre, 0.01);
    const auto [x1, y1] = projected(c.lon1, c.lat1);
    const auto [xn, yn] = projected(static_cast<float>(near[0]), static_cast<float>(near[1]));
    EXPECT_NEAR(std::atan2(there.dy, there.dx), std::atan2(yn - y1, xn - x1), 1e-5);
  }
}

}  // namespace
