#pragma once
// The latitude-longitude grid of a map: a box of longitude and latitude
// bounds drawn in the current projection as a graticule or as its outline,
// with ticks and degree labels along its edges. The box also bounds the line
// files drawn on the map.
#include "console/inoutlib/blocks.hpp"

// The grid, radians. Written by sllgrid3 only; read by drawllgrid and
// extrllgrid. Zero until the first set-up.
struct gridll_t {
  float latmin = 0;   // southern bound of the box
  float latmax = 0;   // northern bound
  float longmin = 0;  // western bound
  float longmax = 0;  // eastern bound
  float latinc = 0;   // sets the number of parallels, spread evenly over the box
  float longinc = 0;  // sets the number of meridians
  float ticsize = 0;  // tick length along its line; labels stand 1.5 times as far outside the box
  int nptgrid = 0;    // steps per grid line
  int nptick = 0;     // steps per tick
  int igrid = 0;      // 0 none, 1 all meridians and parallels, 2 box with ticks out, 3 box with ticks in
  int ndec = 0;       // decimals of the labels, 0 to 4
};
inline gridll_t gridll;
inline const bool gridll_reset = blocks::enrol([] { gridll = gridll_t{}; });

// The set-up of the grid, degrees in the arguments (note the order:
// latitudes first, ticsize between nptgrid and nptick). Modes 2 and 3 start
// from the stored grid, its angles in degrees as they were given (the box
// the line files are clipped to), 4 and 5 from the defaults (box -80 to 80
// both ways, increments 10, ticks of 1 degree, 3 steps a line, 2 a tick,
// regular grid, 1 decimal) without a notice, others from the caller's
// values; even modes show the menu; every mode but 3 stores. The menu refuses an increment that
// is not positive or that cuts the box into more than 360 intervals, and
// step counts outside 1 to 1000 (grid lines) or 1 to 100 (ticks); it is not
// left while the box holds more than 361 meridians or parallels.
void sllgrid3(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc,
              int& nptgrid, float& ticsize, int& nptick, int& igrid, int& ndec, int inter);

// The arguments of sllgrid3 as one value, for callers that fetch the grid,
// change some of it and store it again.
struct griddegrees {
  float latmin = 0, latmax = 0, longmin = 0, longmax = 0, latinc = 0, longinc = 0;
  int nptgrid = 0;
  float ticsize = 0;
  int nptick = 0, igrid = 0, ndec = 0;
  // sllgrid3 on these values in mode inter.
  void setup(int inter);
};

// The box's west and east longitudes (radians) as the map draws them. A box
// of a full turn is the whole globe: it is turned by the whole number of its
// meridian intervals that brings its middle nearest the projection's centre
// (cutcentre), so that the world lies about a central meridian or origin
// anywhere as it lies about 0: from -180 to 180 by 30 on a Mollweide centred
// on -150 it is drawn from -330 to 30, its meridians where the box puts
// them, labelled within the box as stored (-330 as 30). Any other box is
// drawn as stored. The kernels take the longitudes of the drawn box as they
// are (boxlong.hpp).
struct boxspan {
  float west = 0;
  float east = 0;
};
boxspan drawnbox();

// Draws the stored grid into the current subplot, in map units, each point
// projected singly, the box as drawnbox gives it; a line is broken where it
// crosses the projection's cut.
// A grid the menu would refuse (stored silently) is reported and not drawn;
// a type outside 0 to 3 is drawn as type 1. The text justification is left
// at its last value.
void drawllgrid();

// The smallest and largest projected x and y of the four corners of the
// box as drawnbox gives it.
// False when a corner has no finite image (a pole on Mercator, a corner
// beyond an azimuthal's cap): the extent then spans the other corners only.
bool extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax);
