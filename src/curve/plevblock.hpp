#pragma once
// The level parameter of a curve family: one level per curve,
// level k = levi + (k - 1) * levd for k = 1 to nlev.
#include <string>

#include "console/inoutlib/blocks.hpp"

// Written by sclevel2 only; read by it and by the curve-family menu.
struct plevblock_t {
  float levi = 0;  // initial level value
  float levf = 0;  // final level value
  float levd = 0;  // increment, negative when the levels decrease
  int nlev = 0;    // number of levels
  std::string levname = std::string(5, ' ');
  std::string levvalues = std::string(51, ' ');  // " init = ", levi, " final = ", levf, " inc = ", levd
  std::string levlabel = std::string(56, ' ');   // trimmed levname, then levvalues
};
inline plevblock_t plevblock;
inline const bool plevblock_reset = blocks::enrol([] { plevblock = plevblock_t{}; });

// Sets the level parameter. itype (in and out): 0, 1 the increment follows
// from the number of levels; 2 the number from the increment, adjusting the
// increment when the last level misses levf; 3 the same keeping it; 4 a
// single level. inter: 2/3 start from the block, 4/5 from the defaults (0 to
// 1 by 0.1, 11 levels, "level", type 1), any other from the arguments; even
// values show the menu. The results are stored and returned in every mode.
void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& levname, int inter);
