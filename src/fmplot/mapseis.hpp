#pragma once
// The seismotectonic map, the main menu's commands 2001 and 2002: in one
// subplot a latitude-longitude grid, a point file, the epicentres, the SHmax
// and Shmin symbols of every mechanism and the coastline or line files,
// each layer under its own switch; and while it maps, the SH table on the
// console and, when asked, the Si-Sh file.
#include <span>

#include "catalogue/fpsblk.hpp"

// The catalogue as the main program hands it to the map, element k - 1 for
// mechanism k: the projected positions the RUN writes, and what it reads.
struct maparrays {
  std::span<float> xd, yd;                    // out: map units of the last RUN
  std::span<const float> rlong, rlat, depth;  // degrees, east and north positive
  std::span<const fpstext<10>> date1;         // yyyy-mm-dd
  std::span<const fpstext<5>> time1;          // hh:mm
  std::span<const float> azd1, dipd1, rakd1;  // the nodal plane mapped, degrees
  // Mechanisms that every array holds.
  int size() const;
};

// Modes 4 and 5 set the map's defaults and initialise, in the same mode,
// the grid, the projection (with the line plotter), point mapping and the
// SH symbols; nothing is drawn. Any other mode runs the map's menu until
// 99; its RUN draws into subplot isub and, with lsiout, appends a header
// line and one record a mechanism to output file isiout of the program file
// table, which the caller has opened. A line the file refuses closes it
// (reported), and that RUN and the later ones of this call draw on as
// without it. At most ndata mechanisms, and no more than the arrays hold,
// are mapped; ndatamax is shown only.
void mapseis4(const maparrays& d, int ndata, int ndatamax, int isiout, bool lsiout, int isub, int inter);
