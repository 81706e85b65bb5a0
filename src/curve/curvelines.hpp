#pragma once
// Console lines of the curve-family routines, written with the console's
// sayline: labelled values and the rule between menu parts.
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/inoutlib/iocom.hpp"

namespace curvelines {

// A label, one blank, then the value in its field.
inline void puti(std::string_view label, int v, int w) {
  sayline(std::string(label) + " " + fw::i(v, w));
}
inline void putf(std::string_view label, float v) {
  sayline(std::string(label) + " " + fw::f(v, 8, 3));
}
inline void putt(std::string_view label, std::string_view text) {
  sayline(std::string(label) + " " + std::string(text));
}

inline const std::string hyphens(43, '-');

// The text cut or blank-filled to n characters.
inline std::string fit(std::string_view s, size_t n) {
  std::string r(s.substr(0, n));
  r.resize(n, ' ');
  return r;
}

// The text from its first to its last non-blank character; an all-blank
// text keeps one blank.
inline std::string trimmed(std::string_view s) {
  int first = 0, last = 0;
  textlen(first, last, s);
  if (last < first) return {};
  return std::string(s.substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1)));
}

}  // namespace curvelines
