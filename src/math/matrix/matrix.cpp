/*
 * Small fixed-size matrix products, a 3-by-3 transpose, and builders of 2-D and axis rotations,
 * all stored column by column. product multiplies any M-by-K matrix by any K-by-N matrix into a
 * local array and copies it out, and mtrans works the same way. Each builder fills the rotation's
 * columns, which are the images of the unit axes.
 */
#include "math/matrix/matrix.hpp"

#include <array>
#include <cmath>

namespace {

template <int M, int K, int N>
void product(std::span<float, M * N> a, std::span<const float, M * K> b, std::span<const float, K * N> c) {
  std::array<float, M * N> aa;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < M; ++i) {
      float s = 0.0f;
      // b(i, k) is at k * M + i and c(k, j) is at j * K + k. Example for 3-by-3: a(2, 1) sums b[3k
      // + 1] * c[k].
      for (int k = 0; k < K; ++k) s = s + b[k * M + i] * c[j * K + k];
      aa[j * M + i] = s;
    }
  // The copy comes after the whole product, so a may be b or c.
  for (int e = 0; e < M * N; ++e) a[e] = aa[e];
}

}  // namespace

void m33x33(std::span<float, 9> a, std::span<const float, 9> b, std::span<const float, 9> c) {
  product<3, 3, 3>(a, b, c);
}

void m22x21(std::span<float, 2> a, std::span<const float, 4> b, std::span<const float, 2> c) {
  product<2, 2, 1>(a, b, c);
}

void m22x22(std::span<float, 4> a, std::span<const float, 4> b, std::span<const float, 4> c) {
  product<2, 2, 2>(a, b, c);
}

void mtrans(std::span<float, 9> a, std::span<const float, 9> b) {
  std::array<float, 9> aa;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) aa[j * 3 + i] = b[i * 3 + j];
  for (int e = 0; e < 9; ++e) a[e] = aa[e];
}

void matrot2drad(std::span<float, 4> r, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // The first column (c, s) is the image of (1, 0). Example: angle pi / 2 sends (1, 0) to (0, 1),
  // a counter-clockwise turn.
  r[0] = c, r[1] = s;
  r[2] = -s, r[3] = c;
}

void xrot(std::span<float, 9> r, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  r[0] = 1, r[1] = 0, r[2] = 0;
  r[3] = 0, r[4] = c, r[5] = s;
  // The second column (0, c, s) is the image of the y axis, so angle pi / 2 sends y to z.
  r[6] = 0, r[7] = -s, r[8] = c;
}

void yrot(std::span<float, 9> r, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  r[0] = c, r[1] = 0, r[2] = -s;
  r[3] = 0, r[4] = 1, r[5] = 0;
  r[6] = s, r[7] = 0, r[8] = c;
}

void zrot(std::span<float, 9> r, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  r[0] = c, r[1] = s, r[2] = 0;
  r[3] = -s, r[4] = c, r[5] = 0;
  r[6] = 0, r[7] = 0, r[8] = 1;
}
