#pragma once
// What every projection kernel shares: the loop over the points, each read
// before it is written so that x and y may be the arrays lon and lat, the
// origin offsets subtracted last, and the longitude difference from the
// central meridian as the map's grid box takes it.
#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "projection/boxlong.hpp"

namespace projkernel {

// Points 1..n: f(lon, lat, x, y) gives the map point before the offsets.
template <typename F>
void each(std::string_view name, std::span<float> x, std::span<float> y, std::span<const float> lon,
          std::span<const float> lat, int n, float xoffset, float yoffset, F f) {
  const int nn = mathbounds::within(n, {x.size(), y.size(), lon.size(), lat.size()});
  for (int i = 0; i < nn; ++i) {
    float px = 0, py = 0;
    f(lon[i], lat[i], px, py);
    x[i] = px - xoffset;
    y[i] = py - yoffset;
  }
  mathbounds::check(name, n, nn);
}

// lon - central within [-pi, pi] when it lies beyond: a point at -170
// degrees on a map centred at 170 lies 20 degrees east. Both ends stay as
// they are. For the kernels that are periodic in longitude and have their
// own cut (transverse Mercator), and for set-up values.
inline float centred(float lon, float central) {
  const float d = lon - central;
  if (std::fabs(d) > anglerad.rad180) return std::remainder(d, anglerad.rad360);
  return d;
}

// lon - central with lon taken as the map's grid box takes it (boxlong.hpp),
// or within [-pi, pi] of the centre when no box is set.
inline float fromcentral(float lon, float central) {
  if (const std::optional<float> b = inbox(lon)) return *b - central;
  return centred(lon, central);
}

// The longitude as the box takes it; with no box set the longitude itself
// when it lies within 180 degrees of centre, else the same meridian brought
// there: for the cylinders that have no central meridian of their own and
// are centred on the map origin.
inline float aroundcentre(float lon, float centre) {
  if (const std::optional<float> b = inbox(lon)) return *b;
  const float d = lon - centre;
  if (std::fabs(d) > anglerad.rad180) return centre + std::remainder(d, anglerad.rad360);
  return lon;
}

}  // namespace projkernel
