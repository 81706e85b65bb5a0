#pragma once
// The reader called as point mapping calls it: a title of 20 characters, a
// file name of 40, unit 12, the layout 4, 2, 1, 2, the variables "X-long" and
// "Y-lat" from file columns 1 and 2 into array columns 1 and 2 (file columns
// only may change), and a buffer of 1000 rows by 2 columns.
#include <array>
#include <span>
#include <string>

#include "console/conversion/numtext.hpp"
#include "readfile/readreal.hpp"

struct PointRead {
  static constexpr int maxlin = 1000;
  int ierr = -1;
  std::string title = std::string(20, ' ');
  std::string fname = std::string(40, ' ');
  int ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
  std::array<int, 2> jacol{1, 2}, jfcol{1, 2};
  std::array<std::string, 2> varnam{textfit("X-long", 10), textfit("Y-lat", 10)};
  int nvar = 2;
  std::array<std::string, 2> rvarcolnam{std::string(10, ' '), std::string(10, ' ')};
  int n = -1, ncol = 0;
  std::array<float, maxlin> xp{}, yp{};

  void operator()(int inter = 0, int imod = 1) {
    const std::array<std::span<float>, 2> cols{std::span<float>(xp), std::span<float>(yp)};
    readreal6(ierr, title, fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader, jacol, jfcol,
              varnam, nvar, 2, cols, rvarcolnam, n, ncol, maxlin, 2, imod, inter);
  }
};
