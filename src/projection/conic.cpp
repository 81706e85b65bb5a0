#include "projection/conic.hpp"

#include <array>
#include <cmath>

#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/kernel.hpp"
#include "projection/params.hpp"

using projkernel::each;
using projkernel::fromcentral;

lcccone lccsphere(float lat1, float lat2) {
  const float r45 = anglerad.rad45;
  // n = ln(cos phi1/cos phi2) / ln(tan(pi/4 + phi2/2)/tan(pi/4 + phi1/2)),
  // F = tan^n(pi/4 + phi1/2) cos phi1 / n (Snyder 1987, eqs. 15-3, 15-2).
  const float t1 = std::tan(r45 + lat1 / 2.0f);
  lcccone c;
  if (lat1 == lat2) {
    c.n = std::sin(lat1);
  } else {
    c.n = std::log(std::cos(lat1) / std::cos(lat2)) / std::log(std::tan(r45 + lat2 / 2.0f) / t1);
  }
  c.f = std::pow(t1, c.n) * std::cos(lat1) / c.n;
  return c;
}

lcccone lccellipsoid(float lat1, float lat2) {
  const float r45 = anglerad.rad45, e = ellipsoid.ecc, e2 = ellipsoid.ecc2;
  // m = cos phi / sqrt(1 - e^2 sin^2 phi),
  // t = tan(pi/4 - phi/2) / ((1 - e sin phi)/(1 + e sin phi))^(e/2),
  // n = (ln m1 - ln m2)/(ln t1 - ln t2), F = m1/(n t1^n) (Snyder 1987, eqs. 14-15, 15-9, 15-8, 15-10).
  const auto mt = [&](float p, float& m, float& t) {
    const float s = std::sin(p);
    m = std::cos(p) / std::sqrt(1.0f - e2 * s * s);
    t = std::tan(r45 - p / 2.0f) / std::pow((1.0f - e * s) / (1.0f + e * s), e / 2.0f);
  };
  float m1 = 0, t1 = 0, m2 = 0, t2 = 0;
  mt(lat1, m1, t1);
  mt(lat2, m2, t2);
  lcccone c;
  if (lat1 == lat2) {
    c.n = std::sin(lat1);
  } else {
    c.n = (std::log(m1) - std::log(m2)) / (std::log(t1) - std::log(t2));
  }
  c.f = m1 / (std::pow(t1, c.n) * c.n);
  return c;
}

void slcc2() {
  const lcccone c = lccsphere(llpparam.lat1, llpparam.lat2);
  llpparam.pconst[0] = c.n;
  llpparam.pconst[1] = c.f;
}

void slcce2() {
  const lcccone c = lccellipsoid(llpparam.lat1, llpparam.lat2);
  llpparam.pconst[0] = c.n;
  llpparam.pconst[1] = c.f;
}

void lcc2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
          int n) {
  const float l1 = llpparam.long1turn, cn = llpparam.pconst[0], f = llpparam.pconst[1];
  const float r45 = anglerad.rad45;
  each("lcc2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // rho = F tan^n(pi/4 - phi/2), theta = n dlambda; the central meridian
         // meets the equator at (0, 0).
         const float t = std::pow(std::tan(r45 - la / 2.0f), cn);
         const float theta = cn * fromcentral(lo, l1);
         px = f * t * std::sin(theta);
         py = (1.0f - std::cos(theta) * t) * f;
       });
}

void lcce2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
           int n) {
  const float l1 = llpparam.long1turn, cn = llpparam.pconst[0], f = llpparam.pconst[1];
  const float r45 = anglerad.rad45, e = ellipsoid.ecc;
  each("lcce2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float es = e * std::sin(la);
         const float t = std::tan(r45 - la / 2.0f) * std::pow((1.0f + es) / (1.0f - es), e / 2.0f);
         const float tn = std::pow(t, cn);
         const float theta = cn * fromcentral(lo, l1);
         px = f * tn * std::sin(theta);
         py = (1.0f - std::cos(theta) * tn) * f;
       });
}

void salbesph2() {
  const float s = std::sin(llpparam.lat1);
  llpparam.pconst[0] = s;
  llpparam.pconst[1] = std::cos(llpparam.lat1);
  llpparam.pconst[2] = 1.0f + s * s;
}

void albesph2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  const float cn = llpparam.pconst[0], c1 = llpparam.pconst[1], cc = llpparam.pconst[2];
  each("albesph2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float dl = fromcentral(lo, 0);
         if (cn == 0) {
           px = dl;
           py = std::sin(la);
           return;
         }
         // rho = sqrt(C - 2 n sin phi)/n, theta = n lambda (Snyder 1987, eqs. 14-3, 14-4 at R = 1).
         const float q = std::sqrt(cc - 2.0f * cn * std::sin(la));
         px = std::sin(cn * dl) * q / cn;
         py = (c1 - std::cos(cn * dl) * q) / cn;
       });
}

void sbonnesph2() {
  const float p1 = llpparam.lat1;
  const float cot = std::cos(p1) / std::sin(p1);
  llpparam.pconst[0] = cot;
  llpparam.pconst[1] = p1 + cot;
}

void bonnesph2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n) {
  const float cot = llpparam.pconst[0], rho0 = llpparam.pconst[1];
  // A standard parallel on the equator puts the cone's apex at infinity.
  const bool sinusoidal = std::isinf(cot);
  each("bonnesph2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         const float dl = fromcentral(lo, 0);
         if (sinusoidal) {
           px = dl * std::cos(la);
           py = la;
           return;
         }
         // rho = cot phi1 + phi1 - phi, E = lambda cos phi / rho (Snyder 1987, eqs. 19-1 to 19-3).
         const float rho = rho0 - la;
         const float e = std::cos(la) * dl / rho;
         px = std::sin(e) * rho;
         py = cot - std::cos(e) * rho;
       });
}

void wernesphe2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n) {
  const float r90 = anglerad.rad90;
  each("wernesphe2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // Bonne with the standard parallel at the north pole.
         const float rho = r90 - la;
         if (rho == 0) {
           px = 0;
           py = 0;
           return;
         }
         const float e = std::cos(la) * fromcentral(lo, 0) / rho;
         px = std::sin(e) * rho;
         py = -std::cos(e) * rho;
       });
}

void lazea2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n) {
  const float cap = llpparam.angle1, r90 = anglerad.rad90;
  each("lazea2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // r = sin(c/2) of the colatitude c, capped at the central angle.
         float c = r90 - la;
         if (c > cap) c = cap;
         const float r = std::sin(c / 2.0f);
         px = std::sin(lo) * r;
         py = -std::cos(lo) * r;
       });
}

void spers2() {
  llpparam.pconst[0] = std::sin(llpparam.angle1 / 2.0f);
  llpparam.pconst[1] = std::cos(llpparam.angle1 / 2.0f);
}

namespace {

// The unit vector of (lon, lat) in the frame of the oblique centre: its
// third component is the cosine of the distance from the centre.
std::array<float, 3> oblique(float lon, float lat) {
  std::array<float, 3> v{};
  ll2ccn(std::span(&v[0], 1), std::span(&v[1], 1), std::span(&v[2], 1), std::span(&lon, 1),
         std::span(&lat, 1), 1);
  cca2ccb(v, v);
  return v;
}

}  // namespace

void persobl2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  const float q = llpparam.pconst[0], p = llpparam.pconst[1];
  each("persobl2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [&](float lo, float la, float& px, float& py) {
         // Seen from 1/q radii beyond the centre, scaled so that the horizon v3 = q
         // falls on the unit circle: k = p/(1 - v3 q).
         const std::array<float, 3> v = oblique(lo, la);
         const float k = p / (1.0f - v[2] * q);
         px = k * v[1];
         py = -k * v[0];
       });
}

void orthobl2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  each("orthobl2", x, y, lon, lat, n, llorig.xoffset, llorig.yoffset,
       [](float lo, float la, float& px, float& py) {
         const std::array<float, 3> v = oblique(lo, la);
         px = v[1];
         py = -v[0];
       });
}
