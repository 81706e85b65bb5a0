#include "readfile/rows.hpp"

#include <algorithm>
#include <optional>

#include "console/conversion/freeform.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/units.hpp"
#include "readfile/lines.hpp"
#include "readfile/names.hpp"

using readfile::num;
using readfile::sayitems;

namespace {

constexpr std::string_view kName = "getfreal   ", kVersion = "5.2", kDate = "15-01-2008";

void failed(int& ierr, const std::string& fname, int iunit) {
  sayitems({"IN FILE:", textpart(fname)});
  ierr = 1;
  units::rewind(iunit);
  sayitems({"input file", fname, "rewound"});
  errortail00();
}

// Lowers the array column of every variable that lies outside the array;
// the highest array column used.
int checkcolumns(int& ierr, int maxcol) {
  auto& s = readrealsetup;
  int ncol = 0;
  for (int j = 1; j <= s.nvara; ++j) {
    int& c = s.jcola[j - 1];
    if (c > maxcol || c < 1) {
      errorhead(kName, kVersion, kDate);
      sayitems({"         variable nb   =", num(j)});
      sayitems({"array col nb to fill   =", num(c)});
      sayitems({"max array col nb       =", num(maxcol)});
      c = maxcol;
      sayitems({"==> RESET array col nb =", num(c)});
      sayline("==> NEED TO GO BACK TO SETTINGS");
      sayline("==> AND READ THE FILE AGAIN");
      errortail00();
      ierr = 2;
    }
    ncol = std::max(ncol, c);
  }
  return ncol;
}

// The values of one row into rr, through a line source that counts the
// lines of the file. A row of no values takes one line, as an empty read
// list does.
freeform::Got readrow(int iunit, int& lineno) {
  auto& s = readrealsetup;
  if (s.nfcol <= 0) {
    if (!units::read(iunit)) return freeform::Got::end;
    ++lineno;
    return freeform::Got::value;
  }
  freeform::Reader r([iunit, &lineno]() -> std::optional<std::string> {
    auto line = units::read(iunit);
    if (line) ++lineno;
    return line;
  });
  for (int k = 1; k <= s.nfcol; ++k)
    if (freeform::Got g = r.get(s.rr[k - 1]); g != freeform::Got::value) return g;
  return freeform::Got::value;
}

void summary(int inter, int nlin, int ncol, int maxlin, int maxcol, const std::string& fname,
             const std::string& title) {
  const int nvara = readrealsetup.nvara;
  if (inter % 2 == 0) {
    sayitems({"Input file name:", textpart(fname)});
    sayitems({"Title:", textpart(title)});
    sayline("    Number of variable status");
    sayitems({"Could read up to:", num(maxfcol)});
    sayitems({"Actually read   :", num(nvara)});
    sayline("        Array status             ");
    sayitems({"Could read up to:", num(maxlin, 5), "lines"});
    sayitems({"Actually read   :", num(nlin, 5), "lines"});
    sayitems({"Can use up to   :", num(maxcol), "columns"});
    sayitems({"Actually used   :", num(ncol), "columns"});
  } else {
    sayitems({"Stored", num(nvara), "variables and", num(nlin), "lines"});
  }
  sayitems({"input file", textpart(fname), "closed"});
}

}  // namespace

void getfreal(int& ierr, int& nlin, int& ncol, realcols rdat, int maxlin, int maxcol,
              const std::string& fname, int iunit, int inter) {
  auto& s = readrealsetup;
  ierr = 0;
  ncol = checkcolumns(ierr, maxcol);

  std::string title(50, ' ');
  int ier = 0;
  getftitle1(ier, title, fname, iunit, s.ititle, 0);

  int lineno = 0;
  for (int i = 1; i <= s.iskip; ++i) {
    if (!units::read(iunit)) {
      errorhead(kName, kVersion, kDate);
      sayline("REACHED END OF FILE");
      sayitems({"WHILE READING", num(i), "th HEADER LINE"});
      failed(ierr, fname, iunit);
      return;
    }
    ++lineno;
  }

  int stored = -1;  // rows stored, once the end of the file was met
  for (int i = 1; i <= maxlin; ++i) {
    const freeform::Got g = readrow(iunit, lineno);
    if (g == freeform::Got::bad) {
      // An unreadable value ("x", "nan", "inf", a number beyond the float
      // range): the row number and the line of the file where it stands.
      errorhead(kName, kVersion, kDate);
      sayitems({"WHILE READING", num(i), "th DATA LINE"});
      sayline("UNREADABLE VALUE IN LINE " + std::to_string(lineno) + " OF THE FILE");
      failed(ierr, fname, iunit);
      return;
    }
    if (g == freeform::Got::end) {
      stored = i - 1;
      break;
    }
    for (int j = 1; j <= s.nvara; ++j) {
      const int c = s.jcola[j - 1], f = s.jfcola[j - 1];
      // Only an array of no column leaves a variable outside it.
      if (c >= 1 && c <= maxcol && f >= 1 && f <= s.nfcol) rdat[c - 1][i - 1] = s.rr[f - 1];
    }
  }
  if (stored < 0) {
    warninghead(kName, kVersion, kDate);
    sayline("The array size has been reached");
    sayline("==> the data may not have been fully read");
    warningtail00();
    stored = std::max(maxlin, 0);
  }
  nlin = stored;
  units::close(iunit);
  submenuhead(kName, kVersion, kDate);
  summary(inter, nlin, ncol, maxlin, maxcol, fname, title);
  menutail();
}
