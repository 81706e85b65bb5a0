#pragma once
// The map between the caller's variables, the columns of its real array and
// the columns of the data file, set from the caller's values (modes 0, 1),
// the stored map (2, 3) or the defaults (4, 5), shown and changed in a dialog
// in even modes, and stored in readrealsetup. The file, when open on iunit,
// is read for its title and column names and left rewound.
// imod: what the dialog may change: 1 file columns, 2 also array columns, 3
// also names, 4 also the number of variables; any other value nothing.
// The lists hold at least maxvar (jcol, jfcol, namvar) and maxcol (namrcol)
// entries; a name's length is its size.
// ierr 1 when the title or the column names could not be read.
#include <span>
#include <string>

void scol2var2(int& ierr, std::span<int> jcol, std::span<int> jfcol, std::span<std::string> namvar, int& nvar,
               int maxvar, std::span<std::string> namrcol, int& ncol, int maxcol, const std::string& fname,
               int iunit, int imod, int inter);
