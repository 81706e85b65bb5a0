#pragma once
// The running point of a curve and the two shared point buffers.
//
// A drawing routine samples a curve thus: scptnp(n, 1); scptif(a, b, 1);
// scptend(101 or 1, 1); then for ipt = 1 to ptblock.np (read back, never the
// caller's own n): pt = pti + (ipt - 1) * ptd, point ipt into element ipt - 1
// of the buffers; then draw the np points.
#include <array>
#include <string>

#include "console/inoutlib/blocks.hpp"

// Points of one curve: the capacity of every array of the point buffers.
inline constexpr int mp = 1000;

// The running point of the current curve. Written by the setters below,
// scptend and the drawing routines' loops (pt, ipt); read by those routines
// and the curve-family menu.
struct ptblock_t {
  float pt = 0;     // current value of the running parameter
  float pti = 0;    // initial value, in the caller's unit
  float ptf = 0;    // final value
  float ptd = 0;    // increment between two successive points
  float rnp = 0;    // np as a real
  float rnseg = 0;  // np - 1 as a real
  int np = 0;       // number of points, 1 to mp once stored by scptnp
  int ipt = 0;      // index of the current point, 1 to np during a loop
  std::string ptname = std::string(5, ' ');
  std::string ptvalues = std::string(51, ' ');  // " init = ", pti, " final = ", ptf, " inc = ", ptd
  std::string ptlabel = std::string(56, ' ');   // trimmed ptname, then ptvalues
};
inline ptblock_t ptblock;
inline const bool ptblock_reset = blocks::enrol([] { ptblock = ptblock_t{}; });

// 2-D scratch points, filled and drawn within one call of a curve-drawing
// routine (arcs, great circles, contours, point files); point k in element k - 1.
struct cc2dbuff_t {
  std::array<float, mp> xp{};
  std::array<float, mp> yp{};
};
inline cc2dbuff_t cc2dbuff;
inline const bool cc2dbuff_reset = blocks::enrol([] { cc2dbuff = cc2dbuff_t{}; });

// 3-D scratch points (unit vectors of great circles and contour sides),
// filled and consumed within one call; point k in element k - 1.
struct cc3dbuff_t {
  std::array<float, mp> xe{};
  std::array<float, mp> ye{};
  std::array<float, mp> ze{};
};
inline cc3dbuff_t cc3dbuff;
inline const bool cc3dbuff_reset = blocks::enrol([] { cc3dbuff = cc3dbuff_t{}; });

// The four setters of the running point. inter: 0 caller's value with a
// dialog, 1 caller's value silently, 2/3 the stored value, 4/5 the default;
// every even value shows the dialog. The final value is stored and returned.

// Number of points, brought into 1 to mp with a warning or an error frame.
// Modes 6 and 7 act as 0 and 1 without the one-point warning.
void scptnp(int& np, int inter);
// Initial and final values; no check (pti may exceed ptf).
void scptif(float& pti, float& ptf, int inter);
// Increment; no check.
void scptd(float& ptd, int inter);
// Name: the first 5 characters are stored. name keeps its own length.
void scptnam(std::string& name, int inter);
