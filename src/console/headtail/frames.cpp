/*
 * Prints the menu frames on the standard output unit: a rule of at signs, a label line with the
 * routine name, and a rule of equals signs, closed by menutail's at-sign rule. The entry and exit
 * traces reuse that rule.
 */
#include "console/headtail/frames.hpp"

#include <string>

#include "console/inoutlib/iocom.hpp"

namespace {

void head(std::string_view label, std::string_view name) {
  sayline("@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
  sayline(std::string(label).append(" ").append(name));
  sayline("@==========================================");
}

}  // namespace

void submenuhead(std::string_view name, std::string_view, std::string_view) {
  head("@ subroutine", name);
}

void mainmenuhead(std::string_view name, std::string_view, std::string_view) {
  head("@ main program", name);
}

void menutail() {
  sayline("@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
}

void subhead(std::string_view name, std::string_view version, std::string_view date) {
  // lwito[2] is the maximum output level, which initsio sets false, so these traces stay silent
  // unless it is switched on.
  if (!iocom.lwito[2]) return;
  menutail();
  sayline(std::string("@ subroutine  ").append(name));
  sayline(std::string("@ version ").append(version).append(" on ").append(date));
  menutail();
}

void subtail(std::string_view name, std::string_view, std::string_view) {
  if (!iocom.lwito[2]) return;
  menutail();
  sayline(std::string("@ exiting ").append(name));
  menutail();
}
