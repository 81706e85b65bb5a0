#include "projection/params.hpp"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "math/matrix/matrix.hpp"
#include "projection/conic.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"

using projtext::f83;
using projtext::rule;

namespace {

// Lines saying why the current projection cannot use the stored value; none
// when it can.
using refusal = std::vector<std::string> (*)();

// The values last stored by the setters, in degrees as given: modes 2 and 3
// start from them, so that a dialog left with Return stores them again
// unchanged. Through radians and back a value would move by a rounding on
// each pass, and a centre typed thousands of turns round by hundredths of a
// degree within its turn.
struct givenvalues_t {
  float long1 = 0;
  float long2 = 0;
  float lat1 = 0;
  float lat2 = 0;
  float angle1 = 0;
};
givenvalues_t given;
const bool given_reset = blocks::enrol([] { given = givenvalues_t{}; });

struct setter {
  projid id;
  float llpparam_t::*field;
  float givenvalues_t::*given;
  float def;  // degrees
  std::string_view note, valueline, title, item, prompt;
  refusal refused;
  float llpparam_t::*turn = nullptr;  // the longitudes' meridian within a turn
};

// A conformal conic whose standard parallel is a pole is a plane: no cone
// through the other parallel.
std::vector<std::string> firstlatitude() {
  const int ip = projtype.iproj;
  const float l1 = llpparam.lat1;
  if ((ip != 3 && ip != 4) || std::fabs(l1) < anglerad.rad90) return {};
  return {"first latitude  = " + f83(deg(l1)), "==> A STANDARD PARALLEL AT A POLE: NO CONE",
          "==> CHOOSE ANOTHER FIRST LATITUDE"};
}

std::vector<std::string> latitudes(std::string_view why) {
  return {"first latitude  = " + f83(deg(llpparam.lat1)), "second latitude = " + f83(deg(llpparam.lat2)),
          std::string(why), "==> CHOOSE ANOTHER SECOND LATITUDE"};
}

// The conformal conics need a cone through their two standard parallels
// (equal parallels give the tangent cone); the IMW sheet needs two distinct
// bounding parallels, or its true-scale meridian has no length.
std::vector<std::string> secondlatitude() {
  const int ip = projtype.iproj;
  const float l1 = llpparam.lat1, l2 = llpparam.lat2;
  if (ip == 3 || ip == 4) {
    const lcccone c = ip == 3 ? lccsphere(l1, l2) : lccellipsoid(l1, l2);
    if (std::isfinite(c.n) && c.n != 0 && std::isfinite(c.f)) return {};
    return latitudes(l1 == -l2 ? "==> OPPOSITE STANDARD PARALLELS: NO CONE"
                               : "==> NO CONE THROUGH THESE PARALLELS");
  }
  if (ip == 14 && l1 == l2) return latitudes("==> EQUAL BOUNDING PARALLELS: NO SHEET");
  return {};
}

// The central angle. From a viewpoint on the globe (180 degrees) the
// perspective shrinks to a point: its scale cos(angle/2) vanishes, to
// within what the angle's rounding leaves. At 0 degrees the viewpoint is at
// infinity and the perspective is the orthographic projection: nothing
// divides by zero there.
std::vector<std::string> angleofview() {
  const int ip = projtype.iproj;
  // The azimuthals draw nothing farther from their centre than the angle:
  // at 0 or less every point would fall on the centre or on one circle.
  if (ip >= 5 && ip <= 9 && !(llpparam.angle1 > 0))
    return {"central angle = " + f83(deg(llpparam.angle1)), "==> NO POINT WITHIN THIS ANGLE OF THE CENTRE",
            "==> CHOOSE ANOTHER CENTRAL ANGLE"};
  if (ip != 11 && ip != 12) return {};
  if (!(std::fabs(std::cos(llpparam.angle1 / 2.0f)) < 1e-6f)) return {};
  return {"central angle = " + f83(deg(llpparam.angle1)),
          "==> VIEWPOINT ON THE GLOBE: THE MAP SHRINKS TO A POINT", "==> CHOOSE ANOTHER ANGLE OF VIEW"};
}

const setter long1setter{{"slong1     ", " 2.0", "27-08-2002"},
                         &llpparam_t::long1,
                         &givenvalues_t::long1,
                         0.0f,
                         "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =",
                         "CENTRAL LONGITUDE SET UP",
                         "central longitude .....1",
                         "central longitude in degrees",
                         nullptr,
                         &llpparam_t::long1turn};
// The second longitude is set through the texts of the central one.
const setter long2setter{{"slong2     ", " 2.0", "29-08-2002"},
                         &llpparam_t::long2,
                         &givenvalues_t::long2,
                         0.0f,
                         "INITIALIZING CENTRAL LONGITUDE ",
                         "central longitude =",
                         "CENTRAL LONGITUDE SET UP",
                         "central longitude .....1",
                         "central longitude in degrees",
                         nullptr,
                         &llpparam_t::long2turn};
const setter lat1setter{{"slat1      ", " 1.0", "28-08-2002"},
                        &llpparam_t::lat1,
                        &givenvalues_t::lat1,
                        30.0f,
                        "INITIALIZING FIRST LATITUDE ",
                        "first latitude =",
                        "FIRST LATITUDE SET UP",
                        "first latitude ........1",
                        "first latitude in degrees",
                        firstlatitude};
const setter lat2setter{{"slat2      ", " 1.0", "29-08-2002"},
                        &llpparam_t::lat2,
                        &givenvalues_t::lat2,
                        60.0f,
                        "INITIALIZING SECOND LATITUDE ",
                        "second latitude =",
                        "SECOND LATITUDE SET UP",
                        "second latitude ........1",
                        "second latitude in degrees",
                        secondlatitude};
const setter angle1setter{{"sangle1    ", " 1.0", "29-08-2002"},
                          &llpparam_t::angle1,
                          &givenvalues_t::angle1,
                          180.0f,
                          "INITIALIZING CENTRAL ANGLE ",
                          "central angle =",
                          "CENTRAL ANGLE SET UP",
                          "central angle .........1",
                          "central angle in degrees",
                          angleofview};

void settermenu(const setter& s, float& v) {
  for (;;) {
    s.id.menuhead();
    sayline(rule);
    sayline(s.title);
    sayline(rule);
    sayline(s.item, f83(v));
    sayline(rule);
    sayline("UPDATE & EXIT ........99");
    menutail();
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 1) inrealdef(v, s.prompt, v, ierr);
  }
}

void runsetter(const setter& s, float& v, int inter) {
  if (inter == 2 || inter == 3) {
    v = given.*s.given;
  } else if (inter == 4 || inter == 5) {
    v = s.def;
    s.id.menuhead();
    sayline(s.note);
    sayline(s.valueline, f83(v));
  }
  bool dialog = showsdialog(inter);
  for (;;) {
    if (dialog) settermenu(s, v);
    given.*s.given = v;
    llpparam.*s.field = rad(v);
    if (s.turn) llpparam.*s.turn = rad(withinturn(v));
    const std::vector<std::string> why = s.refused ? s.refused() : std::vector<std::string>{};
    if (why.empty()) return;
    s.id.errhead();
    for (const std::string& line : why) sayline(line);
    errortail00();
    dialog = true;
  }
}

// The centre of the oblique projections, degrees as given, so that modes 2
// and 3 give it back unchanged (as the setters' values above).
struct obliquecentre_t {
  float clong = 0;
  float clat = 0;
};
obliquecentre_t obliquecentre;
const bool obliquecentre_reset = blocks::enrol([] { obliquecentre = obliquecentre_t{}; });

const projid obliqueid{"soblique   ", " 3.0", "25-10-2002"};

void obliquemenu(float& clong, float& clat) {
  for (;;) {
    obliqueid.menuhead();
    sayline(rule);
    sayline("OBLIQUE PROJECTIONS CENTRAL LOCATION SET UP");
    sayline(rule);
    sayline("central longitude .....1", f83(clong));
    sayline("central latitude ......2", f83(clat));
    sayline(rule);
    sayline("UPDATE & EXIT ........99");
    menutail();
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 1) inrealdef(clong, "central longitude in degrees", clong, ierr);
    if (choice == 2) inrealdef(clat, "central latitude in degrees", clat, ierr);
  }
}

// The unit vector of (lon, lat) into column k of the 3-by-3 matrix m.
void column(std::array<float, 9>& m, int k, float lon, float lat) {
  ll2ccn(std::span(&m[3 * k], 1), std::span(&m[3 * k + 1], 1), std::span(&m[3 * k + 2], 1),
         std::span(&lon, 1), std::span(&lat, 1), 1);
}

}  // namespace

void slong1(float& v, int inter) {
  runsetter(long1setter, v, inter);
}
void slong2(float& v, int inter) {
  runsetter(long2setter, v, inter);
}
void slat1(float& v, int inter) {
  runsetter(lat1setter, v, inter);
}
void slat2(float& v, int inter) {
  runsetter(lat2setter, v, inter);
}
void sangle1(float& v, int inter) {
  runsetter(angle1setter, v, inter);
}

void soblique(float& clong, float& clat, int inter) {
  if (inter == 2 || inter == 3) {
    clong = obliquecentre.clong;
    clat = obliquecentre.clat;
  } else if (inter == 4 || inter == 5) {
    clong = 0;
    clat = 45;
    obliqueid.menuhead();
    sayline("INITIALIZING CENTRAL LOCATION ");
    sayline("FOR OBLIQUE PROJECTIONS ");
    sayline("central longitude =", f83(clong));
    sayline("central latitude  =", f83(clat));
  }
  if (showsdialog(inter)) obliquemenu(clong, clat);
  obliquecentre = {clong, clat};
  // The rotation from the centre's angles brought within a turn (exactly,
  // in degrees): from thousands of turns the sines and cosines of lc and
  // lc + 90 degrees in floats lose the right angle between the rows.
  const float lc = rad(withinturn(clong)), pc = rad(withinturn(clat));
  // Columns: south along the centre's meridian, east, the centre; the
  // transpose makes them the rows of the frame change.
  std::array<float, 9> m{};
  column(m, 0, lc, pc - anglerad.rad90);
  column(m, 1, lc + anglerad.rad90, 0);
  column(m, 2, lc, pc);
  mtrans(m, m);
  smatab33(m, 1);
}
