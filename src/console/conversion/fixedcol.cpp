#include "console/conversion/fixedcol.hpp"

#include <cstdint>

#include "console/conversion/realtext.hpp"

namespace fixedcol {
namespace {

std::string_view field(std::string_view line, int first, int width) {
  if (first < 1 || width <= 0) return {};
  std::size_t b = static_cast<std::size_t>(first - 1);
  if (b >= line.size()) return {};
  return line.substr(b, static_cast<std::size_t>(width));
}

}  // namespace

bool readint(std::string_view line, int first, int width, std::int32_t& v) {
  std::string_view f = field(line, first, width);
  bool neg = false, sign = false, digit = false;
  std::int64_t a = 0;
  for (char c : f) {
    if (c == ' ') continue;
    if ((c == '+' || c == '-') && !sign && !digit) {
      sign = true;
      neg = c == '-';
    } else if (c >= '0' && c <= '9') {
      digit = true;
      a = a * 10 + (c - '0');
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
  if (width > 0 && v.size() < static_cast<std::size_t>(width))
    v.append(static_cast<std::size_t>(width) - v.size(), ' ');
}

}  // namespace fixedcol
