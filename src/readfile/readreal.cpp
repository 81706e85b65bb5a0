/*
 * Runs a whole reading of a columnar data file. After the extent check, modes 4 and 5 only put the
 * default header layout and column map in place. Other modes loop: the file is opened (first pass,
 * or after a new file was asked for), then the header layout, title and column map are set in that
 * order. Each step uses what the step before stored in readrealsetup. The rows are read last,
 * after an optional confirmation. A failed step leads to a box that retries on the same rewound
 * file, reopens another, or gives up with ierr 1.
 */
#include "readfile/readreal.hpp"

#include <algorithm>

#include "console/check/checks.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"
#include "readfile/colmap.hpp"
#include "readfile/header.hpp"
#include "readfile/lines.hpp"
#include "readfile/names.hpp"
#include "readfile/rows.hpp"

using readfile::sayitems;

namespace {

constexpr std::string_view kName = "readreal6  ", kVersion = "3.2", kDate = "15-01-2008";

enum class Next { retry, reopen, giveup };

// The caller's arrays must hold the sizes it declares: anything else is a
// fault of the calling code, and nothing is written outside them.
void checkextents(std::span<int> jcol, std::span<int> jfcol, std::span<std::string> namvar, int maxvar,
                  realcols rdat, std::span<std::string> namrcol, int maxlin, int maxcol) {
  // A negative declared size never fits, so it also ends the run.
  const auto fits = [](std::size_t size, int n) { return n >= 0 && size >= static_cast<std::size_t>(n); };
  bool good = maxcol >= 1 && fits(jcol.size(), maxvar) && fits(jfcol.size(), maxvar) &&
              fits(namvar.size(), maxvar) && fits(namrcol.size(), maxcol) && fits(rdat.size(), maxcol);
  // Each of the maxcol columns must hold maxlin values.
  for (int c = 0; good && c < maxcol; ++c) good = fits(rdat[c].size(), maxlin);
  if (good) return;
  sayerrline("ARRAY DIMENSIONS DO NOT MATCH THE ARRAYS in subroutine readreal6");
  sayerrline("===> STOPPING EXECUTION");
  endrun(1);
}

// The box after a failed step; `what` is empty after an answer that is no
// command of the read-or-not menu.
Next failurebox(std::string_view what, const std::string& fname, int iunit) {
  // An empty text leaves out the error head, and the box shows only the file name and the choices.
  if (!what.empty()) {
    errorhead(kName, kVersion, kDate);
    sayline(what);
  }
  sayitems({"IN FILE:", textpart(fname)});
  sayline(std::string(30, '-'));
  sayline("Try again on same file ......1");
  sayline("New file ....................0");
  sayline("Exit .......................99");
  errortail00();
  int choice = 0, ier = 0;
  // The default 0 closes the file and opens a new one; any answer other than 0 or 1 closes it and
  // gives up.
  inintegdef(choice, "your choice", 0, ier);
  if (choice == 1) {
    units::rewind(iunit);
    sayitems({"input file", fname, "rewound"});
    return Next::retry;
  }
  units::close(iunit);
  sayitems({"input file", fname, "closed"});
  return choice == 0 ? Next::reopen : Next::giveup;
}

}  // namespace

void readreal6(int& ierr, std::string& title, std::string& fname, std::string_view fexpl, int iunit,
               int& ndisp, int& iskip, int& ititle, int& iheader, std::span<int> jcol, std::span<int> jfcol,
               std::span<std::string> namvar, int& nvar, int maxvar, realcols rdat,
               std::span<std::string> namrcol, int& nlin, int& ncol, int maxlin, int maxcol, int imod,
               int inter) {
  checkextents(jcol, jfcol, namvar, maxvar, rdat, namrcol, maxlin, maxcol);
  ierr = 0;
  int ier = 0;
  if (inter == 4 || inter == 5) {
    submenuhead(kName, kVersion, kDate);
    sayline("INITIALIZING INPUT FILE TYPE");
    sfheader1(ier, ndisp, iskip, ititle, iheader, fname, iunit, inter);
    // imod 1 lets the map dialog change only file columns here.
    scol2var2(ier, jcol, jfcol, namvar, nvar, maxvar, namrcol, ncol, maxcol, fname, iunit, 1, inter);
    return;
  }
  cinvin(inter, 0, 5, "readreal6", "inter", ier);

  Next next = Next::reopen;
  for (;;) {
    // opef2 gets 0 in dialog modes and 1 otherwise; a retry skips it and keeps the rewound file.
    if (next == Next::reopen) opef2(fname, fexpl, iunit, "old", showsdialog(inter) ? 0 : 1);
    std::string_view failure;
    sfheader1(ier, ndisp, iskip, ititle, iheader, fname, iunit, inter);
    if (ier == 1) failure = "WHILE READING HEADER LINES";
    if (failure.empty()) {
      // The title line comes from readrealsetup, where sfheader1 has just stored the layout.
      getftitle1(ier, title, fname, iunit, readrealsetup.ititle, 0);
      // Only ier 1 stops the loop; an ier of 2 goes on to the column map.
      if (ier == 1) failure = "WHILE READING TITLE";
    }
    if (failure.empty()) {
      scol2var2(ier, jcol, jfcol, namvar, nvar, maxvar, namrcol, ncol, maxcol, fname, iunit, imod, inter);
      if (ier == 1) failure = "WHILE READING COLUMN HEADERS";
    }
    if (failure.empty()) {
      // Without a dialog the default 1000 reads straight away.
      int choice = 1000;
      if (showsdialog(inter)) {
        submenuhead(kName, kVersion, kDate);
        sayline("READ AND EXIT ..................1000");
        sayline("EXIT WITHOUT READING .............99");
        menutail();
        inintegdef(choice, "your choice", 1000, ier);
      }
      if (choice == 1000) {
        getfreal(ier, nlin, ncol, rdat, maxlin, maxcol, fname, iunit, inter);
        // getfreal's 2, an array column that was lowered, still counts as read, and ierr stays 0.
        if (ier != 1) return;
        failure = "WHILE READING DATA";
      } else if (choice == 99) {
        units::close(iunit);
        submenuhead(kName, kVersion, kDate);
        sayline("EXITING WITHOUT READING DATA FILE");
        sayitems({"input file", textpart(fname), "closed"});
        menutail();
        ierr = 1;
        return;
      }
    }
    // An answer that is neither 1000 nor 99 reaches here with no failure text.
    next = failurebox(failure, fname, iunit);
    if (next == Next::giveup) {
      ierr = 1;
      return;
    }
  }
}
