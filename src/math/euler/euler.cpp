/*
 * Turns z-x-z Euler angles into column-major rotation matrices and back, one matrix per index.
 * Each run stops at the smallest of n, ndim and the sizes of the spans. se1232eu reads phi from
 * se(3,3) and reads theta and psi from the third row and third column. When se(3,3) is ±1 or
 * beyond, it clamps the caller's matrix, reports through verticalreport, and reads the rotation
 * from the first column alone.
 */
#include "math/euler/euler.hpp"

#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/euler/verticalreport.hpp"

namespace {

int extent(int ndim, std::span<const float> se, std::span<const float> a, std::span<const float> b,
           std::span<const float> c, int n) {
  // A non-positive ndim becomes a capacity of 0.
  const std::size_t dim = ndim > 0 ? static_cast<std::size_t>(ndim) : 0;
  // se counts in whole matrices of 9 values.
  return mathbounds::within(n, {dim, se.size() / 9, a.size(), b.size(), c.size()});
}

}  // namespace

void eu2se123(std::span<float> se, std::span<const float> theta, std::span<const float> phi,
              std::span<const float> psi, int n, int ndim) {
  const int nn = extent(ndim, se, theta, phi, psi, n);
  for (int k = 0; k < nn; ++k) {
    const float cA = std::cos(theta[k]), sA = std::sin(theta[k]);
    const float cB = std::cos(phi[k]), sB = std::sin(phi[k]);
    const float cC = std::cos(psi[k]), sC = std::sin(psi[k]);
    float* m = &se[9 * k];
    m[0] = cC * cA - (cB * sA) * sC;
    m[1] = (cB * cA) * sC + cC * sA;
    m[2] = sC * sB;
    m[3] = -((cB * sA) * cC + sC * cA);
    m[4] = (cB * cA) * cC - sC * sA;
    m[5] = cC * sB;
    m[6] = sB * sA;
    m[7] = -(sB * cA);
    m[8] = cB;
  }
  mathbounds::check("eu2se123", n, nn);
}

void se1232eu(std::span<float> theta, std::span<float> phi, std::span<float> psi, std::span<float> se, int n,
              int ndim) {
  const int nn = extent(ndim, se, theta, phi, psi, n);
  // The largest se(3,3) beyond 1 that is still taken for rounding noise.
  constexpr float noise = 1.000001f;
  for (int k = 0; k < nn; ++k) {
    float* m = &se[9 * k];
    const float v = m[8];
    if (std::fabs(v) < 1.0f) {
      phi[k] = std::acos(v);
      // Since |v| < 1, st = sin phi is positive. With m[6] = sin phi sin theta and m[7] = -sin phi
      // cos theta, -m[7] / st and m[6] / st are cos theta and sin theta.
      const float st = std::sqrt(1.0f - v * v);
      theta[k] = panglerad(-m[7] / st, m[6] / st);
      psi[k] = panglerad(m[5] / st, m[2] / st);
      continue;
    }
    // A NaN se(3,3) fails every test here and leads to a NaN phi without a report.
    if (v > 1.0f) {
      m[8] = 1.0f;
      verticalreport(k + 1, v, m[8], v <= noise);
    } else if (v < -1.0f) {
      m[8] = -1.0f;
      verticalreport(k + 1, v, m[8], v >= -noise);
    }
    // With sin phi = 0, theta and psi cannot be separated, so theta is set to 0. For phi = 0, m[0]
    // and m[1] are cos and sin of theta + psi.
    phi[k] = std::acos(m[8]);
    theta[k] = 0.0f;
    psi[k] = panglerad(m[0], m[1]);
  }
  mathbounds::check("se1232eu", n, nn);
}
