/*
 * Converts between longitude and latitude in radians and Cartesian unit vectors, x at longitude 0
 * on the equator and z at the north pole, and rotates vectors by the matrix in a2b. lla2llb chains
 * the three for each point through local 3-vectors, one element at a time.
 */
#include "math/coordchge/coordchge.hpp"

#include <cmath>
#include <limits>

#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/coordchge/cc2llnreport.hpp"

void ll2ccn(std::span<float> x, std::span<float> y, std::span<float> z, std::span<const float> lon,
            std::span<const float> lat, int n) {
  const int nn = mathbounds::within(n, {x.size(), y.size(), z.size(), lon.size(), lat.size()});
  for (int i = 0; i < nn; ++i) {
    // Both inputs are read before any output is written, so the outputs may alias lon and lat.
    const float lo = lon[i], la = lat[i];
    const float cl = std::cos(la);
    const float xv = std::cos(lo) * cl;
    const float yv = std::sin(lo) * cl;
    z[i] = std::sin(la);
    x[i] = xv;
    y[i] = yv;
  }
  mathbounds::check("ll2ccn", n, nn);
}

void cc2lln(std::span<float> lon, std::span<float> lat, std::span<const float> x, std::span<const float> y,
            std::span<const float> z, int n) {
  const int nn = mathbounds::within(n, {lon.size(), lat.size(), x.size(), y.size(), z.size()});
  for (int i = 0; i < nn; ++i) {
    float vx = x[i], vy = y[i], vz = z[i];
    const float r2 = (vx * vx + vy * vy) + vz * vz;
    // Within 5e-5 of unit squared length the vector is used as is; otherwise it is normalised,
    // with a warning only when the length is off by more than 1e-4. A zero vector divides to NaN
    // and takes the NaN branch below.
    if (std::fabs(r2 - 1.0f) > 5e-5f) {
      const float r = std::sqrt(r2);
      if (std::fabs(r - 1.0f) > 1e-4f) notunitary(n, i + 1, vx, vy, vz, r);
      vx = vx / r;
      vy = vy / r;
      vz = vz / r;
    }
    if (vx > 0) {
      lon[i] = std::atan(vy / vx);
    } else if (vx < 0 && vy >= 0) {
      lon[i] = std::atan(vy / vx) + anglerad.rad180;
    } else if (vx < 0 && vy < 0) {
      lon[i] = std::atan(vy / vx) - anglerad.rad180;
    } else if (vx == 0) {
      // A pole, (0, 0, ±1), gets longitude 0.
      lon[i] = vy > 0 ? anglerad.rad90 : vy < 0 ? -anglerad.rad90 : 0.0f;
    } else {
      // A NaN component has no longitude; an in-place caller would otherwise
      // be left with its first component standing as one.
      lon[i] = std::numeric_limits<float>::quiet_NaN();
    }
    lat[i] = std::asin(vz);
  }
  mathbounds::check("cc2lln", n, nn);
}

void cca2ccb(std::span<float, 3> xb, std::span<const float, 3> xa) {
  const auto& ab = a2b.ab;
  float xtmp[3];
  // xb(i) sums ab[3 j + i] xa(j), so ab is read by columns; the temporary lets xb be the same
  // array as xa.
  for (int i = 0; i < 3; ++i) {
    xtmp[i] = 0.0f;
    for (int j = 0; j < 3; ++j) xtmp[i] = xtmp[i] + ab[3 * j + i] * xa[j];
  }
  for (int i = 0; i < 3; ++i) xb[i] = xtmp[i];
}

void lla2llb(std::span<float> lonb, std::span<float> latb, std::span<const float> lona,
             std::span<const float> lata, int n) {
  const int nn = mathbounds::within(n, {lonb.size(), latb.size(), lona.size(), lata.size()});
  for (int i = 0; i < nn; ++i) {
    float va[3], vb[3];
    ll2ccn(std::span(&va[0], 1), std::span(&va[1], 1), std::span(&va[2], 1), lona.subspan(i, 1),
           lata.subspan(i, 1), 1);
    cca2ccb(vb, va);
    cc2lln(lonb.subspan(i, 1), latb.subspan(i, 1), std::span(&vb[0], 1), std::span(&vb[1], 1),
           std::span(&vb[2], 1), 1);
  }
  mathbounds::check("lla2llb", n, nn);
}
