#pragma once
// The set-up of the columnar data-file reader, kept for the whole run.
#include <array>
#include <span>
#include <string>

#include "console/inoutlib/blocks.hpp"

// File columns (and variables) the reader can handle: the size of its tables.
inline constexpr int maxfcol = 99;
// Variable and file column names are texts of this length.
inline constexpr std::size_t namelen = 11;

// Written by the header set-up (layout), the column map (map, names, nfcol)
// and the data rows (rr, a lowered jcola); read by every routine of the
// reader. No other subsystem touches it. It starts all zero and blank:
// nothing initialises it before the first reading.
struct readrealsetup_t {
  int ndisp = 0;                                            // file lines shown by the header display
  int iskip = 0;                                            // header lines before the data
  int ititle = 0;                                           // line of the title, 0 = none
  int iheader = 0;                                          // line of the column names, 0 = none
  std::array<int, maxfcol> jcola{};                         // array column of variable j
  std::array<int, maxfcol> jfcola{};                        // file column of variable j
  int nvara = 0;                                            // number of variables
  int nfcol = 0;                                            // values read per row: the highest jfcola
  std::array<float, maxfcol> rr{};                          // the current data row, by file column
  std::array<std::string, maxfcol> namvara = blanknames();  // variable names
  std::array<std::string, maxfcol> namfcol = blanknames();  // file column names

  static std::array<std::string, maxfcol> blanknames() {
    std::array<std::string, maxfcol> a;
    a.fill(std::string(namelen, ' '));
    return a;
  }
};
inline readrealsetup_t readrealsetup;
inline const bool readrealsetup_reset = blocks::enrol([] { readrealsetup = readrealsetup_t{}; });

// The caller's real array of maxlin rows by maxcol columns, column after
// column: column c is rdat[c - 1], row i its element i - 1. Point mapping
// hands its point buffer as the two columns {xp, yp}.
using realcols = std::span<const std::span<float>>;
