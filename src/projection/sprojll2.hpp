#pragma once
// The set-up routine of the map projection: the projection number (1 to 25)
// and, in its initialising modes, every projection setting.
//
// Modes 4 and 5 set up spherical Mercator (15) with the defaults of the
// origin, the five projection parameters, the ellipsoid and the oblique
// centre, each set-up routine called with the same mode, then the origin for
// Mercator (with its dialog in mode 4). The choice menu of the other modes is
// not there yet: they return the stored number and change nothing.
void sprojll2(int& iproj, int inter);

// A small picture of a projection in text characters, 14 lines.
void screenproj();
