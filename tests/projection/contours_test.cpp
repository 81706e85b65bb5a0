// The line plotter: its menu and tables as transcripts, the longitude window
// and box test of clipping, the points of polygon sides, what clipping
// keeps and drops on a page, and the coastlines of Europe on three
// projections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "curve/ptblock.hpp"
#include "plot/attributes.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"
#include "projection/contours1.hpp"
#include "projection/sprojll2.hpp"
#include "projfixture.hpp"

namespace {

class ContoursTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    // The start-up of the map module: Mercator, the line plotter's defaults.
    run([] {
      trigoset();
      int ip = 0;
      sprojll2(ip, 5);
    });
    output();
  }
  static std::string dir(const std::string& name) { return "projection/golden/" + name; }

  // The pixel of a point (degrees) on the current subplot.
  static std::pair<int, int> at(float lon, float lat) {
    auto [x, y] = ProjTest::projected(lon, lat);
    us2de({&x, 1}, {&y, 1}, {&x, 1}, {&y, 1}, 1);
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
  }
  // Ink within 2 pixels of a point (degrees).
  int inkat(float lon, float lat) const {
    auto [x, y] = at(lon, lat);
    return inked(x - 2, y - 2, x + 2, y + 2);
  }
  // Subplot 1 scaled to the map units [xmin, xmax] x [ymin, ymax] in a frame
  // of w by h cm at (x0, y0), the same scale on both axes.
  static void scaled(float x0, float y0, float w, float h, float xmin, float xmax, float ymin, float ymax) {
    int isub = 1, ixy = 1;
    ssubplot(isub, 1);
    sus2cm3(x0, y0, w, h, xmin, xmax, ymin, ymax, ixy, 1);
    float lw = 0.02f;
    slinewidth(lw, 1);
  }
  // The map box projected: its bounds in map units, sampled on its edges.
  static std::array<float, 4> boxextent(float longmin, float longmax, float latmin, float latmax) {
    std::array<float, 4> e{1e9f, -1e9f, 1e9f, -1e9f};
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40.0f;
      for (auto [lo, la] : {std::pair{longmin + t * (longmax - longmin), latmin},
                            std::pair{longmin + t * (longmax - longmin), latmax},
                            std::pair{longmin, latmin + t * (latmax - latmin)},
                            std::pair{longmax, latmin + t * (latmax - latmin)}}) {
        auto [x, y] = ProjTest::projected(lo, la);
        e[0] = std::min(e[0], x), e[1] = std::max(e[1], x);
        e[2] = std::min(e[2], y), e[3] = std::max(e[3], y);
      }
    }
    return e;
  }
  // A file drawn through the menu of the line plotter with the box.
  void draw(int type, const std::string& name, const std::string& text, float longmin, float longmax,
            float latmin, float latmax) {
    write_file(workdir() / name, text);
    keyboard(std::to_string(type) + "\n" + name + "\n99\n");
    EXPECT_EQ(run([&] { contours1(longmin, longmax, latmin, latmax, 1); }), std::nullopt);
    output();
  }
  // The world Mercator about longitude 0 on the open plot, unclipped.
  void worldmercator() {
    run([] {
      float olong = 0, olat = 0;
      sllorig(olong, olat, 1);
      scaled(1, 6, 19, 19, -anglerad.rad180, anglerad.rad180, -2, 2);
      contourset.lclip = false;
    });
    output();
  }
};

// The menu: clipping off and on again, a points per degree beyond 1000
// taken as typed (each side keeps to its buffer when drawn), then another,
// a choice outside 1 to 99 refused, an unknown one;
// then a box of no width, warned of at once.
TEST_F(ContoursTest, MenuTranscript) {
  EXPECT_EQ(golden(dir("contours1_menu"),
                   [] {
                     contours1(-10, 40, 35, 60, 1);
                     contours1(180, -180, 35, 60, 1);
                   }),
            std::nullopt);
  EXPECT_TRUE(contourset.lclip);
  EXPECT_EQ(contourset.ptsperdeg, 10.5f);
}

// The table of each file type with clipping on, a GSHHS polygon outside the
// box skipped, one straddling the window's edge with its reduced bounds, one
// whose west bound lies east of its east bound; then types 1, 2 and 5
// without clipping.
TEST_F(ContoursTest, TablesTranscripts) {
  EXPECT_EQ(golden(dir("contours1_tables_clipped"), [] { contours1(0, 30, 30, 50, 1); }), std::nullopt);
  fresh();
  SetUp();
  EXPECT_EQ(golden(dir("contours1_tables_unclipped"), [] { contours1(0, 30, 30, 50, 1); }), std::nullopt);
  EXPECT_FALSE(contourset.lclip);
}

// Selection polygons: great-circle sides of 1 degree (10 points at 10.5 per
// degree), of none (two equal vertices: reported, skipped) and of 0.1 degree
// (2 points); longitude-latitude sides, one of 120 degrees cut to 1000
// points; straight sides.
TEST_F(ContoursTest, PolygonsTranscript) {
  EXPECT_EQ(golden(dir("contours1_polygons"), [] { contours1(0, 30, 30, 50, 1); }), std::nullopt);
  EXPECT_EQ(contourset.ptsperdeg, 10.0f);
}

// A selection polygon's header and vertex line that cannot be read, each in
// its own frame before the read error.
TEST_F(ContoursTest, ReadErrorsTranscript) {
  EXPECT_EQ(golden(dir("contours1_read_errors"), [] { contours1(0, 30, 30, 50, 1); }), std::nullopt);
}

// A UTIG file ending inside the continuation records of its second curve
// ends as any file does: the total, counting that curve, and the menu again
// at once, without a pause that would take the next answer.
TEST_F(ContoursTest, UtigFileEndingInsideACurveTranscript) {
  EXPECT_EQ(golden(dir("contours1_utig_end_inside_curve"), [] { contours1(0, 30, 30, 50, 1); }),
            std::nullopt);
}

// The window starts up to 3 degrees west of the box (at most half of the
// longitudes outside it) and holds the box as an increasing interval.
TEST_F(ContoursTest, LongitudeWindow) {
  struct Case {
    float longmin, longmax, x0, w0, e0;
    bool inconsistent;
  };
  const Case cases[] = {
      {-10, 40, -13, -10, 40, false},
      {170, -170, 167, 170, 190, false},
      {-180, 180, -180, -180, 180, false},
      {0, 359, -0.5f, 0, 359, false},
      {10, 370, 10, 10, 370, false},
      {180, -180, 177, 180, 180, true},
      // A box of no width; one from 30 east round to 20 east, 350 degrees wide.
      {20, 20, 17, 20, 20, true},
      {30, 20, 27, 30, 380, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.longmin) + " " + std::to_string(c.longmax));
    const lonwindow w = lonorigin(c.longmin, c.longmax);
    EXPECT_EQ(w.x0, c.x0);
    EXPECT_EQ(w.w0, c.w0);
    EXPECT_EQ(w.e0, c.e0);
    EXPECT_EQ(w.inconsistent, c.inconsistent);
  }
}

// The GSHHS box test: bounds that touch overlap; a polygon straddling the
// window's edge is tested on both sides; west > east as read passes in
// longitude.
TEST_F(ContoursTest, PolygonBoxTest) {
  const lonwindow win = lonorigin(-10, 40);  // x0 = -13: window [-13, 347)
  struct Case {
    float west, east, south, north;
    bool outside, inverted;
    float wr, er;
  };
  const Case cases[] = {
      {0, 10, 40, 50, false, false, 0, 10},       // inside
      {40, 50, 40, 50, false, false, 40, 50},     // touches the east edge
      {41, 50, 40, 50, true, false, 41, 50},      // east of the box
      {-12, -11, 40, 50, true, false, -12, -11},  // west of it, in the window
      {350, 355, 40, 50, false, false, -10, -5},  // reduced onto the west edge
      {-20, -15, 40, 50, true, false, 340, 345},  // reduced to the window's far end
      {-20, 0, 40, 50, false, false, 340, 0},     // straddles the window's edge
      {-20, -11, 40, 50, true, false, 340, -11},  // straddles it, east end outside
      {0, 10, 61, 70, true, false, 0, 10},        // north of the box
      {0, 10, 25, 30, false, false, 0, 10},       // touches its south edge
      {10, 0, 40, 50, false, true, 10, 0},        // west > east: no longitude test
      {10, 0, 0, 10, true, true, 10, 0},          // ... the latitude test still holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.west) + " " + std::to_string(c.east));
    const polybox b = polygonbox(win, 30, 60, c.west, c.east, c.south, c.north);
    EXPECT_EQ(b.outside, c.outside);
    EXPECT_EQ(b.inverted, c.inverted);
    EXPECT_EQ(b.wr, c.wr);
    EXPECT_EQ(b.er, c.er);
  }
}

// Points on a side: the truncated product with the arc, at least 2; a
// product beyond the integers is left to the running point's limit.
TEST_F(ContoursTest, SidePoints) {
  struct Case {
    float degrees, ptsperdeg;
    int points;
  };
  const Case cases[] = {
      {1, 10.5f, 10}, {0.1f, 10, 2}, {90, 10, 900}, {120, 10, 1200},
      {1, 0, 2},      {30, -5, 2},   {0, 10, 2},    {180, 1000, 180000},
      // Negative far from 0: the product is beyond the integers, or infinite.
      {30, -1e30f, 2}, {180, -3.4e38f, 2}, {0, -3.4e38f, 2},
      // A side of no length at a density whose product with 180 overflows.
      {0, 3.4e38f, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    const int k = sidepoints(rad(c.degrees), c.ptsperdeg);
    // Within rounding of an integer the product may fall one short.
    EXPECT_TRUE(k == c.points || k == c.points - 1) << k;
  }
  EXPECT_EQ(sidepoints(3.0f, 3e38f), INT32_MAX);
}

// A great-circle side along the equator from 0 to 90 degrees keeps every
// sampled point on the equator; at 0 points per degree each side has 2.
TEST_F(ContoursTest, GreatCircleSidePoints) {
  run([] {
    float olong = 0, olat = 0;
    sllorig(olong, olat, 1);
  });
  draw(6, "equator.txt", "2 1 0 10\n0 0\n90 0\n", -180, 180, -90, 90);
  ASSERT_GE(ptblock.np, 899);
  EXPECT_LE(ptblock.np, 900);
  for (int i = 0; i < ptblock.np; ++i) EXPECT_NEAR(cc3dbuff.ye[static_cast<std::size_t>(i)], 0, 1e-6f) << i;
  EXPECT_NEAR(cc3dbuff.xe[static_cast<std::size_t>(ptblock.np - 1)], anglerad.rad90, 1e-6f);
  draw(6, "coarse.txt", "3 2 1 0\n0 0\n40 0\n40 30\n", -180, 180, -90, 90);
  EXPECT_EQ(ptblock.np, 2);
}

// A selection polygon file with a negative points per degree, however far
// from 0, draws each side with its 2 end points, and the running point has
// nothing to cut.
TEST_F(ContoursTest, NegativePointsPerDegreeGiveTwoPointsASide) {
  for (const char* density : {"-5", "-1e6", "-1e8", "-1e30", "-3.4e38"}) {
    SCOPED_TRACE(density);
    write_file(workdir() / "negative.txt", std::string("3 1 1 ") + density + "\n0 0\n40 0\n40 30\n");
    keyboard("6\nnegative.txt\n99\n");
    EXPECT_EQ(run([] { contours1(-180, 180, -90, 90, 1); }), std::nullopt);
    const std::string out = output();
    EXPECT_EQ(out.find("plot buffer size"), std::string::npos);
    EXPECT_NE(out.find("Side #    3"), std::string::npos);
    EXPECT_EQ(ptblock.np, 2);
  }
}

// Clipping keeps a segment with an end in the box whole and drops one with
// both ends outside, even across the box; without clipping every segment is
// drawn. The box is 0 to 10 degrees on Mercator about (0, 0).
TEST_F(ContoursTest, ClippingKeepsAndDropsSegments) {
  // One curve leaves the box and comes back; another crosses it with both
  // ends outside.
  const std::string ign =
      "11    2.0000    5.0000\n"
      "11   -5.0000    5.0000\n"
      "11   -5.0000    8.0000\n"
      "11    5.0000    8.0000\n"
      "12   15.0000    6.0000\n"
      "12   -5.0000    6.0000\n";
  for (bool clip : {true, false}) {
    SCOPED_TRACE(clip);
    openplot();
    run([&] {
      float olong = 0, olat = 0;
      sllorig(olong, olat, 1);
      scaled(2, 6, 17, 17, rad(-8), rad(18), rad(-8), rad(18));
      contourset.lclip = clip;
    });
    output();
    draw(2, "ign.txt", ign, 0, 10, 0, 10);
    closeplot();
    // Leaving and coming back: both segments drawn out to their outside ends.
    EXPECT_GT(inkat(-4, 5), 0);
    EXPECT_GT(inkat(-4, 8), 0);
    // Between the two outside points, and across the box: drawn only
    // without clipping.
    EXPECT_EQ(inkat(-5, 6.5f) > 0, !clip);
    EXPECT_EQ(inkat(5, 6) > 0, !clip);
    EXPECT_EQ(inkat(12, 6) > 0, !clip);
  }
}

// GSHHS longitudes are clipped in the window: 350 degrees is the box's west
// edge (-10), inside; -12 stays outside. A box from 170 to -170 holds 175
// and -175 for GSHHS and no point at all for IGN, whose longitudes are
// compared as read.
TEST_F(ContoursTest, ClippingInTheLongitudeWindow) {
  const auto page = [&](int type, const std::string& text, float longmin, float longmax, float olong) {
    openplot();
    run([&] {
      float lo = olong, la = 0;
      sllorig(lo, la, 1);
      scaled(2, 6, 17, 17, rad(-30), rad(30), rad(20), rad(70));
      contourset.lclip = true;
    });
    output();
    draw(type, type == 5 ? "gshhs.txt" : "ign.txt", text, longmin, longmax, 30, 60);
    closeplot();
  };
  // From 350 (inside, reduced) to -12 (outside): drawn; from -12 to -20,
  // both outside: dropped.
  page(5,
       "P      1       3 1 W        0.000 -20.00000 350.00000  45.00000  45.00000\n"
       "350 45\n-12 45\n-20 45\n",
       -10, 40, 0);
  EXPECT_GT(inkat(-11, 45), 0);
  EXPECT_EQ(inkat(-16, 45), 0);

  page(5,
       "P      1       2 1 W        0.000 175.00000 185.00000  40.00000  40.00000\n"
       "175 40\n-175 40\n",
       170, -170, 180);
  EXPECT_GT(inkat(180, 40), 0);
  page(2, "11  175.0000   40.0000\n11 -175.0000   40.0000\n", 170, -170, 180);
  EXPECT_EQ(inked(0, 0, pagewidth() - 1, pageheight() - 1), 0);
}

// The pen lifts where a curve crosses the meridian opposite the map's
// centre: with Mercator about longitude 0 a line from 170 to -170 degrees
// would cross the whole map.
TEST_F(ContoursTest, LinesBreakAtTheSeam) {
  openplot();
  worldmercator();
  // Plain point drawing (GEBCO), a GSHHS polygon in one piece, and a
  // selection polygon with great-circle sides.
  draw(3, "gebco.txt", "1 3\n10 170\n10 -170\n10 -160\n", 0, 0, 0, 0);
  draw(5, "gshhs.txt",
       "P      1       3 1 W        0.000-180.00000 180.00000  20.00000  20.00000\n"
       "170 20\n-170 20\n-160 20\n",
       0, 0, 0, 0);
  draw(6, "polygon.txt", "2 1 0 1\n170 30\n-170 30\n", 0, 0, 0, 0);
  closeplot();
  // No line across the map; the segments on either side of the seam drawn.
  for (float lat : {10.0f, 20.0f, 30.0f}) {
    SCOPED_TRACE(lat);
    EXPECT_EQ(inkat(0, lat), 0);
    EXPECT_EQ(inkat(-90, lat), 0);
    EXPECT_GT(inkat(lat == 30 ? -175 : -165, lat), 0);
  }
  EXPECT_GT(inkat(175, 30), 0);
}

// A single point between two crossings of the seam is a piece of no
// length: 175, -175, 175 on the world Mercator about 0 draws no dot at the
// far edge (-175), nor at 175, in the drawings that break a line there: a
// GSHHS polygon unclipped, a selection polygon of straight sides. A fourth
// point gives the last piece a length: drawn.
TEST_F(ContoursTest, SinglePointBetweenTwoCrossingsIsNotDrawn) {
  struct {
    int type;
    const char* name;
    const char* three;
    const char* four;
  } cases[] = {
      {5, "gshhs.txt",
       "P      1       3 1 W        0.000-180.00000 180.00000  40.00000  40.00000\n175 40\n-175 40\n175 40\n",
       "P      1       4 1 W        0.000-180.00000 180.00000  40.00000  40.00000\n175 40\n-175 40\n175 40\n"
       "165 40\n"},
      {6, "polygon.txt", "3 3 0 1\n175 40\n-175 40\n175 40\n", "4 3 0 1\n175 40\n-175 40\n175 40\n165 40\n"},
  };
  for (const auto& k : cases) {
    for (bool four : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (four ? " with a fourth point" : ""));
      fresh();
      openplot();
      worldmercator();
      draw(k.type, k.name, four ? k.four : k.three, -180, 180, -80, 80);
      closeplot();
      EXPECT_EQ(inkat(-175, 40), 0) << "a dot at the far edge";
      EXPECT_EQ(inkat(175, 40) > 0, four);
      EXPECT_EQ(inkat(170, 40) > 0, four);
    }
  }
}

// The coastlines of Europe (974 curves of the real GSHHS file) on Mercator,
// the Lambert conformal conic and the oblique stereographic, each clipped to
// the box 10 W to 30 E, 35 to 60 N.
TEST_F(ContoursTest, EuropeOnThreeProjections) {
  const std::string data = shared_data_dir();
  if (data.empty() || !std::filesystem::exists(data + "/europe_low.gshhs")) GTEST_SKIP() << "no shared data";
  std::filesystem::copy_file(data + "/europe_low.gshhs", workdir() / "europe.gshhs");
  struct Map {
    int iproj;
    float y0;  // cm
  };
  const Map maps[] = {{15, 20.8f}, {3, 11.6f}, {8, 2.4f}};
  openplot();
  for (const Map& m : maps) {
    SCOPED_TRACE(m.iproj);
    run([&] {
      float a = 60, clong = 10, clat = 48;
      sangle1(a, 1);
      soblique(clong, clat, 1);
      ProjTest::params(10, 40, 55, 60);
      int ip = m.iproj;
      sprojll2(ip, 1);
      float olong = 10, olat = 48;
      sllorig(olong, olat, 1);
      const auto e = boxextent(-10, 30, 35, 60);
      scaled(1.5f, m.y0, 18, 8.4f, e[0], e[1], e[2], e[3]);
      contourset.lclip = true;
    });
    output();
    keyboard("5\neurope.gshhs\n99\n");
    EXPECT_EQ(run([] { contours1(-10, 30, 35, 60, 1); }), std::nullopt);
    const std::string out = output();
    EXPECT_NE(out.find("total nb of plotted curves =     974"), std::string::npos);
    EXPECT_EQ(out.find("ERROR"), std::string::npos);
    EXPECT_EQ(out.find("WARNING"), std::string::npos);
  }
  closeplot();
  // Each map drawn in its own frame.
  const float pxcm = plt1blk.cmtodelen;
  for (const Map& m : maps) {
    const int x0 = static_cast<int>(1.5f * pxcm), y0 = static_cast<int>(m.y0 * pxcm);
    EXPECT_GT(inked(x0, y0, x0 + static_cast<int>(18 * pxcm), y0 + static_cast<int>(8.4f * pxcm)), 3000)
        << m.iproj;
  }
  // The oblique stereographic, last drawn: the coast at the first point of
  // the file (Norway, 6.0 E 60 N) and at Gibraltar inked, the open sea
  // south of Sardinia and the Bay of Biscay blank.
  EXPECT_GT(inkat(6.00992f, 60.0f), 0);
  EXPECT_GT(inkat(-5.6f, 36.0f) + inkat(-5.4f, 35.9f), 0);
  EXPECT_EQ(inkat(9.0f, 38.0f), 0);
  EXPECT_EQ(inkat(-5.0f, 45.5f), 0);
}

}  // namespace
