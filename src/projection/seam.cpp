#include "projection/seam.hpp"

#include <array>
#include <cmath>
#include <span>

#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "plot/usbuffer.hpp"
#include "projection/kernel.hpp"
#include "projection/params.hpp"
#include "projection/projlln.hpp"

using projkernel::centred;
using projkernel::fromcentral;

namespace {

enum class cut { none, long1, zero, origin, transverse };

// By projection number, as the kernels of projlln take their longitudes.
cut cutof(int iproj) {
  switch (iproj) {
    case 1:
      return cut::transverse;
    case 2:
    case 3:
    case 4:
    case 13:
    case 14:
    case 24:
    case 25:
      return cut::long1;
    case 19:
    case 20:
    case 21:
    case 22:
      return cut::zero;
    case 15:
    case 16:
    case 23:
      return cut::origin;
    default:
      return cut::none;
  }
}

// The far side of the meridians 90 degrees from the centre, where the
// spherical transverse Mercator adds pi to y.
bool farside(float lon) {
  return std::fabs(centred(lon, llpparam.long1turn)) > anglerads.rad90s;
}

}  // namespace

float cutcentre() {
  switch (cutof(projtype.iproj)) {
    case cut::transverse:
    case cut::long1:
      return llpparam.long1turn;
    case cut::origin:
      return llorig.origturn;
    case cut::none:
    case cut::zero:
      break;
  }
  return 0;
}

bool crossseam(float lon1, float lat1, float lon2, float lat2) {
  switch (cutof(projtype.iproj)) {
    case cut::none:
      return false;
    case cut::transverse:
      return farside(lon1) != farside(lon2) && (lat1 <= 0 || lat2 <= 0);
    case cut::long1:
    case cut::zero:
    case cut::origin:
      break;
  }
  const float centre = cutcentre();
  return std::fabs(fromcentral(lon1, centre) - fromcentral(lon2, centre)) > anglerad.rad180;
}

namespace {

// The sine of the latitude in the frame of the map's centre, as the
// gnomonic kernel reckons it: positive before the horizon, 0 on it,
// negative beyond. The point comes back in that frame.
float horizonsine(float& lon, float& lat) {
  if (projtype.iproj == 18)
    lla2llb(std::span(&lon, 1), std::span(&lat, 1), std::span(&lon, 1), std::span(&lat, 1), 1);
  return std::sin(lat);
}

std::array<float, 3> unitvector(float lon, float lat) {
  std::array<float, 3> v{};
  ll2ccn(std::span(&v[0], 1), std::span(&v[1], 1), std::span(&v[2], 1), std::span(&lon, 1),
         std::span(&lat, 1), 1);
  return v;
}

}  // namespace

horizonleg acrosshorizon(float lon1, float lat1, float lon2, float lat2) {
  if (projtype.iproj != 17 && projtype.iproj != 18) return {};
  const float s1 = horizonsine(lon1, lat1), s2 = horizonsine(lon2, lat2);
  // A segment ending on the horizon goes there as the kernel puts that end,
  // out along its line; one joining points on it runs at infinity.
  if (!(s1 < 0) && !(s2 < 0)) return {s1 == 0 && s2 == 0 ? legway::none : legway::whole};
  if (!(s1 > 0) && !(s2 > 0)) return {legway::none};
  const bool first = s1 > 0;
  const std::array<float, 3> n = first ? unitvector(lon1, lat1) : unitvector(lon2, lat2);
  const std::array<float, 3> b = first ? unitvector(lon2, lat2) : unitvector(lon1, lat1);
  // h, where the short arc from n to b crosses the horizon (z = 0), lies on
  // the chord between them: h = n (-b_z) + b n_z, not normalised. The
  // line's image runs out toward h's own direction from the centre,
  // (h_y, -h_x) in map units as the kernel turns it.
  const float hx = n[0] * -b[2] + b[0] * n[2];
  const float hy = n[1] * -b[2] + b[1] * n[2];
  const float len = std::hypot(hx, hy);
  // Antipodes have no short arc, and ends within about a hundredth of a
  // degree of them none that floats can tell: h shrinks to its roundings.
  if (!(len > 1e-4f * (n[2] - b[2])) || !std::isfinite(len)) return {legway::none};
  const float k = gnomonicrim / len;
  return {first ? legway::fromfirst : legway::fromsecond, hy * k, -hx * k};
}

void horizonpen::to(float lon, float lat, float x, float y, bool draw) {
  const horizonleg leg = draw ? acrosshorizon(lon_, lat_, lon, lat) : horizonleg{legway::none};
  switch (leg.way) {
    case legway::whole:
      usplot(x, y, 1);
      break;
    case legway::none:
      usplot(x, y, 0);
      break;
    case legway::fromfirst:
      usplot(x_ + leg.dx, y_ + leg.dy, 1);
      break;
    case legway::fromsecond:
      usplot(x + leg.dx, y + leg.dy, 0);
      usplot(x, y, 1);
      break;
  }
  lon_ = lon;
  lat_ = lat;
  x_ = x;
  y_ = y;
}
