/*
 * Projects points with the current projection. A table gives the kernels that read their own
 * parameters; the polar azimuthals get their cap, offsets or perspective constants here. The
 * oblique cases 6, 8 and 18 first go through lla2llb into x and y and are projected there in
 * place. An unknown number is reported, the projection set up again by sprojll2 in mode 4, and the
 * points tried again.
 */
#include "projection/projlln.hpp"

#include <array>

#include "console/conversion/fixedwidth.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/coordchge/coordchge.hpp"
#include "projection/conic.hpp"
#include "projection/cylindrical.hpp"
#include "projection/params.hpp"
#include "projection/polyconic.hpp"
#include "projection/projtext.hpp"
#include "projection/sprojll2.hpp"

namespace {

const projid me{"projlln    ", " 3.5", "01-10-2009"};

using kernel = void (*)(std::span<float>, std::span<float>, std::span<const float>, std::span<const float>,
                        int);

// The kernels that take the points as they come and read their own
// parameters, by projection number; the others are dispatched below.
const std::array<kernel, 26> plainkernels{
    nullptr, tm2,      tme2,      lcc2,       lcce2,       lazea2,    nullptr,  nullptr, nullptr,
    nullptr, orthobl2, nullptr,   persobl2,   polyco2,     imwpoly2,  mersphe2, merel2,  nullptr,
    nullptr, albesph2, bonnesph2, wernesphe2, sanflamsph2, lcnesphe2, mollw2,   grinte2};

// Index 0 and the projections handled by the switch hold nullptr, so they fall through to it;
// numbers outside 1 to 25 never index the table.
kernel plainkernel(int iproj) {
  return iproj >= 1 && iproj <= 25 ? plainkernels[iproj] : nullptr;
}

// False for a projection number outside 1 to 25.
bool dispatch(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n) {
  const int ip = projtype.iproj;
  const float xo = llorig.xoffset, yo = llorig.yoffset, cap = llpparam.angle1;
  if (kernel k = plainkernel(ip)) {
    k(x, y, lon, lat, n);
    return true;
  }
  switch (ip) {
    case 6:
      lla2llb(x, y, lon, lat, n);
      // lla2llb has written the rotated points into x and y, which the kernel then reads and
      // overwrites in place.
      lazea2(x, y, x, y, n);
      return true;
    case 7:
      inverspsll(x, y, lon, lat, n, cap, xo, yo);
      return true;
    case 8:
      lla2llb(x, y, lon, lat, n);
      inverspsll(x, y, x, y, n, cap, xo, yo);
      return true;
    case 9:
      orthogpsll(x, y, lon, lat, n, cap, xo, yo);
      return true;
    case 11:
      // pconst[1] is passed as the scale p and pconst[0] as q, the inverse height of the viewpoint
      // in radii.
      perspvpsll2(x, y, lon, lat, n, llpparam.pconst[1], llpparam.pconst[0], xo, yo);
      return true;
    case 17:
      gnomopsll(x, y, lon, lat, n, xo, yo);
      return true;
    case 18:
      lla2llb(x, y, lon, lat, n);
      gnomopsll(x, y, x, y, n, xo, yo);
      return true;
    default:
      return false;
  }
}

}  // namespace

void projlln(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n) {
  // Repeats until sprojll2 leaves a projection number that dispatch knows; only then are the
  // points projected.
  while (!dispatch(x, y, lon, lat, n)) {
    me.errhead();
    sayline("iproj =", fw::i(projtype.iproj, 4));
    sayline("NO SUCH PROJECTION AVALAIBLE");
    sayline("==> RESET PROJECTION");
    errortail00();
    int ip = projtype.iproj;
    sprojll2(ip, 4);
  }
}
