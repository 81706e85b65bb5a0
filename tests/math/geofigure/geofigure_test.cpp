/*
 * Tests arrow2d and rectangle1, which write the outline of a unit-length arrow or bar into x and y
 * up to a given capacity and set the vertex count. It checks the exact vertices, and that entries
 * past the count are untouched. It also checks two failures against golden transcripts and run
 * statuses: a capacity too small for the outline, and one larger than the arrays really hold.
 */
#include "math/geofigure/geofigure.hpp"

#include <array>
#include <vector>

#include "support/harness.hpp"

namespace {

class OutlineTest : public ConsoleTest {};

TEST_F(OutlineTest, ArrowVertices) {
  // 42 fills the two spare slots, showing nothing is written past n = 7.
  std::vector<float> x(9, 42), y(9, 42);
  int n = 0;
  arrow2d(x, y, n, 9);
  EXPECT_EQ(n, 7);
  // Tip at the origin, head back to x = 3/7 with half-width 3/14, neck at 5/14, shaft of
  // half-width 3/28 out to x = 1; rectangle1's bar has the same half-width.
  const std::vector<float> wx{0, 3.0f / 7, 5.0f / 14, 1, 1, 5.0f / 14, 3.0f / 7, 42, 42};
  const std::vector<float> wy{0, 3.0f / 14, 1.0f / 14, 3.0f / 28, -3.0f / 28, -1.0f / 14, -3.0f / 14, 42, 42};
  EXPECT_EQ(x, wx);
  EXPECT_EQ(y, wy);
  EXPECT_EQ(output(), "");
}

TEST_F(OutlineTest, BarVertices) {
  std::array<float, 4> x, y;
  int n = 0;
  rectangle1(x, y, n, 4);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(x, (std::array<float, 4>{0, 1, 1, 0}));
  EXPECT_EQ(y, (std::array<float, 4>{-3.0f / 28, -3.0f / 28, 3.0f / 28, 3.0f / 28}));
  EXPECT_EQ(output(), "");
}

// Too small an array: reported with the stop-or-resume question; on resuming
// nothing is stored and the outline is empty.
TEST_F(OutlineTest, DimensionCheckResume) {
  std::array<float, 4> x{5, 5, 5, 5}, y{5, 5, 5, 5};
  // n starts at -1 so its reset to 0 is visible.
  int n = -1;
  EXPECT_EQ(golden("math/geofigure/golden/arrow_too_small_resume", [&] { arrow2d(x, y, n, 4); }),
            std::nullopt);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(x, (std::array<float, 4>{5, 5, 5, 5}));
  EXPECT_EQ(y, (std::array<float, 4>{5, 5, 5, 5}));
}

TEST_F(OutlineTest, DimensionCheckStop) {
  std::array<float, 3> x{}, y{};
  int n = -1;
  // Capacity 3 is under the bar's 4 vertices; the stop answer ends the run with status 1.
  EXPECT_EQ(golden("math/geofigure/golden/bar_too_small_stop", [&] { rectangle1(x, y, n, 3); }), 1);
}

// A capacity claimed beyond the real arrays is caught, not written through.
TEST_F(OutlineTest, CapacityBeyondTheArraysEndsTheRun) {
  std::array<float, 8> store;
  store.fill(5);
  int n = 0;
  // Each span has 4 entries but capacity 7 is claimed; the run ends with status 1 and not one
  // entry of store changes.
  EXPECT_EQ(run([&] { arrow2d(std::span(store).first(4), std::span(store).last(4), n, 7); }), 1);
  EXPECT_EQ(store, (std::array<float, 8>{5, 5, 5, 5, 5, 5, 5, 5}));
}

}  // namespace
