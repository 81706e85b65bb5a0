/*
 * Builds the matrix whose columns are the stress axes of a fault plane, turned by t about the y
 * axis before the plane's own rotation. It reads each column's azimuth from its first two
 * components and its plunge as the arcsine of its third. The two routines compute the same t in
 * two ways and differ only in the azimuth call, panglerad or xy2t.
 */
#include <array>
#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "math/fault/fault.hpp"
#include "math/matrix/matrix.hpp"

namespace {

// sg0 = Rz(strike) . (Rx(dip) . (Rz(-rake) . Ry(t))): its columns are s1, s2, s3.
std::array<float, 9> stressmatrix(float strike, float dip, float rake, float t) {
  std::array<float, 9> rzr, rx, rzs, ry, m1, m2, sg0;
  zrot(rzr, -rake);
  xrot(rx, dip);
  zrot(rzs, strike);
  yrot(ry, t);
  // The products are formed innermost first, so Ry(t) acts first on a column vector and Rz(strike)
  // acts last.
  m33x33(m1, rzr, ry);
  m33x33(m2, rx, m1);
  m33x33(sg0, rzs, m2);
  return sg0;
}

}  // namespace

void seffapfadrrad(std::span<float, 3> azsr, std::span<float, 3> plsr, float strike, float dip, float rake,
                   float q) {
  // t = q / 2 + pi / 4 - pi / 2 = q / 2 - pi / 4. Example: q = 0 gives t = -pi / 4.
  const float t = (0.5f * q + trig.pio4) - trig.pio2;
  const auto sg0 = stressmatrix(strike, dip, rake, t);
  for (int k = 0; k < 3; ++k) {
    // Column k occupies values 3k to 3k + 2 of the column-major result.
    azsr[k] = panglerad(sg0[3 * k], sg0[3 * k + 1]);
    plsr[k] = std::asin(sg0[3 * k + 2]);
  }
}

void fsadr2steff(std::span<float, 3> azsr, std::span<float, 3> plsr, float strike, float dip, float rake,
                 float q) {
  const float t = 0.5f * q - anglerad.rad45;
  const auto sg0 = stressmatrix(strike, dip, rake, t);
  for (int k = 0; k < 3; ++k) {
    xy2t(azsr.subspan(k, 1), std::span(&sg0[3 * k], 1), std::span(&sg0[3 * k + 1], 1), 1);
    plsr[k] = std::asin(sg0[3 * k + 2]);
  }
}
