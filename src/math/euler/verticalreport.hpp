#pragma once
// The report of se1232eu on an se(3,3) element outside [-1, 1]: a warning
// when it is rounding noise, an error otherwise; both go on after the pause.
void verticalreport(int k, float before, float after, bool noise);
