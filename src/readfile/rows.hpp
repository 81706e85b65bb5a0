#pragma once
// The data rows of an open data file, read with the layout and the map
// stored in readrealsetup into the caller's array.
#include <string>

#include "readfile/readrealsetup.hpp"

// Reads one row per free-format read of nfcol values, from the line after the
// header lines, until the end of the file or until maxlin rows are stored; a
// row cut short by the end of the file is not stored. Variable j of row i goes
// to rdat[jcola(j) - 1][i - 1]. Only the parity of inter is used (even: full
// summary). ierr 0 read and file closed; 2 the same, after an array column
// beyond the array was lowered to its last column; 1 a line could not be
// read: the file is left open and rewound, and nlin is not set.
void getfreal(int& ierr, int& nlin, int& ncol, realcols rdat, int maxlin, int maxcol,
              const std::string& fname, int iunit, int inter);
