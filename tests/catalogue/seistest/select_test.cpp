#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "catalogue/fpsblk.hpp"
#include "catalogue/seistest.hpp"
#include "math/anglelib/anglelib.hpp"
#include "support/trigtest.hpp"

namespace {

// Rake intervals and the answer expected for strike 0, dip 45, rake 10,
// whose auxiliary plane has a rake of about 135.
struct RakeCase {
  std::array<bool, 3> on;
  std::array<float, 3> min, max;
  bool both;
  bool accepted;
};

class SelectTest : public TrigTest {
 protected:
  // Slot k holds an epicentre and a plane; true when it is accepted.
  bool select(float lat, float lon, float depth = 10, float rake = 0, int k = 1) {
    auto& b = fpsblk;
    const auto i = static_cast<std::size_t>(k - 1);
    b.rlat1[i] = lat;
    b.rlong1[i] = lon;
    b.depth1[i] = depth;
    b.strike1[0][i] = 0;
    b.dip1[0][i] = 45;
    b.rake1[0][i] = rake;
    return selectfps(k);
  }
  // The intervals of the case set, the general switch on; true when the
  // mechanism of rake 10 is accepted.
  bool selectrake(const RakeCase& c) {
    auto& s = seistest2;
    s.ltestall = true;
    s.ltestrake = c.on;
    s.rakemin = c.min;
    s.rakemax = c.max;
    s.lrakeboth = c.both;
    return select(0, 0, 10, 10);
  }
  // Vertices as (longitude, latitude) pairs, with their side normals.
  void polygon(std::vector<std::pair<float, float>> v, bool greatcircle) {
    auto& s = seistest2;
    s.nvrtx = static_cast<int>(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
      s.vrtxlong[k] = v[k].first;
      s.vrtxlat[k] = v[k].second;
    }
    s.lpolygc = greatcircle;
    s.ltestall = s.ltestpoly = true;
    int ierr = -1;
    spolygontst(ierr, 0);
    EXPECT_EQ(ierr, 0);
  }
};

TEST_F(SelectTest, WithoutTheGeneralSwitchEveryRecordPassesAndGetsItsAuxiliaryPlane) {
  auto& s = seistest2;
  s.ltestlat = s.ltestlong = s.ltestdepth = s.ltestpoly = true;
  s.ltestrake = {true, true, true};
  s.rlatmin = 50;
  s.rakemin = {100, 100, 100};
  EXPECT_TRUE(select(0, 0, 1000, 10));
  // 30/60/45 has the auxiliary plane -86.57/52.24/140.77.
  fpsblk.strike1[0][0] = 30;
  fpsblk.dip1[0][0] = 60;
  fpsblk.rake1[0][0] = 45;
  EXPECT_TRUE(selectfps(1));
  EXPECT_NEAR(fpsblk.strike1[1][0], -86.57f, 0.01f);
  EXPECT_NEAR(fpsblk.dip1[1][0], 52.24f, 0.01f);
  EXPECT_NEAR(fpsblk.rake1[1][0], 140.77f, 0.01f);
}

TEST_F(SelectTest, BoundsAreInclusiveAndNeverWrap) {
  auto& s = seistest2;
  s.ltestall = true;
  struct {
    bool lat, lon, depth;
    float min, max;
    float value;
    bool accepted;
  } cases[] = {
      {true, false, false, -10, 20, -10, true},      {true, false, false, -10, 20, 20, true},
      {true, false, false, -10, 20, 20.001f, false}, {true, false, false, -10, 20, -10.001f, false},
      {true, false, false, 20, -10, 0, false},       // minimum above maximum keeps nothing
      {false, true, false, 170, -170, 180, false},   // no box across 180
      {false, true, false, 170, -170, -175, false},  //
      {false, true, false, -180, 180, 190, false},   // compared as stored
      {false, true, false, -180, 180, -180, true},   //
      {false, false, true, 0, 50, 50, true},         //
      {false, false, true, 0, 50, -0.5f, false},     //
  };
  for (const auto& c : cases) {
    s.ltestlat = c.lat;
    s.ltestlong = c.lon;
    s.ltestdepth = c.depth;
    s.rlatmin = s.rlongmin = s.depthmin = c.min;
    s.rlatmax = s.rlongmax = s.depthmax = c.max;
    const float lat = c.lat ? c.value : 0, lon = c.lon ? c.value : 0, depth = c.depth ? c.value : 10;
    EXPECT_EQ(select(lat, lon, depth), c.accepted) << c.min << " " << c.max << " " << c.value;
  }
}

TEST_F(SelectTest, ARecordRejectedByItsLocationGetsNoAuxiliaryPlane) {
  seistest2.ltestall = seistest2.ltestlat = true;
  seistest2.rlatmin = 50;
  fpsblk.strike1[1][0] = fpsblk.dip1[1][0] = fpsblk.rake1[1][0] = 999;
  EXPECT_FALSE(select(10, 10));
  EXPECT_EQ(fpsblk.strike1[1][0], 999);
  EXPECT_EQ(fpsblk.dip1[1][0], 999);
  EXPECT_EQ(fpsblk.rake1[1][0], 999);
}

// Epicentres (latitude, longitude) against polygons given clockwise and
// counter-clockwise, with straight and great-circle sides.
TEST_F(SelectTest, PolygonKeepsTheLeftOfEverySide) {
  const std::vector<std::pair<float, float>> ccw{{0, 0}, {60, 0}, {0, 60}};
  const std::vector<std::pair<float, float>> cw{{0, 0}, {0, 60}, {60, 0}};  // the default triangle
  struct {
    const std::vector<std::pair<float, float>>* poly;
    bool greatcircle;
    float lat, lon;
    bool accepted;
  } cases[] = {
      {&ccw, false, 10, 10, true},     //
      {&ccw, false, 31, 31, false},    //
      {&ccw, false, 0, 0, true},       // a vertex
      {&ccw, false, 60, 0, true},      // a vertex
      {&ccw, false, 0, 30, true},      // on the side along the equator
      {&ccw, false, 30, 30, true},     // on the slanting side
      {&ccw, false, 20, 0, true},      // on the side along the meridian
      {&ccw, false, -1, 10, false},    //
      {&ccw, false, 10, -1, false},    //
      {&cw, false, 10, 10, false},     // clockwise: nothing is inside
      {&cw, false, -10, -10, false},   //
      {&cw, false, 80, 80, false},     //
      {&cw, false, 30, 0, false},      // on a side, yet beyond the others
      {&ccw, true, 10, 10, true},      //
      {&ccw, true, 0, 30, true},       // on the equator side
      {&ccw, true, 20, 0, true},       // on the meridian side
      {&ccw, true, 0, 0, true},        // a vertex
      {&ccw, true, 40, 40, false},     //
      {&ccw, true, -20, -160, false},  //
      {&cw, true, 10, 10, false},      // clockwise great circles keep the antipodal triangle
      {&cw, true, -10, -170, true},    //
      {&cw, true, -20, -160, true},    //
      {&cw, true, 0, 180, true},       //
      {&cw, true, 0, -150, true},      // on the equator side of the antipodal triangle
      {&cw, true, 10, -170, false},    //
  };
  for (const auto& c : cases) {
    polygon(*c.poly, c.greatcircle);
    EXPECT_EQ(select(c.lat, c.lon), c.accepted)
        << (c.poly == &ccw ? "ccw " : "cw ") << (c.greatcircle ? "great circles " : "straight ") << c.lat
        << " " << c.lon;
  }
}

TEST_F(SelectTest, NoSideMeansNoPolygonTest) {
  auto& s = seistest2;
  s.ltestall = s.ltestpoly = true;
  s.nvrtx = 0;
  s.lpolygc = false;
  EXPECT_TRUE(select(-89, 179));
  s.lpolygc = true;
  EXPECT_TRUE(select(-89, 179));
}

TEST_F(SelectTest, RakeIntervalsOnEitherOrBothPlanes) {
  const RakeCase cases[] = {
      {{true, false, false}, {0, 0, 0}, {90, 0, 0}, false, true},     // plane 1 in interval 1
      {{true, false, false}, {0, 0, 0}, {90, 0, 0}, true, false},     // plane 2 is not
      {{true, false, false}, {100, 0, 0}, {140, 0, 0}, false, true},  // plane 2 alone
      {{true, false, false}, {100, 0, 0}, {140, 0, 0}, true, false},
      {{true, true, false}, {0, 90, 0}, {90, 180, 0}, true, true},       // planes in different intervals
      {{true, false, true}, {0, -180, 90}, {90, 180, 180}, true, true},  // interval 2 off, 3 on
      {{true, false, false}, {170, 0, 0}, {-170, 0, 0}, false, false},   // no wrapping at 180
      {{false, true, true}, {170, 170, 170}, {-170, -170, -170}, true, true},  // no rake test
      {{true, true, true}, {-90, -90, -90}, {0, 0, 0}, false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(selectrake(c), c.accepted)
        << c.on[0] << c.on[1] << c.on[2] << " [" << c.min[0] << "," << c.max[0] << "] both " << c.both;
  EXPECT_NEAR(fpsblk.rake1[1][0], 135, 1);
}

// Interval bounds belong to the interval, on either plane and in every
// interval; the next float beyond a bound is outside.
TEST_F(SelectTest, RakeExactlyOnAnIntervalBound) {
  ASSERT_TRUE(selectrake({{true, false, false}, {-180, -180, -180}, {180, 180, 180}, false, true}));
  const float r1 = 10, r2 = fpsblk.rake1[1][0];
  const float above = 170, below = -170;
  auto up = [](float v) { return std::nextafter(v, 1000.0f); };
  auto down = [](float v) { return std::nextafter(v, -1000.0f); };
  const RakeCase cases[] = {
      {{true, false, false}, {r1, 0, 0}, {50, 0, 0}, false, true},            // plane 1 on the minimum
      {{true, false, false}, {below, 0, 0}, {r1, 0, 0}, false, true},         // plane 1 on the maximum
      {{true, false, false}, {up(r1), 0, 0}, {50, 0, 0}, false, false},       // just above plane 1
      {{true, false, false}, {below, 0, 0}, {down(r1), 0, 0}, false, false},  // just below plane 1
      {{true, false, false}, {r2, 0, 0}, {above, 0, 0}, false, true},         // plane 2 on the minimum
      {{true, false, false}, {50, 0, 0}, {r2, 0, 0}, false, true},            // plane 2 on the maximum
      {{true, false, false}, {up(r2), 0, 0}, {above, 0, 0}, false, false},
      {{true, false, false}, {50, 0, 0}, {down(r2), 0, 0}, false, false},
      {{true, false, false}, {r1, 0, 0}, {r2, 0, 0}, true, true},          // both planes, one on each bound
      {{true, true, true}, {above, r1, r2}, {above, r1, r2}, true, true},  // intervals 2 and 3 of zero width
      {{true, true, true}, {above, up(r1), below}, {above, 50, down(r1)}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(selectrake(c), c.accepted)
        << "[" << c.min[0] << "," << c.max[0] << "] [" << c.min[1] << "," << c.max[1] << "] [" << c.min[2]
        << "," << c.max[2] << "] both " << c.both;
    EXPECT_EQ(fpsblk.rake1[1][0], r2);
  }
}

TEST_F(SelectTest, SideNormalsReportACollapsedSide) {
  auto& s = seistest2;
  struct {
    bool greatcircle;
    std::vector<std::pair<float, float>> v;
    int ierr;
  } cases[] = {
      {true, {{0, 0}, {0, 0}, {10, 10}}, 10},
      {false, {{0, 0}, {0, 0}, {10, 10}}, 20},
      {false, {{0, 0}, {180, 0}, {10, 10}}, 0},
      {true, {{5, 5}}, 10},  // one vertex: its side runs back to itself
      {true, {}, 0},
  };
  for (const auto& c : cases) {
    s.nvrtx = static_cast<int>(c.v.size());
    for (std::size_t k = 0; k < c.v.size(); ++k) {
      s.vrtxlong[k] = c.v[k].first;
      s.vrtxlat[k] = c.v[k].second;
    }
    s.lpolygc = c.greatcircle;
    keyboard("\n");
    int ierr = -1;
    spolygontst(ierr, 0);
    EXPECT_EQ(ierr, c.ierr);
    EXPECT_EQ(output().find("INCONSISTENT CONTOUR") != std::string::npos, c.ierr != 0);
  }
}

TEST_F(SelectTest, BoundsForTheMapBeforeAnyChange) {
  float v[6] = {1, 1, 1, 1, 1, 1};
  gscseistest(v[0], v[1], v[2], v[3], v[4], v[5]);
  const float expected[6] = {-90, 90, -180, 180, 0, 50};
  for (int j = 0; j < 6; ++j) EXPECT_EQ(v[j], expected[j]);
}

}  // namespace
