// The formatter and the column reader against plain reference versions on
// many random values (fixed seed): the reference formatter rounds the exact
// decimal text of every value, the reference reader parses the normalised
// text.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "console/conversion/fixedcol.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/realtext.hpp"

namespace {

namespace ref {

std::string stars(int w) {
  return std::string(static_cast<std::size_t>(w > 0 ? w : 0), '*');
}

std::string place(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) {
    std::size_t z = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (static_cast<int>(s.size()) - 1 == w && s.size() > z + 1 && s[z] == '0' && s[z + 1] == '.')
      return (z ? "-" : "") + s.substr(z + 1);
    return stars(w);
  }
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// The exact binary value written out in decimal (1100 decimals hold every
// double), cut after d decimals and raised by one in the last place when the
// first digit cut is 5 or more: halves away from zero.
std::string fixed(double v, int w, int d) {
  if (w <= 0) return "";
  if (!std::isfinite(v) || d > 200 || std::fabs(v) >= 1e100) return stars(w);
  if (d < 0) d = 0;
  if (v == 0.0) v = 0.0;
  static char buf[1300];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 1100);
  const std::string exact(buf, r.ptr);
  const std::size_t point = exact.find('.');
  std::string s = exact.substr(0, point + 1 + static_cast<std::size_t>(d));
  if (exact[point + 1 + static_cast<std::size_t>(d)] >= '5') {
    std::size_t k = s.size();
    for (;;) {
      if (k == 0 || s[k - 1] == '-') {
        s.insert(k, "1");
        break;
      }
      --k;
      if (s[k] == '.') continue;
      if (s[k] == '9') {
        s[k] = '0';
        continue;
      }
      ++s[k];
      break;
    }
  }
  return place(s, w);
}

std::string integer(std::int64_t v, int w, int mindigits) {
  std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  std::string digits = std::to_string(mag);
  std::string s = v < 0 ? "-" : "";
  int zeros = mindigits - static_cast<int>(digits.size());
  if (zeros > 24 - static_cast<int>(s.size())) zeros = 24 - static_cast<int>(s.size());
  if (zeros > 0) s.append(static_cast<std::size_t>(zeros), '0');
  s += digits;
  if (w <= 0) return s;
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// False for a read error; v is then left alone.
bool readreal(std::string_view line, int first, int width, int decimals, float& v) {
  std::string packed;
  if (first >= 1 && width > 0 && static_cast<std::size_t>(first - 1) < line.size())
    for (char c : line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(width)))
      if (c != ' ') packed += c;
  if (packed.size() > 128) return false;
  if (packed.empty()) {
    v = 0.0f;
    return true;
  }
  char buf[200];
  int k = realtext::normalise(packed, decimals, true, buf);
  return k >= 0 && realtext::tofloat(std::string_view(buf, static_cast<std::size_t>(k)), v);
}

}  // namespace ref

std::string fixed(double v, int w, int d) {
  std::string s = "<";
  fw::fixed(s, v, w, d);
  return s.substr(1);
}

// Values of every kind a field may meet: floats and doubles of random bits,
// decimal fractions, exact binary ties, huge and tiny values, negatives.
double draw(std::mt19937_64& g) {
  std::uniform_int_distribution<int> kind(0, 10);
  std::uniform_int_distribution<int> small(0, 12);
  switch (kind(g)) {
    case 0: {  // a float of random bits within the usual range
      float f;
      std::uint32_t b = static_cast<std::uint32_t>(g());
      b = (b & 0x807fffffu) | ((static_cast<std::uint32_t>(g() % 60) + 100u) << 23);
      std::memcpy(&f, &b, sizeof f);
      return f;
    }
    case 1: {  // a double of random bits, any exponent
      double x;
      std::uint64_t b = g();
      std::memcpy(&x, &b, sizeof x);
      return std::isfinite(x) ? x : 1.0;
    }
    case 2: {  // a double of moderate size
      double x;
      std::uint64_t b = (g() & 0x800fffffffffffffULL) | ((g() % 140 + 960) << 52);
      std::memcpy(&x, &b, sizeof x);
      return x;
    }
    case 3: {  // a decimal text read as a float, as in a catalogue
      const std::int64_t n = static_cast<std::int64_t>(g() % 20000001) - 10000000;
      return static_cast<float>(static_cast<double>(n) / std::pow(10.0, small(g) % 8));
    }
    case 4: {  // the same as a double
      const std::int64_t n = static_cast<std::int64_t>(g() % 20000001) - 10000000;
      return static_cast<double>(n) / std::pow(10.0, small(g) % 8);
    }
    case 5: {  // an exact binary fraction: ties at some number of decimals
      const std::int64_t n = static_cast<std::int64_t>(g() % 2000001) - 1000000;
      return std::ldexp(static_cast<double>(n), -small(g));
    }
    case 6: {  // a large double with a fractional part
      const double n = std::ldexp(static_cast<double>(g() >> 11), -static_cast<int>(g() % 12));
      return g() & 1 ? -n : n;
    }
    case 7: {  // near the 64-bit integer limit after scaling
      const double x = std::ldexp(1.0, 50 + static_cast<int>(g() % 20)) / std::pow(10.0, small(g) % 6);
      return std::nextafter(x, g() & 1 ? 0.0 : INFINITY) * (g() & 1 ? -1 : 1);
    }
    case 8: {  // tiny, subnormal, zero
      const double t[] = {0.0,
                          -0.0,
                          std::numeric_limits<double>::denorm_min(),
                          -std::numeric_limits<double>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          1e-20,
                          -4.9e-3,
                          5e-3,
                          -5e-4};
      return t[g() % 10];
    }
    case 10: {  // a float of a few digits far below one, for many decimals
      const double n = static_cast<double>(static_cast<std::int64_t>(g() % 2000001) - 1000000);
      return static_cast<float>(n * std::pow(10.0, -8 - small(g) % 8));
    }
    default: {  // whole numbers and halves
      const std::int64_t n = static_cast<std::int64_t>(g() % 4000001) - 2000000;
      return static_cast<double>(n) / 2.0;
    }
  }
}

TEST(FixedWidthRandom, FixedPointMatchesTheReference) {
  std::mt19937_64 g(20260114);
  std::uniform_int_distribution<int> dw(0, 30), dd(-1, 22);
  for (int n = 0; n < 300000; ++n) {
    const double v = draw(g);
    const int w = dw(g), d = dd(g);
    ASSERT_EQ(fixed(v, w, d), ref::fixed(v, w, d))
        << std::hexfloat << v << std::defaultfloat << " = " << v << " F" << w << "." << d;
  }
}

TEST(FixedWidthRandom, FixedPointOfCatalogueFloats) {
  // Floats near decimal values, in the widths the catalogue layouts use.
  std::mt19937_64 g(7);
  const int layouts[][2] = {{6, 2}, {5, 2},  {7, 2}, {5, 1}, {4, 2}, {6, 3},
                            {9, 5}, {10, 5}, {7, 3}, {8, 3}, {12, 3}};
  for (int n = 0; n < 200000; ++n) {
    const auto& l = layouts[g() % std::size(layouts)];
    const std::int64_t k = static_cast<std::int64_t>(g() % 40000001) - 20000000;
    float f = static_cast<float>(static_cast<double>(k) / std::pow(10.0, l[1] + static_cast<int>(g() % 3)));
    if (g() % 4 == 0) f = std::nextafter(f, g() & 1 ? 1e30f : -1e30f);
    ASSERT_EQ(fixed(f, l[0], l[1]), ref::fixed(f, l[0], l[1])) << f << " F" << l[0] << "." << l[1];
  }
}

TEST(FixedWidthRandom, IntegersMatchTheReference) {
  std::mt19937_64 g(99);
  std::uniform_int_distribution<int> dw(-1, 26), dm(0, 30);
  for (int n = 0; n < 200000; ++n) {
    std::int64_t v = static_cast<std::int64_t>(g());
    switch (g() % 4) {
      case 0:
        v %= 1000;
        break;
      case 1:
        v %= 10000000000LL;
        break;
      case 2:
        v = g() & 1 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
        break;
      default:
        break;
    }
    const int w = dw(g), m = dm(g);
    std::string s = "<";
    fw::integer(s, v, w, m);
    ASSERT_EQ(s.substr(1), ref::integer(v, w, m)) << v << " I" << w << "." << m;
  }
}

TEST(FixedWidthRandom, ColumnRealsMatchTheReference) {
  // Texts of digits, points, signs, blanks, exponents and stray letters.
  std::mt19937_64 g(31);
  const char alphabet[] = "0123456789012345678901234567890123456789     ..--+eEdDx";
  for (int n = 0; n < 300000; ++n) {
    std::string line;
    const int len = static_cast<int>(g() % 14);
    for (int k = 0; k < len; ++k) line += alphabet[g() % (sizeof alphabet - 1)];
    const int first = 1 + static_cast<int>(g() % 3), width = static_cast<int>(g() % 14);
    const int dec = static_cast<int>(g() % 14) - 2;
    float a = 77.0f, b = 77.0f;
    const bool oka = fixedcol::readreal(line, first, width, dec, a);
    const bool okb = ref::readreal(line, first, width, dec, b);
    ASSERT_EQ(oka, okb) << '"' << line << "\" " << first << ' ' << width << ' ' << dec;
    ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << '"' << line << "\" " << a << ' ' << b;
  }
}

TEST(FixedWidthRandom, CatalogueFieldsReadBackExactly) {
  // Numbers written as the catalogue writes them, read with and without
  // their implied decimals.
  std::mt19937_64 g(5);
  for (int n = 0; n < 200000; ++n) {
    const int d = static_cast<int>(g() % 6), w = d + 3 + static_cast<int>(g() % 5);
    const std::int64_t k = static_cast<std::int64_t>(g() % 200000001) - 100000000;
    std::string line;
    fw::fixed(line, static_cast<double>(k) / std::pow(10.0, d), w, d);
    std::string digits;
    for (char c : line)
      if (c != '.') digits += c;
    for (const std::string& t : {line, digits}) {
      float a = 77.0f, b = 77.0f;
      const bool oka = fixedcol::readreal(t, 1, w, d, a);
      const bool okb = ref::readreal(t, 1, w, d, b);
      ASSERT_EQ(oka, okb) << '"' << t << '"';
      ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << '"' << t << "\" " << a << ' ' << b;
    }
  }
}

}  // namespace
