/*
 * Integer and float checks that report a violation in a warning or error frame naming the variable
 * and the caller. cinvin and cinmax set ierr and report a failing int, with origin and named
 * building the shared lines. crevin2 also clamps a failing float and picks the frame's ending from
 * igrav. locate2dbox sorts points into the nine zones around a box.
 */
#include "console/check/checks.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/headtail/reports.hpp"
#include "console/headtail/stopresume.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0";
constexpr std::string_view kDate = "01-06-2010";

void origin(std::string_view caller) {
  sayline("Problem originated in :");
  sayline(std::string("subroutine: ").append(textpart(caller)));
}

std::string named(std::string_view varname) {
  return std::string(textpart(varname)).append(" =");
}

// A report of locate2dbox for a coordinate that fits no band.
void rangewarning(char axis, float v, float lo, float hi, int zone) {
  warninghead("locate2dbox", kVersion, kDate);
  sayline(std::string(1, axis) + " RANGE TEST FAILED FOR:");
  sayline(std::string(1, axis) + "    = " + fw::g(v, 12, 5));
  sayline(std::string(1, axis) + "min = " + fw::g(lo, 12, 5));
  sayline(std::string(1, axis) + "max = " + fw::g(hi, 12, 5));
  sayline("=> SET LOCATION = " + fw::i(zone, 3));
  warningtail00();
}

}  // namespace

// ierr is set to 0 first, so a passing call always clears an earlier 1.
void cinvin(int ivalue, int imin, int imax, std::string_view caller, std::string_view varname, int& ierr) {
  ierr = 0;
  if (imin <= ivalue && ivalue <= imax) return;
  ierr = 1;
  errorhead("cinvin     ", kVersion, kDate);
  sayline(named(varname) + " " + fw::i(ivalue, 12));
  sayline("outside [ " + fw::i(imin, 12) + " , " + fw::i(imax, 12) + " ]");
  origin(caller);
  errortail01(1);
}

void cinmax(int ivalue, int imax, std::string_view caller, std::string_view varname, int& ierr) {
  ierr = 0;
  if (ivalue <= imax) return;
  ierr = 1;
  errorhead("cinmax     ", kVersion, kDate);
  sayline(named(varname) + " " + fw::i(ivalue, 12) + " > max = " + fw::i(imax, 12));
  origin(caller);
  errortail01(1);
}

void crevin2(std::string_view varname, float& value, float vmin, float vmax, std::string_view caller,
             int igrav, int& ierr) {
  ierr = 0;
  // Both tests are negated so that a NaN, for which every comparison is false, passes.
  if (!(value < vmin) && !(value > vmax)) return;
  ierr = 1;
  if (igrav == 0) {
    warninghead("crevin     ", kVersion, kDate);
  } else {
    errorhead("crevin     ", kVersion, kDate);
  }
  sayline(std::string("Problem in subroutine: ").append(textpart(caller)));
  sayline(named(varname) + " " + fw::f(value, 15, 6) + " outside [ " + fw::f(vmin, 15, 6) + " , " +
          fw::f(vmax, 15, 6) + " ]");
  if (igrav != 4) {
    // A failing value is moved to the bound it crossed: 12 with bounds [0, 10] becomes 10, and -3
    // becomes 0.
    value = value < vmin ? vmin : vmax;
    sayline(std::string("==> RESET ").append(textpart(varname)).append(" = ") + fw::f(value, 15, 6));
  }
  // igrav 0 ends with a warning tail and 1 with an error tail. 2 and 3 call errorstop with 0 and 1
  // before the tail, and 4 calls errorstop(2) with no tail. Any other value is reported and then
  // handled as 3.
  switch (igrav) {
    case 0:
      warningtail00();
      return;
    case 1:
      errortail00();
      return;
    case 2:
      errorstop(0);
      errortail00();
      return;
    case 3:
      errorstop(1);
      errortail00();
      return;
    case 4:
      errorstop(2);
      return;
    default:
      sayline("unknown  gravity = " + fw::i(igrav, 12));
      sayline("==> RESET gravity = " + fw::i(3, 12));
      errorstop(1);
      errortail00();
      return;
  }
}

void locate2dbox(std::span<int> izone, float xmin, float xmax, float ymin, float ymax,
                 std::span<const float> x, std::span<const float> y, int n) {
  // A count of zero or less leaves izone as it is.
  if (n <= 0) return;
  std::size_t count = static_cast<std::size_t>(n);
  // The count is checked against all three spans before any element is indexed. If it is too
  // large, endrun(1) is called.
  if (count > izone.size() || count > x.size() || count > y.size()) {
    sayerrline("ARRAY BOUNDS EXCEEDED IN locate2dbox: n = " + fw::i(n, 0));
    endrun(1);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Row by y first, then column by x; a NaN fits no band.
    int row;  // 0 above, 1 middle, 2 below
    // The middle row includes both ymin and ymax. A NaN fails all three tests and reaches the else
    // branch.
    if (y[i] > ymax) {
      row = 0;
    } else if (y[i] >= ymin) {
      row = 1;
    } else if (y[i] < ymin) {
      row = 2;
    } else {
      izone[i] = -2;
      rangewarning('Y', y[i], ymin, ymax, -2);
      continue;
    }
    int col;  // 0 left, 1 middle, 2 right
    // The middle column includes both xmin and xmax. As with y, only a NaN falls through to zone
    // -1.
    if (x[i] < xmin) {
      col = 0;
    } else if (x[i] <= xmax) {
      col = 1;
    } else if (x[i] > xmax) {
      col = 2;
    } else {
      izone[i] = -1;
      rangewarning('X', x[i], xmin, xmax, -1);
      continue;
    }
    // Zones run 1 to 8 clockwise from the upper left, with 0 in the centre. For example, x > xmax
    // with ymin <= y <= ymax gives row 1, column 2, which is zone 4.
    static constexpr int kZone[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    izone[i] = kZone[row][col];
  }
}
