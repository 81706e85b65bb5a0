#pragma once
// The bounds tables of the window listings, as texts for sayline: rows framed
// by '|', a label of fixed width, then four cells of 5 columns (titles cut to
// 5, numbers in 4 digits and a blank).
#include <array>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"

namespace boundstable {

inline std::string titles(int labelwidth) {
  std::string s = "|";
  fw::text(s, "Domain", labelwidth);
  for (std::string_view t : {"Top", "Bottom", "Left", "Right"}) {
    s += '|';
    fw::text(s, t, 5);
  }
  return s + '|';
}

// top, bottom, left, right
inline std::string row(std::string_view label, int labelwidth, const std::array<int, 4>& v) {
  std::string s = "|";
  fw::text(s, label, labelwidth);
  for (int x : v) {
    s += '|';
    fw::integer(s, x, 4);
    s += ' ';
  }
  return s + '|';
}

}  // namespace boundstable
