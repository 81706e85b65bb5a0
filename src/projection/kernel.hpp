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

// The longitude itself when it lies within 180 degrees of centre, else the
// same meridian brought there.
inline float nearcentre(float lon, float centre) {
  const float d = lon - centre;
  if (std::fabs(d) > anglerad.rad180) return centre + std::remainder(d, anglerad.rad360);
  return lon;
}

// How far (radians) the box's bounds give way, so that a grid line computed
// onto an edge stays there.
inline constexpr float boxhair = 1e-5f;

// The longitude (radians) as the map's grid box takes it (boxlong.hpp), or
// nullopt when no box is set.
inline std::optional<float> inbox(float lon) {
  const boxlong_t& b = boxlong;
  if (!b.set) return std::nullopt;
  if (lon >= b.west - boxhair && lon <= b.east + boxhair) return lon;
  return nearcentre(lon, 0.5f * (b.west + b.east));
}

// The centre (within a turn, as stored) of a map whose grid box is set,
// taken as the box takes a longitude outside it: within 180 degrees of the
// box's middle, so that a box from 250 to 350 lies about a centre of 300
// whether it was typed 300 or -60. A centre opposite the middle stays.
inline float boxcentre(float centre) {
  const boxlong_t& b = boxlong;
  if (!b.set) return centre;
  const float middle = 0.5f * (b.west + b.east);
  if (!(std::fabs(centre - middle) > anglerad.rad180 + boxhair)) return centre;
  return nearcentre(centre, middle);
}

// lon - central with lon taken as the map's grid box takes it, or within
// [-pi, pi] of the centre when no box is set.
inline float fromcentral(float lon, float central) {
  if (const std::optional<float> b = inbox(lon)) return *b - boxcentre(central);
  return centred(lon, central);
}

// The longitude as the box takes it, or near the centre when no box is set:
// for the cylinders that have no central meridian of their own and are
// centred on the map origin. Inside a box it is counted from the turn of
// the centre, which the origin's offset takes away: the offset, projected
// with no box, is the centre itself.
inline float aroundcentre(float lon, float centre) {
  if (const std::optional<float> b = inbox(lon)) return *b - (boxcentre(centre) - centre);
  return nearcentre(lon, centre);
}

}  // namespace projkernel
