#include <cmath>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "projection/params.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"

using projtext::f83;
using projtext::rule;

namespace {

const projid me{"sllorig    ", " 2.0", "11-08-2002"};

// The origin last stored, in degrees as given: modes 2 and 3 start from it,
// so that a dialog left with Return stores it again unchanged (through
// radians and back it would move on each pass, by hundredths of a degree
// within its turn when typed thousands of turns round).
struct givenorigin_t {
  float olong = 0;
  float olat = 0;
};
givenorigin_t given;
const bool given_reset = blocks::enrol([] { given = givenorigin_t{}; });

// An offset that rounds to zero is shown as 0.000: the origin's image on a
// central meridian or at an oblique centre comes out as -0 or as rounding
// noise below it, and "-0.000" would suggest a side.
std::string offset(float v) {
  return f83(std::fabs(v) < 0.0005f ? 0.0f : v);
}

// The origin projected with the offsets at zero. It is stored first: the
// cylinders without a central meridian are centred on it. Its meridian is
// taken within a turn, so that an origin typed c + 360 k gives the
// offsets of c.
void project(float olong, float olat, float& x0, float& y0) {
  llorig.xoffset = 0;
  llorig.yoffset = 0;
  given = {olong, olat};
  llorig.origlong = rad(olong);
  llorig.origlat = rad(olat);
  llorig.origturn = rad(withinturn(olong));
  float lon = llorig.origturn, lat = rad(olat);
  projlln(std::span(&x0, 1), std::span(&y0, 1), std::span(&lon, 1), std::span(&lat, 1), 1);
}

void menu(float& olong, float& olat, float& x0, float& y0) {
  for (;;) {
    me.menuhead();
    if (iocom.lwito[1]) {
      sayline(rule);
      sayline("MAP PROJECTION ORIGIN SET UP");
      sayline(rule);
      sayline("central longitude .....1", f83(olong));
      sayline("central latitude  .....2", f83(olat));
      sayline("X offset ...............", offset(x0));
      sayline("Y offset ...............", offset(y0));
      sayline(rule);
      sayline("UPDATE & EXIT ........99");
      menutail();
    }
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 1) inrealdef(olong, "origin longitude in degrees", olong, ierr);
    if (choice == 2) inrealdef(olat, "origin latitude in degrees", olat, ierr);
    project(olong, olat, x0, y0);
  }
}

// An origin with no finite image, or one at the kernels' 1e20 standing for
// infinity, would carry every point of the map with it. That 1e20 may come
// out turned and below itself (the polar gnomonic's equator: 1e20 times the
// sine and cosine of the longitude, one of them at least 0.7e20); no origin
// of a map lies anywhere near 1e19.
bool placeable(float x0, float y0) {
  return std::fabs(x0) < 1e19f && std::fabs(y0) < 1e19f;
}

}  // namespace

void sllorig(float& olong, float& olat, int inter) {
  if (inter == 2 || inter == 3) {
    olong = given.olong;
    olat = given.olat;
  } else if (inter == 4 || inter == 5) {
    olong = 0;
    olat = 45;
    me.menuhead();
    sayline("MAP PROJECTION ORIGIN SET UP");
    sayline("INITIALIZING ORIGIN TO");
    sayline("longitude =", f83(olong));
    sayline("latitude  =", f83(olat));
  }
  float x0 = 0, y0 = 0;
  project(olong, olat, x0, y0);
  bool dialog = showsdialog(inter);
  for (;;) {
    if (dialog) menu(olong, olat, x0, y0);
    if (placeable(x0, y0)) break;
    me.errhead();
    sayline("origin longitude =", f83(olong));
    sayline("origin latitude  =", f83(olat));
    sayline("==> THE ORIGIN HAS NO PLACE IN THIS PROJECTION");
    sayline("==> CHOOSE ANOTHER ORIGIN");
    errortail00();
    dialog = true;
  }
  llorig.xoffset = x0;
  llorig.yoffset = y0;
}
