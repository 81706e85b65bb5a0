/*
 * Shared set-up of the Wulff and Schmidt caps: the caller keeps the cap in degrees, and the kernel
 * gets it in radians, so the default 180 becomes pi.
 */
#include "fmplot/stereo/netkernel.hpp"

#include "console/dialog/intermode.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"

namespace netkernel {

float capsetup(float& cap, int inter, const names& t) {
  if (inter >= 4 && inter <= 7) {
    submenuhead(t.id.name, t.id.version, t.id.date);
    sayline(t.initline);
    sayline(t.description);
    cap = 180.0f;
  }
  if (showsdialog(inter)) {
    submenuhead(t.id.name, t.id.version, t.id.date);
    sayline(t.title);
    sayline(t.description);
    menutail();
  }
  return rad(cap);
}

}  // namespace netkernel
