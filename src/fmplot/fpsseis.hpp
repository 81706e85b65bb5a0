#pragma once
// The stereonet plot of the main menu's command 3000: for each mechanism one
// small lower-hemisphere net with the frame, the label, both nodal planes
// and the stress axes s1, s2, s3 (P, B, T) of each plane, laid out on one
// page in columns of five from the lower-left net. There is no paging: every
// net of a RUN goes on the present page.
#include "fmplot/fpsnets.hpp"

// Modes 4 and 5 set the module's defaults, the transform of subplot isub,
// the projection and the frame; any other mode runs the menu. ndata must
// not exceed the arrays; ndatamax is shown only.
void fpsseis3(const fpsarrays& data, int ndatamax, int ndata, int isub, int inter);
