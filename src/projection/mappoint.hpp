#pragma once
// Points on the current map: one typed in the menu, or every row of a
// columnar data file of longitudes and latitudes (degrees), projected with
// the current projection, or taken as user units of the current subplot
// when useproj is false; drawn as plot-library symbols with their own
// type, size and colours, and optionally listed on the console.

// Modes 4 and 5 set the kept values to their defaults (listing on, point
// (0, 0), filled pentagons of 0.3 cm in colours 1 and 1) and return; any
// other mode runs the menu "MAPPING POINTS" on the open plot until its 99.
// The plot library's line and fill colours, symbol type and size are the
// menu's own while it runs and are put back when it is left. useproj may be
// changed by the menu.
void mappoint(bool& useproj, int inter);
