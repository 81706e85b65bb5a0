#include <array>

#include "math/matrix/matrix.hpp"

void minv2d(std::span<float, 4> a, std::span<const float, 4> b) {
  const float det = b[0] * b[3] - b[1] * b[2];
  // A NaN determinant is not zero: its entries simply propagate.
  if (det == 0.0f) {
    // report added with the console frames
  }
  const std::array<float, 4> aa{b[3], -b[1], -b[2], b[0]};
  for (int e = 0; e < 4; ++e) a[e] = aa[e] / det;
}
