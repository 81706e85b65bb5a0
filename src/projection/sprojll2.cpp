#include "projection/sprojll2.hpp"

#include <array>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/inoutlib/iocom.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/params.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"

namespace {

const projid me{"sprojll2   ", " 3.5", "16-04-2010"};

// A globe, a point on it, and the ray down to its image on a plane.
constexpr std::array<std::string_view, 14> picture{
    "                     &&&                  ", "                   &&&&&&&                ",
    "                 &&&&&&&&&&&              ", "                &&&&&&&&&&&&&             ",
    "                 &&&&&&&&&&&              ", "                   &#&&&&&                ",
    "                    |&&&                  ", "                    |                     ",
    "     /**************|********************/", "    /               |                   / ",
    "   /                V                  /  ", "  /                 #                 /   ",
    " /                                   /    ", "/***********************************/     "};

// Every setting of the projections from its defaults, each routine in the
// caller's initialising mode.
void initialise(int inter) {
  float olong = 0, olat = 0, v = 0, clong = 0, clat = 0;
  int num = 0;
  sllorig(olong, olat, inter);
  slong1(v, inter);
  slong2(v, inter);
  slat1(v, inter);
  slat2(v, inter);
  sangle1(v, inter);
  sellipsoid(num, inter);
  soblique(clong, clat, inter);
}

}  // namespace

void screenproj() {
  for (std::string_view line : picture) sayline(std::string(line) + ' ');
}

void sprojll2(int& iproj, int inter) {
  if (inter != 4 && inter != 5) {
    iproj = projtype.iproj;
    return;
  }
  iproj = 15;
  me.menuhead();
  sayline("INITIALIZING MAP PROJECTION");
  sayline("(longitude, latitude) --> (x, y)");
  screenproj();
  sayline("Default projection  = Spherical Mercator");
  sayline("projection number =", fw::i(iproj, 4));
  projtype.iproj = iproj;
  initialise(inter);
  if (showsdialog(inter) && iocom.lwito[1]) screenproj();
  const int m2 = showsdialog(inter) ? 2 : 3;
  me.menuhead();
  sayline("MERCATOR SPHERICAL EARTH");
  float olong = 0, olat = 0;
  sllorig(olong, olat, m2);
}
