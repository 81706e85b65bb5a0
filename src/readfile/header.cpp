/*
 * Sets and shows the header layout of a data file. sfheader1 takes the layout from the caller,
 * from readrealsetup or from the defaults, and sets a title or column-name line beyond the skipped
 * lines to 0. In dialog modes it then loops: showfhead1 shows the file's first lines, then a menu
 * changes one value, until the answer is 99. The final layout goes back into readrealsetup, where
 * the title, column and row readers find it. showfhead1 reads from where the file stands and
 * always rewinds it, so each pass of the loop shows the file from its first line.
 */
#include "readfile/header.hpp"

#include <algorithm>

#include "console/check/checks.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/units.hpp"
#include "readfile/lines.hpp"
#include "readfile/readrealsetup.hpp"

using readfile::dashes;
using readfile::num;
using readfile::sayitems;

namespace {

constexpr std::string_view kSet = "sfheader1  ", kSetVersion = "2.00", kSetDate = "29-09-98";
constexpr std::string_view kShow = "showfhead1 ", kShowVersion = "3.00", kShowDate = "29-09-98";

// Longer lines show their first characters only.
constexpr std::size_t kLineBuffer = 400;
constexpr std::size_t kPiece = 100;

// A line as the display shows it: up to its last non-blank character (the
// whole buffer for a line of blanks), in pieces of at most 100 characters.
void showline(std::string line) {
  // Pads a short line with blanks and cuts a long one to 400 characters, so the slices below never
  // run past the end.
  line.resize(kLineBuffer, ' ');
  std::size_t last = line.find_last_not_of(' ');
  // The whole buffer is shown for a line of blanks, as four pieces of 100 blanks.
  const std::size_t len = last == std::string::npos ? kLineBuffer : last + 1;
  // Last non-blank at index 249: len 250 gives pieces at 0, 100 and 200, of 100, 100 and 50
  // characters.
  for (std::size_t b = 0; b < len; b += kPiece)
    sayline(std::string_view(line).substr(b, std::min(kPiece, len - b)));
}

// The title and column names must lie among the skipped lines, so a line number beyond iskip is
// set to 0 with a warning.
void resetline(std::string_view name, int& value, int iskip) {
  warninghead(kSet, kSetVersion, kSetDate);
  sayitems({std::string(name) + " =", num(value), "> iskip =", num(iskip)});
  value = 0;
  sayitems({"===> RESET " + std::string(name) + " =", num(value)});
  warningtail00();
}

void help() {
  submenuhead(kSet, kSetVersion, kSetDate);
  sayline("          ACCEPTABLE FILE FORMAT           ");
  sayline(dashes);
  sayline("Default file header");
  sayitems({"line nb", "content"});
  sayline(dashes);
  sayitems({"1", "  'Title of the data set'"});
  sayitems({"2", "  'header1'   'header2'   'header3'"});
  sayitems({"3", "      65.3           5         6.3"});
  sayline(dashes);
  sayline("line nb for title  = 0 => do not read title");
  sayline("line nb for header = 0 => do not read header");
  sayline(dashes);
  sayline("numerical data are read in");
  sayline("  free format");
  sayline("  => they can be separated by tabs or spaces");
  sayline("");
  sayline("character strings are read in");
  sayline("  free format");
  sayline("  => they must be enclosed within quotes");
  sayline("     as above. If not, do not read them.");
  menutail();
}

void menu(int ndisp, int iskip, int ititle, int iheader) {
  submenuhead(kSet, kSetVersion, kSetDate);
  sayline("            FILE HEADER SET UP             ");
  sayline(dashes);
  sayitems({"nb of lines to display in dialog.100", num(ndisp)});
  sayitems({"nb of header lines without data .110", num(iskip)});
  sayitems({"line nb to read title ...........120", num(ititle)});
  sayitems({"line nb to read column header....130", num(iheader)});
  sayline("HELP ............................900");
  sayline("SET UP IS OK, EXIT AND PROCEED ...99");
  menutail();
}

}  // namespace

void showfhead1(int& ierr, const std::string& fname, int iunit, int ndisp, int iskip, int ititle,
                int iheader) {
  // Each call starts at 0, so the ierr of sfheader1 tells only about the last display.
  ierr = 0;
  submenuhead(kShow, kShowVersion, kShowDate);
  sayline("         DISPLAYING FILE HEADER            ");
  sayitems({"OF FILE:", textpart(fname)});
  sayline(dashes);
  for (int i = 1; i <= ndisp; ++i) {
    auto role = [i](std::string_view label) { sayitems({"==>Line nb:", num(i), label}); };
    // A line that is both title and column names gets both labels.
    if (i <= iskip) {
      if (i != ititle && i != iheader) role("= Header to skip ==========");
      if (i == ititle) role("= Header: Title ===========");
      if (i == iheader) role("= Header: Column names ====");
    } else {
      role("= Data ====================");
    }
    // The labels assume the file stands at its first line, as it does after the rewinds below.
    auto line = units::read(iunit);
    if (!line) {
      // A file shorter than the display: reported, and nothing is read past its end.
      warninghead(kShow, kShowVersion, kShowDate);
      sayline("REACHED END OF FILE");
      sayitems({"IN FILE:", fname});
      sayitems({"WHILE READING", num(i), "th LINE"});
      units::rewind(iunit);
      sayitems({"==> FILE", fname, "IS REWOUND"});
      ierr = 1;
      warningtail00();
      return;
    }
    showline(std::move(*line));
  }
  sayline(std::string(43, '='));
  units::rewind(iunit);
  sayitems({"==> FILE", textpart(fname), "IS REWOUND"});
  menutail();
}

void sfheader1(int& ierr, int& ndisp, int& iskip, int& ititle, int& iheader, const std::string& fname,
               int iunit, int inter) {
  ierr = 0;
  auto& s = readrealsetup;
  // Modes 0 and 1 keep the caller's values as they come in.
  if (inter == 2 || inter == 3) {
    ndisp = s.ndisp, iskip = s.iskip, ititle = s.ititle, iheader = s.iheader;
  } else if (inter == 4 || inter == 5) {
    submenuhead(kSet, kSetVersion, kSetDate);
    sayline("INITIALIZING INPUT FILE HEADER");
    ndisp = 3, iskip = 2, ititle = 1, iheader = 2;
  } else {
    int ier = 0;
    // Any mode outside 4 and 5 gets here, so the check sees the value that was not one of the
    // modes above.
    cinvin(inter, 0, 5, "sfheader1", "inter", ier);
  }
  // With iskip 2 and ititle 3, ititle becomes 0, and the title is then not read.
  if (iskip < ititle) resetline("ititle", ititle, iskip);
  if (iskip < iheader) resetline("iheader", iheader, iskip);

  while (showsdialog(inter)) {
    // Without an open file the menu is still offered, so the layout can be set blind.
    if (units::isopen(iunit)) {
      showfhead1(ierr, fname, iunit, ndisp, iskip, ititle, iheader);
    } else {
      warninghead(kSet, kSetVersion, kSetDate);
      sayitems({"Input file", textpart(fname), "is not opened"});
      sayline("======> cannot display header");
      warningtail00();
    }
    menu(ndisp, iskip, ititle, iheader);
    // The default answer is 99, so accepting it leaves the dialog.
    int choice = 99, ier = 0;
    inintegdef(choice, "your choice", 99, ier);
    // A negative count of header lines would leave no answer to the line
    // questions: their interval then holds 0 alone.
    const int lastheader = std::max(iskip, 0);
    // An answer that is no menu item just shows the file and the menu again.
    if (choice == 99) break;
    if (choice == 100) inintegdef(ndisp, "Number of header lines to display", ndisp, ier);
    if (choice == 110) inintegdef(iskip, "Number of dataless lines to skip", iskip, ier);
    if (choice == 120) inintegvindef(ititle, "line number to read title from", ititle, 0, lastheader, ier);
    if (choice == 130)
      inintegvindef(iheader, "line number to read column headers from", iheader, 0, lastheader, ier);
    if (choice == 900) help();
  }
  // Stored in every mode, also without a dialog, since the title, column and row readers take the
  // layout from here.
  s.ndisp = ndisp, s.iskip = iskip, s.ititle = ititle, s.iheader = iheader;
}
