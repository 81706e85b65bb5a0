#pragma once
// The net frame: primitive circle, North-South and East-West diameters,
// ticks every 10 degrees outside the circle, and up to six labels (two at
// the projected North and East points, four beside the circle's top and
// bottom), drawn in net units of the current subplot.
#include <array>
#include <string>
#include <string_view>

#include "console/inoutlib/blocks.hpp"

inline constexpr std::size_t framelabellen = 15;

// Frame settings; written by srepstereo0, srepstereolabel1 and
// srepstereonp, read by repstereo and the menus.
struct stefram2_t {
  int npframe = 0;                      // points of the primitive circle per turn, 1 to 1000
  std::array<bool, 6> llabel{};         // draw flag of each label slot
  bool ldiam = false;                   // draw the two diameters
  bool ltick = false;                   // draw the 10-degree ticks
  std::array<std::string, 6> label = {  // label texts, framelabellen characters
      std::string(framelabellen, ' '), std::string(framelabellen, ' '), std::string(framelabellen, ' '),
      std::string(framelabellen, ' '), std::string(framelabellen, ' '), std::string(framelabellen, ' ')};
};
inline stefram2_t stefram2;
inline const bool stefram2_reset = blocks::enrol([] { stefram2 = stefram2_t{}; });

// Names of the label slots as the menus show them.
inline constexpr std::array<std::string_view, 6> labelname{"X axis     ", "Y axis     ", "Upper Right",
                                                           "Lower Right", "Lower Left ", "Upper Left "};

// Draws the frame of one net; the text angle and justification are left as
// they were found.
void repstereo();
// All frame settings: 4, 5 every default; 4 to 7 the four corner slots off;
// even modes the menu.
void srepstereo0(int inter);
// One label slot (index 1 to 6): text, draw flag (1 draw, 0 not).
void srepstereolabel1(std::string& text, int& iflag, int& index, int inter);
// Points of the primitive circle per full turn.
void srepstereonp(int& np, int inter);
