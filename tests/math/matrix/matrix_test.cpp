/*
 * Tests 3x3 and 2x2 matrix routines on column-major float arrays: products with the output
 * aliasing either operand, in-place transpose, the axis rotation builders, the 2-D rotation matrix
 * and minv2d. Results must match a plain triple loop or hand values exactly. samebits tells -0
 * from +0. minv2d's singular cases report on the console, and the stop or resume answer decides
 * whether the run ends or the division by zero goes ahead.
 */
#include "math/matrix/matrix.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "support/harness.hpp"

namespace {

using M3 = std::array<float, 9>;
using M2 = std::array<float, 4>;

// Compares bit patterns, so -0.0f and 0.0f differ.
bool samebits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Column by column: (1 2 3 / 4 5 6 / 7 8 10) has rows (1,4,7), (2,5,8), (3,6,10).
const M3 b3{1, 2, 3, 4, 5, 6, 7, 8, 10};
const M3 c3{2, 0, 1, -1, 3, 0, 0.5f, 1, -2};

M3 reference(const M3& b, const M3& c) {
  M3 a{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) a[3 * j + i] += b[3 * k + i] * c[3 * j + k];
  return a;
}

TEST(Matrix, ProductsMayWriteOverEitherOperand) {
  const M3 want = reference(b3, c3);
  M3 a;
  m33x33(a, b3, c3);
  EXPECT_EQ(a, want);
  M3 b = b3;
  m33x33(b, b, c3);
  EXPECT_EQ(b, want);
  M3 c = c3;
  m33x33(c, b3, c);
  EXPECT_EQ(c, want);

  // (rows) (1 2 / 3 4) . (5 6 / 7 8) = (19 22 / 43 50)
  const M2 p{1, 3, 2, 4};
  // Rows (5 6 / 7 8) stored by columns.
  M2 q{5, 7, 6, 8};
  m22x22(q, p, q);
  EXPECT_EQ(q, (M2{19, 43, 22, 50}));
  std::array<float, 2> v{1, -1};
  // (1 2 / 3 4) times (1, -1) is (-1, -1), written over the input vector.
  m22x21(v, p, v);
  EXPECT_EQ(v, (std::array<float, 2>{-1, -1}));
}

TEST(Matrix, TransposeInPlace) {
  M3 a = b3;
  mtrans(a, a);
  EXPECT_EQ(a, (M3{1, 4, 7, 2, 5, 8, 3, 6, 10}));
}

TEST(Matrix, RotationBuilders) {
  M3 r;
  for (auto rot : {xrot, yrot, zrot}) {
    r.fill(42);
    rot(r, 0.0f);
    // Indices 0, 4 and 8 are the diagonal.
    for (int e = 0; e < 9; ++e) EXPECT_EQ(r[e], e % 4 == 0 ? 1.0f : 0.0f) << e;
  }
  // The -s places hold the exact sign change of s: -0 at angle 0.
  xrot(r, 0.0f);
  // Index 7 is row 1, column 2 in column-major order.
  EXPECT_TRUE(samebits(r[7], -0.0f));
  yrot(r, 0.0f);
  EXPECT_TRUE(samebits(r[2], -0.0f));
  zrot(r, 0.0f);
  EXPECT_TRUE(samebits(r[3], -0.0f));

  const float halfpi = 1.57079637f;
  zrot(r, halfpi);
  EXPECT_EQ(r[0], std::cos(halfpi));  // about -4.4e-8, not 0
  EXPECT_LT(r[0], 0.0f);
  EXPECT_EQ(r[1], 1.0f);

  // yrot turns the third axis towards the first: (0,0,1) -> (s, 0, c).
  const float t = 0.3f;
  yrot(r, t);
  EXPECT_EQ(r[6], std::sin(t));
  EXPECT_EQ(r[7], 0.0f);
  EXPECT_EQ(r[8], std::cos(t));

  std::array<float, 4> p;
  matrot2drad(p, t);
  // Stored by columns, so the rows are (c -s / s c).
  EXPECT_EQ(p, (std::array<float, 4>{std::cos(t), std::sin(t), -std::sin(t), std::cos(t)}));
}

class Minv2dTest : public ConsoleTest {};

TEST_F(Minv2dTest, InvertsInPlace) {
  M2 a{2, 1, 1, 1};  // rows (2 1 / 1 1)
  minv2d(a, a);
  // Determinant 1, so the inverse (1 -1 / -1 2) is exact.
  EXPECT_EQ(a, (M2{1, -1, -1, 2}));
  EXPECT_EQ(output(), "");
}

TEST_F(Minv2dTest, NaNEntryGivesNaNWithoutReport) {
  M2 a{std::numeric_limits<float>::quiet_NaN(), 1, 1, 1};
  minv2d(a, a);
  for (float v : a) EXPECT_TRUE(std::isnan(v));
  EXPECT_EQ(output(), "");
}

// Singular matrices report and, on resuming, divide by the zero determinant.
TEST_F(Minv2dTest, ZeroDeterminantsReport) {
  const M2 cases[] = {
      {1, 2, 2, 4},  // rows (1 2 / 2 4)
      // (1+2^-12)^2 rounds to 1+2^-11, the other product: the exact
      // determinant 2^-24 is lost
      {1.0f + 0x1p-12f, 1.0f, 1.0f + 0x1p-11f, 1.0f + 0x1p-12f},
      {1e-30f, 0, 0, 1e-20f},  // the determinant underflows
  };
  for (const auto& b : cases) {
    // Keyboard answers for the report's prompts; run returning std::nullopt shows the call
    // resumed.
    keyboard("n\n\n");
    M2 a{7, 7, 7, 7};
    EXPECT_EQ(run([&] { minv2d(a, b); }), std::nullopt);
    // Dividing by the zero determinant leaves every entry infinite or NaN.
    for (float v : a) EXPECT_FALSE(std::isfinite(v));
    EXPECT_NE(output().find(" => Cannot Invert B"), std::string::npos);
  }
}

TEST_F(Minv2dTest, SingularStopTranscript) {
  M2 a{};
  // The stop answer ends the run with status 1.
  EXPECT_EQ(golden("math/matrix/golden/singular_stop", [&] { minv2d(a, M2{1, 2, 2, 4}); }), 1);
}

TEST_F(Minv2dTest, SingularResumeTranscript) {
  M2 a{};
  EXPECT_EQ(golden("math/matrix/golden/singular_resume", [&] { minv2d(a, M2{1, 2, 2, 4}); }), std::nullopt);
}

}  // namespace
