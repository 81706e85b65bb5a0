/*
 * Tests vector routines on flat float arrays of packed triples or pairs: cross and scalar
 * products, norms, 2-D translation, scaling about the origin, sums and rotation about a centre.
 * Several calls pass one array as both input and output and expect the same result as with
 * separate arrays.
 */
#include "math/geoperator/geoperator.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "math/anglelib/anglelib.hpp"
#include "support/trigtest.hpp"

namespace {

class GeoperatorTest : public TrigTest {};

TEST_F(GeoperatorTest, CrossProductsAreRightHandedAndMayOverwriteAnOperand) {
  std::vector<float> a{1, 0, 0, 0, 1, 0, 1, 2, 3};
  std::vector<float> b{0, 1, 0, 1, 0, 0, 4, 5, 6};
  // Third triple, e.g. (1,2,3)x(4,5,6) = (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3, 6, -3).
  const std::vector<float> want{0, 0, 1, 0, 0, -1, -3, 6, -3};
  std::vector<float> w(9, 42);
  vecprod3d(w, a, b, 3);
  EXPECT_EQ(w, want);
  // Output aliasing the first operand, then the second below.
  vecprod3d(a, a, b, 3);
  EXPECT_EQ(a, want);
  a = {1, 0, 0, 0, 1, 0, 1, 2, 3};
  vecprod3d(b, a, b, 3);
  EXPECT_EQ(b, want);
}

TEST_F(GeoperatorTest, ScalarProductsAndNorms) {
  const std::vector<float> u{3, 4, 0, 0, 1, 2};
  std::vector<float> r(3, 42);
  // Dimension 2, count 3: pairs (3,4), (0,0), (1,2) give 25, 0, 5.
  scalprodn(r, u, u, 2, 3);
  EXPECT_EQ(r, (std::vector<float>{25, 0, 5}));
  vecnorm(r, u, 2, 2);
  EXPECT_EQ(r[0], 5.0f);
  EXPECT_EQ(r[1], 0.0f);
  // Dimension 0 gives zero products for every vector.
  scalprodn(r, u, u, 0, 3);
  EXPECT_EQ(r, (std::vector<float>{0, 0, 0}));
  r = {42, 42, 42};
  // Count 0 leaves r as it was.
  scalprodn(r, u, u, 2, 0);
  EXPECT_EQ(r, (std::vector<float>{42, 42, 42}));
}

TEST_F(GeoperatorTest, PlaneTransformsInPlace) {
  std::vector<float> x{1, 2}, y{3, 4};
  transl2d1(x, y, x, y, 2, 0.5f, -1.0f);
  EXPECT_EQ(x, (std::vector<float>{1.5f, 2.5f}));
  EXPECT_EQ(y, (std::vector<float>{2, 3}));
  homot02d1(x, y, x, y, 2, 2.0f);
  EXPECT_EQ(x, (std::vector<float>{3, 5}));
  EXPECT_EQ(y, (std::vector<float>{4, 6}));

  std::vector<float> u{1, 2}, v{10, 20};
  vsum(v, u, v, 2);
  EXPECT_EQ(v, (std::vector<float>{11, 22}));
}

TEST_F(GeoperatorTest, RotationAboutACentre) {
  std::vector<float> x{2, 1, 0}, y{1, 1, 3};
  // Quarter turn about (1,1): (2,1) goes to (1,2), and (0,3), offset (-1,2), turns to (-2,-1),
  // landing at (-1,0).
  rot2daff(x, y, x, y, 3, 1.0f, 1.0f, anglerad.rad90);
  EXPECT_NEAR(x[0], 1.0f, 1e-6f);
  EXPECT_NEAR(y[0], 2.0f, 1e-6f);
  EXPECT_NEAR(x[1], 1.0f, 1e-6f);  // the centre stays
  EXPECT_NEAR(y[1], 1.0f, 1e-6f);
  EXPECT_NEAR(x[2], -1.0f, 1e-6f);
  EXPECT_NEAR(y[2], 0.0f, 1e-6f);

  std::vector<float> px{2, -3.5f}, py{1, 0.25f};
  const auto ox = px, oy = py;
  // Angle 0 must return the points exactly, not just nearly.
  rot2daff(px, py, px, py, 2, 1.0f, 1.0f, 0.0f);
  EXPECT_EQ(px, ox);
  EXPECT_EQ(py, oy);
}

TEST_F(GeoperatorTest, CrossProductBeyondTheArrayEndsTheRun) {
  std::vector<float> a{1, 0, 0, 0, 1}, b{0, 1, 0, 1, 0}, w(6, 42);
  // Count 2 needs 6 entries but a and b hold 5; the first product (z = 1) is written, the second
  // never starts.
  EXPECT_EQ(run([&] { vecprod3d(w, a, b, 2); }), 1);
  EXPECT_EQ(w[2], 1.0f);
  EXPECT_EQ(w[3], 42.0f);
}

}  // namespace
