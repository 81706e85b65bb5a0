#pragma once
// Pages of P, B and T stereonets, the main menu's command 3001: twenty small
// nets to a page, each with both nodal planes and the P, B and T axes of
// each plane, the mechanism's label under it, every page headed by the run
// information, its number and the range of data it holds.
#include "fmplot/fpsnets.hpp"

// Modes 4 and 5 set the module's kept values; any other mode runs the menu.
// iangdeg 1: the angles are degrees, any other value radians.
void fpsbchbll(const fpsarrays& data, int ndatamax, int ndata, int isub, int iangdeg, int inter);
