#pragma once
// The catalogue reader: the menu behind main-menu command 1000, reading an
// FPFIT or HASH file into the catalogue store through the selection tests.

// ifile: input file of the program file table. inter 4 or 5 initialises the
// store and the selection tests and returns; any other value runs the menu
// until 99 or the normal end of a read run.
void fpsreadex1(int& ifile, int& inter);

// One read run of the open input file ifile in the layout idtype (1 FPFIT,
// 2 HASH), with its listing, summary and read-error dialog. True when it
// ended normally (the file is then closed).
bool fpsreadrun(int ifile, int idtype);

// Records read by the last read run (0 after a read error).
int fpsnread();
