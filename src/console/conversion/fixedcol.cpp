/*
 * Reads an integer, a real or a text field from fixed columns of a line. Each field is given by
 * its first column (counted from 1) and its width, and field clips it to the line. A blank integer
 * or real field reads as 0. readreal tries the direct path quickreal first; otherwise it packs the
 * non-blank characters and passes them to realtext.
 */
#include "console/conversion/fixedcol.hpp"

#include <cstdint>

#include "console/conversion/realtext.hpp"

namespace fixedcol {
namespace {

// An empty view results from a first column below 1, a width of 0 or less, or a start past the
// line's end. substr clips the width: on a 10-character line, column 9 with width 5 gives 2
// characters.
std::string_view field(std::string_view line, int first, int width) {
  if (first < 1 || width <= 0) return {};
  std::size_t b = static_cast<std::size_t>(first - 1);
  if (b >= line.size()) return {};
  return line.substr(b, static_cast<std::size_t>(width));
}

constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The usual field (sign, digits, point, no exponent) read directly: a
// mantissa below 2^24 and a power of ten up to 10^10 are exact floats, so
// one multiplication or division rounds correctly. False leaves anything
// else to the general path, which decides.
bool quickreal(std::string_view f, int decimals, float& v) {
  const char* p = f.data();
  const char* const end = p + f.size();
  while (p < end && *p == ' ') ++p;
  if (p == end) {
    v = 0.0f;
    return true;
  }
  bool neg = false;
  if (*p == '+' || *p == '-') {
    neg = *p == '-';
    ++p;
  }
  std::uint32_t m = 0;
  int ndig = 0, frac = 0;
  bool point = false;
  for (; p < end; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9') {
      m = m * 10 + static_cast<std::uint32_t>(c - '0');
      // Staying below 2^24 keeps the mantissa exact in a float.
      if (m >= (1u << 24)) return false;
      ++ndig;
      frac += point;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c != ' ') {
      return false;
    }
  }
  if (ndig == 0) return false;
  // Without a point the field's implied decimals apply: "1234" with decimals 2 gives k = -2, so
  // 12.34. With a point, "12.5" gives 125 / 10.
  const int k = point ? -frac : -decimals;
  if (k < -10 || k > 10) return false;
  float x = static_cast<float>(m);
  x = k >= 0 ? x * kPow10f[k] : x / kPow10f[-k];
  v = neg ? -x : x;
  return true;
}

}  // namespace

bool readint(std::string_view line, int first, int width, std::int32_t& v) {
  std::string_view f = field(line, first, width);
  bool neg = false, sign = false, digit = false;
  std::int64_t a = 0;
  for (char c : f) {
    if (c == ' ') continue;
    // A sign is accepted once and only before any digit. Blanks are skipped anywhere, so "1 2"
    // reads as 12.
    if ((c == '+' || c == '-') && !sign && !digit) {
      sign = true;
      neg = c == '-';
    } else if (c >= '0' && c <= '9') {
      digit = true;
      a = a * 10 + (c - '0');
      // 2147483648 is let through so that -2147483648 can be read; its positive form is refused
      // below.
      if (a > 2147483648LL) return false;
    } else {
      return false;
    }
  }
  if (sign && !digit) return false;
  if (neg) a = -a;
  if (a > 2147483647LL) return false;
  v = static_cast<std::int32_t>(a);
  return true;
}

bool readreal(std::string_view line, int first, int width, int decimals, float& v) {
  std::string_view f = field(line, first, width);
  // Fields over 128 characters skip the quick path, and more than 128 non-blank characters fail.
  if (f.size() <= 128 && quickreal(f, decimals, v)) return true;
  char packed[128];
  std::size_t n = 0;
  for (char c : f) {
    if (c == ' ') continue;
    if (n == sizeof packed) return false;
    packed[n++] = c;
  }
  if (n == 0) {
    v = 0.0f;
    return true;
  }
  char buf[160];
  int k = realtext::normalise(std::string_view(packed, n), decimals, true, buf);
  if (k < 0) return false;
  return realtext::tofloat(std::string_view(buf, static_cast<std::size_t>(k)), v);
}

void readtext(std::string_view line, int first, int width, std::string& v) {
  std::string_view f = field(line, first, width);
  v.assign(f);
  // The text is padded with blanks to the full width when the line ends inside the field.
  if (width > 0 && v.size() < static_cast<std::size_t>(width))
    v.append(static_cast<std::size_t>(width) - v.size(), ' ');
}

}  // namespace fixedcol
