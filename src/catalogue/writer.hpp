#pragma once
// The catalogue writer: the menu behind main-menu command 1200, writing the
// store as FPFIT or HASH records or as tab-separated FPFIT or HASH tables.
#include <string>

// ioutfile: output file of the program file table (1 or 2). inter is never
// read: every call runs the menu until 99.
void fpswrite1(int& ioutfile, int& inter);

// The layouts of a write run.
enum class fpslayout { fpfit, fpfittab, hash, hashtab };

// One write run of the whole store into the open output file ioutfile, with
// its console lines, close offer and error path; false after a write error.
bool fpswriterun(int ioutfile, fpslayout layout);

// Row k (1..nfps) of a tab-separated table: the fields of the record of slot k
// joined by tabs (the FPFIT date fields filled with blanks, not zeros).
void formatfpfittab(int k, std::string& row);
void formathashtab(int k, std::string& row);
// The line of quoted column names of each table.
std::string fpfittabnames();
std::string hashtabnames();
