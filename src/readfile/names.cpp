/*
 * Reads the title and the column names of a data file open on a unit. Each routine first sets its
 * defaults. When its line number is below 1 it warns and returns without touching the file.
 * Otherwise it passes over the lines before its line with skiplines, reads quoted strings through
 * a freeform::Reader that pulls lines from the unit, and rewinds. ierr 2 means a line before the
 * wanted one was missing, and ierr 1 means the wanted value itself could not be read.
 */
#include "readfile/names.hpp"

#include <algorithm>

#include "console/conversion/freeform.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/units.hpp"
#include "readfile/lines.hpp"
#include "readfile/readrealsetup.hpp"

using readfile::num;
using readfile::sayitems;

namespace {

constexpr std::string_view kTitle = "getftitle1 ", kTitleVersion = "1.3", kTitleDate = "15-01-2008";
constexpr std::string_view kNames = "getfnamcol ", kNamesVersion = "1.00", kNamesDate = "28-09-98";

// Passes over lines 1 to `upto`: the number of the first line that is not
// there, or 0 when all were.
int skiplines(int iunit, int upto) {
  // For upto 2 and a file of one line the result is 2; for upto 0 nothing is read and the result
  // is 0.
  for (int i = 1; i <= upto; ++i)
    if (!units::read(iunit)) return i;
  return 0;
}

void titlefailed(const std::string& title, const std::string& fname, int iunit) {
  // Rewinding on failure leaves the file ready for the next try from its first line.
  units::rewind(iunit);
  sayline("==> COULD NOT READ TITLE");
  sayitems({"IN INPUT FILE:", fname});
  sayitems({"==> SETTING title =", textpart(title)});
  sayitems({"INPUT FILE", fname, "IS REWOUND"});
  errortail00();
}

void listnames(std::span<const std::string> namfcol, int n) {
  for (int k = 1; k <= n; ++k) sayitems({"Name of column", num(k), textpart(namfcol[k - 1])});
}

}  // namespace

void getftitle1(int& ierr, std::string& title, const std::string& fname, int iunit, int ititle, int imode) {
  ierr = 0;
  // The default goes in first, so every failure path leaves "Untitled", cut or filled to the
  // caller's length.
  title = textfit("Untitled", title.size());
  if (ititle < 1) {
    warninghead(kTitle, kTitleVersion, kTitleDate);
    sayitems({"Input file name  :", textpart(fname)});
    sayitems({"Title line nb =", num(ititle)});
    sayline("==> NOT ATTEMPTING TO READ TITLE");
    sayitems({"Title set to default:", textpart(title)});
    sayitems({"INPUT FILE", fname, "UNTOUCHED"});
    warningtail00();
    return;
  }
  if (int missing = skiplines(iunit, ititle - 1)) {
    errorhead(kTitle, kTitleVersion, kTitleDate);
    sayitems({"REACHED END OF FILE WHILE SKIPPING", num(missing), "th LINE"});
    ierr = 2;
    titlefailed(title, fname, iunit);
    return;
  }
  freeform::Reader r(freeform::unitlines(iunit));
  std::string value;
  // An end of file is named as such; any other failed read only gives the line number.
  if (freeform::Got g = r.get(value); g != freeform::Got::value) {
    errorhead(kTitle, kTitleVersion, kTitleDate);
    if (g == freeform::Got::end) sayline("REACHED END OF FILE");
    sayitems({"WHILE TRYING TO READ TITLE IN", num(ititle), "th LINE"});
    ierr = 1;
    titlefailed(title, fname, iunit);
    return;
  }
  // The title keeps the length the caller gave it, whatever the length of the quoted text.
  title = textfit(value, title.size());
  units::rewind(iunit);
  // readreal6 and getfreal pass 0, so their reads always end with this summary.
  if (imode % 2 != 0) return;
  submenuhead(kTitle, kTitleVersion, kTitleDate);
  sayitems({"Input file name:", textpart(fname)});
  sayitems({"Read title from header:", textpart(title)});
  sayitems({"INPUT FILE", fname, "IS REWOUND"});
  menutail();
}

void getfnamcol(int& ierr, std::span<std::string> namfcol, int maxdim, int nfcol, const std::string& fname,
                int iunit, int iheader, int lnolist) {
  ierr = 0;
  // Names are written only where both maxdim and the list allow. With nfcol 5, maxdim 3 and ten
  // entries, three are written; a negative nfcol writes none.
  const int n = std::clamp(nfcol, 0, std::min(maxdim, static_cast<int>(namfcol.size())));
  // Defaults first, so names that are not read keep "File.col.k" at the stored name length.
  for (int k = 1; k <= n; ++k) namfcol[k - 1] = readfile::defname("File.col.", k, namelen);
  if (iheader < 1) {
    warninghead(kNames, kNamesVersion, kNamesDate);
    sayitems({"Input file name  :", textpart(fname)});
    sayitems({"Column headers line nb =", num(iheader)});
    sayline("==> NOT ATTEMPTING TO READ HEADERS");
    sayline("==> Headers set to defaults:");
    if (lnolist == 0) listnames(namfcol, n);
    warningtail00();
    return;
  }
  // When a line before the header is missing, nothing is read and every name keeps its default.
  if (int missing = skiplines(iunit, iheader - 1)) {
    errorhead(kNames, kNamesVersion, kNamesDate);
    sayline("REACHED END OF FILE");
    sayitems({"WHILE SKIPPING", num(missing), "th LINE"});
    ierr = 2;
  } else {
    // Names read before a failure keep their new values.
    freeform::Reader r(freeform::unitlines(iunit));
    for (int k = 1; k <= n; ++k) {
      std::string value;
      freeform::Got g = r.get(value);
      if (g == freeform::Got::value) {
        namfcol[k - 1] = textfit(value, namelen);
        continue;
      }
      errorhead(kNames, kNamesVersion, kNamesDate);
      if (g == freeform::Got::end) sayline("REACHED END OF FILE");
      sayitems({"WHILE TRYING TO READ HEADERS IN", num(iheader), "th LINE"});
      ierr = 1;
      break;
    }
  }
  // The file is rewound on success and on failure alike.
  units::rewind(iunit);
  if (ierr != 0) {
    sayitems({"IN FILE:", fname});
    sayitems({"INPUT FILE", fname, "IS REWOUND"});
    errortail00();
    return;
  }
  submenuhead(kNames, kNamesVersion, kNamesDate);
  // lnolist only hides the list and the file name; the box and the rewind notice still appear.
  if (lnolist == 0) {
    sayitems({"Input file name  :", fname});
    listnames(namfcol, n);
  }
  sayitems({"INPUT FILE", fname, "IS REWOUND"});
  menutail();
}
