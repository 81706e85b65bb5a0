#pragma once
// Selection tests applied while a catalogue is read: the settings block
// seistest2, their set-up menu and polygon file, the side normals of the
// polygon, and the test of one stored mechanism.
#include <array>

#include "console/inoutlib/blocks.hpp"

inline constexpr int nvrtxmax = 9;

// Written by setseistest6 (defaults, menu, polygon file) and spolygontst
// (vrtx1, vnrm1); read by the catalogue reader and selectfps, and by the map
// module through gscseistest. Angles and coordinates in degrees.
struct seistest2_t {
  int nfreemijmin = 6;  // Frohlich: minimum number of free moment components
  int nvrtx = 3;        // polygon vertices: 3 to 9 from the menu, 0 to 9 from a file
  float rlatmin = -90, rlatmax = 90;
  float rlongmin = -180, rlongmax = 180;
  float depthmin = 0, depthmax = 50;
  std::array<float, 3> rakemin{-180, -180, -180}, rakemax{180, 180, 180};
  std::array<float, nvrtxmax> vrtxlat{0, 60, 0};
  std::array<float, nvrtxmax> vrtxlong{0, 0, 60};
  // Geocentric unit vector of each vertex (great-circle sides only), and the
  // normal of side i, from vertex i to the next (the last back to the first).
  std::array<std::array<float, 3>, nvrtxmax> vrtx1{}, vnrm1{};
  float fclvdmax = 0.2f;    // Frohlich: maximum absolute CLVD fraction
  float errmijmax = 0.15f;  // Frohlich: maximum relative error of the moment
  bool ltestall = false;    // while false no test is applied
  bool ltestlat = false, ltestlong = false, ltestdepth = false;
  bool ltestpoly = false;
  bool lpolygc = true;     // great-circle sides; false: straight in longitude and latitude
  bool lrakeboth = false;  // the rake test must hold on both planes
  std::array<bool, 3> ltestrake{};
  bool ltestfroh = false;  // shown and asked, never applied
};
inline seistest2_t seistest2;
inline const bool seistest2_reset = blocks::enrol([] { seistest2 = seistest2_t{}; });

// Set-up of the selection tests. inter 4 or 5 sets the defaults with a notice;
// even modes then run the menu, odd modes go straight to the exit check.
void setseistest6(int inter);

// Side normals of the polygon from its vertices. ierr: 0, or 10 (great
// circles) / 20 (straight sides) when a side has a zero normal, each such side
// being reported. inter is not used.
void spolygontst(int& ierr, int inter);

// The latitude, longitude and depth bounds, for the map's grid box.
void gscseistest(float& rlatmin, float& rlatmax, float& rlongmin, float& rlongmax, float& depthmin,
                 float& depthmax);

// Runs the selection tests on slot k (1..nfpsmax) of the catalogue store and
// writes the auxiliary plane into column 2 of the slot when the location tests
// pass. True when the mechanism is accepted.
bool selectfps(int k);
