/*
 * Yes/no prompts that judge an answer by its first character and loop until it yields a value.
 * take turns one line into the variable, or prints help, after an error report when the character
 * is unknown. inlogicdef reads through readanswer and writes to iocom.isounit, showing the dotted
 * rule and the explanation only while iocom.lwito[1] is set. inlogicdef2 uses the units passed in,
 * shows every line and never repeats the question after its input ends.
 */
#include "console/dialog/yesno.hpp"

#include <optional>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0";
constexpr std::string_view kDate = "01-06-2010";
constexpr std::string_view kDots = " ..........................................";

std::string_view yesno(bool v) {
  // "No " is padded to the width of "Yes", so both echo lines have the same length.
  return v ? "Yes" : "No ";
}

enum class Answer { yes, no, usedefault, help, wrong };

Answer classify(std::string_view line) {
  // An empty answer counts as a blank and so takes the default; "yes", "Y" and "1x" all mean yes.
  char c = line.empty() ? ' ' : line[0];
  switch (c) {
    case 'y':
    case 'Y':
    case '1':
      return Answer::yes;
    case 'n':
    case 'N':
    case '0':
      return Answer::no;
    case ' ':
    case '\n':
    case '\r':
      return Answer::usedefault;
    case 'h':
    case 'H':
      return Answer::help;
    default:
      return Answer::wrong;
  }
}

void help(std::string_view name, int ounit) {
  submenuhead(name, kVersion, kDate);
  units::write(ounit, "    To         type           ");
  units::write(ounit, " -----------------------------");
  units::write(ounit, " get help      h or H         ");
  units::write(ounit, " answer Yes    y or Y or 1    ");
  units::write(ounit, " answer No     n or N or 0    ");
  units::write(ounit, " use default   Carriage Return");
  menutail();
}

void wronganswer(std::string_view name, char c, int ounit) {
  errorhead(name, kVersion, kDate);
  units::write(ounit, std::string(" incorrect answer: ") + c);
  units::write(ounit, " ==> WILL ASK QUESTION AGAIN");
  errortail00();
}

void explain(bool ldef, int ounit) {
  units::write(ounit, " Enter (0/1)(n/y)(N/Y)");
  units::write(ounit, " or return for default value or h for help");
  units::write(ounit, std::string(" Default = ").append(yesno(ldef)));
}

// Acts on one answer; true when the variable is set.
bool take(std::string_view name, const std::string& line, bool ldef, bool& lvar, int ounit) {
  switch (classify(line)) {
    case Answer::yes:
      lvar = true;
      return true;
    case Answer::no:
      lvar = false;
      return true;
    case Answer::usedefault:
      lvar = ldef;
      return true;
    case Answer::help:
      help(name, ounit);
      return false;
    case Answer::wrong:
      // line is not empty here, because an empty line is classified as the default.
      wronganswer(name, line[0], ounit);
      // Help follows every unknown answer, so the accepted characters are shown before the
      // question is asked again.
      help(name, ounit);
      return false;
  }
  return false;
}

}  // namespace

void inlogicdef(bool& lvar, std::string_view question, bool ldef, int& ierr) {
  ierr = 0;
  const int out = iocom.isounit;
  for (;;) {
    if (iocom.lwito[1]) units::write(out, kDots);
    units::write(out, std::string(" ").append(textpart(question)).append(" ?"));
    if (iocom.lwito[1]) explain(ldef, out);
    auto a = readanswer();
    if (!a) continue;  // a command file ended: ask again at the keyboard
    bool v = false;
    // v is used only when take returns true; otherwise the loop asks again.
    if (!take("inlogicdef ", *a, ldef, v, iocom.isounit)) continue;
    lvar = v;
    units::write(out, std::string(" New value =  ").append(yesno(v)));
    if (iocom.lwito[1]) units::write(out, kDots);
    return;
  }
}

void inlogicdef2(bool& lvar, std::string_view question, bool ldef, int iunit, int ounit, int& ierr) {
  ierr = 0;
  units::write(ounit, kDots);
  for (;;) {
    units::write(ounit, std::string(" ").append(textpart(question)).append(" ?"));
    explain(ldef, ounit);
    // The end of its input gives the default: the question is not asked
    // again of a unit that has nothing more to say.
    auto a = units::read(iunit);
    // Starting v at ldef lets a null read skip take and still reach the assignment below.
    bool v = ldef;
    if (a && !take("inlogicdef2", *a, ldef, v, ounit)) continue;
    lvar = v;
    units::write(ounit, std::string(" New value =  ").append(yesno(v)));
    units::write(ounit, kDots);
    return;
  }
}
