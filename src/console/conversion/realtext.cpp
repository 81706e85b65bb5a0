/*
 * Reads the text of a real number into a float in two steps. normalise rewrites a Fortran real
 * field into the plain form std::from_chars accepts, and tofloat parses that form. normalise
 * writes no '+' before the mantissa and uses a lowercase 'e', which is the form tofloat's exponent
 * check looks for.
 */
#include "console/conversion/realtext.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace realtext {

bool tofloat(std::string_view s, float& v) {
  float f = 0.0f;
  auto r = std::from_chars(s.data(), s.data() + s.size(), f, std::chars_format::general);
  if (r.ec == std::errc() && r.ptr == s.data() + s.size()) {
    if (!std::isfinite(f)) return false;
    v = f;
    return true;
  }
  // A partial parse, with characters left after the number, reaches this line with no error code
  // and is rejected.
  if (r.ec != std::errc::result_out_of_range) return false;
  // Out of range either way: decide between overflow and underflow.
  double d = 0.0;
  auto rd = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
  bool negative = !s.empty() && s[0] == '-';
  if (rd.ec == std::errc()) {
    // "1e50" fits a double, but its magnitude is at least 1, so this is a float overflow and gives
    // false. "1e-50" is an underflow, and the cast makes it zero, or -0 for "-1e-50".
    if (std::fabs(d) >= 1.0) return false;
    v = static_cast<float>(d);
    return true;
  }
  // Beyond the double range too: the exponent's sign tells which way.
  auto ep = s.find('e');
  // "1e-400" is out of range for a double too, and its '-' exponent makes it zero; "1e400" gives
  // false.
  if (ep == std::string_view::npos || ep + 1 >= s.size() || s[ep + 1] != '-') return false;
  v = negative ? -0.0f : 0.0f;
  return true;
}

int normalise(std::string_view s, int decimals, bool baresign, char* buf) {
  std::size_t i = 0, n = s.size();
  int k = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') buf[k++] = '-';
    ++i;
  }
  int ndig = 0;
  bool point = false;
  for (; i < n; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      buf[k++] = c;
      ++ndig;
    } else if (c == '.' && !point) {
      buf[k++] = c;
      point = true;
    } else {
      break;
    }
  }
  // A mantissa without digits, such as "", "-" or ".", is not a number.
  if (ndig == 0) return -1;
  long exp = 0;
  if (i < n) {
    char c = s[i];
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
      ++i;
    } else if (!(baresign && (c == '+' || c == '-'))) {
      return -1;
    }
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    if (i >= n) return -1;
    for (; i < n; ++i) {
      char d = s[i];
      if (d < '0' || d > '9') return -1;
      // The cap keeps exp to six digits, so the 12 characters given to to_chars below are enough.
      if (exp < 100000) exp = exp * 10 + (d - '0');
    }
    if (neg) exp = -exp;
  }
  // Implied decimals apply only when no point is written. "12345" with decimals 2 becomes
  // "12345e-2", which is 123.45, and "1.5+3" with baresign becomes "1.5e3".
  if (!point) exp -= decimals;
  if (exp != 0) {
    buf[k++] = 'e';
    auto r = std::to_chars(buf + k, buf + k + 12, exp);
    k = static_cast<int>(r.ptr - buf);
  }
  return k;
}

}  // namespace realtext
