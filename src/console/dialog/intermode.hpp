#pragma once
// The mode argument `inter` of the routines that may ask for their values.
// Two rules are in use, and they differ for the even modes beyond 0, 2, 4.

// Even modes, negative ones included, show the routine's dialog; odd modes
// take the values as they stand.
inline bool showsdialog(int inter) {
  return inter % 2 == 0;
}

// The plot-attribute setters' own rule: only modes 0, 2 and 4 show the
// dialog; every other mode sets the value quietly.
inline bool setterdialog(int inter) {
  return inter == 0 || inter == 2 || inter == 4;
}
