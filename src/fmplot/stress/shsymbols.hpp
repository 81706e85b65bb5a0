#pragma once
// The SHmax and Shmin symbols of the seismotectonic map: at each epicentre
// an epicentre symbol and two pairs of filled bars or arrows, one pair along
// the azimuth of the maximum horizontal stress, one along the perpendicular
// minimum horizontal stress. Which member is a bar and which an arrow
// follows the steepest principal axis:
//   isv 1 (S1 steepest): SHmax bars,              Shmin arrows pointing out
//   isv 2 (S2 steepest): SHmax arrows pointing in, Shmin arrows pointing out
//   isv 3 (S3 steepest): SHmax arrows pointing in, Shmin bars
#include <cstdint>
#include <span>

#include "console/inoutlib/blocks.hpp"

// The symbol parameters: written by smapsh2 only, read by dmapsh2. Zero
// until the map's start-up calls smapsh2 in mode 4 or 5.
struct mapshpar_t {
  float sizmaxa = 0;  // cm: the epicentre symbol's size and the major symbols' length unit (0.4)
  float sizmina = 0;  // cm: the minor symbols' length unit (0.13)
  int iepitype = 0;   // plot-library symbol code of the epicentre, negative filled; 0 none (-1)
  int isha = 0;       // Sh type (0): -2 Shmin only, -1 SHmax minor, 0 both major,
                      //   1 Shmin minor, 2 SHmax only
};
inline mapshpar_t mapshpar;
inline const bool mapshpar_reset = blocks::enrol([] { mapshpar = mapshpar_t{}; });

// The set-up of the four parameters, in and out. Modes 2 and 3 start from
// the stored values, 4 and 5 from the defaults (with a notice); every other
// mode repairs a size <= 0 (the major to 0.4, the minor to 0.2) and a Sh
// type outside -2 to 2 (to 0), each with a warning. Every even mode then
// shows the menu until 99. The final values are stored in every mode.
void smapsh2(float& sizmaxa, float& sizmina, int& iepitype, int& isha, int inter);

// Draws the symbols of the first n epicentres (x, y in user units of the
// current subplot) in the plot that is open: the epicentre symbol (size
// sizmaxa, code iepitype) at every point, then for each point the SHmax
// pair along azsh (radians clockwise from the subplot's +y axis, North) and
// the Shmin pair across it. isv is the steepest axis, made positive by the
// caller; any other value draws bars, with a warning per pair. A major
// symbol is 5 sizmaxa cm long and starts sizmaxa cm from its epicentre, a
// minor one 5 sizmina cm long; lengths are converted with the current
// subplot's transform as it stands at the call. The plot library's symbol
// size and type are left as found; the fill style and colours in force are
// used.
void dmapsh2(std::span<const float> x, std::span<const float> y, std::span<const float> azsh,
             std::span<const std::int32_t> isv, int n);
