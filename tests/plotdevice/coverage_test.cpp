// Thin strokes and fills scanned by the page's own rasteriser, checked
// against the exact geometry: a pixel's coverage is read back from the
// colour painted over white (black: coverage = 1 - value / 255, to within
// one level of 256).
#include "plotdevice/platform/coverage.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "plotdevice/coveragepage.hpp"

namespace {

using canvas::Pt;

double length(const std::vector<Pt>& p) {
  double s = 0;
  for (std::size_t i = 1; i < p.size(); ++i) s += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
  return s;
}

// Coverage read back is within 1/256 and the rounding to 8 bits: a pixel
// to 0.006, a sum of n pixels to 0.006 n at worst.
constexpr double pixeltol = 0.006;

// The band of a segment (butt ends) covers width x length: a mitred
// polyline's pieces tile its outline, so it covers width x its length, its
// joints neither twice (darker) nor not at all (gaps).
TEST(CoverageTest, AntialiasedStrokeCoversWidthTimesLength) {
  struct Case {
    const char* what;
    std::vector<Pt> p;
    double width;
  };
  const Case cases[] = {
      {"horizontal, ends mid-pixel", {{10.25, 20.25}, {50.75, 20.25}}, 1},
      {"vertical", {{30.4, 5.1}, {30.4, 40.7}}, 1},
      {"30 degrees", {{5.3, 40.2}, {55.3, 11.33}}, 1},
      {"45 degrees, wider", {{8.1, 8.2}, {40.1, 40.2}}, 1.5},
      {"steep, short", {{20.7, 20.1}, {21.9, 29.6}}, 1},
      {"right angle", {{10.5, 10.5}, {50.5, 10.5}, {50.5, 40.5}}, 1},
      {"sixty degree turn", {{5.2, 40.3}, {30.6, 40.3}, {43.3, 18.3}}, 1},
      {"acute joint", {{5.5, 35.5}, {50.5, 30.5}, {10.5, 20.2}}, 1},
      {"arc of a circle", {}, 1},
      {"zigzag", {{5, 30}, {12, 22}, {19, 30}, {26, 22}, {33, 30}, {40, 22}}, 1.25},
  };
  for (const Case& k : cases) {
    std::vector<Pt> p = k.p;
    if (p.empty())
      for (int i = 0; i <= 60; ++i) p.push_back({32 + 20 * std::cos(0.05 * i), 24 + 20 * std::sin(0.05 * i)});
    Page page(64, 48, true);
    ASSERT_TRUE(page.stroke(p, k.width)) << k.what;
    const double area = k.width * length(p);
    EXPECT_NEAR(page.total(), area, pixeltol * page.inked() + 1e-3 * area) << k.what;
  }
}

TEST(CoverageTest, AntialiasedPixelsTakeTheAreaTheyHold) {
  // The band y in [19.75, 20.75] from x = 10.25 to 50.75.
  Page page(64, 48, true);
  ASSERT_TRUE(page.stroke({{10.25, 20.25}, {50.75, 20.25}}, 1));
  EXPECT_NEAR(page.coverage(10, 19), 0.75 * 0.25, pixeltol);
  EXPECT_NEAR(page.coverage(10, 20), 0.75 * 0.75, pixeltol);
  EXPECT_NEAR(page.coverage(30, 19), 0.25, pixeltol);
  EXPECT_NEAR(page.coverage(30, 20), 0.75, pixeltol);
  EXPECT_NEAR(page.coverage(50, 20), 0.75 * 0.75, pixeltol);
  // Nothing beyond the butt ends or the band.
  for (int y = 0; y < 48; ++y) {
    EXPECT_EQ(page.coverage(9, y), 0) << y;
    EXPECT_EQ(page.coverage(51, y), 0) << y;
  }
  for (int x = 0; x < 64; ++x) {
    EXPECT_EQ(page.coverage(x, 18), 0) << x;
    EXPECT_EQ(page.coverage(x, 21), 0) << x;
  }
}

TEST(CoverageTest, APolylineThroughCollinearPointsPaintsAsOneSegment) {
  for (bool antialias : {true, false}) {
    Page one(64, 48, antialias), many(64, 48, antialias);
    ASSERT_TRUE(one.stroke({{4.3, 6.2}, {58.9, 41.7}}, 1));
    std::vector<Pt> p;
    for (double t : {0.0, 0.13, 0.3571, 0.5, 0.77, 1.0}) p.push_back({4.3 + t * 54.6, 6.2 + t * 35.5});
    ASSERT_TRUE(many.stroke(p, 1));
    int differ = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        differ += std::abs(int(one.at(x, y) & 0xFF) - int(many.at(x, y) & 0xFF)) > 1;
    EXPECT_EQ(differ, 0) << antialias;
  }
}

TEST(CoverageTest, ASquareOnPixelCentresIsARingOfWholePixels) {
  // Its sides run along pixel centres: a ring one pixel wide, corners
  // filled by the mitres, in both modes.
  for (bool antialias : {true, false}) {
    Page page(64, 48, antialias);
    ASSERT_TRUE(page.stroke({{10.5, 10.5}, {40.5, 10.5}, {40.5, 30.5}, {10.5, 30.5}}, 1, true));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool ring =
            (x >= 10 && x <= 40 && (y == 10 || y == 30)) || (y >= 10 && y <= 30 && (x == 10 || x == 40));
        EXPECT_EQ(page.at(x, y), ring ? 0u : 0xFFFFFFu) << antialias << " " << x << "," << y;
      }
  }
}

TEST(CoverageTest, ColourIsTheStrokesOwn) {
  Page page(64, 48, true);
  ASSERT_TRUE(page.stroke({{5, 10.5}, {60, 10.5}}, 1, false, 0x3366CC));
  EXPECT_EQ(page.at(30, 10), 0x3366CCu);
  // Half coverage of white: halfway to the colour in every channel.
  ASSERT_TRUE(page.stroke({{5, 20}, {60, 20}}, 1, false, 0x3366CC));
  const std::uint32_t half = page.at(30, 20);
  EXPECT_NEAR(int(half >> 16), (0x33 + 0xFF) / 2, 1);
  EXPECT_NEAR(int(half >> 8 & 0xFF), (0x66 + 0xFF) / 2, 1);
  EXPECT_NEAR(int(half & 0xFF), (0xCC + 0xFF) / 2, 1);
}

// Parts beyond the sides of the page are cut off, not folded onto them: what
// shows is what a larger page shows there.
TEST(CoverageTest, PageEdgesCutStrokesOff) {
  const std::vector<std::vector<Pt>> paths = {
      {{-20.3, 10.4}, {30.2, 14.9}},                // through the left side
      {{40.1, 30.3}, {90.6, 52.2}},                 // through the right and bottom sides
      {{-10.2, -8.7}, {20.3, 20.9}, {70.2, -3.3}},  // through two corners
      {{30.3, -15.5}, {30.3, 60.5}},                // top to bottom
  };
  for (bool antialias : {true, false}) {
    for (const auto& path : paths) {
      Page small(64, 48, antialias), large(128, 112, antialias);
      std::vector<Pt> shifted;
      for (Pt q : path) shifted.push_back({q.x + 32, q.y + 32});
      ASSERT_TRUE(small.stroke(path, 1));
      ASSERT_TRUE(large.stroke(shifted, 1));
      int differ = 0;
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
          differ += std::abs(int(small.at(x, y) & 0xFF) - int(large.at(x + 32, y + 32) & 0xFF)) > 1;
      EXPECT_EQ(differ, 0) << antialias << " " << path[0].x;
    }
  }
}

TEST(CoverageTest, WithoutAntialiasingAPixelIsInWhenItsCentreIs) {
  Page page(64, 48, false);
  // The band y in [19.75, 21.25]: centres 20.5 in, 19.5 and 21.5 out; from
  // x = 10.5 (centre included) to 20.25.
  ASSERT_TRUE(page.stroke({{10.5, 20.5}, {20.25, 20.5}}, 1.5));
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 48; ++y)
      EXPECT_EQ(page.at(x, y), (y == 20 && x >= 10 && x <= 19) ? 0u : 0xFFFFFFu) << x << "," << y;
}

// A stroke drawn again on a later page is painted from the pixels it
// painted before; in whatever colour it now has, and the same pixels.
TEST(CoverageTest, AStrokeRepeatedOnLaterPagesPaintsTheSamePixels) {
  for (bool antialias : {true, false}) {
    Page page(64, 48, antialias);
    std::vector<Pt> circle;
    for (int i = 0; i <= 40; ++i)
      circle.push_back({32 + 15 * std::cos(0.14 * i), 24 + 15 * std::sin(0.14 * i)});
    std::vector<std::uint32_t> first;
    for (int n = 0; n < 4; ++n) {
      page.newpage();
      ASSERT_TRUE(page.stroke(circle, 1, false, n == 3 ? 0x00FF00 : 0));
      if (n == 0) first = page.pixels();
      if (n < 3) {
        EXPECT_EQ(page.pixels(), first) << antialias << " page " << n;
      }
    }
    // The green one covers the same pixels as the black ones.
    for (std::size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ((first[i] & 0xFFFFFF) == 0xFFFFFF, (page.pixels()[i] & 0xFFFFFF) == 0xFFFFFF) << i;
  }
}

// Pixels are painted four at a time where a row has room, one at a time
// where it ends, and when a stroke is kept: the same colours each way. A
// stroke and a fill are drawn over pixels of every colour on three pages,
// first scanned, then scanned and kept, then painted from what was kept; on
// a page whose width is no multiple of four, some cut by its right side.
TEST(CoverageTest, PixelsPaintedFourAtATimeAreThoseOneAtATime) {
  Page page(67, 48, true);
  std::vector<Pt> circle, arrow;
  for (int i = 0; i <= 60; ++i) circle.push_back({50 + 20 * std::cos(0.1 * i), 24 + 20 * std::sin(0.1 * i)});
  for (Pt v : std::vector<Pt>{{0, -2}, {24, -2}, {24, -6}, {36, 0}, {24, 6}, {24, 2}, {0, 2}})
    arrow.push_back({40.3 + 0.8 * v.x - 0.6 * v.y, 10.7 + 0.6 * v.x + 0.8 * v.y});
  std::vector<std::uint32_t> first;
  for (int n = 0; n < 3; ++n) {
    page.patterned();
    ASSERT_TRUE(page.fill(arrow, 0xC0C0C0));
    ASSERT_TRUE(page.stroke(circle, 1.5, false, 0x3366CC));
    if (n == 0) {
      first = page.pixels();
    } else {
      EXPECT_EQ(page.pixels(), first) << "page " << n;
    }
  }
  EXPECT_EQ(page.replayed(), 2u);
}

// A page of stereonets: twenty frames of a circle and 40 ticks, page after
// page at the same places. From the third page on every one of them is
// painted from what was kept, none drawn anew.
TEST(CoverageTest, EveryStrokeOfAPageDrawnAgainIsKept) {
  for (bool antialias : {true, false}) {
    Page page(600, 820, antialias);
    auto frames = [&] {
      for (int net = 0; net < 20; ++net) {
        const double cx = 110 + 122.5 * (net / 5), cy = 700 - 122.5 * (net % 5);
        std::vector<Pt> circle;
        for (int i = 0; i <= 100; ++i)
          circle.push_back({cx + 41 * std::cos(0.0628319 * i), cy + 41 * std::sin(0.0628319 * i)});
        ASSERT_TRUE(page.stroke(circle, 1));
        for (int t = 0; t < 40; ++t) {
          const double c = std::cos(0.15708 * t), s = std::sin(0.15708 * t);
          ASSERT_TRUE(page.stroke({{cx + 41.8 * c, cy + 41.8 * s}, {cx + 44.3 * c, cy + 44.3 * s}}, 1));
        }
      }
    };
    for (int n = 0; n < 3; ++n) {
      page.newpage();
      const std::size_t before = page.replayed();
      frames();
      if (n == 2) {
        EXPECT_EQ(page.replayed() - before, 20u * 41) << antialias;
      }
    }
  }
}

// Small strokes over a page of 1100 by 800: five points along an arc of 4
// to 7 pixels, each turned its own way, 80 a row; moved by the shift.
std::vector<Pt> arc(int k, double shift) {
  const double cx = 10 + (k % 80) * 13.5 + shift, cy = 10 + (k / 80 % 50) * 15.5, r = 4 + (k % 7) * 0.5;
  std::vector<Pt> p;
  for (int i = 0; i < 5; ++i)
    p.push_back({cx + r * std::cos(k * 0.37 + 0.7 * i), cy + r * std::sin(k * 0.37 + 0.7 * i)});
  return p;
}

// How many of the count strokes of a new page are painted from what was
// kept of them.
std::size_t arcpage(Page& page, int count, double shift) {
  page.newpage();
  const std::size_t before = page.replayed();
  for (int k = 0; k < count; ++k)
    if (!page.stroke(arc(k, shift), 1)) ADD_FAILURE() << "stroke " << k << " left to cairo";
  return page.replayed() - before;
}

// A page of thousands of small strokes, five times the stereonets' frames,
// page after page: from the third page on every one of them is painted from
// what was kept, none drawn anew.
TEST(CoverageTest, EveryStrokeOfAPageOfThousandsDrawnAgainIsKept) {
  for (bool antialias : {true, false}) {
    Page page(1100, 800, antialias);
    for (int n = 0; n < 4; ++n) {
      const std::size_t replayed = arcpage(page, 4000, 0);
      if (n >= 2) {
        EXPECT_EQ(replayed, 4000u) << antialias << " page " << n;
      }
    }
  }
}

// More strokes drawn on every page than can be kept: as many as can be are
// painted from what was kept, on every page alike, the rest drawn anew.
// Then pages of other strokes: what the earlier pages kept gives way to
// them, and from their fourth page on all are painted from what was kept.
TEST(CoverageTest, StrokesBeyondWhatCanBeKeptAreDrawnAnewAndGiveWayToNewOnes) {
  Page page(1100, 800, true);
  const std::size_t most = canvas::StrokeCache::keptslots / 2;
  std::vector<std::size_t> replayed;
  for (int n = 0; n < 4; ++n) replayed.push_back(arcpage(page, static_cast<int>(most) + 2000, 0));
  EXPECT_EQ(replayed[2], most);
  EXPECT_EQ(replayed[3], most);
  for (int n = 0; n < 5; ++n) {
    const std::size_t others = arcpage(page, 4000, 0.25);
    if (n >= 3) {
      EXPECT_EQ(others, 4000u) << "page " << n;
    }
  }
}

// Strokes of many pixels, of many rows, or of many points, more on every
// page than the 4 MB kept of each hold, though far fewer than 8192: as
// many as fit are painted from what was kept, on every page alike, the
// rest drawn anew. Then pages of half as many others: what the earlier
// pages kept gives way to them, and from their fourth page on all are
// painted from what was kept.
TEST(CoverageTest, StrokesBeyondTheBytesKeptAreDrawnAnewAndGiveWayToNewOnes) {
  const struct {
    const char* what;
    int count;
    std::vector<Pt> (*stroke)(int k, double shift);
  } cases[] = {
      // 1000 pixels in a row: 2600 hold 2.6 million pixels, beyond 2^21.
      {"pixels", 2600,
       [](int k, double shift) {
         const double y = 10.5 + k % 780, x = 20 + k / 780 * 10 + shift;
         return std::vector<Pt>{{x, y}, {x + 1000, y}};
       }},
      // 700 rows of a pixel each: 1000 hold 700000 runs, beyond 2^19.
      {"runs", 1000,
       [](int k, double shift) {
         const double x = 20.5 + k + shift;
         return std::vector<Pt>{{x, 50}, {x, 750}};
       }},
      // 300 points along a row: 1000 hold 300000 points, beyond 2^18.
      {"points", 1000,
       [](int k, double shift) {
         const double y = 10.5 + k % 780, x = 20 + k / 780 * 500 + shift;
         std::vector<Pt> p;
         for (int i = 0; i < 300; ++i) p.push_back({x + i, y});
         return p;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Page page(1100, 800, true);
    // How many of the count strokes of a new page are painted from what
    // was kept of them.
    auto strokes = [&](int count, double shift) {
      page.newpage();
      const std::size_t before = page.replayed();
      for (int k = 0; k < count; ++k)
        if (!page.stroke(c.stroke(k, shift), 1)) ADD_FAILURE() << "stroke " << k << " left to cairo";
      return page.replayed() - before;
    };
    std::vector<std::size_t> replayed;
    for (int n = 0; n < 4; ++n) replayed.push_back(strokes(c.count, 0));
    EXPECT_GT(replayed[2], c.count / 2u);
    EXPECT_LT(replayed[2], std::size_t(c.count));
    EXPECT_EQ(replayed[3], replayed[2]);
    for (int n = 0; n < 5; ++n) {
      const std::size_t others = strokes(c.count / 2, 0.25);
      if (n >= 3) {
        EXPECT_EQ(others, c.count / 2u) << "page " << n;
      }
    }
  }
}

TEST(CoverageTest, WhatNeedsCairoIsLeftToIt) {
  Page page(64, 48, true);
  // A joint turning back on itself: too sharp for a mitre, its inner corner
  // far beyond the short segments.
  EXPECT_FALSE(page.stroke({{10, 10}, {30, 10}, {10, 11}}, 1));
  // Fewer than two points.
  EXPECT_FALSE(page.stroke({{10, 10}, {10, 10}}, 1));
  // Three segments across one point: three pieces would share it.
  EXPECT_FALSE(page.stroke({{5, 24}, {59, 24}, {20, 6}, {44, 42}, {32, 4}, {32, 44}}, 1));
  // A long zigzag, turning both ways, that might overlap itself anywhere:
  // too long to be worth cutting; shorter, it is drawn here.
  Page wide(9000, 24, true);
  std::vector<Pt> zigzag;
  for (int i = 0; i < 4200; ++i) zigzag.push_back({2 + 2.1 * i, i % 2 ? 4.3 : 19.7});
  EXPECT_FALSE(wide.stroke(zigzag, 1));
  zigzag.resize(4000);
  EXPECT_TRUE(wide.stroke(zigzag, 1));
  // Its ends meeting (within 1/64 pixel) is no overlap: a circle.
  std::vector<Pt> circle;
  for (int i = 0; i < 200; ++i)
    circle.push_back({32 + 20 * std::cos(i * 6.2831853 / 199), 24 + 20 * std::sin(i * 6.2831853 / 199)});
  circle.back().y += 1.0 / 256;
  EXPECT_TRUE(page.stroke(circle, 1));
  // Nor is a wavy line drawn in steps of under a pixel: its segments close
  // to each other are close along it too.
  std::vector<Pt> wave;
  for (int i = 0; i < 150; ++i) wave.push_back({2 + 0.4 * i, 30 + 3 * std::sin(0.3 * i)});
  EXPECT_TRUE(page.stroke(wave, 1));
  // A star, which covers its middle twice.
  std::vector<Pt> star;
  for (int i = 0; i < 5; ++i)
    star.push_back({32 + 20 * std::cos(1.2566 * 2 * i), 24 + 20 * std::sin(1.2566 * 2 * i)});
  Page fresh(64, 48, true);
  EXPECT_FALSE(fresh.fill(star));
  EXPECT_EQ(fresh.inked(), 0);
  // Without antialiasing the winding at the centres covers it exactly.
  Page sharp(64, 48, false);
  EXPECT_TRUE(sharp.fill(star));
  EXPECT_EQ(sharp.at(32, 24), 0u);
}

// Where two pieces of a stroke not next to each other overlap, the part
// they share is covered once: the union, as cairo covers it.
TEST(CoverageTest, APointCoveredByTwoPiecesIsCoveredOnce) {
  // A square on pixel centres, open, its last point on its first: at that
  // corner the butt ends meet; the pixel there is covered in three of its
  // quarters (the first side's end, the last's, and both), the outer
  // quarter in none. The rest is the closed square's ring of whole pixels.
  Page square(64, 48, true);
  ASSERT_TRUE(square.stroke({{10.5, 10.5}, {40.5, 10.5}, {40.5, 30.5}, {10.5, 30.5}, {10.5, 10.5}}, 1));
  EXPECT_NEAR(square.coverage(10, 10), 0.75, pixeltol);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool ring =
          (x >= 10 && x <= 40 && (y == 10 || y == 30)) || (y >= 10 && y <= 30 && (x == 10 || x == 40));
      if (x != 10 || y != 10) {
        EXPECT_EQ(square.at(x, y), ring ? 0u : 0xFFFFFFu) << x << "," << y;
      }
    }
  // Two bands crossing at the angle t share a rhombus of width^2 / sin t.
  struct Case {
    const char* what;
    std::vector<Pt> p;
    double width;
  };
  const Case cases[] = {
      {"an X", {{5.2, 5.1}, {50.3, 40.6}, {50.3, 5.1}, {5.2, 40.6}}, 1},
      {"a loop crossing its start", {{4.3, 20.2}, {50.7, 20.2}, {40.1, 40.3}, {20.6, 5.4}}, 1.5},
  };
  for (const Case& k : cases) {
    Page page(64, 48, true);
    ASSERT_TRUE(page.stroke(k.p, k.width)) << k.what;
    const Pt a = k.p[0], b = k.p[1], c = k.p[2], d = k.p[3];
    const double sine = std::abs((b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x)) /
                        (std::hypot(b.x - a.x, b.y - a.y) * std::hypot(d.x - c.x, d.y - c.y));
    const double area = k.width * length(k.p) - k.width * k.width / sine;
    EXPECT_NEAR(page.total(), area, pixeltol * page.inked() + 1e-3 * area) << k.what;
  }
}

TEST(CoverageTest, ConvexFillsCoverTheirArea) {
  Page page(64, 48, true);
  std::vector<Pt> hexagon;
  for (int i = 0; i < 6; ++i)
    hexagon.push_back({30.3 + 12 * std::cos(1.0472 * i), 22.6 + 12 * std::sin(1.0472 * i)});
  ASSERT_TRUE(page.fill(hexagon));
  const double area = 1.5 * std::sqrt(3.0) * 144;
  EXPECT_NEAR(page.total(), area, pixeltol * page.inked());
  EXPECT_EQ(page.at(30, 22), 0u);
}

// The area of the pixel (x, y) inside the polygon, which does not meet
// itself: the polygon cut to the pixel's square side by side.
double exactcoverage(const std::vector<Pt>& polygon, int x, int y) {
  std::vector<Pt> p = polygon, q;
  const double sides[4] = {double(x), double(x + 1), double(y), double(y + 1)};
  for (int k = 0; k < 4; ++k) {
    auto inside = [&](Pt v) {
      const double c = k < 2 ? v.x : v.y;
      return k % 2 == 0 ? c >= sides[k] : c <= sides[k];
    };
    auto cut = [&](Pt a, Pt b) {
      const double t = k < 2 ? (sides[k] - a.x) / (b.x - a.x) : (sides[k] - a.y) / (b.y - a.y);
      return Pt{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    q.clear();
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Pt a = p[(i + p.size() - 1) % p.size()], b = p[i];
      if (inside(b)) {
        if (!inside(a)) q.push_back(cut(a, b));
        q.push_back(b);
      } else if (inside(a)) {
        q.push_back(cut(a, b));
      }
    }
    p.swap(q);
    if (p.empty()) return 0;
  }
  double area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return std::abs(area) / 2;
}

// A polygon that does not meet itself winds once round every point inside
// it: each pixel takes the area of it inside, however the outline turns.
TEST(CoverageTest, FillsThatDoNotMeetThemselvesCoverTheAreaOfEachPixel) {
  struct Case {
    const char* what;
    std::vector<Pt> p;
  };
  // The map's arrow: a shaft and a head, turned off the axes.
  std::vector<Pt> arrow;
  const double a = 0.5236, c = std::cos(a), sn = std::sin(a);
  for (Pt v : std::vector<Pt>{{0, -2}, {24, -2}, {24, -6}, {36, 0}, {24, 6}, {24, 2}, {0, 2}})
    arrow.push_back({12.3 + c * v.x - sn * v.y, 9.7 + sn * v.x + c * v.y});
  // A comb of teeth under a pixel apart, and a spiral's coil.
  std::vector<Pt> comb = {{4.2, 40.1}};
  for (int i = 0; i < 12; ++i) {
    comb.push_back({4.2 + 4.3 * i, 20.3});
    comb.push_back({4.2 + 4.3 * i + 0.6, 20.3});
    comb.push_back({4.2 + 4.3 * i + 0.6, 38.2});
    comb.push_back({4.2 + 4.3 * i + 4.3, 38.2});
  }
  comb.push_back({55.8, 40.1});
  std::vector<Pt> coil;
  for (int i = 0; i <= 60; ++i)
    coil.push_back({32 + (4 + 0.3 * i) * std::cos(0.2 * i), 24 + (4 + 0.3 * i) * std::sin(0.2 * i)});
  for (int i = 60; i >= 0; --i)
    coil.push_back({32 + (5.5 + 0.3 * i) * std::cos(0.2 * i), 24 + (5.5 + 0.3 * i) * std::sin(0.2 * i)});
  const Case cases[] = {
      {"arrow", arrow},
      {"L, turning the other way round",
       {{40.5, 5.25}, {40.5, 30.75}, {60.2, 30.75}, {60.2, 25.1}, {46.3, 25.1}, {46.3, 5.25}}},
      {"comb", comb},
      {"coil", coil},
  };
  for (const Case& k : cases) {
    Page page(64, 48, true);
    ASSERT_TRUE(page.fill(k.p)) << k.what;
    double worst = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x)
        worst = std::max(worst, std::abs(page.coverage(x, y) - exactcoverage(k.p, x, y)));
    EXPECT_LE(worst, pixeltol) << k.what;
  }
}

// Antialiased, a fill whose outline meets itself, or whose polygons share a
// pixel, would be summed where cairo takes the union: it is left to cairo.
// Polygons apart are drawn here.
TEST(CoverageTest, FillsMeetingThemselvesAreLeftToCairo) {
  const std::vector<Pt> square = {{5.5, 5.5}, {20.5, 5.5}, {20.5, 20.5}, {5.5, 20.5}};
  struct Case {
    const char* what;
    std::vector<std::vector<Pt>> polygons;
    bool here;
  };
  const Case cases[] = {
      {"bow tie", {{{5, 5}, {40, 30}, {40, 5}, {5, 30}}}, false},
      {"touching itself at a corner", {{{5, 5}, {30, 5}, {30, 20}, {17.5, 5}, {5, 20}}}, false},
      {"a vertex on a far edge", {{{5, 5}, {30, 5}, {30, 20}, {20, 20}, {20, 5}, {10, 30}}}, false},
      {"two squares overlapping", {square, {{15.5, 15.5}, {30.5, 15.5}, {30.5, 30.5}, {15.5, 30.5}}}, false},
      {"two squares a pixel apart", {square, {{21.5, 5.5}, {30.5, 5.5}, {30.5, 20.5}, {21.5, 20.5}}}, false},
      {"two squares apart", {square, {{40.5, 25.5}, {60.5, 25.5}, {60.5, 45.5}, {40.5, 45.5}}}, true},
  };
  for (const Case& k : cases) {
    Page page(64, 48, true);
    EXPECT_EQ(page.fill(k.polygons), k.here) << k.what;
    if (!k.here) {
      EXPECT_EQ(page.inked(), 0) << k.what;
    } else {
      EXPECT_NEAR(page.total(), 15 * 15 + 20 * 20, pixeltol * page.inked()) << k.what;
    }
  }
}

TEST(CoverageTest, PaintedBoxHoldsEverythingPainted) {
  Page page(64, 48, true);
  ASSERT_TRUE(page.stroke({{20.2, 10.3}, {40.8, 30.1}, {50.1, 12.2}}, 2));
  const int* b = page.box();
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      if (page.at(x, y) != 0xFFFFFF) {
        EXPECT_TRUE(x >= b[0] && x < b[2] && y >= b[1] && y < b[3]) << x << "," << y;
      }
}

}  // namespace
