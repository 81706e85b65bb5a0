// The cut of each projection: a table of segments, then every projection's
// parallels walked around the globe, the cut found exactly where the
// projected line jumps.
#include "projection/seam.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

}  // namespace
