#pragma once
// The RUN of the seismotectonic map (its command 1000), apart from the menu
// that keeps its settings.
#include "catalogue/listing.hpp"
#include "fmplot/mapseis.hpp"

inline constexpr routineid mapseisid{"mapseis    ", " 7.0", "01-06-2010"};

// The map's settings kept between calls, degrees where angles.
struct mapsettings {
  bool lplotcont = false;   // the line-file layer (coastlines)
  bool lplotepi = false;    // the map's own epicentre symbols
  bool lplotsh = false;     // stress axes, SH table, SH symbols and Si-Sh records
  bool lplotsymb = false;   // the point-mapping menu
  bool lscalegrid = false;  // scale the subplot to the projected grid box
  float thrpl = 0;          // plunge threshold of the steepest axis, degrees
  int iepimap = 0;          // symbol code of the map's epicentres
};

// Draws one map into subplot isub of the open plot, layer by layer, and
// projects the epicentres into d.xd and d.yd; thrrad is thrpl in radians.
// With lsiout the Si-Sh file (output isiout, opened by the caller) gets a
// header line and a record a mechanism. False when it could not be written:
// that was reported and the file closed, and every layer was drawn as
// without it.
bool maprun(const maparrays& d, int ndata, int isiout, bool lsiout, int isub, const mapsettings& s,
            float thrrad);
