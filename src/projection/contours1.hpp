#pragma once
// The line layer of the map: coastline and line files and the outline of a
// selection polygon drawn in the current projection, UTIG, IGN and GSHHS
// curves optionally clipped to the map's latitude-longitude box.
#include "console/inoutlib/blocks.hpp"
#include "projection/linefiles.hpp"

// The line plotter's settings. Written by contours1 (initialisation and
// menu) and by the reading of a selection polygon file (ptsperdeg); read by
// contours1.
struct contourset_t {
  float ptsperdeg = 0;  // points per degree of arc on the sides of a selection polygon
  bool lclip = false;   // clip UTIG, IGN and GSHHS curves to the map box
};
inline contourset_t contourset;
inline const bool contourset_reset = blocks::enrol([] { contourset = contourset_t{}; });

// The box is in degrees, longitudes first. Modes 4 and 5 set the defaults
// (10 points per degree, clipping on) with a notice and return; any other
// mode runs the menu of the six file types until EXIT, each file drawn as
// it is read. Clipped drawing keeps every segment with an end inside the box
// whole and drops the others; no intersection with the box is computed.
void contours1(float longmin, float longmax, float latmin, float latmax, int inter);

// The longitude window of clipping: a 360-degree window starting at x0, up
// to 3 degrees west of the box (at most half of the longitudes outside it),
// and the box's bounds in it, w0 <= e0. inconsistent: the box has no width
// (longmax at or west of longmin, as for 180 and -180); w0 = e0 = longmin.
struct lonwindow {
  float x0 = 0, w0 = 0, e0 = 0;
  bool inconsistent = false;
};
lonwindow lonorigin(float longmin, float longmax);

// The box test of a GSHHS polygon against the window and the box's
// latitudes; bounds that touch overlap.
polybox polygonbox(const lonwindow& win, float latmin, float latmax, float west, float east, float south,
                   float north);

// The points of a polygon side of theta radians at the given points per
// degree: the truncated product, at least 2 (2 at zero or negative points
// per degree, and on a side of no length); a product beyond the integers
// gives the largest one, which the running point cuts to its capacity.
int sidepoints(float theta, float ptsperdeg);
