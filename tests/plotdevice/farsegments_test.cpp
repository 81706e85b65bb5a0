// Segments reaching as far off the page as doubles go, cut to the margin
// round it: along a side of the page beyond it, across the whole range of
// doubles, and aslant with both ends beyond where doubles can tell where
// they cross the page (about 1.1e12 pixels out). A headless page of 300 by
// 200 pixels, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <utility>

#include "plotdevice/pagepixels.hpp"
#include "plotdevice/platform/canvas.hpp"
#include "plotdevice/reference.hpp"
#include "support/harness.hpp"

namespace {

const Ink black{0, 0, 0};

class FarSegments : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    unsetenv("DISPLAY");
    unsetenv("TOLVEK_PAGE_DUMP");
    win = std::make_unique<canvas::Window>(canvas::Rect{100, 200, 300, 500}, "far");
  }
  void TearDown() override {
    win.reset();
    ConsoleTest::TearDown();
  }
  // The shape alone on a white page of a new context.
  canvas::Context* drawn(const Shape& s, bool antialias) {
    canvas::Context* c = win->begincontext(antialias);
    draw(c, s, black, black);
    return c;
  }
  int inked(const Shape& s, bool antialias) {
    return PagePixels(drawn(s, antialias)->surface()).inked(0, 0, 299, 199);
  }

  std::unique_ptr<canvas::Window> win;
};

// A leg from the page out to a point far beyond one of its sides, then a
// leg from there along that side, as far beyond it: the second leg lies
// wholly off the page and inks nothing, the page is what the first leg
// alone makes of it. Beyond each of the four sides.
TEST_F(FarSegments, ALegAlongASideBeyondThePageInksNothing) {
  const double far = 1e100;
  const Path paths[] = {
      {{150.5, 100.5}, {150.5, -far}, {far, -far}},  // below, going right
      {{150.5, 100.5}, {150.5, far}, {-far, far}},   // above, going left
      {{150.5, 100.5}, {-far, 100.5}, {-far, far}},  // left, going up
      {{150.5, 100.5}, {far, 100.5}, {far, -far}},   // right, going down
  };
  canvas::Window alone(canvas::Rect{100, 200, 300, 500}, "leg");
  for (bool antialias : {false, true})
    for (const Path& p : paths) {
      SCOPED_TRACE(testing::Message()
                   << "antialias " << antialias << ", to " << p[1].first << " " << p[1].second);
      canvas::Context* leg = alone.begincontext(antialias);
      draw(leg, {{p[0], p[1]}, 1, false, false}, black, black);
      canvas::Context* path = drawn({p, 1, false, false}, antialias);
      EXPECT_GT(PagePixels(leg->surface()).inked(0, 0, 299, 199), 0);
      EXPECT_EQ(compare(path->surface(), leg->surface()).pixels, 0);
    }
}

// A line along a row or a column from as far on one side as doubles go to
// as far on the other, where the distance between its ends is beyond what
// a double holds: drawn all along it, and nowhere else.
TEST_F(FarSegments, ALineFromOneEndOfTheDoublesToTheOtherIsDrawnAllAlong) {
  const double most = std::numeric_limits<double>::max();
  for (double far : {1.5e308, most})
    for (double sign : {1.0, -1.0}) {
      SCOPED_TRACE(testing::Message() << sign * far);
      {
        PagePixels p(drawn({{{-sign * far, 87.5}, {sign * far, 87.5}}, 1, false, false}, false)->surface());
        EXPECT_EQ(p.inked(0, 0, 299, 199), 300);
        EXPECT_EQ(p.inkcolumns(87, 87), std::make_pair(0, 299));
      }
      PagePixels p(drawn({{{150.5, sign * far}, {150.5, -sign * far}}, 1, false, false}, false)->surface());
      EXPECT_EQ(p.inked(0, 0, 299, 199), 200);
      EXPECT_EQ(p.inkrows(150, 150), std::make_pair(0, 199));
    }
}

// An aslant segment is drawn while both its ends lie within about 1.1e12
// pixels of the page, and left out once both lie beyond: a diagonal
// through the page, its ends as far out along it. Within, it inks what the
// same diagonal from just off the page inks.
TEST_F(FarSegments, AnAslantSegmentIsLeftOutOnceBothItsEndsLieBeyondWhereItsLineIsKnown) {
  const Path near = {{150.5 - 1000, 100.5 - 1000}, {150.5 + 1000, 100.5 + 1000}};
  const struct {
    double out;
    bool drawn;
  } cases[] = {{1e11, true}, {2e12, false}};
  canvas::Window alone(canvas::Rect{100, 200, 300, 500}, "near");
  for (bool antialias : {false, true}) {
    canvas::Context* ref = alone.begincontext(antialias);
    draw(ref, {near, 1, false, false}, black, black);
    for (const auto& k : cases) {
      SCOPED_TRACE(testing::Message() << "antialias " << antialias << ", " << k.out << " out");
      const Path p = {{150.5 - k.out, 100.5 - k.out}, {150.5 + k.out, 100.5 + k.out}};
      canvas::Context* c = drawn({p, 1, false, false}, antialias);
      if (k.drawn)
        EXPECT_EQ(compare(c->surface(), ref->surface()).pixels, 0);
      else
        EXPECT_EQ(PagePixels(c->surface()).inked(0, 0, 299, 199), 0);
    }
  }
}

// Aslant segments from 1e21 pixels beyond one side of the page to as far
// beyond the opposite side, passing through the page nearly along a column
// or a row: not drawn, whichever end they start from.
TEST_F(FarSegments, AnAslantSegmentBetweenOppositeSidesFromAfarIsNotDrawn) {
  const double far = 1e21;
  const Path paths[] = {
      {{140.3, -far}, {160.7, far}},  // up
      {{160.7, far}, {140.3, -far}},  // down
      {{-far, 90.2}, {far, 110.9}},   // right
      {{far, 110.9}, {-far, 90.2}},   // left
  };
  for (bool antialias : {false, true})
    for (const Path& p : paths)
      EXPECT_EQ(inked({p, 1, false, false}, antialias), 0)
          << "antialias " << antialias << ", from " << p[0].first << " " << p[0].second;
}

// A triangle two of whose corners lie beyond 1e13 pixels on either side
// of the page, the side between them passing through it, the third as far
// off square to it: where that side crosses the page cannot be told in
// doubles, and the fill is not drawn, whichever of its sides closes the
// path.
TEST_F(FarSegments, AFillBoundedByASideFromAfarAcrossThePageIsNotDrawnWhicheverSideClosesIt) {
  std::mt19937 rng(32);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 20; ++k) {
    const double x = 20 + 260 * u(rng), y = 20 + 160 * u(rng), a = 6.2832 * u(rng);
    const double d0 = std::pow(10.0, 13 + 287 * u(rng)), d1 = std::pow(10.0, 13 + 287 * u(rng));
    const double b = a + (k % 2 ? 1.5708 : -1.5708), d2 = std::pow(10.0, 13 + 287 * u(rng));
    const Path corners = {{x + d0 * std::cos(a), y + d0 * std::sin(a)},
                          {x - d1 * std::cos(a), y - d1 * std::sin(a)},
                          {x + d2 * std::cos(b), y + d2 * std::sin(b)}};
    for (int first = 0; first < 3; ++first) {
      const Path p = {corners[first], corners[(first + 1) % 3], corners[(first + 2) % 3]};
      EXPECT_EQ(inked({p, 1, true, true}, k % 4 < 2), 0)
          << d0 << " " << d1 << " at " << a << ", from corner " << first;
    }
  }
}

}  // namespace
