/*
 * Reads answers from the standard input unit and writes console and error lines, each starting
 * with one blank.
 */
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

void endcommandfile() {
  // Without a handler, the command file is closed quietly and the keyboard and level 2 output come
  // back.
  if (commandfile_end) {
    commandfile_end();
  } else {
    units::close(iocom.isiunit);
    iocom.isiunit = units::keyboard;
    iocom.lcomfile = false;
    iocom.lwito[1] = true;
  }
}

std::optional<std::string> readanswer() {
  if (auto line = units::read(iocom.isiunit)) return line;
  // A command file that ends returns nullopt, so the caller asks its question again at the
  // keyboard.
  if (iocom.isiunit != units::keyboard) {
    endcommandfile();
    return std::nullopt;
  }
  sayline("END OF STANDARD INPUT");
  sayline("===> STOPPING EXECUTION");
  // endrun throws RunEnd, so control never reaches the function's end.
  endrun(2);
}

void sayline(std::string_view text) {
  std::string s;
  s.reserve(text.size() + 1);
  s += ' ';
  s += text;
  units::write(iocom.isounit, s);
}

void sayline(std::string_view label, std::string_view value) {
  std::string s;
  s.reserve(label.size() + value.size() + 2);
  s += ' ';
  s += label;
  s += ' ';
  s += value;
  units::write(iocom.isounit, s);
}

void sayerrline(std::string_view text) {
  std::string s;
  s.reserve(text.size() + 1);
  s += ' ';
  s += text;
  units::write(iocom.ieounit, s);
}
