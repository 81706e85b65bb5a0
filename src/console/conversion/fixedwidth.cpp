#include "console/conversion/fixedwidth.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace fw {
namespace {

void stars(std::string& out, int w) {
  if (w > 0) out.append(static_cast<std::size_t>(w), '*');
}

// Right-aligns s in the w columns at p. A text that starts "0." or "-0."
// may drop that optional zero to fit; anything still too wide gives
// asterisks.
void placeinto(char* p, std::string_view s, int w) {
  const auto n = static_cast<int>(s.size());
  if (n > w) {
    std::size_t z = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (n - 1 == w && s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.') {
      if (z) *p++ = '-';
      std::memcpy(p, s.data() + z + 1, s.size() - z - 1);
      return;
    }
    std::memset(p, '*', static_cast<std::size_t>(w));
    return;
  }
  std::memset(p, ' ', static_cast<std::size_t>(w - n));
  std::memcpy(p + (w - n), s.data(), s.size());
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

// The exact binary value of a double, |v| = m * 2^e (m = 0 for zero).
struct Binary {
  std::uint64_t m;
  int e;
};
Binary binary(double v) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
  const int be = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t frac = bits & ((std::uint64_t{1} << 52) - 1);
  if (be == 0) return {frac, -1074};
  return {frac | (std::uint64_t{1} << 52), be - 1075};
}

// Whether |v| * 10^d lies exactly halfway between two integers, found from
// the binary value: with v = m * 2^e and m odd, |v| * 10^d = m * 5^d * 2^(d+e)
// is an odd number of halves exactly when d + e = -1. d >= 0.
bool exacttie(double v, int d) {
  auto [m, e] = binary(v);
  if (m == 0) return false;
  return e + std::countr_zero(m) + d == -1;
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

// "00" to "99": digits are written two at a time.
constexpr auto kPairs = [] {
  std::array<char, 200> t{};
  for (int k = 0; k < 100; ++k) {
    t[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    t[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return t;
}();

constexpr auto kBlanks = [] {
  std::array<char, 64> t{};
  for (char& c : t) c = ' ';
  return t;
}();

constexpr std::uint64_t kPow10u[] = {1ULL,
                                     10ULL,
                                     100ULL,
                                     1000ULL,
                                     10000ULL,
                                     100000ULL,
                                     1000000ULL,
                                     10000000ULL,
                                     100000000ULL,
                                     1000000000ULL,
                                     10000000000ULL,
                                     100000000000ULL,
                                     1000000000000ULL,
                                     10000000000000ULL,
                                     100000000000000ULL,
                                     1000000000000000ULL,
                                     10000000000000000ULL,
                                     100000000000000000ULL,
                                     1000000000000000000ULL,
                                     10000000000000000000ULL};

// Numbers are written backwards straight into the caller's string, after
// its field of blanks: each writer puts its characters just before p and
// returns the new start.
template <class T>
char* pair(char* p, T r) {
  p -= 2;
  std::memcpy(p, kPairs.data() + 2 * r, 2);
  return p;
}

// The n lowest digits of q, leading zeros included; q keeps the rest.
template <class T>
char* lowdigits(char* p, T& q, int n) {
  for (; n >= 2; n -= 2) {
    p = pair(p, q % 100);
    q /= 100;
  }
  if (n != 0) {
    *--p = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  return p;
}

// All the digits of q, at least one.
template <class T>
char* alldigits(char* p, T q) {
  while (q >= 100) {
    p = pair(p, q % 100);
    q /= 100;
  }
  if (q >= 10) return pair(p, q);
  *--p = static_cast<char>('0' + q);
  return p;
}

// The number of decimal digits of q, 1 for 0.
int countdigits(std::uint64_t q) {
  const int t = (std::bit_width(q) * 1233) >> 12;  // about log10 of the top bit
  return t + (q >= kPow10u[t] ? 1 : 0) + (q == 0 ? 1 : 0);
}

// Blanks over the n columns at p: for narrow fields two overlapping stores
// of fixed size, cheaper than a call to memset.
inline void blankcols(char* p, int n) {
  const char* b = kBlanks.data();
  if (n >= 8) {
    if (n > 16) {
      std::memset(p, ' ', static_cast<std::size_t>(n));
      return;
    }
    std::memcpy(p, b, 8);
    std::memcpy(p + n - 8, b, 8);
  } else if (n >= 4) {
    std::memcpy(p, b, 4);
    std::memcpy(p + n - 4, b, 4);
  } else if (n >= 2) {
    std::memcpy(p, b, 2);
    std::memcpy(p + n - 2, b, 2);
  } else if (n == 1) {
    *p = ' ';
  }
}

// Appends w blanks and returns the end of the field.
char* blankfield(std::string& out, int w) {
  const std::size_t old = out.size();
  if (w <= static_cast<int>(kBlanks.size()))
    out.append(kBlanks.data(), static_cast<std::size_t>(w));
  else
    out.append(static_cast<std::size_t>(w), ' ');
  return out.data() + old + w;
}

// |v| * 10^d rounded to an integer q, ties away from zero, found exactly in
// integer arithmetic from the binary value m * 2^e. False when q does not
// fit in 64 bits; v is finite, d >= 0.
bool scaled(double v, int d, std::uint64_t& q) {
  if (d > 19) return false;
  auto [m, e] = binary(v);
  if (m == 0) {
    q = 0;
    return true;
  }
  // At most 24 significant bits (every float), the last of them a fraction,
  // and up to 11 decimals: the product fits in 64 bits.
  if ((m & 0x1fffffff) == 0 && e + 29 < 0 && d <= 11) {
    const int s = -(e + 29);
    const std::uint64_t p = (m >> 29) * kPow10u[d];  // below 2^61
    if (s > 61) {
      q = 0;  // below a half, and not zero: no tie
      return true;
    }
    std::uint64_t n = p >> s;
    const std::uint64_t rest = p & ((std::uint64_t{1} << s) - 1);
    const std::uint64_t half = std::uint64_t{1} << (s - 1);
    n += (half - 1 - rest) >> 63;  // up when rest >= half, without a branch
    q = n;
    return true;
  }
  using u128 = unsigned __int128;
  if (e >= 0) {
    if (e > 11) return false;  // |v| >= 2^64
    const u128 n = static_cast<u128>(m << e) * kPow10u[d];
    if ((n >> 64) != 0) return false;
    q = static_cast<std::uint64_t>(n);
    return true;
  }
  const int s = -e;
  const u128 p = static_cast<u128>(m) * kPow10u[d];  // below 2^117
  if (s > 117) {
    q = 0;  // below a half, and not zero: no tie
    return true;
  }
  u128 n = p >> s;
  const u128 rest = p - (n << s);
  const u128 half = static_cast<u128>(1) << (s - 1);
  n += (half - 1 - rest) >> 127;  // up when rest >= half, without a branch
  if ((n >> 64) != 0) return false;
  q = static_cast<std::uint64_t>(n);
  return true;
}

}  // namespace

namespace {

// The characters of an integer: sign, leading zeros and digits.
struct intplan {
  std::uint64_t mag;
  int nd, zeros, neg, n;
};

intplan planint(std::int64_t v, int mindigits) {
  intplan k{};
  k.mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  k.nd = countdigits(k.mag);
  // Leading zeros: at most 24 characters with the sign.
  k.neg = v < 0 ? 1 : 0;
  k.zeros = mindigits - k.nd;
  if (k.zeros > 24 - k.neg) k.zeros = 24 - k.neg;
  if (k.zeros < 0) k.zeros = 0;
  k.n = k.neg + k.zeros + k.nd;
  return k;
}

// The n characters of the plan, ending at end.
[[gnu::always_inline]] inline void intdigits(char* end, const intplan& k) {
  // The digits with their leading zeros in one run.
  char* p = end;
  if (k.mag <= UINT32_MAX) {
    auto m32 = static_cast<std::uint32_t>(k.mag);
    p = lowdigits(p, m32, k.nd + k.zeros);
  } else {
    auto m = k.mag;
    p = lowdigits(p, m, k.nd + k.zeros);
  }
  if (k.neg) *--p = '-';
}

// fixedfield() for a value whose scaled digits do not fit in 64 bits: rare,
// and kept out of line so that the common path needs no large stack frame.
[[gnu::noinline]] void fixedslow(char* field, double v, int w, int d) {
  // buf[0] is room for a digit carried past the first.
  char buf[320];
  char* const first = buf + 1;
  const bool tied = exacttie(v, d);
  auto r = std::to_chars(first, buf + sizeof buf - 1, v, std::chars_format::fixed, tied ? d + 1 : d);
  if (r.ec != std::errc()) {
    std::memset(field, '*', static_cast<std::size_t>(w));
    return;
  }
  char* start = first;
  char* end = r.ptr;
  if (tied) {
    // to_chars would round a tie to even. With one decimal more the text is
    // exact and ends in 5: that 5 goes, and one is carried into the rest.
    --end;
    char* c = end - 1;
    for (;; --c) {
      if (c < first || *c == '-') {
        // Every digit was a 9 and is now a 0: a 1 goes in front of them.
        start = buf;
        if (*first == '-') {
          buf[0] = '-';
          *first = '1';
        } else {
          buf[0] = '1';
        }
        break;
      }
      if (*c == '.') continue;
      if (*c == '9') {
        *c = '0';
        continue;
      }
      ++*c;
      break;
    }
  } else if (d == 0) {
    *end++ = '.';
  }
  placeinto(field, std::string_view(start, static_cast<std::size_t>(end - start)), w);
}

// v to d decimals in the w columns at p, w >= 1.
void fixedfield(char* field, double v, int w, int d) {
  if (!std::isfinite(v) || d > 200 || std::fabs(v) >= 1e100) {
    std::memset(field, '*', static_cast<std::size_t>(w));
    return;
  }
  if (d < 0) d = 0;
  if (v == 0.0) v = 0.0;  // no sign for a negative zero
  std::uint64_t q = 0;
  if (scaled(v, d, q)) {
    // Sign, integer digits (at least one), point, d decimals; a text one
    // column too wide drops an integer part of zero, as placeinto() does.
    const int nq = countdigits(q);
    const bool neg = std::signbit(v);
    const bool zerolead = d == 0 ? q == 0 : nq <= d;
    const int n = (neg ? 1 : 0) + (zerolead ? 1 : nq - d) + 1 + d;
    const bool dropzero = n - 1 == w && zerolead;
    if (n > w && !dropzero) {
      std::memset(field, '*', static_cast<std::size_t>(w));
      return;
    }
    blankcols(field, w - n);
    char* p = field + w;
    if (d == 0) *--p = '.';
    if (q <= UINT32_MAX) {
      auto q32 = static_cast<std::uint32_t>(q);
      p = lowdigits(p, q32, d);
      if (d > 0) *--p = '.';
      if (!dropzero) p = alldigits(p, q32);
    } else {
      p = lowdigits(p, q, d);
      if (d > 0) *--p = '.';
      if (!dropzero) p = alldigits(p, q);
    }
    if (neg) *--p = '-';
    return;
  }
  fixedslow(field, v, w, d);
}

}  // namespace

void integer(std::string& out, std::int64_t v, int w, int mindigits) {
  const intplan k = planint(v, mindigits);
  if (w <= 0) w = k.n;
  if (k.n > w) {
    stars(out, w);
    return;
  }
  intdigits(blankfield(out, w), k);
}

char* integer(char* p, std::int64_t v, int w, int mindigits) {
  const intplan k = planint(v, mindigits);
  if (w <= 0) w = k.n;
  if (k.n > w) {
    std::memset(p, '*', static_cast<std::size_t>(w));
    return p + w;
  }
  blankcols(p, w - k.n);
  intdigits(p + w, k);
  return p + w;
}

void fixed(std::string& out, double v, int w, int d) {
  if (w <= 0) return;
  fixedfield(blankfield(out, w) - w, v, w, d);
}

char* fixed(char* p, double v, int w, int d) {
  if (w <= 0) return p;
  fixedfield(p, v, w, d);
  return p + w;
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
  placeinto(blankfield(out, w) - w, std::string_view(buf, static_cast<std::size_t>(p - buf)), w);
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
