// Shapes whose handling the turns of their sides decide: how often their
// directions change along x and along y, whether a joint goes back exactly,
// whether an end leg reaches past its neighbour's corner. What the device
// can draw exactly it draws itself; what goes more than once round is cut
// piece by piece or left to cairo, and comes out no further from the true
// coverage than cairo's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "plotdevice/coveragepage.hpp"
#include "plotdevice/reference.hpp"
#include "support/harness.hpp"

namespace {

using canvas::Pt;

// A convex outline of a side along every direction of a step of at most 41
// of 1/256 pixel each way, in their order round: more sides than a stroke
// that may overlap itself anywhere is cut for. It starts along y, so that
// its direction changes twice along y and passes a side along x in between.
std::vector<Pt> manysided() {
  std::vector<Pt> steps;
  for (int a = -41; a <= 41; ++a)
    for (int b = -41; b <= 41; ++b)
      if (std::gcd(a, b) == 1) steps.push_back({double(a), double(b)});
  std::sort(steps.begin(), steps.end(),
            [](Pt u, Pt v) { return std::atan2(u.y, u.x) < std::atan2(v.y, v.x); });
  std::rotate(steps.begin(),
              std::find_if(steps.begin(), steps.end(), [](Pt u) { return u.x == 0 && u.y == 1; }),
              steps.end());
  // From the point that keeps the whole outline 10 pixels within the page.
  double x = 0, y = 0, x0 = 0, y0 = 0;
  for (Pt s : steps) x += s.x, y += s.y, x0 = std::min(x0, x), y0 = std::min(y0, y);
  std::vector<Pt> p;
  x = 2560 - x0, y = 2560 - y0;
  for (Pt s : steps) {
    p.push_back({x / 256, y / 256});
    x += s.x, y += s.y;
  }
  return p;
}

// Each of these the device draws exactly: its joints' inner corners within
// their segments, its pieces apart but for neighbours.
TEST(DirectionsTest, StrokesTheDeviceCanMakeExactAreDrawnByIt) {
  struct Case {
    const char* what;
    std::vector<Pt> p;
    double width;
    bool closed;
  };
  const std::vector<Pt> step = {{10.5, 10.5}, {11.5, 10.5}, {11.5, 30.5}, {40.5, 30.5}};
  const Case cases[] = {
      // Too sharp for a mitre, but not back along the leg before.
      {"a bevel turning nearly back", {{10, 10}, {40, 10}, {10, 15}}, 1, false},
      // The second leg's end corner on the inner side lies on the first
      // leg's butt end.
      {"an end leg as long as its neighbour's corner reaches, first", step, 2, false},
      {"an end leg as long as its neighbour's corner reaches, last", {step.rbegin(), step.rend()}, 2, false},
      // No end: the side before covers that corner.
      {"a closed outline with a side shorter than its neighbour's corner reaches",
       {{100, 100}, {100.75, 100}, {121, 135}, {60, 98}},
       2,
       true},
      {"a convex outline of 4240 sides", manysided(), 0.1, true},
  };
  for (const Case& k : cases) {
    Page page(200, 200, true);
    EXPECT_TRUE(page.stroke(k.p, k.width, k.closed)) << k.what;
    EXPECT_GT(page.inked(), 0) << k.what;
  }
}

class DirectionsReferenceTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    unsetenv("DISPLAY");
    unsetenv("TOLVEK_PAGE_DUMP");
    win = std::make_unique<canvas::Window>(canvas::Rect{100, 200, 300, 500}, "test");
    c = win->begincontext(true);
  }
  void TearDown() override {
    win.reset();
    ConsoleTest::TearDown();
  }

  std::unique_ptr<canvas::Window> win;
  canvas::Context* c = nullptr;
};

// Turning one way more than once round, though along one axis, or over all
// their sides but the first, their directions change no more than twice:
// pieces far apart along them overlap, and each common part is covered
// once. Each no further from the truth than cairo's on it, by a few levels.
TEST_F(DirectionsReferenceTest, OutlinesGoingMoreThanOnceRoundAreNoFurtherFromTheTrueCoverageThanCairos) {
  struct Case {
    const char* what;
    Shape shape;
  };
  const Case cases[] = {
      {"ending on its start, its direction along x changing three times",
       {{{160, 120}, {168, 148}, {155, 147}, {166, 101}, {181, 88}, {160, 120}}, 1, false, false}},
      {"ending on its start, its direction along y changing three times",
       {{{160, 120}, {138, 146}, {148, 124}, {193, 125}, {199, 151}, {160, 120}}, 1, false, false}},
      {"a triangle listed twice, closed",
       {{{160, 120}, {257, 146}, {206, 141}, {160, 120}, {257, 146}, {206, 141}}, 1, true, false}},
  };
  for (const Case& k : cases) {
    const Worst w = againstreference(c, {k.shape});
    EXPECT_LE(w.excess, 3) << k.what << ": ours " << w.ours << ", cairo's " << w.cairos;
  }
}

// A polygon going twice round covers its inside twice: summed over its
// edges it would be painted twice as dark there, where the winding rule,
// as cairo fills it, covers it once. Listed so that over all its sides but
// the last, or but the first, its directions change no more than twice.
TEST(DirectionsTest, FillsGoingTwiceRoundAreLeftToCairo) {
  struct Case {
    const char* what;
    std::vector<Pt> p;
  };
  const Case cases[] = {
      {"a triangle listed twice", {{160, 120}, {206, 141}, {257, 146}, {160, 120}, {206, 141}, {257, 146}}},
      {"the same from its last corner",
       {{257, 146}, {160, 120}, {206, 141}, {257, 146}, {160, 120}, {206, 141}}},
  };
  for (const Case& k : cases) {
    Page page(300, 200, true);
    EXPECT_FALSE(page.fill(k.p)) << k.what;
    EXPECT_EQ(page.inked(), 0) << k.what;
  }
}

}  // namespace
