#pragma once
// The identity a routine of the map projections passes to its menu and
// report frames: the name filled with blanks to 11 characters, a version
// and a date.
#include <string_view>

#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"

struct projid {
  std::string_view name, version, date;

  void menuhead() const { submenuhead(name, version, date); }
  void errhead() const { errorhead(name, version, date); }
  void warnhead() const { warninghead(name, version, date); }
};
