#pragma once
// The program file table: one input file (the catalogue read) and two output
// files (the catalogue written, the Si-Sh file), each with a fixed unit, an
// open flag, a name and an explanation. Modules name a file by its kind and
// number; these routines open, close and list it.
#include <array>
#include <string>
#include <string_view>

#include "console/inoutlib/blocks.hpp"

// Written by initfio and the open and close routines below; read by the
// catalogue reader (input 1), the catalogue writer (output 1), the main
// program and the map module (output 2). Names and explanations are
// 40-character texts filled with blanks.
struct fiocom_t {
  static constexpr int maxin = 1, maxout = 2;
  static inline const std::string blank40 = std::string(40, ' ');
  int ninf = 0;                                              // input files in use, 0 or 1
  int nouf = 0;                                              // output files in use, 0 to 2
  std::array<int, maxin> iinf{11};                           // unit of input file i: 10 + i
  std::array<int, maxout> iouf{21, 22};                      // unit of output file i: 20 + i
  std::array<bool, maxin> iopin{};                           // input file i is open
  std::array<bool, maxout> iopou{};                          // output file i is open
  std::array<std::string, maxin> infnam{blank40};            // name of input file i
  std::array<std::string, maxout> oufnam{blank40, blank40};  // name of output file i
  std::array<std::string, maxin> infexpl{blank40};           // what input file i is for
  std::array<std::string, maxout> oufexpl{blank40, blank40};
};
inline fiocom_t fiocom;
inline const bool fiocom_reset = blocks::enrol([] { fiocom = fiocom_t{}; });

// Creates the table with that many input (0 or 1) and output (0 to 2) files,
// all closed, and lists it; a count out of range ends the run. `ier` is an
// error word, neither read nor written.
void initfio(int ninf, int nouf, int ier = 0);
void listfio(int ier = 0);
// Opens input (output) file i with the explanation given, through the file
// opening with status "old" ("new") and mode `inter`; then lists the table.
void opefin(int i, std::string_view expl, int inter);
void opefou(int i, std::string_view expl, int inter);
// Closes input (output) file i; then lists the table.
void clofin(int i, int ier = 0);
void clofou(int i, int ier = 0);
