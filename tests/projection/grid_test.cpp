// The latitude-longitude grid: its menu and refusals as transcripts, the
// modes of its set-up, the counts and positions of its lines, its extent,
// and grids drawn on three projections.
#include "projection/grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plot/attributes.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"
#include "plot/usbuffer.hpp"
#include "projection/boxlong.hpp"
#include "projfixture.hpp"

namespace {

class GridTest : public ProjTest {
 protected:
  std::string golddir(const std::string& name) { return "projection/golden/" + name; }
};

struct Degrees {
  float latmin = 0, latmax = 0, longmin = 0, longmax = 0, latinc = 0, longinc = 0;
  int nptgrid = 0;
  float ticsize = 0;
  int nptick = 0, igrid = 0, ndec = 0;
  void set(int inter) {
    sllgrid3(latmin, latmax, longmin, longmax, latinc, longinc, nptgrid, ticsize, nptick, igrid, ndec, inter);
  }
};

// Every item of the menu from the defaults: the three values of choice 10
// read again after an unreadable one, the tick warning of a box with many
// tick points, an unknown choice.
TEST_F(GridTest, MenuFromTheDefaults) {
  Degrees d;
  EXPECT_EQ(golden(golddir("sllgrid3_menu"), [&] { d.set(4); }), std::nullopt);
  EXPECT_FLOAT_EQ(d.latmin, -45);
  EXPECT_FLOAT_EQ(d.latmax, 50.5f);
  EXPECT_FLOAT_EQ(d.latinc, 7.5f);
  EXPECT_FLOAT_EQ(d.longmin, 5);
  EXPECT_FLOAT_EQ(d.longmax, 35);
  EXPECT_FLOAT_EQ(d.longinc, 3);
  EXPECT_EQ(d.nptgrid, 12);
  EXPECT_EQ(d.nptick, 5);
  EXPECT_FLOAT_EQ(d.ticsize, 0.5f);
  EXPECT_EQ(d.ndec, 2);
  EXPECT_EQ(d.igrid, 2);
  EXPECT_FLOAT_EQ(gridll.latmin, rad(-45));
  EXPECT_FLOAT_EQ(gridll.longinc, rad(3));
  EXPECT_EQ(gridll.nptgrid, 12);
}

// Increments that are not positive or cut the box into more than 360
// intervals, step counts beyond their range, and a box widened beyond 361
// meridians, refused and asked again.
TEST_F(GridTest, MenuRefusesGridsOfMillionsOfSegments) {
  Degrees d;
  EXPECT_EQ(golden(golddir("sllgrid3_refusals"), [&] { d.set(4); }), std::nullopt);
  EXPECT_FLOAT_EQ(d.latinc, 2);
  EXPECT_FLOAT_EQ(d.latmin, 10);
  EXPECT_FLOAT_EQ(d.latmax, 20);
  EXPECT_EQ(d.nptgrid, 20);
  EXPECT_FLOAT_EQ(d.longinc, 1);
  EXPECT_FLOAT_EQ(d.longmax, 180);
}

// Mode 5 sets the defaults without a word; mode 3 reads the stored grid
// and stores nothing; mode 1 stores the caller's values without a menu;
// mode 2 starts its menu from the stored grid.
TEST_F(GridTest, Modes) {
  Degrees d;
  d.igrid = 7;
  run([&] { d.set(5); });
  EXPECT_EQ(output(), "");
  EXPECT_FLOAT_EQ(d.latmin, -80);
  EXPECT_FLOAT_EQ(d.longmax, 80);
  EXPECT_FLOAT_EQ(d.latinc, 10);
  EXPECT_FLOAT_EQ(d.ticsize, 1);
  EXPECT_EQ(d.nptgrid, 3);
  EXPECT_EQ(d.nptick, 2);
  EXPECT_EQ(d.igrid, 1);
  EXPECT_EQ(d.ndec, 1);
  EXPECT_FLOAT_EQ(gridll.latmax, rad(80));
  EXPECT_FLOAT_EQ(gridll.longinc, rad(10));
  EXPECT_FLOAT_EQ(gridll.ticsize, rad(1));

  Degrees other{1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3};
  run([&] { other.set(3); });
  EXPECT_EQ(output(), "");
  EXPECT_FLOAT_EQ(other.latmin, -80);
  EXPECT_EQ(other.nptgrid, 3);
  EXPECT_FLOAT_EQ(gridll.latmin, rad(-80));

  Degrees mine{30, 50, 5, 25, 2, 2.5f, 6, 0.5f, 3, 3, 2};
  run([&] { mine.set(1); });
  EXPECT_EQ(output(), "");
  EXPECT_FLOAT_EQ(gridll.latmin, rad(30));
  EXPECT_FLOAT_EQ(gridll.latmax, rad(50));
  EXPECT_FLOAT_EQ(gridll.longmin, rad(5));
  EXPECT_FLOAT_EQ(gridll.longmax, rad(25));
  EXPECT_FLOAT_EQ(gridll.latinc, rad(2));
  EXPECT_FLOAT_EQ(gridll.longinc, rad(2.5f));
  EXPECT_FLOAT_EQ(gridll.ticsize, rad(0.5f));
  EXPECT_EQ(gridll.nptgrid, 6);
  EXPECT_EQ(gridll.nptick, 3);
  EXPECT_EQ(gridll.igrid, 3);
  EXPECT_EQ(gridll.ndec, 2);

  Degrees again;
  keyboard("\n");
  run([&] { again.set(2); });
  EXPECT_TRUE(output().find(" longitude increment ...........23    2.500\n") != std::string::npos);
  EXPECT_FLOAT_EQ(again.latmin, 30);
  EXPECT_FLOAT_EQ(again.longinc, 2.5f);
  EXPECT_EQ(again.igrid, 3);
}

// Modes 2 and 3 give the grid back as it was stored, bit for bit: through
// radians and back 258 of the 361 whole degrees from -180 to 180 come out an
// ulp or two nearer zero (80 as 79.9999924, -10 as -9.99999905), and the map
// clipped its line files to that box, losing what lies on its edges. A menu
// left with Return stores the same radians again.
TEST_F(GridTest, ModesTwoAndThreeGiveTheGridBackAsStored) {
  std::vector<float> values;
  for (int d = -180; d <= 180; ++d) values.push_back(static_cast<float>(d));
  for (float v : {0.1f, -33.3f, 12.345f, 1e-3f}) values.push_back(v);
  for (float v : values) {
    SCOPED_TRACE(v);
    Degrees typed{v, v + 1, v - 1, v, 0.1f, 0.3f, 3, 0.7f, 2, 1, 1};
    run([&] { typed.set(1); });
    const gridll_t stored = gridll;
    Degrees back;
    run([&] { back.set(3); });
    EXPECT_EQ(back.latmin, typed.latmin);
    EXPECT_EQ(back.latmax, typed.latmax);
    EXPECT_EQ(back.longmin, typed.longmin);
    EXPECT_EQ(back.longmax, typed.longmax);
    EXPECT_EQ(back.latinc, typed.latinc);
    EXPECT_EQ(back.longinc, typed.longinc);
    EXPECT_EQ(back.ticsize, typed.ticsize);
    keyboard("\n");
    run([&] { back.set(2); });
    EXPECT_EQ(back.latmax, typed.latmax);
    EXPECT_EQ(gridll.latmin, stored.latmin);
    EXPECT_EQ(gridll.latmax, stored.latmax);
    EXPECT_EQ(gridll.longmin, stored.longmin);
    EXPECT_EQ(gridll.longmax, stored.longmax);
    EXPECT_EQ(gridll.latinc, stored.latinc);
    EXPECT_EQ(gridll.ticsize, stored.ticsize);
    if (HasFailure()) break;
  }
  output();
}

// The three values of choice 10 cut by the end of the input: the run ends
// instead of reading for ever.
TEST_F(GridTest, EndOfInputInsideChoiceTen) {
  Degrees d;
  keyboard("10\n-40 50");
  EXPECT_EQ(run([&] { d.set(4); }), 2);
  EXPECT_TRUE(output().find(" END OF STANDARD INPUT\n") != std::string::npos);
}

// The extent of the default box on spherical Mercator with the default
// origin (0, 45): the corners only.
TEST_F(GridTest, ExtentOfTheDefaultBoxOnMercator) {
  ellipse(1);
  params(0);
  use(15, 0, 45);
  Degrees d;
  run([&] { d.set(5); });
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  extrllgrid(xmin, ymin, xmax, ymax);
  EXPECT_TRUE(asprinted(xmin, "-1.3963"));
  EXPECT_TRUE(asprinted(xmax, "1.3963"));
  EXPECT_TRUE(asprinted(ymin, "-3.3176"));
  EXPECT_TRUE(asprinted(ymax, "1.5549"));
}

// The box as the map draws it: a full turn turned by the whole number of
// its meridian intervals that brings its middle nearest the projection's
// centre (the central meridian, the origin for Mercator, 0 for the
// sinusoidal and the azimuthals); any other box as stored.
TEST_F(GridTest, WorldBoxTurnedAboutTheCentre) {
  struct {
    int iproj;
    float centre, longmin, longmax, longinc, west, east;
  } cases[] = {
      {24, 0, -180, 180, 30, -180, 180},     // centred already
      {24, 10, -180, 180, 30, -180, 180},    // a third of an interval off: as stored
      {24, 20, -180, 180, 30, -150, 210},    // two thirds: one interval east
      {24, -150, -180, 180, 30, -330, 30},   // the antimeridian inside the map
      {25, -150, -180, 180, 45, -315, 45},   // about -135, the nearest by 45
      {15, -150, -180, 180, 30, -330, 30},   // Mercator about its origin
      {15, 10, 0, 360, 10, -170, 190},       // a box from 0 to 360 about 10 E
      {22, 100, -180, 180, 30, -180, 180},   // the sinusoidal about 0 always
      {10, 100, 0, 360, 30, -180, 180},      // an azimuthal: about 0
      {24, -150, -180, 170, 10, -180, 170},  // not a full turn
      {24, -150, 100, 260, 10, 100, 260},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.iproj) + " about " + std::to_string(k.centre) + ": " +
                 std::to_string(k.longmin) + " to " + std::to_string(k.longmax));
    fresh();
    ellipse(1);
    params(k.iproj == 15 ? 0 : k.centre);
    use(k.iproj, k.iproj == 15 ? k.centre : 0, 0);
    Degrees d{-60, 60, k.longmin, k.longmax, 10, k.longinc, 3, 1, 2, 1, 1};
    d.set(1);
    const boxspan b = drawnbox();
    EXPECT_NEAR(deg(b.west), k.west, 1e-3f);
    EXPECT_NEAR(deg(b.east), k.east, 1e-3f);
  }
}

// While a box is set, a longitude inside it is taken as it is and any other
// within 180 degrees of its middle: on Mercator about 10 E the world box's
// two edges stay 360 degrees apart, 190 falls on -170 and -190 on 170; a
// point just outside a Pacific box stays beside it. With no box the
// longitudes are taken about the origin, as before.
TEST_F(GridTest, LongitudesAsTheBoxTakesThem) {
  ellipse(1);
  params(0);
  use(15, 10, 0);
  const auto x = [](float lon) { return deg(projected(lon, 0).first) + 10; };
  EXPECT_NEAR(x(-180), 180, 1e-3f);  // no box: about the origin
  EXPECT_NEAR(x(215), -145, 1e-3f);
  {
    const boxlongitudes world(rad(-180), rad(180));
    EXPECT_NEAR(x(-180), -180, 1e-3f);
    EXPECT_NEAR(x(180), 180, 1e-3f);
    EXPECT_NEAR(x(190), -170, 1e-3f);
    EXPECT_NEAR(x(-190), 170, 1e-3f);
    EXPECT_NEAR(x(-180.000001f), -180, 1e-3f);  // a hair outside an edge stays there
    EXPECT_NEAR(x(540), 180, 1e-3f);
    {
      const boxlongitudes pacific(rad(150), rad(210));
      EXPECT_NEAR(x(215), 215, 1e-3f);
      EXPECT_NEAR(x(-150), 210, 1e-3f);
      EXPECT_NEAR(x(-10), 350, 1e-3f);  // 190 from the middle: brought within 180
      EXPECT_NEAR(x(0), 0, 1e-3f);      // opposite the middle, as it is
    }
    EXPECT_NEAR(x(190), -170, 1e-3f);  // the world box again
  }
  EXPECT_NEAR(x(-180), 180, 1e-3f);
}

}  // namespace

// Pages of grids: a projection set up, the grid stored, the subplot scaled to
// the grid's extent inside a paper box, the grid drawn.
class GridPageTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    run([] { trigoset(); });
    output();
  }
  // Projection ip with central longitude long1, origin (olong, olat).
  void projection(int ip, float long1, float olong, float olat, float lat1 = 30, float lat2 = 60) {
    run([&] {
      int num = 1;
      sellipsoid(num, 1);
      ProjTest::params(long1, lat1, lat2, 180, long1);
      ProjTest::oblique(olong, olat);
      ProjTest::use(ip, olong, olat);
    });
    output();
  }
  // The grid in the paper box (cm) of lower-left corner (x0, y0), scaled
  // to the grid's extent or to the one given.
  std::string draw(Degrees d, float x0, float y0, float w, float h, std::array<float, 4> extent = {},
                   float textsize = 0.3f) {
    run([&] {
      d.set(1);
      auto [xmin, ymin, xmax, ymax] = extent;
      if (xmin == xmax) extrllgrid(xmin, ymin, xmax, ymax);
      int isub = 1, ixy = 1;
      ssubplot(isub, 1);
      sus2cm3(x0, y0, w, h, xmin, xmax, ymin, ymax, ixy, 1);
      stextsize(textsize, 1);
      drawllgrid();
    });
    return output();
  }
  void regional(const Degrees& d);
};

// Pixels of a point (degrees) in the current projection and subplot.
std::pair<int, int> at(float lon, float lat) {
  auto [x, y] = ProjTest::projected(lon, lat);
  us2de(std::span(&x, 1), std::span(&y, 1), std::span(&x, 1), std::span(&y, 1), 1);
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// Points along the four edges of the box (degrees), in pixels: eight a side.
std::vector<std::pair<int, int>> edges(const Degrees& d) {
  std::vector<std::pair<int, int>> p;
  for (int k = 0; k <= 8; ++k) {
    const float lon = d.longmin + (d.longmax - d.longmin) * k / 8,
                lat = d.latmin + (d.latmax - d.latmin) * k / 8;
    p.push_back(at(lon, d.latmin));
    p.push_back(at(lon, d.latmax));
    p.push_back(at(d.longmin, lat));
    p.push_back(at(d.longmax, lat));
  }
  return p;
}

// A regional grid drawn and its page dumped: the box follows its projected
// edges, and the labels stand outside it.
void GridPageTest::regional(const Degrees& d) {
  draw(d, 3, 5, 15, 18);
  std::vector<std::pair<int, int>> box;
  run([&] { box = edges(d); });
  closeplot();
  for (auto [x, y] : box) EXPECT_GT(inked(x - 1, y - 1, x + 1, y + 1), 0) << x << ", " << y;
  const Box ink = inkbox();
  int xmin = 1 << 30, xmax = -1, ymin = 1 << 30, ymax = -1;
  for (auto [x, y] : box)
    xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  EXPECT_LT(ink.x0, xmin - 8);
  EXPECT_GT(ink.x1, xmax + 8);
  EXPECT_LT(ink.y0, ymin - 4);
  EXPECT_GT(ink.y1, ymax + 4);
}

// Europe every 5 degrees of longitude and 2 of latitude.
const Degrees europe{34, 60, -10, 40, 2, 5, 20, 0.5f, 2, 1, 0};

TEST_F(GridPageTest, MercatorEurope) {
  openplot();
  projection(15, 0, 15, 45);
  regional(europe);
}

TEST_F(GridPageTest, LambertConicEurope) {
  openplot();
  projection(3, 15, 15, 45, 35, 55);
  regional(europe);
}

TEST_F(GridPageTest, StereographicOblique) {
  openplot();
  projection(8, 15, 15, 45);
  regional({20, 70, -30, 60, 10, 10, 30, 1, 2, 1, 0});
}

// A world map: the labels of the eastern edge stand beyond it, though the
// points 3 degrees east of 180 fall on the western side of the map.
TEST_F(GridPageTest, MollweideWorld) {
  openplot();
  projection(24, 0, 0, 0);
  Degrees d{-80, 80, -180, 180, 20, 60, 60, 2, 2, 1, 0};
  draw(d, 2, 8, 17, 12, {-2, -1, 2, 1});
  std::pair<int, int> east, west;
  run([&] {
    east = at(180, 0);
    west = at(-180, 0);
  });
  closeplot();
  // The tick and the label "0." east of the eastern edge, and west of the
  // western one; nothing of them inside the map near either edge.
  EXPECT_GT(inked(east.first + 2, east.second - 6, east.first + 30, east.second + 6), 0);
  EXPECT_GT(inked(west.first - 30, west.second - 6, west.first - 2, west.second + 6), 0);
  EXPECT_EQ(inked(east.first - 30, east.second + 3, east.first - 3, east.second + 12), 0);
  EXPECT_EQ(inked(west.first + 3, west.second + 3, west.first + 30, west.second + 12), 0);
}

// A box across the meridian opposite the map's centre is drawn whole, its
// longitudes as they are: from 150 to 210 (150 W) it fills the paper box's
// height, 180 in its middle, and no line runs on to the rest of the page.
TEST_F(GridPageTest, BoxAcrossTheCut) {
  openplot();
  projection(15, 0, 0, 0);
  Degrees d{-30, 30, 150, 210, 10, 10, 12, 1, 2, 1, 0};
  const std::string out = draw(d, 2, 8, 17, 10);
  EXPECT_TRUE(has(out, " nb of meridians =    7\n"));
  std::pair<int, int> middle, east, west;
  run([&] {
    const boxlongitudes box(rad(150), rad(210));
    middle = at(180, 0);
    west = at(165, 0);
    east = at(-165, 0);
  });
  closeplot();
  const auto px = [](float cm) { return static_cast<int>(cm * plt1blk.cmtodelen); };
  EXPECT_NEAR(middle.first - west.first, east.first - middle.first, 2);
  EXPECT_GT(east.first, middle.first + px(2));
  for (auto [x, y] : {middle, east, west}) EXPECT_GT(inked(x - 20, y - 20, x + 20, y + 20), 0) << x;
  EXPECT_EQ(inked(east.first + px(4), 0, pagewidth() - 1, pageheight() - 1), 0);
}

// A span of 165 degrees at an increment of 10 gives 16 intervals: the 17
// meridians stand 10.3125 degrees apart, not at multiples of 10.
TEST_F(GridPageTest, LinesSpreadEvenlyOverTheBox) {
  openplot();
  projection(15, 0, 0, 0);
  Degrees d{-30, 30, -80, 85, 60, 10, 4, 0.5f, 2, 1, 1};
  const std::string out = draw(d, 2, 5, 17, 10);
  EXPECT_TRUE(has(out, " nb of meridians =   17\n"));
  EXPECT_TRUE(has(out, " nb of parallels =    2\n"));
  std::vector<std::pair<int, int>> lines, between;
  run([&] {
    for (int l = 0; l <= 16; ++l) {
      lines.push_back(at(85 - 10.3125f * l, 5));
      if (l < 16) between.push_back(at(85 - 10.3125f * (l + 0.5f), 5));
    }
  });
  closeplot();
  for (auto [x, y] : lines) EXPECT_GT(inked(x - 1, y, x + 1, y), 0) << x;
  for (auto [x, y] : between) EXPECT_EQ(inked(x - 2, y - 2, x + 2, y + 2), 0) << x;
}

// Types 2 and 3 draw the box alone, with ticks pointing out and in; the
// labels stand outside either way.
TEST_F(GridPageTest, TicksOutAndIn) {
  for (int igrid : {2, 3}) {
    SCOPED_TRACE(igrid);
    openplot();
    projection(15, 0, 0, 0);
    Degrees d{-20, 20, -40, 40, 10, 10, 8, 2, 4, igrid, 0};
    const std::string out = draw(d, 2, 5, 17, 10);
    EXPECT_TRUE(has(out, " LAT-LONG GRID TYPE =    " + std::to_string(igrid) + "\n"));
    EXPECT_TRUE(has(out, " nb of meridians =    9\n"));
    EXPECT_TRUE(has(out, " nb of parallels =    5\n"));
    std::pair<int, int> below, above, inside, label;
    run([&] {
      below = at(0, -21);
      above = at(0, -19);
      inside = at(5, 0);
      label = at(0, -23);
    });
    closeplot();
    EXPECT_EQ(inked(below.first - 1, below.second - 1, below.first + 1, below.second + 1) > 0, igrid == 2);
    EXPECT_EQ(inked(above.first - 1, above.second - 1, above.first + 1, above.second + 1) > 0, igrid == 3);
    EXPECT_EQ(inked(inside.first - 3, inside.second - 3, inside.first + 3, inside.second + 3), 0);
    EXPECT_GT(inked(label.first - 4, label.second - 8, label.first + 4, label.second), 0);
    fresh();
  }
}

// The equator of a box from -80 to 16 degrees in 6 intervals is computed
// 7e-6 degrees south of it, yet labelled "0.0", narrower than "16.0".
TEST_F(GridPageTest, NoMinusZeroLabel) {
  openplot();
  projection(15, 0, 0, 0);
  Degrees d{-80, 16, -10, 10, 16, 20, 3, 1, 2, 2, 1};
  draw(d, 2, 5, 10, 20, {}, 0.6f);
  std::pair<int, int> zero, sixteen;
  run([&] {
    zero = at(11.5f, 0);
    sixteen = at(11.5f, 16);
  });
  closeplot();
  const Box a = inkbox(zero.first, zero.second - 15, zero.first + 120, zero.second + 15);
  const Box b = inkbox(sixteen.first, sixteen.second - 15, sixteen.first + 120, sixteen.second + 15);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_LT(a.x1 - a.x0, b.x1 - b.x0 - 6);
}

struct Counts {
  float span, inc;  // degrees, both sides of the box
  int igrid;
  const char *meridians, *parallels;
};

// The lines spread over the box: int(span/inc + 0.0005) intervals, at least
// one; types 2 and 3 report the full counts.
const Counts counts[] = {
    {160, 10, 1, "17", "17"},     {165, 10, 1, "17", "17"},    {159.996f, 10, 1, "17", "17"},
    {159.99f, 10, 1, "16", "16"}, {0.5f, 10, 1, "2", "2"},     {160, 10, 2, "17", "17"},
    {160, 10, 3, "17", "17"},     {3600, 10, 1, "361", "361"},
};

TEST_F(GridPageTest, CountsOfMeridiansAndParallels) {
  openplot();
  projection(15, 0, 0, 0);
  for (const Counts& c : counts) {
    SCOPED_TRACE(std::to_string(c.span) + " / " + std::to_string(c.inc));
    Degrees d{-c.span / 2, c.span / 2, -c.span / 2, c.span / 2, c.inc, c.inc, 3, 1, 2, c.igrid, 1};
    const std::string out = draw(d, 2, 5, 17, 10);
    EXPECT_TRUE(has(out, " nb of meridians =" + std::string(5 - std::string(c.meridians).size(), ' ') +
                             c.meridians + "\n"))
        << out;
    EXPECT_TRUE(has(out, " nb of parallels =" + std::string(5 - std::string(c.parallels).size(), ' ') +
                             c.parallels + "\n"))
        << out;
  }
  closeplot();
}

// Type 0 draws nothing and says so; a grid stored silently with a zero
// increment or too many lines is reported and not drawn.
TEST_F(GridPageTest, NoGridAndGridsNotDrawn) {
  openplot();
  projection(15, 0, 0, 0);
  Degrees none{-80, 80, -80, 80, 10, 10, 3, 1, 2, 0, 1};
  EXPECT_EQ(draw(none, 2, 5, 17, 10),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine drawllgrid \n"
            " @==========================================\n"
            " NO LAT-LONG GRID\n"
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n");
  Degrees zero{-80, 80, -80, 80, 10, 0, 3, 1, 2, 1, 1};
  keyboard("\n");
  std::string out = draw(zero, 2, 5, 17, 10);
  EXPECT_TRUE(has(out, " longitude increment =    0.000\n ==> THE INCREMENT MUST BE POSITIVE\n"));
  EXPECT_TRUE(has(out, " ==> NO LAT-LONG GRID DRAWN\n"));
  EXPECT_FALSE(has(out, "nb of meridians"));
  Degrees dense{-80, 80, -80, 80, 0.01f, 10, 3000, 1, 0, 1, 1};
  keyboard("\n");
  out = draw(dense, 2, 5, 17, 10);
  EXPECT_TRUE(has(out, " nb of parallels =  16001\n ==> AT MOST 361 PARALLELS\n"));
  EXPECT_TRUE(has(out, " nb of pts per grid line =   3000\n ==> OUTSIDE [1,1000]\n"));
  EXPECT_TRUE(has(out, " nb of pts per tick =      0\n ==> OUTSIDE [1,100]\n"));
  closeplot();
  EXPECT_TRUE(inkbox().empty());
}

// Mercator about 105 E with a world grid every 5 degrees: the box turned to
// run from -75 to 285, every parallel drawn whole. Its western third lies
// west of -180 degrees from the centre's turn, where a grid point computed
// a hair beyond the box's edge would be taken across the world.
TEST_F(GridPageTest, EveryParallelWholeOnAWorldGridTurnedByManyIntervals) {
  openplot();
  projection(15, 0, 105, 0);
  Degrees d{-80, 80, -180, 180, 20, 5, 72, 1, 2, 1, 0};
  draw(d, 2, 5, 17, 10);
  std::vector<std::pair<int, int>> along;
  run([&] {
    for (float lat = -80; lat <= 80; lat += 20)
      for (float lon = -72.5f; lon < 285; lon += 5) along.push_back(at(lon, lat));
  });
  closeplot();
  int missing = 0;
  for (auto [x, y] : along) missing += inked(x - 1, y - 1, x + 1, y + 1) == 0;
  EXPECT_EQ(missing, 0);
}

// The world box by 30 degrees on Mercator about 150 W is drawn from -330 to
// 30, and its meridians are labelled within the box as stored on both
// edges: under each meridian the label of the same width as above it (30
// above and below, not -330 below).
TEST_F(GridPageTest, TurnedWorldBoxLabelledAlikeAboveAndBelow) {
  openplot();
  projection(15, 0, -150, 0);
  Degrees d{-60, 60, -180, 180, 30, 30, 12, 1, 2, 2, 0};
  draw(d, 2, 8, 17, 10);
  std::vector<std::pair<int, int>> bottom, top;
  run([&] {
    for (float lon = -330; lon <= 30; lon += 30) {
      bottom.push_back(at(lon, -60));
      top.push_back(at(lon, 60));
    }
  });
  closeplot();
  // The rows of labels off the box's edges; the corners, where the labels
  // of the sides stand beside them, are left out.
  const int half = static_cast<int>(0.5f * plt1blk.cmtodelen), deep = static_cast<int>(0.6f * plt1blk.cmtodelen);
  const int gap = 2;
  const int out = bottom[0].second < top[0].second ? -1 : 1;  // away from the box, below
  const auto row = [&](std::pair<int, int> edge, int away) {
    const int y0 = edge.second + away * gap, y1 = edge.second + away * deep;
    return inkbox(edge.first - half, std::min(y0, y1), edge.first + half, std::max(y0, y1));
  };
  for (size_t i = 1; i + 1 < top.size(); ++i) {
    SCOPED_TRACE(-330 + 30 * static_cast<int>(i));
    const Box below = row(bottom[i], out), above = row(top[i], -out);
    ASSERT_FALSE(below.empty());
    ASSERT_FALSE(above.empty());
    EXPECT_NEAR(below.x1 - below.x0, above.x1 - above.x0, 1);
  }
}

// A grid box written from 250 to 350 on the spherical transverse Mercator
// about 0 is the box from -110 to -10, and one from 260 to 460 about 180
// the box from -100 to 100: the same lines on the page to a few levels of
// grey, labels aside, the southern parallels broken where they cross the
// meridians 90 degrees from the centre, not drawn across the map.
TEST_F(GridPageTest, BoxWrittenPastHalfATurnOnTheTransverseMercator) {
  const auto page = [&](float centre, float west, float east, std::array<float, 4> extent,
                        std::vector<std::pair<int, int>>* labels) {
    openplot();
    projection(1, centre, 0, 0);
    draw({-60, -10, west, east, 10, 20, 40, 1, 2, 1, 0}, 3, 5, 15, 18, extent);
    if (labels) {
      run([&] {
        // A meridian on the cut is labelled on either side of it.
        for (float lon = west; lon <= east; lon += 20) {
          for (float side : {-0.01f, 0.01f}) {
            labels->push_back(at(lon + side, -61.5f));
            labels->push_back(at(lon + side, -8.5f));
          }
        }
        for (float lat = -60; lat <= -10; lat += 10) {
          labels->push_back(at(west - 1.5f, lat));
          labels->push_back(at(east + 1.5f, lat));
        }
      });
    }
    closeplot();
    std::vector<std::uint32_t> p;
    for (int x = 0; x < pagewidth(); ++x)
      for (int y = 0; y < pageheight(); ++y) p.push_back(pixel(x, y));
    return p;
  };
  struct {
    float centre, west, east, written;
    std::array<float, 4> extent;
  } cases[] = {{0, -110, -10, 250, {-2.5f, -1.7f, 0.1f, 3.3f}}, {180, -100, 100, 260, {-2.6f, -1.7f, 2.6f, 4.9f}}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.written);
    fresh();
    std::vector<std::pair<int, int>> labels;
    const std::vector<std::uint32_t> want = page(k.centre, k.west, k.east, k.extent, &labels);
    fresh();
    const std::vector<std::uint32_t> got = page(k.centre, k.written, k.written + k.east - k.west, k.extent, nullptr);
    ASSERT_EQ(got.size(), want.size());
    const int h = pageheight();
    const int wide = static_cast<int>(1.3f * plt1blk.cmtodelen), high = static_cast<int>(0.5f * plt1blk.cmtodelen);
    const auto label = [&](int x, int y) {
      for (auto [lx, ly] : labels)
        if (std::abs(x - lx) <= wide && std::abs(y - ly) <= high) return true;
      return false;
    };
    int differ = 0, inked = 0;
    for (size_t i = 0; i < got.size(); ++i) {
      const int x = static_cast<int>(i) / h, y = static_cast<int>(i) % h;
      if (label(x, y)) continue;
      inked += want[i] != 0xFFFFFF;
      differ += std::abs(static_cast<int>(got[i] & 0xFF) - static_cast<int>(want[i] & 0xFF)) > 8;
    }
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(differ, 0);
  }
}

// The polar gnomonic about the pole with a box from 30 S to 60 N, four
// points to a meridian (30 S, 7.5 S, 15 N, 37.5 N, 60 N): each meridian runs
// from 15 N out along its own direction off the paper box, not through the
// pole to the point at 7.5 S mirrored on the far side; of the parallel of
// 30 S, mirrored too, nothing is drawn. Looked at 5 and 7 cm from the pole,
// clear of the mirrored labels (1.7 cm from it).
TEST_F(GridPageTest, GnomonicMeridiansRunOutAcrossTheEquator) {
  openplot();
  projection(17, 0, 0, 90);
  draw({-30, 60, 0, 90, 30, 30, 4, 1, 2, 1, 0}, 2.5f, 5, 16, 16, {-8, -8, 8, 8});
  std::vector<std::pair<int, int>> out, across;
  run([&] {
    for (float lon : {0.0f, 30.0f, 60.0f, 90.0f}) {
      for (float r : {5.0f, 7.0f}) {
        const float s = std::sin(rad(lon)), c = std::cos(rad(lon));
        float x[2] = {r * s, -r * s}, y[2] = {-r * c, r * c};
        us2de(x, y, x, y, 2);
        out.emplace_back(static_cast<int>(x[0]), static_cast<int>(y[0]));
        across.emplace_back(static_cast<int>(x[1]), static_cast<int>(y[1]));
      }
    }
  });
  closeplot();
  for (auto [x, y] : out) EXPECT_GT(inked(x - 1, y - 1, x + 1, y + 1), 0) << x << ", " << y;
  for (auto [x, y] : across) EXPECT_EQ(inked(x - 3, y - 3, x + 3, y + 3), 0) << x << ", " << y;
}
