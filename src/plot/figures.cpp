#include "plot/figures.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "console/conversion/safeint.hpp"
#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/usbuffer.hpp"

void usacircle(float xc, float yc, float r, float a1, float a2, int npturn) {
  // Points, not segments: a quarter turn at 200 per turn has 50. A count
  // that is no number, or beyond the integers, is reported by scptnp as below 1.
  const float extent = std::fabs(a2 - a1) * static_cast<float>(npturn);
  int count = safeint::trunc(extent / anglerad.rad360).value_or(0);
  scptnp(count, 1);
  float pti = a1, ptf = a2;
  scptif(pti, ptf, 1);
  scptend(101, 1);

  auto& p = ptblock;
  auto& b = cc2dbuff;
  // The cosines and sines of the last run of angles, kept: a net's frame
  // draws the same circle for every net.
  static float lastpti = 0, lastptd = 0;
  static std::vector<float> cosines, sines;
  if (p.pti != lastpti || p.ptd != lastptd || cosines.size() != static_cast<size_t>(std::max(p.np, 0))) {
    cosines.clear();
    sines.clear();
    float pt = p.pti - p.ptd;
    for (int i = 0; i < p.np; ++i) {
      pt = pt + p.ptd;
      cosines.push_back(std::cos(pt));
      sines.push_back(std::sin(pt));
    }
    lastpti = p.pti;
    lastptd = p.ptd;
  }
  p.pt = p.pti - p.ptd;
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
    p.pt = p.pt + p.ptd;
    const auto k = static_cast<size_t>(p.ipt - 1);
    b.xp[k] = xc + r * cosines[k];
    b.yp[k] = yc + r * sines[k];
  }
  usline(b.xp, b.yp, p.np);
}

void uscircle(float xc, float yc, float r, int npturn) {
  usacircle(xc, yc, r, 0.0f, anglerad.rad360, npturn);
}

void usarrow1(std::span<const float> x1, std::span<const float> y1, std::span<const float> x2,
              std::span<const float> y2, int n) {
  const auto given = std::min({x1.size(), y1.size(), x2.size(), y2.size()});
  n = std::min(n, static_cast<int>(given));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<size_t>(i);
    const float dx = 0.6f * (x2[k] - x1[k]);
    const float dy = 0.6f * (y2[k] - y1[k]);
    const float bx = x1[k] + dx, by = y1[k] + dy;
    // A quarter of the shaft turned by +90 degrees: half the base of the head.
    const float wx = -0.25f * dy, wy = 0.25f * dx;
    const std::array<float, 2> xs{x1[k], bx}, ys{y1[k], by};
    usline(xs, ys, 2);
    const std::array<float, 4> xh{bx + wx, bx - wx, x2[k], bx + wx}, yh{by + wy, by - wy, y2[k], by + wy};
    usline(xh, yh, 4);
  }
}
