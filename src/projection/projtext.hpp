#pragma once
// What the set-up routines of the map projections share on the console:
// the identity they pass to their menu and report frames (the name filled
// with blanks to 11 characters, a version and a date), the rule of their
// menus, and a value in 8 columns with 3 decimals.
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"

struct projid {
  std::string_view name, version, date;

  void menuhead() const { submenuhead(name, version, date); }
  void errhead() const { errorhead(name, version, date); }
  void warnhead() const { warninghead(name, version, date); }
};

namespace projtext {

inline const std::string rule(43, '-');

inline std::string f83(float v) {
  return fw::f(v, 8, 3);
}

}  // namespace projtext
