/*
 * Tests the range-check routines: integer interval and maximum checks, the real interval check at
 * each gravity, and sorting points into zones around a box. Calls that pass must leave ierr at 0
 * and print nothing. Each violation runs inside the console harness, and its printed output is
 * compared with a golden file under console/check/golden.
 */
#include "console/check/checks.hpp"

#include <limits>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

class Checks : public ConsoleTest {
 protected:
  // Runs code through golden under the golden directory. The tests expect nullopt when the code
  // returns, and the run's status (1 for gravity 4) when the code ends the run.
  std::optional<int> pin(const std::string& name, const std::function<void()>& code) {
    return golden("console/check/golden/" + name, code);
  }
  // Starts at -1, which is neither 0 (in range) nor 1 (violation), so a routine that never sets
  // ierr fails the checks.
  int ierr = -1;
};

TEST_F(Checks, IntegerIntervalPassesSilentlyAtItsBounds) {
  // Both bounds are inside the interval, so 0 and 90 pass.
  for (int v : {0, 45, 90}) {
    cinvin(v, 0, 90, "mycaller   ", "dip", ierr);
    EXPECT_EQ(ierr, 0) << v;
  }
  // A value equal to the maximum passes: 7 against a maximum of 7.
  cinmax(7, 7, "arrow      ", "plot array dimension", ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(output(), "");
}

TEST_F(Checks, IntegerIntervalViolationResumed) {
  EXPECT_EQ(
      pin("cinvin_dip_120_outside_0_90_resumed", [&] { cinvin(120, 0, 90, "mycaller   ", "dip   ", ierr); }),
      std::nullopt);
  EXPECT_EQ(ierr, 1);
}

TEST_F(Checks, IntegerIntervalViolationStopped) {
  // With "y" typed as input, a violation like the one above ends the run with status 1 instead of
  // returning.
  keyboard("y\n");
  EXPECT_EQ(run([&] { cinvin(91, 0, 90, "mycaller   ", "dip", ierr); }), 1);
}

TEST_F(Checks, MaximumViolationResumed) {
  pin("cinmax_above_max_resumed", [&] { cinmax(8, 7, "arrow      ", "plot array dimension     ", ierr); });
  EXPECT_EQ(ierr, 1);
}

TEST_F(Checks, RealIntervalPassesNaNAndBounds) {
  for (float v : {0.0f, 90.0f, kNaN}) {
    float x = v;
    // NaN is accepted as well as both bounds, and nothing is printed.
    crevin2("plunge", x, 0.0f, 90.0f, "shmax      ", 1, ierr);
    EXPECT_EQ(ierr, 0);
  }
  EXPECT_EQ(output(), "");
}

TEST_F(Checks, RealIntervalByGravity) {
  const struct {
    const char* name;
    float value;
    int igrav;
    std::optional<int> status;
    float after;
  } cases[] = {
      {"crevin2_gravity0_warning_resets", 120.0f, 0, std::nullopt, 90.0f},
      {"crevin2_gravity1_error_resets_to_minimum", -3.5f, 1, std::nullopt, 0.0f},
      {"crevin2_gravity2_recoverable_resumes", 120.0f, 2, std::nullopt, 90.0f},
      {"crevin2_gravity3_unrecoverable_no_resumes", 120.0f, 3, std::nullopt, 90.0f},
      {"crevin2_gravity4_stops_without_reset", 120.0f, 4, 1, 120.0f},
      {"crevin2_unknown_gravity_acts_as_3", 120.0f, 7, std::nullopt, 90.0f},
      {"crevin2_1e9_shown_as_asterisks", 1e9f, 1, std::nullopt, 90.0f},
  };
  for (const auto& c : cases) {
    // Each case has its own golden file, so the harness is reset before every case.
    fresh();
    float x = c.value;
    // Reset so that every case must set ierr itself, to 1.
    ierr = -1;
    EXPECT_EQ(
        pin(c.name,
            [&] { crevin2("dip                      ", x, 0.0f, 90.0f, "mycaller   ", c.igrav, ierr); }),
        c.status)
        << c.name;
    // Every gravity but 4 moves the value to the nearer bound: -3.5 becomes 0, and 120 or 1e9
    // becomes 90. Gravity 4 ends the run and leaves 120. The unknown gravity 7 acts like 3.
    EXPECT_EQ(x, c.after) << c.name;
    EXPECT_EQ(ierr, 1) << c.name;
  }
}

TEST_F(Checks, BoxZonesRunClockwiseFromUpperLeft) {
  // Box x in [0, 10], y in [0, 5]; points on a bound lie in that bound's band.
  const std::vector<float> x = {-1, 5, 11, 11, 11, 5, -1, -1, 5, 0, 10, 0, 10};
  const std::vector<float> y = {6, 6, 6, 2, -1, -1, -1, 2, 2, 5, 0, 0, 5};
  const std::vector<int> want = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0};
  // 99 marks entries the routine has not written.
  std::vector<int> zone(x.size(), 99);
  locate2dbox(zone, 0, 10, 0, 5, x, y, static_cast<int>(x.size()));
  EXPECT_EQ(zone, want);
  EXPECT_EQ(output(), "");

  std::vector<int> untouched(2, 99);
  // With a count of 0, no entry is written.
  locate2dbox(untouched, 0, 10, 0, 5, x, y, 0);
  EXPECT_EQ(untouched, std::vector<int>(2, 99));
}

TEST_F(Checks, BoxZonesOfNaNCoordinatesWarn) {
  const std::vector<float> x = {kNaN, 5, 3};
  const std::vector<float> y = {6, kNaN, 2};
  std::vector<int> zone(3, 99);
  pin("locate2dbox_nan_coordinates_warn", [&] { locate2dbox(zone, 0, 10, 0, 5, x, y, 3); });
  // A NaN x gives zone -1 and a NaN y gives -2, each with a warning. The third point is inside and
  // gets 0.
  EXPECT_EQ(zone, (std::vector<int>{-1, -2, 0}));
}

TEST_F(Checks, BoxZonesBeyondTheArraysEndTheRun) {
  const std::vector<float> x = {1, 2};
  std::vector<int> zone(2);
  // n = 3 exceeds the two-element arrays, so the run ends with status 1. The only output is the
  // bounds message naming n.
  EXPECT_EQ(run([&] { locate2dbox(zone, 0, 10, 0, 5, x, x, 3); }), 1);
  EXPECT_EQ(output(), " ARRAY BOUNDS EXCEEDED IN locate2dbox: n = 3\n");
}

}  // namespace
