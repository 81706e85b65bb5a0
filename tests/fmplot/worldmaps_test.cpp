// World maps whose central meridian or origin is not 0: the grid box from
// -180 to 180 fitted to the page as it is on the map centred on 0, with the
// epicentres and a coast on either side of the antimeridian inside it.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/reader.hpp"
#include "console/inoutlib/filetable.hpp"
#include "fmplot/mapseis.hpp"
#include "plot/plotblocks.hpp"
#include "projection/boxlong.hpp"
#include "projection/grid.hpp"
#include "projection/params.hpp"
#include "projection/projfixture.hpp"
#include "projection/sprojll2.hpp"
#include "stress/shfixture.hpp"
#include "stress/sishcheck.hpp"

namespace {

struct Catalogue {
  std::vector<float> xd, yd, lon, lat, depth, strike, dip, rake;
  std::vector<fpstext<10>> date;
  std::vector<fpstext<5>> time;

  void add(float lo, float la) {
    xd.push_back(-999), yd.push_back(-999);
    lon.push_back(lo), lat.push_back(la), depth.push_back(10);
    strike.push_back(0), dip.push_back(45), rake.push_back(90);
    date.push_back(sishcheck::text<10>("2020-01-01"));
    time.push_back(sishcheck::text<5>("00:00"));
  }
  maparrays arrays() { return {xd, yd, lon, lat, depth, date, time, strike, dip, rake}; }
  int count() const { return static_cast<int>(xd.size()); }
};

// A coast across the antimeridian, from 170 E to 170 W (written 190).
const char* const coast =
    "P      1       5 1 W        0.000 170.00000 190.00000 -30.00000 -25.00000\n"
    " 170.00000 -25.00000\n"
    " 190.00000 -25.00000\n"
    " 190.00000 -30.00000\n"
    " 170.00000 -30.00000\n"
    " 170.00000 -25.00000\n";

// The point mapped, the two sides of the coast at 170 E and 170 W, and the
// middle of its northern side, on 180.
const std::array<float, 2> marks[] = {{181, -10}, {170, -27.5f}, {190, -27.5f}, {180, -25}};

class WorldMapTest : public ShTest {
 protected:
  struct Page {
    Box ink;                                // the map's ink, below the captions
    std::vector<std::array<float, 2>> epi;  // the epicentres on the page, cm
    std::vector<std::array<float, 2>> at;   // the points of `marks` on the page, cm
    std::string out;
  };

  // The world box from -180 to 180 by 30 on projection iproj centred on
  // `centre` (the central meridian, or the origin for Mercator), with
  // epicentres half a degree either side of the antimeridian and the coast.
  // The point mapped may be given, and the interval of the meridians.
  Page draw(int iproj, float centre, float lat, std::array<float, 2> point = marks[0], float longinc = 30) {
    fresh();
    Catalogue c;
    c.add(179.5f, 0);
    c.add(-179.5f, 0);
    c.add(185, 10);  // 175 W, written past 180
    run([&] {
      int ifile = 1, inter = 5;
      fpsreadex1(ifile, inter);
      initfio(1, 2);
      mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 5);
      ProjTest::params(iproj == 15 ? 0 : centre);
      int ip = iproj;
      sprojll2(ip, 1);
      float olong = iproj == 15 ? centre : 0, olat = 0;
      sllorig(olong, olat, 1);
      griddegrees{-lat, lat, -180, 180, 20, longinc, 12, 1, 2, 1, 1}.setup(1);
    });
    output();
    write_file(workdir() / "coast.gshhs", coast);
    // A point mapped at 181 E (179 W), and the coast.
    keyboard("342\nn\n1000\n\n\n10\n" + std::to_string(point[0]) + "\n20\n" + std::to_string(point[1]) +
             "\n100\n99\n5\ncoast.gshhs\n99\n99\n");
    run([&] { mapseis4(c.arrays(), c.count(), nfpsmax, 2, false, 1, 0); });
    Page p;
    p.out = output();
    // Where the map put the marks: projected as its box takes them.
    run([&] {
      const boxspan drawn = drawnbox();
      const boxlongitudes box(drawn.west, drawn.east);
      for (const auto& m : {point, marks[1], marks[2], marks[3]}) {
        const auto [x, y] = ProjTest::projected(m[0], m[1]);
        const auto& o = plt1blk.us0tocm[1];
        const auto& a = plt1blk.ustocm[1];
        p.at.push_back({o[0] + a[0][0] * x, o[1] + a[1][1] * y});
      }
    });
    closeplot();
    p.ink = inkbox(0, 0, pagewidth() - 1, px(26));
    for (int i = 0; i < c.count(); ++i) {
      const auto& o = plt1blk.us0tocm[1];
      const auto& m = plt1blk.ustocm[1];
      p.epi.push_back({o[0] + m[0][0] * c.xd[i], o[1] + m[1][1] * c.yd[i]});
    }
    return p;
  }
};

// Mercator centred on its origin, Mollweide and Van der Grinten on their
// central meridian. Off 0 by less than half a meridian interval the box is
// drawn as it stands (from 190 W to 170 E of a centre of 10 E); farther
// off it is turned by whole intervals to lie about the centre (from -330 to
// 30 about 150 W, the antimeridian inside the map). Either way the map
// takes the page as the map centred on 0 does, within what the 10 degrees
// left off centre shift the outline of Mollweide and Van der Grinten, and
// every epicentre lies on the map, inked.
TEST_F(WorldMapTest, CentredOffZeroFitsThePageAsCentredOnZero) {
  struct {
    int iproj;
    float lat;
  } cases[] = {{15, 80}, {24, 40}, {25, 40}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.iproj);
    const Page zero = draw(k.iproj, 0, k.lat);
    ASSERT_FALSE(zero.ink.empty());
    // The map spans the page's 17 cm from 2 cm, its outline bulging beyond
    // the corners by no more than the page holds.
    EXPECT_GE(zero.ink.x0, 0);
    EXPECT_LE(zero.ink.x1, pagewidth() - 1);
    EXPECT_GE(zero.ink.x1 - zero.ink.x0, px(17));
    for (float centre : {10.0f, -150.0f}) {
      SCOPED_TRACE(centre);
      const Page p = draw(k.iproj, centre, k.lat);
      EXPECT_FALSE(has(p.out, "ONTO A LINE")) << p.out;
      EXPECT_FALSE(has(p.out, "MAP SCALE UNCHANGED"));
      const int slack = centre == 10 ? px(0.4f) : px(0.05f) + 1;
      EXPECT_NEAR(p.ink.x0, zero.ink.x0, slack);
      EXPECT_NEAR(p.ink.x1, zero.ink.x1, slack);
      EXPECT_NEAR(p.ink.y0, zero.ink.y0, slack);
      EXPECT_NEAR(p.ink.y1, zero.ink.y1, slack);
      for (const auto& e : p.epi) {
        EXPECT_GT(px(e[0]), p.ink.x0);
        EXPECT_LT(px(e[0]), p.ink.x1);
        EXPECT_GT(inkat(e[0], e[1], 0, 0, 0), 0);
      }
      // 179.5 E and 179.5 W a degree apart in the middle of the map about
      // 150 W; at its two edges about 10 E; 185 with 175 W.
      const float apart = std::fabs(p.epi[0][0] - p.epi[1][0]);
      if (centre == -150) {
        EXPECT_LT(apart, 0.2f);
        EXPECT_NEAR(p.epi[0][0], 10.5f, 3.0f);
      } else {
        EXPECT_GT(apart, 15.0f);
      }
      EXPECT_NEAR(p.epi[2][0], p.epi[1][0], 0.5f);
      // The point mapped, and the coast on either side of 180, inked on the
      // map; its side across 180 too where 180 lies inside the map.
      for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(px(p.at[i][0]), p.ink.x0);
        EXPECT_LT(px(p.at[i][0]), p.ink.x1);
        EXPECT_GT(inkat(p.at[i][0], p.at[i][1], 0, 0, 0), 0);
      }
      EXPECT_NEAR(p.at[0][0], p.epi[1][0], 0.5f);
      if (centre == -150) {
        EXPECT_GT(inkat(p.at[3][0], p.at[3][1], 0, 0, 0), 0);
      }
    }
  }
}

// Mercator about 150 W with meridians every 10 degrees: the world box runs
// from -330 to 30, and a point mapped at 30 E is drawn on its eastern edge,
// where the box's meridian of 30 stands, not on the western one.
TEST_F(WorldMapTest, PointOnTheEasternEdgeOfATurnedBox) {
  const Page p = draw(15, -150, 80, {30, -10}, 10);
  ASSERT_FALSE(p.ink.empty());
  const float x = p.at[0][0], y = p.at[0][1];
  EXPECT_NEAR(px(x), p.ink.x1, px(1.5f));
  // The symbol, 0.3 cm across, inside the map beside the edge; nothing of
  // it beside the western edge.
  const float perdegree = (p.at[2][0] - p.at[1][0]) / 20, west = x - 360 * perdegree;
  EXPECT_GT(inkat(x - 0.1f, y, 0, 0, 0), 0);
  EXPECT_EQ(inkat(west + 0.1f, y, 0, 0, 0), 0);
  EXPECT_FALSE(has(p.out, "ONTO A LINE"));
}

}  // namespace
