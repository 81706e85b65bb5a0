#pragma once
// The columnar data-file reader's one entry point.
#include <span>
#include <string>
#include <string_view>

#include "readfile/readrealsetup.hpp"

// Opens the data file fname on iunit (asking its name in even modes), sets
// its header layout (ndisp, iskip, ititle, iheader), reads its title, sets
// the map of the nvar variables (array column jcol, file column jfcol, name
// namvar) in dialogs that imod limits, asks whether to read (even modes), and
// reads at most maxlin rows into rdat, maxcol columns of maxlin values each.
// A failure offers to try the same file again, another file, or to give up.
// Modes 4 and 5 only put the default set-up in place (4 with the dialogs),
// without a file. The lists hold at least maxvar (jcol, jfcol, namvar) and
// maxcol (namrcol) entries; texts keep their lengths (title, fname, names).
// ierr 0 the data were read (nlin rows); 1 nothing was read, nlin unchanged.
void readreal6(int& ierr, std::string& title, std::string& fname, std::string_view fexpl, int iunit,
               int& ndisp, int& iskip, int& ititle, int& iheader, std::span<int> jcol, std::span<int> jfcol,
               std::span<std::string> namvar, int& nvar, int maxvar, realcols rdat,
               std::span<std::string> namrcol, int& nlin, int& ncol, int maxlin, int maxcol, int imod,
               int inter);
