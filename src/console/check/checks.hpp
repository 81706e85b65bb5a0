#pragma once
// Value checks that report a violation in an error or warning frame.
#include <span>
#include <string_view>

// ierr 0 when imin <= ivalue <= imax, else 1 after a report that advises to
// quit and asks whether to stop.
void cinvin(int ivalue, int imin, int imax, std::string_view caller, std::string_view varname, int& ierr);
// ierr 0 when the value passes (NaN passes); else 1, and the value is reset to
// the bound it crossed unless igrav is 4. igrav: 0 warning, 1 error, 2
// recoverable decision, 3 unrecoverable decision, 4 stop, other as 3.
void crevin2(std::string_view varname, float& value, float vmin, float vmax, std::string_view caller,
             int igrav, int& ierr);
// ierr 0 when ivalue <= imax, else 1 after a report as cinvin's.
void cinmax(int ivalue, int imax, std::string_view caller, std::string_view varname, int& ierr);
// Zone of each of the n points against the box: 0 inside, 1 to 8 clockwise
// from the upper left; -2 (y) or -1 (x) when a NaN fits no band, with a warning.
void locate2dbox(std::span<int> izone, float xmin, float xmax, float ymin, float ymax,
                 std::span<const float> x, std::span<const float> y, int n);
