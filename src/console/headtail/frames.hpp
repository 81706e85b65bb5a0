#pragma once
// Menu frames on the standard output unit. Names are printed at their full
// passed length (an 11-character name keeps its trailing blanks); version and
// date are shown only by the routine-entry trace.
#include <string_view>

// A routine's identity, passed to its menu header and to its error and
// warning frames: the name filled with blanks to 11 characters, a version
// and a date.
struct routineid {
  std::string_view name, version, date;
};

void submenuhead(std::string_view name, std::string_view version, std::string_view date);
void mainmenuhead(std::string_view name, std::string_view version, std::string_view date);
void menutail();
// Routine-entry and routine-exit traces: only at the maximum output level.
void subhead(std::string_view name, std::string_view version, std::string_view date);
void subtail(std::string_view name, std::string_view version, std::string_view date);
