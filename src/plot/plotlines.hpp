#pragma once
// Console lines of the plot library: every line is one blank and the text,
// written on the standard output unit.
#include <string>
#include <string_view>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace plotlines {

inline void put(std::string_view text) {
  std::string s;
  s.reserve(text.size() + 1);
  s += ' ';
  s += text;
  units::write(iocom.isounit, s);
}

inline const std::string hyphens(43, '-');

// The modes of the attribute setters that show a dialog.
inline bool dialogmode(int inter) {
  return inter == 0 || inter == 2 || inter == 4;
}

}  // namespace plotlines
