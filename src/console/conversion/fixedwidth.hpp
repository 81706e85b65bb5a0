#pragma once
// The one fixed-width number formatter of the program. Every number that
// reaches the console or a file in a fixed field is written here:
//   integer  right-aligned (optionally with leading zeros to a minimum of digits)
//   fixed    rounded to d decimals, always with a decimal point ("45." in 4 columns is " 45.")
//   expo     0.ddE+ee, the mantissa in [0.1, 1)
//   general  fixed with d significant digits in w-4 columns and 4 blanks when
//            0.1 <= |v| < 10^d after rounding, else expo in w columns
// The exact binary value is rounded, ties half away from zero. A value that
// does not fit, and NaN or an infinity, fills the field with asterisks.
// The append forms write into the caller's string without allocating when it
// has room; the others return a new string. The buffer forms write exactly w
// columns (w >= 1) at p, for records built in one buffer, and return the end.
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

// w = 0: as many columns as the value needs.
void integer(std::string& out, std::int64_t v, int w, int mindigits = 0);
void fixed(std::string& out, double v, int w, int d);
char* integer(char* p, std::int64_t v, int w, int mindigits = 0);
char* fixed(char* p, double v, int w, int d);
void expo(std::string& out, double v, int w, int d);
void general(std::string& out, double v, int w, int d);
// "T" or "F" right-aligned in w columns.
void logical(std::string& out, bool v, int w);
// The text cut or filled with blanks to exactly w columns.
void text(std::string& out, std::string_view s, int w);

inline std::string i(std::int64_t v, int w, int mindigits = 0) {
  std::string s;
  integer(s, v, w, mindigits);
  return s;
}
inline std::string f(double v, int w, int d) {
  std::string s;
  fixed(s, v, w, d);
  return s;
}
inline std::string e(double v, int w, int d) {
  std::string s;
  expo(s, v, w, d);
  return s;
}
inline std::string g(double v, int w, int d) {
  std::string s;
  general(s, v, w, d);
  return s;
}
inline std::string l(bool v, int w) {
  std::string s;
  logical(s, v, w);
  return s;
}

}  // namespace fw
