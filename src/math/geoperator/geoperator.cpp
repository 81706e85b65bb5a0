/*
 * Batch vector and planar point operations on column-major arrays. Each routine bounds its count
 * by what every span can hold, using whole columns for m-vectors and 3-vectors, loops that far,
 * and then lets mathbounds::check compare the requested and the processed counts. The planar
 * transforms read both inputs of a point before writing its outputs, which allows in-place use.
 */
#include "math/geoperator/geoperator.hpp"

#include <array>
#include <cmath>
#include <cstdint>

#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/matrix/matrix.hpp"

namespace {

// Columns of m elements that fit in an array of the given size.
std::size_t columns(std::size_t size, int m) {
  // Only a positive m divides, so a non-positive m leaves the size as the limit.
  return m > 0 ? size / static_cast<std::size_t>(m) : size;
}

}  // namespace

void scalprodn(std::span<float> result, std::span<const float> ua, std::span<const float> va, int m, int n) {
  const int rows = m > 0 ? m : 0;
  // Example: with m = 3, ua of 10 values holds 3 whole columns.
  const int nn = mathbounds::within(n, {result.size(), columns(ua.size(), rows), columns(va.size(), rows)});
  for (int j = 0; j < nn; ++j) {
    result[j] = 0.0f;
    // Non-positive m gives rows = 0, so each result is 0.
    for (int i = 0; i < rows; ++i) result[j] = result[j] + ua[j * rows + i] * va[j * rows + i];
  }
  mathbounds::check("scalprodn", n, nn);
}

void vecnorm(std::span<float> result, std::span<const float> v, int m, int n) {
  scalprodn(result, v, v, m, n);
  // Example: column (3, 4) gives 25 from scalprodn and then 5.
  for (int j = 0; j < n; ++j) result[j] = std::sqrt(result[j]);
}

void vsum(std::span<float> w, std::span<const float> u, std::span<const float> v, int n) {
  const int nn = mathbounds::within(n, {w.size(), u.size(), v.size()});
  for (int i = 0; i < nn; ++i) w[i] = u[i] + v[i];
  mathbounds::check("vsum", n, nn);
}

void vecprod3d(std::span<float> wa, std::span<const float> ua, std::span<const float> va, int n) {
  // Whole 3-vectors only; a trailing 1 or 2 values are ignored.
  const int nn = mathbounds::within(n, {wa.size() / 3, ua.size() / 3, va.size() / 3});
  for (int j = 0; j < nn; ++j) {
    const auto a = ua.subspan(3 * j, 3);
    const auto b = va.subspan(3 * j, 3);
    // The cross product is formed in w1 before the copy, so wa may be ua or va.
    std::array<float, 3> w1;
    for (std::int32_t i = 1; i <= 3; ++i) {
      std::array<std::int32_t, 2> next{i + 1, i + 2};
      // moduri brings the pair (i + 1, i + 2) back into 1..3, giving the other two components in
      // cyclic order. Example: i = 3 gives (1, 2), so w(3) = a1 b2 - a2 b1.
      moduri(next, next, 3, 2);
      const int i0 = i - 1, i1 = next[0] - 1, i2 = next[1] - 1;
      w1[i0] = a[i1] * b[i2] - a[i2] * b[i1];
    }
    for (int i = 0; i < 3; ++i) wa[3 * j + i] = w1[i];
  }
  mathbounds::check("vecprod3d", n, nn);
}

void transl2d1(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
               int n, float dx, float dy) {
  const int nn = mathbounds::within(n, {xo.size(), yo.size(), xi.size(), yi.size()});
  for (int i = 0; i < nn; ++i) {
    // Each output reads only its own input, so xo may be xi.
    xo[i] = xi[i] + dx;
    yo[i] = yi[i] + dy;
  }
  mathbounds::check("transl2d1", n, nn);
}

void homot02d1(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
               int n, float k) {
  const int nn = mathbounds::within(n, {xo.size(), yo.size(), xi.size(), yi.size()});
  for (int i = 0; i < nn; ++i) {
    xo[i] = xi[i] * k;
    yo[i] = yi[i] * k;
  }
  mathbounds::check("homot02d1", n, nn);
}

void rot2daff(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
              int n, float xc, float yc, float angle) {
  std::array<float, 4> rot;
  matrot2drad(rot, angle);
  const std::array<float, 2> c{xc, yc};
  // d = c - rot . c, so that each point is rot . p + d
  std::array<float, 2> d;
  // rot is column-major: rot[r] is column 1 and rot[2 + r] is column 2. Example: angle pi / 2
  // about (1, 0) gives rot = (0, 1, -1, 0) and d = (1, -1), so (2, 0) maps to (0, 2) + d = (1, 1).
  for (int r = 0; r < 2; ++r) d[r] = (c[r] - c[0] * rot[r]) - c[1] * rot[2 + r];
  const int nn = mathbounds::within(n, {xo.size(), yo.size(), xi.size(), yi.size()});
  for (int i = 0; i < nn; ++i) {
    std::array<float, 2> p;
    // Both coordinates are read into p before xo and yo are written, so the outputs may share
    // storage with xi and yi.
    for (int r = 0; r < 2; ++r) p[r] = rot[r] * xi[i] + rot[2 + r] * yi[i];
    xo[i] = d[0] + p[0];
    yo[i] = d[1] + p[1];
  }
  mathbounds::check("rot2daff", n, nn);
}
