#pragma once
// The marks a stereonet carries, drawn in user units of the current subplot
// (net units: primitive circle of radius 1) through the stereonet
// projection: planes as lower-hemisphere great circles, axes as symbols,
// short radial lines or arrows.
#include <span>

#include "console/inoutlib/blocks.hpp"

// Points per great circle; written by sdspgc and by dspgcfadn (the count
// clamped into 1 to 1000), read by dspgcfadn.
struct dspgcbk_t {
  int npgc = 0;  // 40 once initialised
};
inline dspgcbk_t dspgcbk;
inline const bool dspgcbk_reset = blocks::enrol([] { dspgcbk = dspgcbk_t{}; });

// The pair of axis symbols; written by sdspaxsymb, read by dspaxfapn2.
// -99 to 99 are plot-library symbols (negative filled), 100 a radial line,
// 101 an arrow.
struct dspaxbk_t {
  int istdsymb = 0;  // an axis of the lower hemisphere
  int ialtsymb = 0;  // an upward axis, drawn at its antipode
};
inline dspaxbk_t dspaxbk;
inline const bool dspaxbk_reset = blocks::enrol([] { dspaxbk = dspaxbk_t{}; });

// Draws n planes (strike by the right-hand rule, dip 0 to pi/2, radians) as
// great circles from the strike direction through the lowest point to the
// opposite strike direction. Uses the running point and both point buffers.
void dspgcfadn(std::span<const float> az, std::span<const float> dip, int n);
// Draws n axes (azimuth, plunge positive downward, radians) with the symbols
// of dspaxbk; an upward axis is drawn at its antipode. Inputs unchanged.
void dspaxfapn2(std::span<const float> az, std::span<const float> pl, int n);

// Points per great circle (4, 5: 40 with a notice; even modes: the menu).
void sdspgc(int& np, int inter);
// The pair of axis symbols. Modes 0, 5 and 200 repair values outside -99 to
// 101 with a warning; 4 initialises to (1, -1); even modes and 200 show the
// menu; 200 edits the caller's pair and stores nothing.
void sdspaxsymb(int& istd, int& ialt, int inter);
