#include "projection/cylindrical.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "console/conversion/safeint.hpp"
#include "math/anglelib/anglelib.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/kernel.hpp"
#include "projection/params.hpp"

using projkernel::aroundcentre;
using projkernel::centred;
using projkernel::each;
using projkernel::fromcentral;

namespace {

// The sine of the angle between the sides a and b of the triangle of sides
// a, b, c: 2 area/(a b), the area by Heron's formula in Kahan's arrangement
// (sides sorted, A >= B >= C), each root over a large and a small factor.
// Where the angle is small, sqrt(1 - cos^2) would keep only half the digits.
float sinofangle(float a, float b, float c) {
  float as = a, bs = b, cs = c;
  if (as < bs) std::swap(as, bs);
  if (bs < cs) std::swap(bs, cs);
  if (as < bs) std::swap(as, bs);
  const float area = 0.25f * std::sqrt(std::fabs((as + (bs + cs)) * (cs - (as - bs)))) *
                     std::sqrt(std::fabs((cs + (as - bs)) * (as + (bs - cs))));
  return 2.0f * area / (a * b);
}

// y of a point at a pole, or NaN for a NaN latitude.
float bysign(float lat, float north, float south) {
  if (lat > 0) return north;
  if (lat < 0) return south;
  return lat;
}

}  // namespace

void tm2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
         int n) {
  const float l1 = llpparam.long1turn;
  const float r90 = anglerad.rad90, r180 = anglerad.rad180, r270 = anglerad.rad270;
  const float r90i = angleradi.rad90i, r90s = anglerads.rad90s;
  each("tm2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // Periodic in longitude, with its cut along the meridians 90 degrees
         // from the centre: the difference is always taken about the centre.
         const float dl = centred(lo, l1);
         // B = sin(dlambda) cos(phi); x = 1/2 ln((1 + B)/(1 - B)),
         // y = atan(tan(phi)/cos(dlambda)) (Snyder 1987, eqs. 8-1, 8-3).
         const float b = std::sin(dl) * std::cos(la);
         if (b == 1) {
           px = 1e20f;
         } else if (b == -1) {
           px = -1e20f;
         } else {
           px = 0.5f * std::log((1.0f + b) / (1.0f - b));
         }
         const float adl = std::fabs(dl);
         const bool offpole = std::fabs(la) < r90i;
         if (adl < r90i) {
           py = offpole ? std::atan(std::tan(la) / std::cos(dl)) : bysign(la, r90, -r90);
         } else if (adl > r90s) {
           py = offpole ? std::atan(std::tan(la) / std::cos(dl)) + r180 : bysign(la, r90, r270);
         } else {
           py = la == 0 ? 0.0f : bysign(la, r90, -r90);
         }
       });
}

void tme2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
          int n) {
  const float l1 = llpparam.long1turn;
  const float e2 = ellipsoid.ecc2, ep2 = ellipsoid.eccp2;
  each("tme2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float dl = fromcentral(lo, l1);
         // Snyder 1987, eqs. 8-9 to 8-15.
         const float s = std::sin(la), c = std::cos(la), t = std::tan(la);
         const float nn = 1.0f / std::sqrt(1.0f - e2 * s * s);
         const float tt = t * t;
         const float cc = ep2 * c * c;
         const float a = dl * c;
         const float a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
         px = nn * (a + (1.0f - tt + cc) * a3 / 6.0f +
                    (5.0f - 18.0f * tt + tt * tt + 72.0f * cc - 58.0f * ep2) * a5 / 120.0f);
         float m = 0;
         lat2disel(std::span(&m, 1), std::span(&la, 1), 1);
         py = m + nn * t *
                      (a2 / 2.0f + (5.0f - tt + 9.0f * cc + 4.0f * cc * cc) * a4 / 24.0f +
                       (61.0f - 58.0f * tt + tt * tt + 600.0f * cc - 330.0f * ep2) * a6 / 720.0f);
       });
}

void mersphe2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  const float r45 = anglerad.rad45, centre = llorig.origturn;
  each("mersphe2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         px = aroundcentre(lo, centre);
         py = std::log(std::tan(r45 + la / 2.0f));
       });
}

void merel2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n) {
  const float r45 = anglerad.rad45, e = ellipsoid.ecc, centre = llorig.origturn;
  each("merel2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // y = ln(tan(pi/4 + phi/2) ((1 - e sin phi)/(1 + e sin phi))^(e/2)) (Snyder 1987, eq. 7-7).
         const float es = e * std::sin(la);
         px = aroundcentre(lo, centre);
         py = std::log(std::tan(r45 + la / 2.0f) * std::pow((1.0f - es) / (1.0f + es), e / 2.0f));
       });
}

void lcnesphe2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n) {
  const float centre = llorig.origturn;
  each("lcnesphe2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         px = aroundcentre(lo, centre);
         py = std::sin(la);
       });
}

void sanflamsph2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                 std::span<const float> lat, int n) {
  each("sanflamsph2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [](float lo, float la, float& px, float& py) {
         px = fromcentral(lo, 0) * std::cos(la);
         py = la;
       });
}

namespace {

// The auxiliary angle theta of 2 theta + sin 2 theta = pi sin phi for
// phi = 0 to 90 degrees, in degrees rounded to 0.1; the last entry keeps
// every latitude beyond 90 degrees at the pole.
constexpr std::array<float, 92> rmolle{
    0.0f,  0.8f,  1.6f,  2.4f,  3.1f,  3.9f,  4.7f,  5.5f,  6.3f,  7.1f,  7.9f,  8.7f,  9.4f,  10.2f,
    11.0f, 11.8f, 12.6f, 13.4f, 14.2f, 15.0f, 15.8f, 16.6f, 17.4f, 18.2f, 19.0f, 19.8f, 20.6f, 21.4f,
    22.2f, 23.0f, 23.8f, 24.6f, 25.5f, 26.3f, 27.1f, 27.9f, 28.7f, 29.6f, 30.4f, 31.2f, 32.1f, 32.9f,
    33.8f, 34.6f, 35.5f, 36.3f, 37.2f, 38.0f, 38.9f, 39.8f, 40.6f, 41.5f, 42.4f, 43.3f, 44.2f, 45.1f,
    46.0f, 46.9f, 47.8f, 48.7f, 49.7f, 50.6f, 51.6f, 52.5f, 53.5f, 54.5f, 55.5f, 56.5f, 57.5f, 58.5f,
    59.5f, 60.6f, 61.6f, 62.7f, 63.8f, 65.0f, 66.1f, 67.3f, 68.5f, 69.7f, 71.0f, 72.3f, 73.6f, 75.0f,
    76.5f, 78.1f, 79.7f, 81.5f, 83.5f, 85.9f, 90.0f, 90.0f};

}  // namespace

void mollw2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n) {
  const float l1 = llpparam.long1turn;
  each("mollw2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float d = deg(la);
         const float ad = std::fabs(d);
         // Latitudes of 90 degrees or more (and NaN) take the last interval.
         int k = 90;
         if (ad < 90.0f) k = safeint::trunc(ad).value_or(90);
         float theta = rmolle[k] + (ad - static_cast<float>(k)) * (rmolle[k + 1] - rmolle[k]);
         if (la < 0) theta = -theta;
         theta = rad(theta);
         // x = (2/pi) dlambda cos theta, y = sin theta: Snyder 1987, eqs. 31-1, 31-2 at R = 1/sqrt 2.
         px = 0.63661975f * fromcentral(lo, l1) * std::cos(theta);
         py = std::sin(theta);
       });
}

void grinte2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n) {
  const float l1 = llpparam.long1turn;
  const float pi = anglerad.rad180, r90 = anglerad.rad90;
  const float halfdegree = rad(0.5f);
  each("grinte2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         float dl = fromcentral(lo, l1);
         if (std::fabs(dl) < halfdegree) dl = 0;
         float xx = 0, yy = 0;
         if (la != 0 || dl != 0) {
           // The meridian is the circle through the poles (0, +-1) and (dlambda/pi, 0);
           // the parallel the circle centred on the y axis through (0, tan(theta/2)),
           // sin theta = 2|phi|/pi, and (sqrt(1 - t^2), t), t = |phi|/(pi - |phi|).
           // The point is where they meet.
           const float aphi = std::fabs(la), alam = std::fabs(dl);
           const float u = aphi / pi;
           const float t = aphi / (pi - aphi);
           const float c = std::sqrt(1.0f - 4.0f * aphi * aphi / (pi * pi));
           const float s = std::sqrt(1.0f - t * t);
           const float w = (2.0f * aphi / pi) / (1.0f + c);
           if (la == 0) {
             xx = alam / pi;
           } else if (dl == 0) {
             yy = w;
           } else if (!(std::fabs(aphi - r90) <= 1e-5f)) {
             // d = t - w, the height of the parallel's circle above the central
             // meridian's point; near the equator t and w agree in every digit of
             // a float, so d is formed without their difference:
             //   d = 2u^2 (1 - w) / ((1 - u)(1 + c)),  u = |phi|/pi.
             const float d = 2.0f * u * u * (1.0f - w) / ((1.0f - u) * (1.0f + c));
             if (d < 1e-30f) {
               // The parallel's circle, of radius about 1/(2d), is the straight
               // line of the equator to within a float (|phi| below 1e-14).
               xx = alam / pi;
             } else {
               const float m = (d * d + s * s) / (2.0f * d);
               const float cc = m + w;
               const float r = (alam / pi + pi / alam) / 2.0f;
               const float dd = r - alam / pi;
               const float l = std::hypot(dd, cc);
               const float cm = cc / l, cd = dd / l;
               // cos of the angle at the meridian circle's centre, (L^2 + r^2 - m^2)/(2rL),
               // with L^2 - m^2 = D^2 + 2mw + w^2 written out: m grows without bound
               // towards the equator.
               const float cv = (dd * dd + 2.0f * m * w + w * w + r * r) / (2.0f * r * l);
               const float sv = sinofangle(r, l, m);
               yy = r * (cv * cm - sv * cd);
               xx = r * (sv * cm + cv * cd) - dd;
             }
           } else {
             yy = 1;
           }
         }
         // On the central meridian x stays +0, never -0.
         px = dl < 0 ? -xx : xx;
         py = la >= 0 ? yy : -yy;
       });
}
