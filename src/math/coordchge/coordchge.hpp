#pragma once
// Points on the sphere as longitude and latitude (radians) or as geocentric
// unit vectors (cos lat cos long, cos lat sin long, sin lat), and the change
// into frame b given by the matrix of a2b. Counts are read once; n <= 0 does
// nothing; any output may be the storage of any input, point by point.
#include <array>
#include <span>

#include "console/inoutlib/blocks.hpp"

// The frame-change matrix, column by column; its rows are the axes of frame
// b in the geographic frame. Written by smatab33 only; read by smatab33 and
// cca2ccb (and through it lla2llb).
struct a2b_t {
  std::array<float, 9> ab{};
};
inline a2b_t a2b;
inline const bool a2b_reset = blocks::enrol([] { a2b = a2b_t{}; });

// Unit vectors (x, y, z) of the points (lon, lat).
void ll2ccn(std::span<float> x, std::span<float> y, std::span<float> z, std::span<const float> lon,
            std::span<const float> lat, int n);
// Longitudes in (-pi, pi] (NaN for a NaN component) and latitudes of the
// vectors; a vector whose length is not 1 is normalised first, with a
// warning when it is far from 1.
void cc2lln(std::span<float> lon, std::span<float> lat, std::span<const float> x, std::span<const float> y,
            std::span<const float> z, int n);
// Longitudes and latitudes of frame a carried into frame b.
void lla2llb(std::span<float> lonb, std::span<float> latb, std::span<const float> lona,
             std::span<const float> lata, int n);
// xb = ab . xa; xb may be xa.
void cca2ccb(std::span<float, 3> xb, std::span<const float, 3> xa);
// Sets ab by the mode inter (2, 3: stored; 4, 5: identity; otherwise the
// caller's aba; a dialog for even modes) and returns it in aba.
void smatab33(std::span<float, 9> aba, int inter);
