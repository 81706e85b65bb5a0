#pragma once
// The plot device: one window at a time, drawing orders in device units (DE,
// pixels, origin at the lower left of the window content, y upwards). Only
// the plot library calls these. Colours, attributes and the page scale are
// read from plt1blk and plt2blk at every order.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/inoutlib/blocks.hpp"

namespace canvas {
class Window;
class Context;
}  // namespace canvas

// The open window. Written by intplinit (and pathopen by deplot/endpath);
// read by every device order. Stale after intplend until the next opening.
struct view_t {
  canvas::Window* winref = nullptr;   // the plot window
  canvas::Window* winport = nullptr;  // the window whose page the context draws on
  canvas::Context* cgctx = nullptr;   // drawing context of that page
  int pathopen = 0;                   // 1 while a deplot path waits to be stroked
};
inline view_t view;
// Discards a window left open (no listing, no question) and clears view.
void devicereset();
inline const bool view_reset = blocks::enrol([] { devicereset(); });

// Requested window and page set-up. Written by intplinit; read by scm2de and
// the text-size routines. Keeps the last opening's values after closing.
struct windevsize_t {
  std::array<int, 4> winrect{};  // top, left, bottom, right of the content, screen pixels (y down)
  int ipagesetup = 0;            // 0..4; 5..9 can come from the settings file
  float pixpercm100 = 0;         // pixels per cm at 100% scale
};
inline windevsize_t windevsize;
inline const bool windevsize_reset = blocks::enrol([] { windevsize = windevsize_t{}; });

// Opens the plot window: settings file, page set-up dialog, window name
// (asked when itype is even), bounds listing, drawing context.
void intplinit(const std::string& plotname, int itype);
// CM to DE of the plot library from the page set-up of the last opening.
void scm2de();

// Strokes a path left open by deplot.
void endpath();
// Line width of later strokes, pixels; never below 1.
void intslinewidth(float width);
// Strokes the polyline through n points.
void deline(std::span<const float> x, std::span<const float> y, int n);
// Closes the polygon, fills it (fillstyle non-zero) and strokes its outline.
void depolygon(std::span<const float> x, std::span<const float> y, int n);
// Pen move (ipen 0) or draw (ipen 1); the path is stroked by the next order.
void deplot(float x, float y, int ipen);

// Draws one line of text aligned on the point by justif.
void detext2(float x, float y, std::string_view text);
// Font size for later text from a text height in cm.
void intstextsize(float height);
// The text-font setter (modes as the other attribute setters).
void stextfont(int& ifont, int inter);

// Clears the page to white, listing the port's bounds.
void intnewpage();
// Waits for one answer line, then disposes of the window.
void intplend();
// The run ends with the window open: the page is kept (dumped) as intplend
// keeps it and the window disposed of, with nothing asked or listed.
void intplrunend();
