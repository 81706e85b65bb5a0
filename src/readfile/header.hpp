#pragma once
// The header layout of a data file: how many lines the display shows, how
// many lines come before the data, and which hold the title and the column
// names.
#include <string>

// The header set-up: the layout from the caller (modes 0, 1), the stored one
// (2, 3) or the defaults 3, 2, 1, 2 (4, 5); even modes show the file's first
// lines and a menu to change it. The final layout is stored and returned.
// ierr 1 when the last display of the call met the end of the file.
void sfheader1(int& ierr, int& ndisp, int& iskip, int& ititle, int& iheader, const std::string& fname,
               int iunit, int inter);

// Shows the first ndisp lines of the file open on iunit, each with its role,
// from where the file stands; leaves it rewound. ierr 1 when the file ended
// before the last line to show.
void showfhead1(int& ierr, const std::string& fname, int iunit, int ndisp, int iskip, int ititle,
                int iheader);
