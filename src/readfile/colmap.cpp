/*
 * Maps the variables a program reads to columns of an input file and of an array, on the console.
 * scol2var2 builds a ColMap over the caller's lists and runs it. The map is taken from the stored
 * setup (modes 2, 3), reset to defaults (4, 5), or taken from the caller with its count checked.
 * Each pass then checks the column numbers and names the file and array columns, and dialog modes
 * show a menu to change the count, columns and names. The map is written back to readrealsetup at
 * the end, and the result is 1 once the title or header read from the open file fails.
 */
#include "readfile/colmap.hpp"

#include <algorithm>

#include "console/check/checks.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/units.hpp"
#include "readfile/lines.hpp"
#include "readfile/names.hpp"
#include "readfile/readrealsetup.hpp"

using readfile::dashes;
using readfile::defname;
using readfile::num;
using readfile::sayitems;

namespace {

// The routine's name, blank-filled to 11 characters, with a version and date for every frame head.
constexpr std::string_view kName = "scol2var   ", kVersion = " 3.2", kDate = "15-01-2008";
// Width the title is fitted to, starting as Untitled.
constexpr std::size_t kTitleLen = 50;

// One table cell is a bar, n in 2 columns, a bar, and the name in 10, which makes 14 characters.
// Three cells and a closing bar make 43, the width of the table rules.
std::string group(int n, std::string_view name) {
  return "|" + fw::i(n, 2) + "|" + textright(name, 10);
}

// One call of the column map: the caller's arguments and the work values.
class ColMap {
 public:
  // limit_ also stays within maxfcol, the extent to which defaults fills the stored tables, so no
  // variable index passes either the caller's lists or those tables. Example: maxvar 50, lists of
  // 40 and maxfcol 30 give maxvar_ 40 and limit_ 30.
  ColMap(std::span<int> jcol, std::span<int> jfcol, std::span<std::string> namvar, int& nvar, int maxvar,
         std::span<std::string> namrcol, int& ncol, int maxcol, const std::string& fname, int iunit, int imod)
      : jcol_(jcol),
        jfcol_(jfcol),
        namvar_(namvar),
        nvar_(nvar),
        // The lists are never indexed beyond their own extents.
        maxvar_(std::min({maxvar, static_cast<int>(jcol.size()), static_cast<int>(jfcol.size()),
                          static_cast<int>(namvar.size())})),
        namrcol_(namrcol),
        ncol_(ncol),
        maxcol_(std::min(maxcol, static_cast<int>(namrcol.size()))),
        fname_(fname),
        iunit_(iunit),
        imod_(imod),
        limit_(std::min(maxvar_, maxfcol)) {}

  int run(int inter);

 private:
  void countcheck(int& n, bool stored) const;
  void fromstore();
  void defaults();
  void readtitle(int inter);
  void checkcolumns();
  void filenames(int inter);
  void arraynames();
  void menu() const;
  void correspondence() const;
  void setcount();
  void modify(int j);
  void store() const;
  // The name of array column k; blank when k names no column of the array.
  std::string_view rname(int k) const {
    return k >= 1 && k <= maxcol_ ? namrcol_[k - 1] : std::string_view();
  }
  // imod_ values 1 to 4 allow changes from the menu; any other value shows the map read-only.
  bool canmodify() const { return imod_ >= 1 && imod_ <= 4; }

  std::span<int> jcol_, jfcol_;
  std::span<std::string> namvar_;
  // nvar_ and ncol_ write straight into the caller's counts.
  int& nvar_;
  int maxvar_;
  std::span<std::string> namrcol_;
  int& ncol_;
  int maxcol_;
  const std::string& fname_;
  int iunit_, imod_;
  int limit_;  // variables the map can hold
  // Set to 1 by a failed read of the title or the column headers, and never cleared.
  int ierr_ = 0;
  // Listing type: 1 adds the array status table to the menu.
  int ilist_ = 0;
  // Whether iunit_ is open, taken once at the start of run.
  bool open_ = false;
  std::string title_ = textfit("Untitled", kTitleLen);
};

// The caller's count (or the stored one) brought within the limit. A
// negative count is taken as none.
void ColMap::countcheck(int& n, bool stored) const {
  // Example: with limit_ 20, a count of 25 becomes 20 and -3 becomes 0. A stored count out of
  // range is reported as an error, the caller's as a warning.
  if (n >= 0 && n <= limit_) return;
  if (stored)
    errorhead(kName, kVersion, kDate);
  else
    warninghead(kName, kVersion, kDate);
  sayitems({stored ? "Currently set nvar =" : "Trying to set nvar =", num(n), "variables"});
  sayitems({"Max nb of variables =", num(limit_)});
  n = n < 0 ? 0 : limit_;
  sayitems({"===> RESET nvar =", num(n)});
  if (stored)
    errortail00();
  else
    warningtail00();
}

void ColMap::fromstore() {
  auto& s = readrealsetup;
  // The stored count is brought within limit_ before it indexes the caller's lists.
  countcheck(s.nvara, true);
  nvar_ = s.nvara;
  for (int j = 1; j <= nvar_; ++j) {
    jcol_[j - 1] = s.jcola[j - 1];
    jfcol_[j - 1] = s.jfcola[j - 1];
    // Each name is fitted to the width the caller's string already has.
    namvar_[j - 1] = textfit(s.namvara[j - 1], namvar_[j - 1].size());
  }
}

void ColMap::defaults() {
  submenuhead(kName, kVersion, kDate);
  sayline("INITIALIZING VARIABLES<->COLUMNS");
  nvar_ = 0;
  // Variable j takes file column j and array column j, each capped. Example: with maxcol_ 3,
  // variables 4 and 5 both go to array column 3.
  for (int j = 1; j <= maxvar_; ++j) {
    jfcol_[j - 1] = std::min(j, maxfcol);
    jcol_[j - 1] = std::min(maxcol_, j);
    namvar_[j - 1] = defname("Variable.", j, namvar_[j - 1].size());
  }
  auto& s = readrealsetup;
  s.nvara = 0;
  // The stored tables are reset through maxfcol, with names at the full stored length namelen.
  for (int j = 1; j <= maxfcol; ++j) {
    s.jfcola[j - 1] = j;
    s.jcola[j - 1] = std::min(maxcol_, j);
    s.namvara[j - 1] = defname("Variable.", j, namelen);
  }
  ncol_ = 0;
  for (int k = 1; k <= maxcol_; ++k) namrcol_[k - 1] = defname("Nodata.", k, namrcol_[k - 1].size());
}

void ColMap::readtitle(int inter) {
  // A failed title read marks the call, but the rest of the run goes on.
  if (open_) {
    int ier = 0;
    getftitle1(ier, title_, fname_, iunit_, readrealsetup.ititle, 1);
    if (ier != 0) ierr_ = 1;
    return;
  }
  // Mode 4 expects the file to be closed and only reports the default title; any other mode warns.
  if (inter == 4) {
    submenuhead(kName, kVersion, kDate);
    sayline("Input file not yet open");
    sayitems({"===> initializing title =", title_});
    return;
  }
  warninghead(kName, kVersion, kDate);
  sayline("Input file is not opened");
  sayline("===> cannot read title");
  sayitems({"setting title =", title_});
  warningtail00();
}

// Column numbers below 1 are as unusable as those beyond the tables, and
// get the same report and the same reset.
void ColMap::checkcolumns() {
  auto& s = readrealsetup;
  // nfcol and ncol_ end as the highest file and array column any variable uses, and 0 when nvar_
  // is 0.
  s.nfcol = 0;
  for (int j = 1; j <= nvar_; ++j) {
    int& f = jfcol_[j - 1];
    if (f > maxfcol || f < 1) {
      warninghead(kName, kVersion, kDate);
      sayitems({"            variable nb =", num(j)});
      sayitems({"    file col nb to read =", num(f)});
      sayitems({"max file col nb to read =", num(maxfcol)});
      // A bad file column falls back to column 1, while a bad array column below goes to the last
      // one, maxcol_.
      f = 1;
      sayitems({"====> RESET file col nb =", num(f)});
      warningtail00();
    }
    s.nfcol = std::max(s.nfcol, f);
  }
  ncol_ = 0;
  for (int j = 1; j <= nvar_; ++j) {
    int& c = jcol_[j - 1];
    if (c > maxcol_ || c < 1) {
      warninghead(kName, kVersion, kDate);
      sayitems({"               variable nb =", num(j)});
      sayitems({"    array col nb to store  =", num(c)});
      sayitems({"max array col nb available =", num(maxcol_)});
      c = maxcol_;
      warningtail00();
    }
    ncol_ = std::max(ncol_, c);
  }
}

void ColMap::filenames(int inter) {
  auto& s = readrealsetup;
  bool fallback = true;
  if (open_) {
    int ier = 0;
    // Reads the names of the first nfcol file columns. Since checkcolumns ran first, every
    // variable's file column lies within them.
    getfnamcol(ier, s.namfcol, maxfcol, s.nfcol, fname_, iunit_, s.iheader, 0);
    fallback = ier != 0;
    if (fallback) {
      errorhead(kName, kVersion, kDate);
      sayline("COULD NOT READ COLUMN HEADERS");
      sayitems({"IN FILE:", textpart(fname_)});
      sayline("===> setting default header");
      ierr_ = 1;
      errortail00();
    }
  } else if (inter == 4 || inter == 5) {
    submenuhead(kName, kVersion, kDate);
    sayline("Input file not yet open");
    sayline("===> initializing header");
  } else {
    warninghead(kName, kVersion, kDate);
    sayline("Input file is not opened");
    sayline("===> cannot read header");
    sayline("===> setting default header");
    warningtail00();
  }
  // A failed read, a closed file and modes 4 and 5 all end with File.col.k names for columns 1 to
  // nfcol.
  if (fallback)
    for (int k = 1; k <= s.nfcol; ++k) s.namfcol[k - 1] = defname("File.col.", k, namelen);
}

// Each array column is named after the file column read into it; when
// several variables share a column, the last of them names it.
void ColMap::arraynames() {
  // Columns no variable uses keep their Nodata.k names.
  for (int k = 1; k <= maxcol_; ++k) namrcol_[k - 1] = defname("Nodata.", k, namrcol_[k - 1].size());
  for (int j = 1; j <= nvar_; ++j) {
    const int k = jcol_[j - 1];
    if (k >= 1 && k <= maxcol_)
      namrcol_[k - 1] = textfit(readrealsetup.namfcol[jfcol_[j - 1] - 1], namrcol_[k - 1].size());
  }
}

void ColMap::correspondence() const {
  sayline("|-----------------------------------------|");
  sayline("|          CORRESPONDANCE STATUS          |");
  sayline("|-----------------------------------------|");
  sayline("|   VARIABLE  |  ARRAY col  |  FILE col   |");
  sayline("|-------------|-------------|-------------|");
  sayline("|nb|   name   |nb|   name   |nb|   name   |");
  sayline("|--|----------|--|----------|--|----------|");
  // After checkcolumns, f lies within 1 to nfcol, so the file-name lookup stays inside the names
  // filenames set. rname blanks an array column outside the table.
  for (int j = 1; j <= nvar_; ++j) {
    const int c = jcol_[j - 1], f = jfcol_[j - 1];
    std::string row =
        group(j, namvar_[j - 1]) + group(c, rname(c)) + group(f, readrealsetup.namfcol[f - 1]) + "|";
    // In modifiable modes, the row number is appended as the command that edits that variable.
    if (canmodify()) row += fw::i(j, 2);
    sayline(row);
  }
  if (canmodify()) {
    sayline("------------------------------------------- |");
    sayline("Command to modify correspondance <----------+");
  } else {
    sayline(dashes);
  }
}

void ColMap::menu() const {
  submenuhead(kName, kVersion, kDate);
  sayline("        PROGRAM            <-->  INPUT FILE");
  sayline(dashes);
  sayline("VARIABLE <--> ARRAY COLUMN <--> FILE COLUMN");
  sayline("RECORD   <--> ARRAY LINE   <--> FILE LINE");
  sayline(" CAN ALTER THE COLUMN CORRESPONDANCE ONLY ");
  sayline(dashes);
  sayline("    Input file status");
  sayitems({"Input file name:", textpart(fname_)});
  sayitems({"Title:", textpart(title_)});
  sayline("    Number of variable status");
  sayitems({"Could read up to     :", num(limit_)});
  sayitems({"Planning to read     :", num(nvar_)});
  sayline("    Number of array columns status");
  sayitems({"Can use up to        :", num(maxcol_)});
  sayitems({"Planning to use up to:", num(ncol_)});
  sayline("    Number of input file columns status");
  sayitems({"Can read up to       :", num(maxfcol)});
  sayitems({"Planning to read     :", num(readrealsetup.nfcol)});
  sayline("    Listing type");
  sayitems({"ilist                :", num(ilist_)});
  // The array status table lists all maxcol_ columns, used or not.
  if (ilist_ == 1) {
    sayline("|-----------------------------------------|");
    sayline("|               ARRAY STATUS              |");
    sayline("|-----------------------------------------|");
    sayline("|  ARRAY col  |                           |");
    sayline("|-------------|---------------------------|");
    sayline("|nb|   name   |                           |");
    sayline("|--|----------|---------------------------|");
    for (int k = 1; k <= maxcol_; ++k) sayline(group(k, namrcol_[k - 1]) + "|");
  }
  correspondence();
  // Changing the count is offered only in mode 4, matching the test in run.
  if (imod_ == 4) sayline("Change nb of variables to read...200");
  sayline("Change listing type .............300");
  sayline("SET UP IS OK, EXIT AND PROCEED ...99");
  menutail();
}

// The defaults go to the new variables and to the last one of the old set.
void ColMap::setcount() {
  // Example: raising nvar from 3 to 5 resets variables 3, 4 and 5, and raising it from 0 starts at
  // 1. Lowering it runs no loop and leaves the entries as they are.
  const int m = std::max(nvar_, 1);
  int ier = 0;
  // The new count is held within 0 to limit_.
  inintegvindef(nvar_, "total nb of variables to store", nvar_, 0, limit_, ier);
  for (int j = m; j <= nvar_; ++j) {
    jfcol_[j - 1] = std::min(j, maxfcol);
    jcol_[j - 1] = std::min(maxcol_, j);
    namvar_[j - 1] = defname("Variable.", j, namvar_[j - 1].size());
  }
}

void ColMap::modify(int j) {
  std::string& name = namvar_[j - 1];
  int& c = jcol_[j - 1];
  int& f = jfcol_[j - 1];
  sayline("Modifying correspondance");
  sayitems({" Variable name  =", name});
  sayitems({" Array col nb   =", num(c)});
  sayitems({" Array col name =", rname(c)});
  sayitems({" File col nb    =", num(f)});
  sayitems({" File col name  =", readrealsetup.namfcol[f - 1]});
  int ier = 0;
  // imod_ 1 changes only the file column, 2 also the array column, and 3 and 4 also the name.
  if (imod_ >= 3) {
    // The default is passed as a copy, so it is a separate string from the one being written.
    const std::string current = name;
    inchardef(name, "New variable name", current, ier);
  }
  // Both column prompts are bounded by the tables, so the next checkcolumns finds nothing to reset
  // after a change.
  if (imod_ >= 2) inintegvindef(c, "New array column nb", c, 1, maxcol_, ier);
  inintegvindef(f, "New file column nb", f, 1, maxfcol, ier);
}

void ColMap::store() const {
  auto& s = readrealsetup;
  // The map goes back whatever the mode, with names fitted to the stored width namelen.
  s.nvara = nvar_;
  for (int j = 1; j <= nvar_; ++j) {
    s.jcola[j - 1] = jcol_[j - 1];
    s.jfcola[j - 1] = jfcol_[j - 1];
    s.namvara[j - 1] = textfit(namvar_[j - 1], namelen);
  }
}

int ColMap::run(int inter) {
  if (inter == 2 || inter == 3) {
    fromstore();
  } else if (inter == 4 || inter == 5) {
    defaults();
  } else {
    // A mode outside 0 to 5 is reported through cinvin, and the run then goes on.
    if (inter != 0 && inter != 1) {
      int ier = 0;
      cinvin(inter, 0, 5, "scol2var", "inter", ier);
    }
    // The limit holds whatever the mode: the map has room for no more.
    countcheck(nvar_, false);
  }
  // Open status is taken once, and every pass of the loop below relies on it.
  open_ = units::isopen(iunit_);
  // The title is read only when the menu will be shown.
  if (showsdialog(inter)) readtitle(inter);
  for (;;) {
    // Each pass rechecks and renames, so the menu shows the effect of the last change. Without the
    // dialog, a single pass settles the map.
    checkcolumns();
    filenames(inter);
    arraynames();
    if (!showsdialog(inter)) break;
    menu();
    int choice = 99, ier = 0;
    inintegdef(choice, "your choice", 99, ier);
    // Leaving is tested first: with 99 variables the answer 99 would
    // otherwise select the last of them and the menu could not be left.
    if (choice == 99) break;
    // Any other answer, such as a variable number when imod_ allows no changes, redraws the menu
    // unchanged.
    if (choice == 200 && imod_ == 4)
      setcount();
    else if (choice >= 1 && choice <= nvar_ && canmodify())
      modify(choice);
    else if (choice == 300)
      inintegvindef(ilist_, "Show array status ? (0/1)", ilist_, 0, 1, ier);
  }
  // Reached on every path, so the stored setup always ends with this map.
  store();
  return ierr_;
}

}  // namespace

// The map lives only for this call, so its references to the caller's counts and file name never
// outlive them.
void scol2var2(int& ierr, std::span<int> jcol, std::span<int> jfcol, std::span<std::string> namvar, int& nvar,
               int maxvar, std::span<std::string> namrcol, int& ncol, int maxcol, const std::string& fname,
               int iunit, int imod, int inter) {
  ColMap map(jcol, jfcol, namvar, nvar, maxvar, namrcol, ncol, maxcol, fname, iunit, imod);
  ierr = map.run(inter);
}
