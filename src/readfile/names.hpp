#pragma once
// The named header lines of an open data file: the title and the file column
// names. Both expect the file at its first line and leave it rewound, except
// when their line number is below 1 (the file is not touched then).
// Results: 0 read (or not wanted), 1 the line itself could not be read, 2 a
// line before it could not be read. The end of the file counts as a line
// that could not be read.
#include <span>
#include <string>

// The title, cut or filled to the length of `title`; "Untitled" when it is
// not read. imode odd: no summary after a good read.
void getftitle1(int& ierr, std::string& title, const std::string& fname, int iunit, int ititle, int imode);

// The names of file columns 1 to nfcol (11 characters each) from line
// iheader; "File.col.k" for the names not read. lnolist other than 0: the
// reports do not list the names.
void getfnamcol(int& ierr, std::span<std::string> namfcol, int maxdim, int nfcol, const std::string& fname,
                int iunit, int iheader, int lnolist);
