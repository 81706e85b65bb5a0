#include "console/conversion/fixedwidth.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace fw {
namespace {

void stars(std::string& out, int w) {
  if (w > 0) out.append(static_cast<std::size_t>(w), '*');
}

// Right-aligns s in w columns. A text that starts "0." or "-0." may drop
// that optional zero to fit; anything still too wide gives asterisks.
void place(std::string& out, std::string_view s, int w) {
  if (static_cast<int>(s.size()) > w) {
    std::size_t z = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (static_cast<int>(s.size()) - 1 == w && s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') {
      if (z) out.push_back('-');
      out.append(s.substr(z + 1));
      return;
    }
    stars(out, w);
    return;
  }
  out.append(static_cast<std::size_t>(w) - s.size(), ' ');
  out.append(s);
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Whether |v| * 10^k lies exactly halfway between two integers. The scaled
// value is exact only when fma finds no rounding error in it.
bool tie(double v, int k) {
  v = std::fabs(v);
  if (k > 22 || k < -22) return false;
  double t;
  if (k >= 0) {
    t = v * kPow10[k];
    if (std::fma(v, kPow10[k], -t) != 0.0) return false;
  } else {
    t = v / kPow10[-k];
    if (std::fma(t, kPow10[-k], -v) != 0.0) return false;
  }
  return t - std::floor(t) == 0.5;
}

// to_chars rounds exact ties to even; the program rounds them away from
// zero, which the next representable value further out gives.
double awayfromtie(double v) {
  return std::nextafter(
      v, v > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity());
}

// Decimal digits (n of them) and exponent E of |v| rounded to n significant
// digits, so that |v| ~ 0.d1d2...dn * 10^E. v is finite and not zero.
int sigdigits(double v, int n, char* digits) {
  double a = std::fabs(v);
  char buf[64];
  for (int pass = 0; pass < 2; ++pass) {
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
    // d[.ddd]e±xx
    const char* ep = buf;
    while (ep < r.ptr && *ep != 'e') ++ep;
    int x = 0;
    std::from_chars(ep + (ep[1] == '+' ? 2 : 1), r.ptr, x);
    if (pass == 0 && tie(a, n - 1 - x)) {
      a = awayfromtie(a);
      continue;
    }
    int k = 0;
    for (const char* p = buf; p < ep; ++p)
      if (*p != '.') digits[k++] = *p;
    return x + 1;
  }
  return 0;  // not reached: the second pass always returns
}

}  // namespace

void integer(std::string& out, std::int64_t v, int w, int mindigits) {
  char buf[48];
  char* p = buf;
  std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  char digits[24];
  auto r = std::to_chars(digits, digits + sizeof digits, mag);
  int nd = static_cast<int>(r.ptr - digits);
  if (v < 0) *p++ = '-';
  for (int k = nd; k < mindigits && p < buf + 24; ++k) *p++ = '0';
  for (int k = 0; k < nd; ++k) *p++ = digits[k];
  std::string_view s(buf, static_cast<std::size_t>(p - buf));
  if (w <= 0) {
    out.append(s);
  } else if (static_cast<int>(s.size()) > w) {
    stars(out, w);
  } else {
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s);
  }
}

void fixed(std::string& out, double v, int w, int d) {
  if (w <= 0) return;
  if (!std::isfinite(v) || d > 200 || std::fabs(v) >= 1e100) {
    stars(out, w);
    return;
  }
  if (d < 0) d = 0;
  if (v == 0.0) v = 0.0;  // no sign for a negative zero
  if (tie(v, d)) v = awayfromtie(v);
  char buf[320];
  auto r = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::fixed, d);
  if (r.ec != std::errc()) {
    stars(out, w);
    return;
  }
  if (d == 0) *r.ptr++ = '.';
  place(out, std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), w);
}

void expo(std::string& out, double v, int w, int d) {
  if (w <= 0) return;
  if (!std::isfinite(v)) {
    stars(out, w);
    return;
  }
  if (d < 1) d = 1;
  if (d > 40) {
    stars(out, w);
    return;
  }
  char buf[64];
  char* p = buf;
  int e = 0;
  if (v < 0) *p++ = '-';
  *p++ = '0';
  *p++ = '.';
  if (v == 0.0) {
    for (int k = 0; k < d; ++k) *p++ = '0';
  } else {
    e = sigdigits(v, d, p);
    p += d;
  }
  if (e > 99 || e < -99) {
    stars(out, w);
    return;
  }
  *p++ = 'E';
  *p++ = e < 0 ? '-' : '+';
  int ae = std::abs(e);
  *p++ = static_cast<char>('0' + ae / 10);
  *p++ = static_cast<char>('0' + ae % 10);
  place(out, std::string_view(buf, static_cast<std::size_t>(p - buf)), w);
}

void general(std::string& out, double v, int w, int d) {
  if (w <= 0) return;
  if (!std::isfinite(v) || d < 1 || d > 40) {
    stars(out, w);
    return;
  }
  if (v == 0.0) {
    fixed(out, 0.0, w - 4, d - 1);
    out.append(w > 4 ? 4 : static_cast<std::size_t>(w), ' ');
    return;
  }
  char digits[48];
  int e = sigdigits(v, d, digits);
  if (e >= 0 && e <= d) {
    if (w <= 4) {
      stars(out, w);
      return;
    }
    fixed(out, v, w - 4, d - e);
    out.append(4, ' ');
  } else {
    expo(out, v, w, d);
  }
}

void logical(std::string& out, bool v, int w) {
  if (w <= 0) w = 1;
  out.append(static_cast<std::size_t>(w) - 1, ' ');
  out.push_back(v ? 'T' : 'F');
}

void text(std::string& out, std::string_view s, int w) {
  if (w <= 0) return;
  std::size_t n = static_cast<std::size_t>(w);
  if (s.size() >= n) {
    out.append(s.substr(0, n));
  } else {
    out.append(s);
    out.append(n - s.size(), ' ');
  }
}

}  // namespace fw
