#include "projection/seam.hpp"

#include <cmath>

#include "math/anglelib/anglelib.hpp"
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
