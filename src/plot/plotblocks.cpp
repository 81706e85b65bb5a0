/*
 * Maps points between user units, centimetres on the paper and device units, using per-subplot
 * affine maps held in plt1blk and picked by the current subplot. apply computes o + M·p for as
 * many points as every span holds. sus2de and scm2us build the user-to-device and
 * centimetre-to-user maps from ustocm and us0tocm. They must run again after those change, before
 * us2de or cm2us is used.
 */
#include "plot/plotblocks.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "math/geoperator/geoperator.hpp"
#include "math/matrix/matrix.hpp"

namespace {

// The per-subplot column of the current subplot; a number outside 1..35
// (none selected yet) gives the unused column 0, which holds zeros.
int current() {
  const int s = plt1blk.isubplot;
  return s >= 1 && s <= maxsubplot ? s : 0;
}

// A non-positive n gives no points; otherwise n is cut to the shortest span, so n = 10 with an
// 8-long span gives 8.
int count(int n, size_t a, size_t b, size_t c, size_t d) {
  if (n <= 0) return 0;
  return static_cast<int>(std::min({static_cast<size_t>(n), a, b, c, d}));
}

void apply(const vec2f& o, const mat22f& m, std::span<float> xo, std::span<float> yo,
           std::span<const float> xi, std::span<const float> yi, int n) {
  n = count(n, xo.size(), yo.size(), xi.size(), yi.size());
  for (int i = 0; i < n; ++i) {
    // m is indexed [row][column]: x' = o0 + m00·x + m01·y.
    const float x = (o[0] + m[0][0] * xi[i]) + m[0][1] * yi[i];
    const float y = (o[1] + m[1][0] * xi[i]) + m[1][1] * yi[i];
    xo[i] = x;
    yo[i] = y;
  }
}

// The geometry routines keep 2-by-2 matrices column by column.
std::array<float, 4> bycolumns(const mat22f& m) {
  return {m[0][0], m[1][0], m[0][1], m[1][1]};
}
mat22f byrows(const std::array<float, 4>& a) {
  // The inverse of bycolumns.
  return {{{a[0], a[2]}, {a[1], a[3]}}};
}

}  // namespace

void us2de(std::span<float> xde, std::span<float> yde, std::span<const float> xu, std::span<const float> yu,
           int n) {
  const int s = current();
  apply(plt1blk.us0tode[s], plt1blk.ustode[s], xde, yde, xu, yu, n);
}

void cm2de(std::span<float> xde, std::span<float> yde, std::span<const float> xcm, std::span<const float> ycm,
           int n) {
  // One cmtode matrix serves all subplots; only the offset is per subplot.
  apply(plt1blk.cm0tode[current()], plt1blk.cmtode, xde, yde, xcm, ycm, n);
}

void cm2us(std::span<float> xu, std::span<float> yu, std::span<const float> xcm, std::span<const float> ycm,
           int n) {
  const int s = current();
  apply(plt1blk.cm0tous[s], plt1blk.cmtous[s], xu, yu, xcm, ycm, n);
}

void lengthcm2de(float& lende, float lencm) {
  lende = plt1blk.cmtodelen * lencm;
}

void lengthcm2us(float& lenus, float lencm) {
  const mat22f& m = plt1blk.ustocm[current()];
  // A singular map gives a length of 0.
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // The first column of the inverse, (m11, -m10) / det, is the user vector
  // of 1 cm along the paper's x axis.
  lenus = det == 0.0f ? 0.0f : lencm * std::hypot(m[1][1], m[1][0]) / std::fabs(det);
}

// Combines the current subplot's ustocm and us0tocm with cmtode. The offset is cmtode applied to
// us0tocm, plus the cm0tode of subplot 1.
void sus2de() {
  const int s = current();
  std::array<float, 4> a = bycolumns(plt1blk.ustocm[s]);
  const std::array<float, 4> c = bycolumns(plt1blk.cmtode);
  vec2f b = plt1blk.us0tocm[s];
  m22x21(b, c, b);
  vsum(b, plt1blk.cm0tode[1], b, 2);
  m22x22(a, c, a);
  plt1blk.us0tode[s] = b;
  plt1blk.ustode[s] = byrows(a);
}

// Inverting cm = A·u + b gives u = A⁻¹·cm − A⁻¹·b, so the offset is −A⁻¹·b. ustocm should first
// pass invertible.
void scm2us() {
  const int s = current();
  std::array<float, 4> a = bycolumns(plt1blk.ustocm[s]);
  vec2f b = plt1blk.us0tocm[s];
  minv2d(a, a);
  m22x21(b, a, b);
  plt1blk.cm0tous[s] = {-b[0], -b[1]};
  plt1blk.cmtous[s] = byrows(a);
}

// False for a zero or non-finite determinant, or when any entry divided by it is not finite. For
// example, entries of 1e30 overflow the determinant and fail.
bool invertible(const mat22f& m) {
  const std::array<float, 4> b = bycolumns(m);
  // The determinant as the inversion forms it.
  const float det = b[0] * b[3] - b[1] * b[2];
  if (det == 0.0f || !std::isfinite(det)) return false;
  return std::all_of(b.begin(), b.end(), [det](float v) { return std::isfinite(v / det); });
}
