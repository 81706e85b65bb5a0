#pragma once
// The set-up routine of the map projection: the projection number (1 to 25),
// chosen from a menu of the 25 projections, then the settings that
// projection needs and the map origin for it.
//
// Modes 2 and 3 start from the stored number, any other mode but 4 and 5
// from the caller's (a number outside 1 to 25 becomes 15 with an error
// frame). Modes 4 and 5 set up spherical Mercator (15) with the defaults of
// the origin, the five projection parameters, the ellipsoid, the oblique
// centre and the line plotter, each set-up routine called in the same mode.
// Even modes show the menu; the number is stored when it is left with 99
// (at once in odd modes), then the projection's description is printed, its
// setters run (with their dialogs in even modes) and the origin is set up
// for it. A stored number outside 1 to 25 left at once is reported and
// nothing is set up. iproj returns the working number.
void sprojll2(int& iproj, int inter);

// A small picture of a projection in text characters, 14 lines.
void screenproj();
