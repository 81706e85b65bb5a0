#pragma once
// The ordinary polyconic on the sphere and the modified polyconic of the
// International Map of the World (IMW) on the ellipsoid. Kernels map n points
// (radians) to map units with the origin offsets subtracted; x and y may be
// the arrays lon and lat.
#include <array>
#include <span>

#include "console/inoutlib/blocks.hpp"

// The constants of the IMW sheet, in units of the equatorial radius, in the
// sheet frame whose origin is where the southern bounding parallel crosses
// the central meridian. Written by simwpoly2; read by imwpoly2.
struct forimwpoly_t {
  std::array<float, 2> lat00{};  // the bounding parallels, southern first (radians)
  float xts0 = 0, xts1 = 0;      // x of the true-scale meridian: xts0 + xts1 M of the meridian arc M
  float yts0 = 0, yts1 = 0;      // its y: yts0 + yts1 M
  std::array<float, 2> r00{};    // radius of each bounding parallel, N cot phi (0 at a pole)
  float yshift2 = 0;             // how far the northern bounding parallel is moved up
};
inline forimwpoly_t forimwpoly;
inline const bool forimwpoly_reset = blocks::enrol([] { forimwpoly = forimwpoly_t{}; });

// Ordinary polyconic, central meridian long1, origin of the frame where it
// crosses the equator.
void polyco2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n);

// The IMW sheet bounded by the parallels lat1 and lat2, taken in either
// order, with long2 at true scale; reads the ellipsoid.
void simwpoly2();
void imwpoly2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n);
