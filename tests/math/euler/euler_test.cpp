/*
 * Tests eu2se123 and se1232eu, which convert theta, phi, psi triples to and from nine-float
 * rotation matrices. Each call takes a count n and a dimension ndim.
 */
#include "math/euler/euler.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "math/anglelib/anglelib.hpp"
#include "support/trigtest.hpp"

namespace {

class EulerTest : public TrigTest {};

using M3 = std::array<float, 9>;

TEST_F(EulerTest, EulerToMatrix) {
  std::array<float, 18> se;
  const std::array<float, 2> theta{0, 0}, phi{0, anglerad.rad90}, psi{0, 0};
  eu2se123(se, theta, phi, psi, 2, 2);
  // Entries 0, 4 and 8 form the diagonal, so zero angles give the identity.
  for (int e = 0; e < 9; ++e) EXPECT_EQ(se[e], e % 4 == 0 ? 1.0f : 0.0f) << e;
  EXPECT_EQ(se[9 + 8], std::cos(anglerad.rad90));  // about -4.37e-8, not 0
  EXPECT_LT(se[9 + 8], 0.0f);
}

// Regular angles come back, brought into [-pi, pi].
TEST_F(EulerTest, RoundTrip) {
  const std::vector<float> theta{0.3f, -2.0f, 3.0f, 7.0f}, phi{0.2f, 1.5f, 3.0f, 0.8f},
      psi{-1.0f, 2.5f, -3.1f, -4.0f};
  const int n = static_cast<int>(theta.size());
  std::vector<float> se(9 * n), t(n), p(n), s(n);
  eu2se123(se, theta, phi, psi, n, n);
  se1232eu(t, p, s, se, n, n);
  const float twopi = anglerad.rad360;
  for (int k = 0; k < n; ++k) {
    // Theta and psi are compared modulo a turn, since 7.0 and -4.0 come back shifted. Phi is
    // compared directly.
    EXPECT_NEAR(std::remainder(t[k] - theta[k], twopi), 0.0f, 2e-6f) << k;
    EXPECT_NEAR(p[k], phi[k], 2e-6f) << k;
    EXPECT_NEAR(std::remainder(s[k] - psi[k], twopi), 0.0f, 2e-6f) << k;
    EXPECT_LE(std::fabs(t[k]), anglerad.rad180);
    EXPECT_LE(std::fabs(s[k]), anglerad.rad180);
  }
  EXPECT_EQ(output(), "");
}

// A vertical third axis: theta 0, psi from the first column, silently.
TEST_F(EulerTest, VerticalCasesWithoutReport) {
  const float a = 0.7f;
  // With se(3,3) = 1, theta and phi are 0 and psi is panglerad(se[0], se[1]).
  M3 se{std::cos(a), std::sin(a), 0, -std::sin(a), std::cos(a), 0, 0, 0, 1};
  std::array<float, 1> t{9}, p{9}, s{9};
  se1232eu(t, p, s, se, 1, 1);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(p[0], 0.0f);
  EXPECT_EQ(s[0], panglerad(std::cos(a), std::sin(a)));
  EXPECT_NEAR(s[0], a, 1e-6f);
  se = {1, 0, 0, 0, -1, 0, 0, 0, -1};
  se1232eu(t, p, s, se, 1, 1);
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(p[0], std::acos(-1.0f));
  EXPECT_EQ(s[0], panglerad(1, 0));
  // A NaN se(3,3) gives NaN phi with no report.
  se[8] = std::nanf("");
  se1232eu(t, p, s, se, 1, 1);
  EXPECT_TRUE(std::isnan(p[0]));
  EXPECT_EQ(output(), "");
}

TEST_F(EulerTest, NothingForACountOfZero) {
  M3 se{};
  std::array<float, 1> t{9}, p{9}, s{9};
  se1232eu(t, p, s, se, 0, 1);
  eu2se123(se, t, p, s, 0, 1);
  EXPECT_EQ(t[0], 9.0f);
  EXPECT_EQ(se[0], 0.0f);
}

// n beyond ndim: the rotations inside are converted, then the run ends before
// the first one outside is read or written.
TEST_F(EulerTest, CountBeyondDimensionEndsTheRun) {
  std::array<float, 18> se;
  se.fill(5);
  const std::array<float, 2> z{0, 0};
  // n = 2, ndim = 1: the first matrix becomes the identity, and se[9] onward keeps its 5.
  EXPECT_EQ(run([&] { eu2se123(se, z, z, z, 2, 1); }), 1);
  EXPECT_EQ(se[0], 1.0f);
  EXPECT_EQ(se[9], 5.0f);
  EXPECT_NE(output().find("eu2se123"), std::string::npos);
}

struct ClampCase {
  const char* golden;
  float v;
  float reset;
};

// se(3,3) beyond +-1 is clamped in the caller's matrix and reported; the
// angles are those of the clamped matrix.
TEST_F(EulerTest, ClampReports) {
  const ClampCase cases[] = {
      {"math/euler/golden/clamp_warning_above", 1.0000005f, 1.0f},
      {"math/euler/golden/clamp_error_above", 1.5f, 1.0f},
      {"math/euler/golden/clamp_warning_below", -1.0000005f, -1.0f},
      {"math/euler/golden/clamp_error_below", -1.5f, -1.0f},
  };
  for (const auto& c : cases) {
    // Matrix 2 has diagonal 1, reset, v, so once clamped it is a vertical case.
    std::array<float, 18> se{};
    se[0] = se[4] = se[8] = 1;
    se[9] = 1;
    se[13] = c.reset;
    se[17] = c.v;
    std::array<float, 2> t{9, 9}, p{9, 9}, s{9, 9};
    EXPECT_EQ(golden(c.golden, [&] { se1232eu(t, p, s, se, 2, 2); }), std::nullopt);
    EXPECT_EQ(se[17], c.reset);
    // The angles follow the clamped value: phi = acos(reset).
    EXPECT_EQ(t[1], 0.0f);
    EXPECT_EQ(p[1], std::acos(c.reset));
    EXPECT_EQ(s[1], 0.0f);
  }
}

}  // namespace
