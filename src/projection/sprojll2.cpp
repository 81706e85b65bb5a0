/*
 * Sets up the map projection on the console. sprojll2 settles a working projection number from the
 * stored one, the caller's or the default 15, and may let the user change it in a menu loop. It
 * then stores the number and runs that projection's own setters. The order is fixed: the ellipsoid
 * first for the four ellipsoidal projections, then the printed description, the setters in setup,
 * and the map origin last. The menu, the descriptions table and the setup switch all use the same
 * numbering 1 to 25, so descriptions must stay in that order.
 */
#include "projection/sprojll2.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "projection/conic.hpp"
#include "projection/contours1.hpp"
#include "projection/ellipsoid.hpp"
#include "projection/params.hpp"
#include "projection/polyconic.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"

using projtext::rule;

namespace {

const projid me{"sprojll2   ", " 3.5", "16-04-2010"};

// Spherical Mercator in the menu's numbering. Modes 4 and 5 start from it, and it replaces an
// unknown caller number.
constexpr int defaultproj = 15;

// A globe, a point on it, and the ray down to its image on a plane.
constexpr std::array<std::string_view, 14> picture{
    "                     &&&                  ", "                   &&&&&&&                ",
    "                 &&&&&&&&&&&              ", "                &&&&&&&&&&&&&             ",
    "                 &&&&&&&&&&&              ", "                   &#&&&&&                ",
    "                    |&&&                  ", "                    |                     ",
    "     /**************|********************/", "    /               |                   / ",
    "   /                V                  /  ", "  /                 #                 /   ",
    " /                                   /    ", "/***********************************/     "};

// The numbers the menu, descriptions and setup cover. The menu's exit, 99, lies outside them, so
// it can never be taken as a projection.
bool known(int iproj) {
  return iproj >= 1 && iproj <= 25;
}

std::string i4(int v) {
  return fw::i(v, 4);
}

// Every setting of the projections from its defaults, each routine in the
// caller's initialising mode, the line plotter's last.
void initialise(int inter) {
  // One scratch v is shared by the five parameter setters, and nothing here reads it back.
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
  contours1(0, 0, 0, 0, inter);
}

// The frame head is always drawn, but the rest of the menu only when iocom.lwito[1] is set. The
// working number is shown beside the stored one, so a choice not yet confirmed is visible.
void showmenu(int working) {
  me.menuhead();
  if (!iocom.lwito[1]) return;
  sayline("           EARTH MAP PROJECTIONS");
  sayline("    (longitude,latitude) -------> (x,y)");
  sayline(rule);
  sayline(" current projection number:", i4(projtype.iproj));
  sayline(" setting projection number:", i4(working));
  // Each group opens with the rule and its heading, so an empty list, as in group V, prints just
  // those two lines.
  const auto group = [](std::string_view heading, std::initializer_list<std::string_view> items) {
    sayline(rule);
    sayline(heading);
    for (std::string_view item : items) sayline(item);
  };
  group("I    - SPHERICAL - CONFORMAL",
        {" Transverse mercator ...................1", " Lambert conformal conical  ............3",
         " Stereographic (inversion) polar........7", " Stereographic (inversion) oblique .....8",
         " Mercator .............................15"});
  group("II   - SPHERICAL - EQUIVALENT",
        {" Lambert azimutal equal area polar......5", " Lambert azimutal equal area oblique ...6",
         " Albers ...............................19", " Bonne ................................20",
         " Werner ...............................21", " Sanson-Flamsteed .....................22",
         " Lambert cylindrical normal equivalent 23", " Mollweide ............................24"});
  group("III  - SPHERICAL - OTHERS",
        {" Orthographic polar.....................9", " Orthographic oblique .................10",
         " Perspective polar.....................11", " Perspective oblique ..................12",
         " Polyconical ..........................13", " Gnonomic polar........................17",
         " Gnonomic oblique .....................18", " Van Der Grinten ......................25"});
  group("IV  - ELLIPSOIDAL - CONFORMAL",
        {" Transverse mercator ...................2", " Lambert conformal conical .............4",
         " Mercator .............................16"});
  group("V   - ELLIPSOIDAL - EQUIVALENT", {});
  group("VI  - ELLIPSOIDAL - OTHERS", {" Lallemand modified polyconical .......14"});
  sayline(rule);
  sayline("SET AND EXIT ..........................99");
  menutail();
}

// The choice from the menu, until 99; nothing is stored here.
void choose(int& working) {
  // The menu is redrawn after each answer, so a valid number shows as the setting number before 99
  // confirms it. Example: answering 3 then 99 leaves working at 3. Answering 30 warns and keeps
  // the earlier value.
  for (;;) {
    showmenu(working);
    int choice = 99, ierr = 0;
    // 99 is both the starting value of choice and the default given to the prompt.
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (known(choice)) {
      working = choice;
      continue;
    }
    me.warnhead();
    sayline("UNKNOWN ANSWER !");
    sayline("==> BACK TO MENU WITHOUT ACTION");
    warningtail00();
  }
}

// What each projection needs, as printed after the choice; the degree sign
// is the console's byte 0xA1.
const std::string imwmeridian =
    "  1 true scale meridien (+2\xA1"
    "E of central)";
// Indexed by projection number minus one, so the entries must stay in menu order. The Lallemand
// entry (14) uses imwmeridian, whose literal is split after \xA1 because a hex escape takes every
// following hex digit, and the E would otherwise join it.
const std::array<std::vector<std::string_view>, 25> descriptions{{
    {"TRANSVERSE MERCATOR SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"TRANSVERSE MERCATOR ELLIPSOIDAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LAMBERT CONFORMAL CONICAL SPHERICAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"LAMBERT CONFORMAL CONICAL ELLIPSOIDAL EARTH", "3 parameters:", "  1 central meridien",
     "  2 standard parallels"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "POLAR",
     "1 parameter:", "  1 maximum angle from center"},
    {"AZIMUTHAL EQUAL AREA SPHERICAL EARTH", "LAMBERT (1772)", "OBLIQUE",
     "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "POLAR ",
     "1 parameter:", "  1 maximum angle from center"},
    {"STEREOGRAPHIC CONFORMAL SPHERICAL EARTH", "OR INVERSION SPHERICAL EARTH", "OBLIQUE",
     "3 parameters:", "  1 maximum angle from center", "  1 central meridien", "  1 central parallel"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 maximum angle from center"},
    {"ORTHOGRAPHIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien",
     "  1 central parallel"},
    {"PERSPECTIVE SPHERICAL EARTH", "POLAR ", "1 parameter:", "  1 angle of view"},
    {"PERSPECTIVE SPHERICAL EARTH", "OBLIQUE", "3 parameters:", "  1 angle of view", "  1 central meridien",
     "  1 central parallel"},
    {"POLYCONIC SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"LALLEMAND POLYCONIC ELLIPSOIDAL EARTH", "Used by the International Map of the World", "4 parameters:",
     "  1 central meridien", imwmeridian, "  1 northernmost parallel", "  1 southernmost parallel"},
    {"MERCATOR SPHERICAL EARTH"},
    {"MERCATOR ELLIPSOIDAL EARTH"},
    {"GNOMOMIC SPHERICAL EARTH", "POLAR "},
    {"GNOMOMIC SPHERICAL EARTH", "OBLIQUE", "2 parameters:", "  1 central meridien", "  1 central parallel"},
    {"ALBERS SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"BONNE SPHERICAL EARTH", "1 parameter:", "  1 parallel", "  NB: latp1 = 0 is problematic"},
    {"WERNER SPHERICAL EARTH"},
    {"SANSON-FLAMSTEED SPHERICAL EARTH"},
    {"LAMBERT CYLINDRICAL NORMAL EQUIVALENT", "SPHERICAL EARTH    -   LAMBERT (1772)"},
    {"MOLLWEIDE SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
    {"VAN DER GRINTEN SPHERICAL EARTH", "1 parameter:", "  1 central meridien"},
}};

// The setters and set-up routines of the projection, in mode m2 (2 with
// their dialogs, 3 silent).
void setup(int iproj, int m2) {
  // Scratch values for the setters. clong and clat are shared by every soblique call.
  float v = 0, clong = 0, clat = 0;
  // Projections 15, 16, 17, 21, 22 and 23 fall to default with nothing set, matching descriptions
  // that list no parameters.
  switch (iproj) {
    case 1:
    case 2:
    case 13:
    case 24:
    case 25:
      slong1(v, m2);
      break;
    case 3:
    case 4:
      slong1(v, m2);
      slat1(v, m2);
      slat2(v, m2);
      // The conic's own routine is called only after its central meridian and both standard
      // parallels have been set.
      if (iproj == 3)
        slcc2();
      else
        slcce2();
      break;
    case 5:
    case 7:
    case 9:
      sangle1(v, m2);
      break;
    case 6:
    case 8:
      sangle1(v, m2);
      soblique(clong, clat, m2);
      break;
    case 10:
    case 18:
      soblique(clong, clat, m2);
      break;
    case 11:
      sangle1(v, m2);
      spers2();
      break;
    case 12:
      sangle1(v, m2);
      spers2();
      soblique(clong, clat, m2);
      break;
    case 14: {
      // The true-scale meridian goes back to 2 degrees east of the central
      // one at every set-up: offered in the dialog, taken silently otherwise.
      // From 2^25 degrees on a float has no room for the 2 beside the
      // centre: it is then added to the central meridian within a turn.
      slong1(v, m2);
      float ts = v + 2.0f;
      // Example: v = 10 gives ts = 12 and ts - v = 2. At v = 2^25, floats are 4 apart, so v + 2 is
      // a tie that rounds back to v, ts - v is 0, and the within-turn path is taken.
      if (ts - v != 2.0f) ts = withinturn(v) + 2.0f;
      // m2 - 2 turns mode 2 into 0 and mode 3 into 1.
      slong2(ts, m2 - 2);
      slat1(v, m2);
      slat2(v, m2);
      simwpoly2();
      break;
    }
    case 19:
      slat1(v, m2);
      salbesph2();
      break;
    case 20:
      slat1(v, m2);
      sbonnesph2();
      break;
    default:
      break;
  }
}

// The four projections on the ellipsoid (menu groups IV and VI). Only these set the ellipsoid
// before their description and setters.
bool ellipsoidal(int iproj) {
  return iproj == 2 || iproj == 4 || iproj == 14 || iproj == 16;
}

}  // namespace

void screenproj() {
  for (std::string_view line : picture) sayline(std::string(line) + ' ');
}

void sprojll2(int& iproj, int inter) {
  // Only the modes that keep the caller's number check it.
  int working = iproj;
  if (inter == 2 || inter == 3) {
    working = projtype.iproj;
  } else if (inter == 4 || inter == 5) {
    working = defaultproj;
    me.menuhead();
    sayline("INITIALIZING MAP PROJECTION");
    sayline("(longitude, latitude) --> (x, y)");
    screenproj();
    sayline("Default projection  = Spherical Mercator");
    sayline("projection number =", i4(working));
    projtype.iproj = working;
    initialise(inter);
  } else if (!known(working)) {
    me.errhead();
    sayline(" projection nb =", i4(working));
    sayline("==> NO SUCH PROJECTION NB");
    sayline("==> RESETTING TO:");
    working = defaultproj;
    sayline(" projection nb =", i4(working));
    errortail00();
  }

  if (showsdialog(inter)) {
    if (iocom.lwito[1]) screenproj();
    choose(working);
  }
  // The caller gets the working number even when it is unknown and nothing is set up.
  iproj = working;
  // Left at once on a number never set up: nothing to set up.
  if (!known(working)) {
    me.errhead();
    // In this branch working is still the stored number, because choose only ever sets known ones.
    // So projtype.iproj prints the same value.
    sayline("iproj =", i4(projtype.iproj));
    sayline("NO SUCH PROJECTION AVALAIBLE");
    sayline("===> NO ACTION");
    errortail00();
    return;
  }
  projtype.iproj = working;
  // Mode 2 for the setters when the dialog is shown, 3 otherwise.
  const int m2 = showsdialog(inter) ? 2 : 3;
  if (ellipsoidal(working)) {
    int num = 0;
    // The ellipsoid is chosen before the description is printed and before the projection's
    // setters run.
    sellipsoid(num, m2);
  }
  me.menuhead();
  // The known check above keeps this index within 0 to 24.
  for (std::string_view line : descriptions[working - 1]) sayline(line);
  setup(working, m2);
  float olong = 0, olat = 0;
  // The origin comes last, once the number and its parameters are in place.
  sllorig(olong, olat, m2);
}
