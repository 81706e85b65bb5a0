#include "console/headtail/frames.hpp"

#include <string>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

void put(std::string_view s) {
  units::write(iocom.isounit, s);
}

void head(std::string_view label, std::string_view name) {
  put(" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
  std::string l = " ";
  l += label;
  l += ' ';
  l += name;
  put(l);
  put(" @==========================================");
}

}  // namespace

void submenuhead(std::string_view name, std::string_view, std::string_view) {
  head("@ subroutine", name);
}

void mainmenuhead(std::string_view name, std::string_view, std::string_view) {
  head("@ main program", name);
}

void menutail() {
  put(" @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
}

void subhead(std::string_view name, std::string_view version, std::string_view date) {
  if (!iocom.lwito[2]) return;
  menutail();
  put(std::string(" @ subroutine  ").append(name));
  put(std::string(" @ version ").append(version).append(" on ").append(date));
  menutail();
}

void subtail(std::string_view name, std::string_view, std::string_view) {
  if (!iocom.lwito[2]) return;
  menutail();
  put(std::string(" @ exiting ").append(name));
  menutail();
}
