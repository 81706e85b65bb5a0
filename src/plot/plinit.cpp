/*
 * Opens, pages and closes the plot through the device calls, with iocom.lplotfile blocking a
 * second open or close. plinit sets the plot parameters through splotparam2 once the plot is open.
 * newpage can close and reopen the plot through plend and plinit.
 */
#include "plot/plinit.hpp"

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plot/plotparam.hpp"
#include "plotdevice/device.hpp"

namespace {

constexpr routineid plinitid{"plinit     ", " 5.0", "20-03-2009"};
constexpr routineid plendid{"plend      ", " 5.0", "20-03-2009"};
constexpr routineid newpageid{"newpage    ", " 5.0", "20-03-2009"};

}  // namespace

void plinit(const std::string& plotname, int itype) {
  if (iocom.lplotfile) {
    warninghead(plinitid.name, plinitid.version, plinitid.date);
    sayline("Plot file or window is already opened");
    sayline("==> appending to current plot file/window");
    warningtail00();
    return;
  }
  // lplotfile is set before splotparam2, so anything that runs during it sees the plot as open.
  intplinit(plotname, itype);
  iocom.lplotfile = true;
  // Types 2 and 3 pass 7 to splotparam2; every other type passes 5.
  splotparam2(itype == 2 || itype == 3 ? 7 : 5);
}

void plend() {
  if (iocom.lplotfile) {
    intplend();
    iocom.lplotfile = false;
    return;
  }
  warninghead(plendid.name, plendid.version, plendid.date);
  sayline("The plot window or file is already closed");
  warningtail00();
}

void plendrun() {
  // Silent when nothing is open, unlike plend.
  if (!iocom.lplotfile) return;
  intplrunend();
  iocom.lplotfile = false;
}

void newpage() {
  submenuhead(newpageid.name, newpageid.version, newpageid.date);
  sayline("IT IS SUGGESTED TO CLEAR THE PLOT");
  sayline("You can:");
  sayline("clear the window / add a page to the file ..0");
  sayline("close the window / file and open a new one .1");
  sayline("append to the current window / file ........2");
  menutail();
  int choice = 0, ierr = 0;
  // Limited to 0..2 with 0 as the default; choice 2 leaves the plot as it is.
  inintegvindef(choice, "your choice", 0, 0, 2, ierr);
  if (choice == 0) {
    intnewpage();
  } else if (choice == 1) {
    plend();
    // plend has just cleared lplotfile, so plinit opens a new type-2 plot instead of warning. The
    // name is padded to 20 characters.
    plinit(std::string("Next_plot").append(11, ' '), 2);
  }
}
