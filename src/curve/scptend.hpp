#pragma once
// Completing the running point: the increment or the number of points is
// derived by calculation type, and the label texts are built.
//
// itype: 0, 1 increment from the number of points; 2 number of points from
// the increment, the increment recomputed when the last point misses ptf;
// 3 the same keeping the increment; 100 + t as t without rebuilding ptvalues
// and ptlabel; anything else is reported and taken as 1.
// An even inter opens the curve-family menu first; whenever the stored values
// cannot give a curve the problem is reported, the menu opens (whatever the
// mode) and the computation runs again.
void scptend(int itype, int inter);
