#include "projection/polyconic.hpp"

#include <algorithm>
#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/kernel.hpp"
#include "projection/params.hpp"

using projkernel::centred;
using projkernel::each;
using projkernel::fromcentral;

void polyco2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n) {
  const float l1 = llpparam.long1turn;
  each("polyco2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float dl = fromcentral(lo, l1);
         if (la == 0) {
           px = dl;
           py = 0;
           return;
         }
         // E = dlambda sin phi; x = cot phi sin E, y = phi + cot phi (1 - cos E)
         // (Snyder 1987, eqs. 18-1 to 18-3 at R = 1, phi0 = 0).
         const float e = dl * std::sin(la);
         const float t = std::tan(la);
         px = std::sin(e) / t;
         py = la + (1.0f - std::cos(e)) / t;
       });
}

namespace {

// 1/(sqrt(1 - e^2 sin^2 phi) tan phi): the radius N cot phi of the parallel's cone.
float parallelradius(float lat, float e2) {
  const float s = std::sin(lat);
  return 1.0f / (std::sqrt(1.0f - e2 * s * s) * std::tan(lat));
}

}  // namespace

void simwpoly2() {
  forimwpoly_t& f = forimwpoly;
  const float e2 = ellipsoid.ecc2, r90i = angleradi.rad90i;
  // The construction puts the second parallel above the first: the southern
  // bound comes first whatever order the latitudes were given in.
  f.lat00 = {std::min(llpparam.lat1, llpparam.lat2), std::max(llpparam.lat1, llpparam.lat2)};
  const float dl2 = centred(llpparam.long2turn, llpparam.long1turn);
  // The true-scale meridian on each bounding parallel, in the parallel's own
  // polyconic position.
  std::array<float, 2> x00{}, y00{};
  for (int k = 0; k < 2; ++k) {
    const float p = f.lat00[k];
    if (p == 0) {
      x00[k] = dl2;
      y00[k] = 0;
    } else if (p > r90i) {
      f.r00[k] = 0;
      x00[k] = 0;
      y00[k] = 0;
    } else {
      f.r00[k] = parallelradius(p, e2);
      const float e = dl2 * std::sin(p);
      x00[k] = f.r00[k] * std::sin(e);
      y00[k] = f.r00[k] * (1.0f - std::cos(e));
    }
  }
  std::array<float, 2> m{};
  lat2disel(m, f.lat00, 2);
  // The true-scale meridian runs straight from the first parallel to the
  // second with the length of its meridian arc.
  const float dm = m[1] - m[0];
  const float dx = x00[1] - x00[0];
  float q = dm * dm - dx * dx;
  if (q < 0) q = 0;
  const float y2 = std::sqrt(q) + y00[0];
  f.yshift2 = y2 - y00[1];
  f.yts0 = (m[1] * y00[0] - m[0] * y2) / dm;
  f.yts1 = (y2 - y00[0]) / dm;
  f.xts0 = (m[1] * x00[0] - m[0] * x00[1]) / dm;
  f.xts1 = dx / dm;
}

void imwpoly2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  const forimwpoly_t& f = forimwpoly;
  const float l1 = llpparam.long1turn;
  const float e2 = ellipsoid.ecc2, r90i = angleradi.rad90i;
  each("imwpoly2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float dl = fromcentral(lo, l1);
         if (la == 0) {
           px = dl;
           py = 0;
           return;
         }
         float m = 0;
         lat2disel(std::span(&m, 1), std::span(&la, 1), 1);
         // Where the true-scale meridian crosses parallel phi, and the circle of
         // that parallel, centred on the central meridian through that point.
         const float x0 = f.xts0 + f.xts1 * m;
         const float y0 = f.yts0 + f.yts1 * m;
         const float r = la > r90i ? 0.0f : parallelradius(la, e2);
         const float s = la >= 0 ? 1.0f : -1.0f;
         const float yc = r * r >= x0 * x0 ? y0 - r + s * std::sqrt(r * r - x0 * x0) : y0 - r;
         // Meridian lambda: the straight line through its points on the two
         // bounding parallels, the second moved up by yshift2.
         std::array<float, 2> xcb{}, ycb{};
         for (int j = 0; j < 2; ++j) {
           const float e = dl * std::sin(f.lat00[j]);
           xcb[j] = f.lat00[j] == 0 ? dl : f.r00[j] * std::sin(e);
           ycb[j] = f.r00[j] * (1.0f - std::cos(e));
         }
         const float p = (xcb[1] - xcb[0]) / (ycb[1] + f.yshift2 - ycb[0]);
         const float q = xcb[0] + p * (yc + r - ycb[0]);
         // The point is where the line meets the circle.
         const float d = r * r * (1.0f + p * p) - q * q;
         const float xx = d >= 0 ? (q - s * p * std::sqrt(d)) / (1.0f + p * p) : q / (1.0f + p * p);
         const float h = r * r - xx * xx;
         px = xx;
         py = h >= 0 ? yc + r - s * std::sqrt(h) : yc + r;
       });
}
