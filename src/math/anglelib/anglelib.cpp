/*
 * Builds the shared angle constants from one single-precision pi/2 and supplies the angle
 * operations built on them: the quadrant angle of a vector, degree-radian conversion and reduction
 * into a period. trigoset must run first, since until then dtor, rtod and the right angles are
 * zero. Each array routine processes the elements that fit every span, then ends the run through
 * mathbounds::check when n asked for more.
 */
#include "math/anglelib/anglelib.hpp"

#include <cmath>
#include <string>

#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/bounds.hpp"
#include "math/identity.hpp"

namespace {

// Each word is one rounded single-precision operation on the previous ones,
// so that every subsystem sees bit-identical constants.
void fillconstants() {
  // The float nearest pi/2; doubling and halving are exact in binary, so pi and pi/4 carry exactly
  // its rounding.
  constexpr float halfpi = 1.57079637f;
  constexpr float eps = 1e-5f;
  trig.pio2 = halfpi;
  trig.pi = 2.0f * trig.pio2;
  trig.pio4 = 0.5f * trig.pio2;
  trig.pio180 = trig.pio2 / 90.0f;
  trig.pio2i = trig.pio2 + (-eps);
  trig.pio2s = trig.pio2 + eps;
}

void fillangles() {
  constexpr float eps = 1e-5f;
  anglerad_t& a = anglerad;
  a.rad180 = trig.pi;
  a.rad90 = 0.5f * a.rad180;
  a.rad60 = a.rad180 / 3.0f;
  a.rad45 = 0.25f * a.rad180;
  // Three times pi is rounded once and shared, so rad135 and rad270 differ from it only by the
  // exact scalings 0.25 and 0.5.
  const float three180 = 3.0f * a.rad180;
  a.rad135 = 0.25f * three180;
  a.rad270 = 0.5f * three180;
  a.rad360 = 2.0f * a.rad180;
  angleradi = {a.rad45 + (-eps),  a.rad60 + (-eps),  a.rad90 + (-eps), a.rad135 + (-eps),
               a.rad180 + (-eps), a.rad270 + (-eps), a.rad360 + (-eps)};
  anglerads = {a.rad45 + eps,  a.rad60 + eps,  a.rad90 + eps, a.rad135 + eps,
               a.rad180 + eps, a.rad270 + eps, a.rad360 + eps};
  a.dtor = a.rad180 / 180.0f;
  a.rtod = 180.0f / a.rad180;
}

// The five quadrant cases; false when none applies (a NaN component).
bool angleof(float x, float y, float& t) {
  // x > 0 gives atan directly in (-pi/2, pi/2); x < 0 shifts by pi toward the side of y, e.g. (-1,
  // 1) gives -pi/4 + pi = 3 pi/4, and y = -0 counts as y >= 0, so (-1, -0) gives pi.
  if (x > 0) {
    t = std::atan(y / x);
  } else if (x == 0) {
    t = y >= 0 ? anglerad.rad90 : -anglerad.rad90;
  } else if (x < 0 && y >= 0) {
    t = std::atan(y / x) + anglerad.rad180;
  } else if (x < 0 && y < 0) {
    t = std::atan(y / x) - anglerad.rad180;
  } else {
    return false;
  }
  return true;
}

// The truncating remainder brought into [0, m); a zero remainder keeps its
// sign, NaN stays NaN.
float reduce(float x, float m) {
  // For x >= m, fmod already lies in [0, m); a negative x has fmod in (-m, 0], raised by m unless
  // zero, e.g. x = -1, m = 360 gives 359.
  if (x >= m) return std::fmod(x, m);
  if (x >= 0) return x;
  float r = std::fmod(x, m);
  if (r != 0) r = r + m;
  return r;
}

}  // namespace

void trigoset() {
  const int out = iocom.isounit;
  submenuhead("trigoset   ", mathid::version, mathid::date);
  units::write(out, " Initializing /trig/ block");
  fillconstants();
  units::write(out, " Initializing /anglerad/ block");
  fillangles();
}

float panglerad(float x, float y) {
  float t = std::nanf("");
  angleof(x, y, t);
  return t;
}

float rad(float d) {
  return anglerad.dtor * d;
}
float deg(float r) {
  return anglerad.rtod * r;
}
float withinturn(float d) {
  // remainder rounds the quotient to even, so 180 stays 180 but -180 and 540 both give -180, which
  // is mapped here to 180.
  const float r = std::remainder(d, 360.0f);
  return r == -180.0f ? 180.0f : r;
}

void rad2deg(std::span<float> dst, std::span<const float> src, int n) {
  const int nn = mathbounds::within(n, {dst.size(), src.size()});
  for (int i = 0; i < nn; ++i) dst[i] = anglerad.rtod * src[i];
  mathbounds::check("rad2deg", n, nn);
}

void deg2rad(std::span<float> dst, std::span<const float> src, int n) {
  const int nn = mathbounds::within(n, {dst.size(), src.size()});
  for (int i = 0; i < nn; ++i) dst[i] = anglerad.dtor * src[i];
  mathbounds::check("deg2rad", n, nn);
}

void na2pin(std::span<float> dst, std::span<const float> src, int n) {
  const int nn = mathbounds::within(n, {dst.size(), src.size()});
  const float period = anglerad.rad360;
  for (int i = 0; i < nn; ++i) {
    const float v = src[i];
    dst[i] = (v >= period || v < 0) ? reduce(v, period) : v;
  }
  mathbounds::check("na2pin", n, nn);
}

void xy2t(std::span<float> t, std::span<const float> x, std::span<const float> y, int n) {
  const int nn = mathbounds::within(n, {t.size(), x.size(), y.size()});
  for (int i = 0; i < nn; ++i) {
    float a;
    if (angleof(x[i], y[i], a)) t[i] = a;
  }
  mathbounds::check("xy2t", n, nn);
}

void modulr(std::span<float> res, std::span<const float> x, float m, int n) {
  const int nn = mathbounds::within(n, {res.size(), x.size()});
  for (int i = 0; i < nn; ++i) res[i] = m > 0 ? reduce(x[i], m) : x[i];
  mathbounds::check("modulr", n, nn);
}

void modulro(std::span<float> res, std::span<const float> x, float m, float x0, int n) {
  const int nn = mathbounds::within(n, {res.size(), x.size()});
  for (int i = 0; i < nn; ++i) {
    if (!(m > 0)) {
      res[i] = x[i];
      continue;
    }
    // Shifting by x0 makes the window start at 0; e.g. x = 190, m = 360, x0 = -180 gives d = 370,
    // reduced to 10, result -170.
    const float d = x[i] - x0;
    res[i] = x0 + reduce(d, m);
  }
  mathbounds::check("modulro", n, nn);
}

void moduri(std::span<std::int32_t> res, std::span<const std::int32_t> k, std::int32_t m, int n) {
  const int nn = mathbounds::within(n, {res.size(), k.size()});
  for (int i = 0; i < nn; ++i) {
    const std::int32_t v = k[i];
    if (m <= 0 || (v >= 1 && v <= m)) {
      res[i] = v;
    } else if (v > m) {
      const std::int32_t r = v % m;
      res[i] = r == 0 ? m : r;
    } else {
      // Here v < 1; C++ % truncates toward zero, so v % m lies in (-m, 0] and adding m gives 1..m:
      // with m = 3, 0 gives 3 and -1 gives 2.
      res[i] = v % m + m;
    }
  }
  mathbounds::check("moduri", n, nn);
}
