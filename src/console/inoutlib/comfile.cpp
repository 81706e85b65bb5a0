/*
 * Runs the command-file menu and moves the standard input between the keyboard and a command file.
 * beginaltsi opens the file through opef2, points isiunit at it, sets lcomfile, turns lwito[1] off
 * and installs atend as commandfile_end. When readanswer meets the file's end, it therefore closes
 * the file through endaltsi with the usual notices. endaltsi restores the unit, the flag and the
 * output level. The block reset clears both the kept name and the handler.
 */
#include "console/inoutlib/comfile.hpp"

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0", kDate = "01-06-2010";

// The open command file. Its name is kept here, apart from the caller's text,
// which the main program reuses for its prompt texts.
struct comfile_t {
  std::string name;
};
comfile_t comfile;
const bool comfile_reset = blocks::enrol([] {
  comfile = comfile_t{};
  commandfile_end = nullptr;
});

// A command file that ends is closed as the closing command closes it.
void atend() {
  // endaltsi takes a non-const string reference, so a copy of the kept name is passed, with inter
  // 0.
  std::string name = comfile.name;
  endaltsi(iocom.isiunit, name, 0);
}

}  // namespace

void altsio(int icfunit, std::string& cfname, int& irep, int inter) {
  for (;;) {
    submenuhead("altsio     ", kVersion, kDate);
    const std::string dashes(43, '-');
    sayline(dashes);
    sayline("ALTERNATE STANDARD INPUT");
    sayline(dashes);
    sayline("START COMMAND FILE ..............5001");
    sayline("EXIT COMMAND FILE AND CONTINUE...5002");
    sayline("EXIT COMMAND FILE AND QUIT ......5003");
    sayline("EXIT THIS SUBROUTINE ..............99");
    menutail();
    // Preset so that the default answer, 99, leaves the menu.
    irep = 99;
    int ier = 0;
    inintegdef(irep, "your choice", 99, ier);
    switch (irep) {
      case 5001:
        beginaltsi(icfunit, cfname, inter);
        return;
      case 5002:
        endaltsi(icfunit, cfname, inter);
        return;
      case 5003:
        endaltsi(icfunit, cfname, inter);
        irep = 9999;
        return;
      case 99:
        return;
      // With inter other than 1, an unknown answer falls out of the switch and the loop shows the
      // menu again.
      default:
        if (inter == 1) {
          errorhead("altsio     ", kVersion, kDate);
          sayline("Unknown answer irep = " + fw::i(irep, 6));
          sayline("===> STOPPING EXECUTION");
          errortail00();
          endrun(1);
        }
    }
  }
}

void beginaltsi(int icfunit, std::string& cfname, int inter) {
  // A second start while a file is open only warns; the open file keeps the standard input.
  if (iocom.lcomfile) {
    warninghead("beginaltsi ", kVersion, kDate);
    sayline("COMMAND FILE ALREADY OPEN");
    sayline("==> NO ACTION");
    warningtail00();
    return;
  }
  // The notices of both routines print only when minimum output (lwito[0]) is on.
  if (iocom.lwito[0]) submenuhead("beginaltsi ", kVersion, kDate);
  opef2(cfname, "alternate standard input", icfunit, "old", inter);
  comfile.name = std::string(textpart(cfname));
  iocom.isiunit = icfunit;
  iocom.lcomfile = true;
  // Level 2 output stays off while the file supplies the answers.
  iocom.lwito[1] = false;
  commandfile_end = &atend;
  if (iocom.lwito[0]) {
    sayline("Standard input redirected from");
    sayline("   Command file: " + comfile.name);
    sayline("Response to error or warning");
    sayline("   remains from keyboard");
    sayline("Level 2 standard output disabled");
    menutail();
  }
}

void endaltsi(int icfunit, std::string&, int) {
  if (!iocom.lcomfile) {
    warninghead("endaltsi   ", kVersion, kDate);
    sayline("NO OPEN COMMAND FILE");
    sayline("==> NO ACTION");
    warningtail00();
    return;
  }
  if (iocom.lwito[0]) submenuhead("endaltsi   ", kVersion, kDate);
  // Closes the unit now serving as standard input; if that is already the keyboard, icfunit is
  // closed instead.
  units::close(iocom.isiunit != units::keyboard ? iocom.isiunit : icfunit);
  iocom.isiunit = units::keyboard;
  iocom.lcomfile = false;
  iocom.lwito[1] = true;
  if (iocom.lwito[0]) {
    sayline("Command file " + comfile.name + " closed");
    sayline("Standard input redirected from keyboard");
    sayline("Level 2 standard output enabled");
  }
}
