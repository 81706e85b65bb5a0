#include <array>

#include "math/anglelib/anglelib.hpp"
#include "math/euler/euler.hpp"
#include "math/fault/fault.hpp"

void nodalpladrrad(float& strike2, float& dip2, float& rake2, float strike1, float dip1, float rake1) {
  // F1 = Rz(strike) . Rx(dip) . Rz(-rake): columns slip u, null b, normal n.
  std::array<float, 9> f1;
  const float minusrake = -rake1;
  eu2se123(f1, std::span(&strike1, 1), std::span(&dip1, 1), std::span(&minusrake, 1), 1, 1);
  const float* u = &f1[0];
  const float* b = &f1[3];
  const float* nv = &f1[6];
  // The auxiliary plane's normal is the slip, turned downward; the columns
  // stay right-handed.
  std::array<float, 9> f2;
  const float sign = u[2] >= 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 3; ++i) {
    f2[i] = sign * nv[i];
    f2[3 + i] = -b[i];
    f2[6 + i] = sign * u[i];
  }
  float s2, d2, psi;
  se1232eu(std::span(&s2, 1), std::span(&d2, 1), std::span(&psi, 1), f2, 1, 1);
  strike2 = s2;
  dip2 = d2;
  rake2 = -psi;
}

void nodalpladrdeg(float& strike2, float& dip2, float& rake2, float strike1, float dip1, float rake1) {
  const float s1 = rad(strike1), d1 = rad(dip1), r1 = rad(rake1);
  float s2, d2, r2;
  nodalpladrrad(s2, d2, r2, s1, d1, r1);
  strike2 = deg(s2);
  dip2 = deg(d2);
  rake2 = deg(r2);
}
