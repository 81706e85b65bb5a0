/*
 * Holds the catalogue selection tests in seistest2, lets the user set them through a numbered
 * menu, and applies them to one store slot at a time. setseistest6 resets the settings in modes 4
 * and 5 and then runs the menu. On each exit with the polygon test on it checks the polygon
 * through spolygontst, which also computes the side normals in vnrm1. selectfps relies on those
 * normals matching the current vertices when it applies the latitude, longitude, depth, polygon
 * and rake tests to a slot. selectfps also fills the slot's second nodal plane.
 */
#include "catalogue/seistest.hpp"

#include <span>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "catalogue/seistestio.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/coordchge/coordchge.hpp"
#include "math/fault/fault.hpp"
#include "math/geoperator/geoperator.hpp"

namespace {

constexpr std::string_view sname = "setseistest", svers = " 6.0", sdate = "01-06-2010";
constexpr std::string_view hyph43 = "-------------------------------------------";
constexpr std::string_view hyph32 = "--------------------------------";

// Booleans are shown as T or F after their label.
void flagline(std::string_view label, bool v) {
  sayline(label, v ? "T" : "F");
}

void realline(std::string_view label, float v) {
  sayline(label, fw::f(v, 8, 3));
}

void intline(std::string_view label, int v) {
  sayline(label, fw::i(v, 6));
}

// The number of polygon sides that the arrays can hold; a larger count ends
// the run rather than reach past them.
int sides(std::string_view routine) {
  // Every loop over the vertices takes its bound from here rather than from nvrtx directly.
  int n = seistest2.nvrtx;
  int inside = mathbounds::within(n, {nvrtxmax});
  mathbounds::check(routine, n, inside);
  return inside;
}

// i and j are the 0-based ends of one side; they are shown 1-based, matching the menu's vertex
// numbering.
void inconsistentside(int i, int j) {
  const auto& s = seistest2;
  errorhead("spolygontst", " 1.0", "01-06-2010");
  flagline("Test great circle:", s.lpolygc);
  sayline("INCONSISTENT CONTOUR:");
  sayline("Vertex # longitud latitude");
  for (int v : {i, j}) {
    std::string row;
    fw::integer(row, v + 1, 8);
    row += ' ';
    fw::fixed(row, s.vrtxlong[v], 8, 3);
    row += ' ';
    fw::fixed(row, s.vrtxlat[v], 8, 3);
    sayline(row);
  }
  // The message names the quantity that vanished in the current mode: the cross product of the two
  // vertex vectors, or the side in degrees.
  sayline(s.lpolygc ? "||OV1 x OV2|| = 0" : "||V1V2|| = 0");
  sayline("V2 = V1 ?");
  sayline("==> TEST IS UNRELIABLE:");
  sayline("==> IT NEED BE REDONE");
  sayline("    AFTER CONTOUR CORRECTION");
  errortail00();
}

void showmenu() {
  const auto& s = seistest2;
  submenuhead(sname, svers, sdate);
  // Without that flag only the head is shown; the commands still work.
  if (!iocom.lwito[1]) return;
  sayline(hyph43);
  sayline("WHAT IS TO BE TESTED ? (Angles in degrees) ");
  sayline(hyph43);
  flagline("general test switch ..........10", s.ltestall);
  sayline(hyph32);
  flagline("test latitude ...............100", s.ltestlat);
  if (s.ltestlat) {
    realline("latitude mini ...............110", s.rlatmin);
    realline("latitude maxi ...............110", s.rlatmax);
    sayline(hyph32);
  }
  flagline("test longitude ..............200", s.ltestlong);
  if (s.ltestlong) {
    realline("longitude mini ..............210", s.rlongmin);
    realline("longitude maxi ..............210", s.rlongmax);
    sayline(hyph32);
  }
  flagline("test polygon ................250", s.ltestpoly);
  if (s.ltestpoly) {
    flagline("great circle polygon ........251", s.lpolygc);
    flagline("lat-long polygon ............251", !s.lpolygc);
    // These are the bounds that command 253 enforces on the vertex count.
    intline("min number of vertices ........:", 3);
    intline("max number of vertices ........:", nvrtxmax);
    sayline("read polygon from file ......252");
    intline("number of vertices ..........253", s.nvrtx);
    sayline("- - - - - - - - - - - - - - - - ");
    sayline("longitud latitude ....... command");
    // Vertex k, counted from 0, is edited by command 261 + k, so the first vertex is command 261.
    for (int k = 0; k < sides("setseistest6"); ++k) {
      std::string row;
      fw::fixed(row, s.vrtxlong[k], 8, 3);
      row += ' ';
      fw::fixed(row, s.vrtxlat[k], 8, 3);
      row += " ........... ";
      fw::integer(row, 261 + k, 3);
      sayline(row);
    }
    sayline(hyph32);
  }
  flagline("test depth ..................300", s.ltestdepth);
  if (s.ltestdepth) {
    realline("depth mini ..................310", s.depthmin);
    realline("depth maxi ..................310", s.depthmax);
    sayline(hyph32);
  }
  // The switch of interval 1 turns the whole rake test on; intervals 2 and 3 only widen it, as
  // inrakerange and selectfps apply them.
  flagline("test rake on both planes.....501", s.lrakeboth);
  sayline("test union of intervals 1,2,3");
  flagline("test rake interval 1 ........500", s.ltestrake[0]);
  if (s.ltestrake[0]) {
    realline("rake mini interval 1.........510", s.rakemin[0]);
    realline("rake maxi interval 1.........510", s.rakemax[0]);
  }
  flagline("test rake interval 2.........520", s.ltestrake[1]);
  if (s.ltestrake[1]) {
    realline("rake mini interval 2.........530", s.rakemin[1]);
    realline("rake maxi interval 2.........530", s.rakemax[1]);
  }
  flagline("test rake interval 3.........540", s.ltestrake[2]);
  if (s.ltestrake[2]) {
    realline("rake mini interval 3.........550", s.rakemin[2]);
    realline("rake maxi interval 3.........550", s.rakemax[2]);
  }
  if (s.ltestrake[0] || s.ltestrake[1] || s.ltestrake[2]) sayline(hyph32);
  flagline("test Frohlich quality........600", s.ltestfroh);
  if (s.ltestfroh) {
    realline("fclvd maxi ..................610", s.fclvdmax);
    realline("moment relative error maxi ..620", s.errmijmax);
    intline("moment free components min ..630", s.nfreemijmin);
  }
  sayline(hyph43);
  sayline("EXIT .........................99");
  sayline(hyph43);
}

// Each prompt offers the current value as its default; the error code is not looked at.
void asklogic(bool& v, std::string_view question) {
  int ierr = 0;
  inlogicdef(v, question, v, ierr);
}

void askreal(float& v, std::string_view question) {
  int ierr = 0;
  inrealdef(v, question, v, ierr);
}

// One menu command; false when the menu is to be left (99).
bool command(int choice) {
  // Commands with no case, and vertex numbers beyond the current count, change nothing, and the
  // menu is shown again.
  auto& s = seistest2;
  int ierr = 0;
  switch (choice) {
    case 99:
      return false;
    case 10:
      asklogic(s.ltestall, "activate test");
      break;
    case 100:
      asklogic(s.ltestlat, "activate latitude test");
      break;
    case 110:
      askreal(s.rlatmin, "minimum latitude");
      askreal(s.rlatmax, "maximum latitude");
      break;
    case 200:
      asklogic(s.ltestlong, "activate longitude test");
      break;
    case 210:
      askreal(s.rlongmin, "minimum longitude");
      askreal(s.rlongmax, "maximum longitude");
      break;
    case 250:
      asklogic(s.ltestpoly, "activate polygon test");
      break;
    case 251:
      asklogic(s.lpolygc, "bound polygon by great circle");
      break;
    case 252:
      readpolygonfile();
      break;
    case 253:
      // The count is kept between 3 and nvrtxmax; vertices beyond the old count keep their earlier
      // values.
      inintegvindef(s.nvrtx, "number of vertices", s.nvrtx, 3, nvrtxmax, ierr);
      break;
    case 300:
      asklogic(s.ltestdepth, "activate depth test");
      break;
    case 310:
      askreal(s.depthmin, "minimum depth");
      askreal(s.depthmax, "maximum depth");
      break;
    case 501:
      asklogic(s.lrakeboth, "rake on both planes");
      break;
    case 500:
      asklogic(s.ltestrake[0], "to test rake 1st interv");
      break;
    case 520:
      asklogic(s.ltestrake[1], "to test rake 2nd interv");
      break;
    case 540:
      asklogic(s.ltestrake[2], "to test rake 3rd interv");
      break;
    case 510:
      askreal(s.rakemin[0], "minimum rake 1");
      askreal(s.rakemax[0], "maximum rake 1");
      break;
    case 530:
      askreal(s.rakemin[1], "minimum rake 2");
      askreal(s.rakemax[1], "maximum rake 2");
      break;
    case 550:
      askreal(s.rakemin[2], "minimum rake 3");
      askreal(s.rakemax[2], "maximum rake 3");
      break;
    case 600:
      asklogic(s.ltestfroh, "to carry frohlich 3 tests");
      break;
    case 610:
      askreal(s.fclvdmax, "maximum abs(fclvd)");
      break;
    case 620:
      askreal(s.errmijmax, "maximum rel error mij");
      break;
    case 630:
      inintegdef(s.nfreemijmin, "minimum # of free mij", s.nfreemijmin, ierr);
      break;
    default:
      // Example: with 4 vertices, commands 261 to 264 are accepted, and 263 gives k = 2 and asks
      // for vertex 3.
      if (choice > 260 && choice <= 260 + sides("setseistest6")) {
        const int k = choice - 261;
        intline("vertex number =", k + 1);
        askreal(s.vrtxlong[k], "longitude");
        askreal(s.vrtxlat[k], "latitude");
      }
      break;
  }
  return true;
}

// The check made on leaving: true when the routine may return.
bool exitcheck() {
  // With the polygon test off nothing is checked and leaving is always allowed.
  if (!seistest2.ltestpoly) return true;
  int ierr = 0;
  // Recomputes the side normals for the current vertices, so leaving the menu is what brings vnrm1
  // up to date.
  spolygontst(ierr, 0);
  // Fewer than 3 vertices (a polygon file that failed) bound nothing: every
  // epicentre would pass.
  if (ierr == 0 && seistest2.nvrtx >= 3) return true;
  warninghead(sname, svers, sdate);
  // A command file cannot answer the menu, so there the faulty polygon is reported and kept.
  if (iocom.lcomfile) {
    sayline("PROBLEM IN POLYGON CONTOUR");
    sayline("=> PROCEEDING WITH COMMAND FILE");
    warningtail00();
    return true;
  }
  sayline("NEED TO FIX POLYGON CONTOUR");
  sayline("           OR");
  sayline("DISABLE POLYGON SELECTION");
  sayline("=> BACK TO INTERACTIVE MENU");
  warningtail00();
  return false;
}

}  // namespace

void setseistest6(int inter) {
  // Modes 4 and 5 start from the default settings and compute the normals for the default vertices
  // before anything else.
  if (inter == 4 || inter == 5) {
    seistest2 = seistest2_t{};
    submenuhead(sname, svers, sdate);
    sayline("INITIALIZING EXTRACTION TESTS");
    int ierr = 0;
    spolygontst(ierr, inter);
  }
  // The silent modes leave at once when the polygon is sound; a faulty one
  // sends them to the menu, as it does the dialog modes.
  if (!showsdialog(inter) && exitcheck()) return;
  // The default answer is 99, so an empty answer asks to leave, which exitcheck may refuse.
  for (;;) {
    showmenu();
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (!command(choice) && exitcheck()) return;
  }
}

// For each side from vertex i to the next, with the last side closing back to vertex 0, stores in
// vnrm1 a normal that points to the inner side. When a side has no length it reports that side and
// sets ierr to 10 in great-circle mode or 20 in lat-long mode.
void spolygontst(int& ierr, int /*inter*/) {
  auto& s = seistest2;
  ierr = 0;
  const int n = sides("spolygontst");
  // In great-circle mode the vertices are first converted from degrees to Cartesian vectors in
  // vrtx1; each normal is then the cross product of a side's two vertex vectors.
  if (s.lpolygc) {
    std::array<float, nvrtxmax> lon{}, lat{}, x{}, y{}, z{};
    deg2rad(lon, s.vrtxlong, n);
    deg2rad(lat, s.vrtxlat, n);
    ll2ccn(x, y, z, lon, lat, n);
    for (int i = 0; i < n; ++i) s.vrtx1[i] = {x[i], y[i], z[i]};
  }
  for (int i = 0; i < n; ++i) {
    const int j = i + 1 < n ? i + 1 : 0;
    auto& nrm = s.vnrm1[i];
    if (s.lpolygc) {
      // The product is zero for two equal vertex vectors, and also for two opposite ones.
      vecprod3d(nrm, s.vrtx1[i], s.vrtx1[j], 1);
      if (nrm[0] == 0 && nrm[1] == 0 && nrm[2] == 0) {
        inconsistentside(i, j);
        ierr = 10;
      }
    } else {
      // The normal is the side direction (dlon, dlat) turned a quarter turn to the left, as
      // (-dlat, dlon). Example: a side from lon 0, lat 0 to lon 1, lat 0 gives (0, 1), pointing
      // towards increasing latitude.
      nrm = {s.vrtxlat[i] - s.vrtxlat[j], s.vrtxlong[j] - s.vrtxlong[i], 0};
      if (nrm[0] == 0 && nrm[1] == 0) {
        inconsistentside(i, j);
        ierr = 20;
      }
    }
  }
}

// Copies out the latitude, longitude and depth bounds, whether or not their tests are switched on.
void gscseistest(float& rlatmin, float& rlatmax, float& rlongmin, float& rlongmax, float& depthmin,
                 float& depthmax) {
  const auto& s = seistest2;
  rlatmin = s.rlatmin;
  rlatmax = s.rlatmax;
  rlongmin = s.rlongmin;
  rlongmax = s.rlongmax;
  depthmin = s.depthmin;
  depthmax = s.depthmax;
}

namespace {

// The epicentre lies on or to the left of every side of the polygon.
bool inpolygon(float lat, float lon) {
  // A point passes when its product with every side normal is at least zero, so the accepted
  // region is the common part of the sides' inner halves. For vertices that run counter-clockwise,
  // with longitude to the east and latitude to the north, that region is the inside of a convex
  // polygon.
  const auto& s = seistest2;
  const int n = sides("selectfps");
  if (s.lpolygc) {
    std::array<float, 1> rlon{lon}, rlat{lat}, x{}, y{}, z{};
    deg2rad(rlon, rlon, 1);
    deg2rad(rlat, rlat, 1);
    ll2ccn(x, y, z, rlon, rlat, 1);
    const std::array<float, 3> v{x[0], y[0], z[0]};
    for (int i = 0; i < n; ++i) {
      std::array<float, 1> si{};
      scalprodn(si, v, s.vnrm1[i], 3, 1);
      // A point exactly on a side gives zero and is kept.
      if (si[0] < 0) return false;
    }
  } else {
    for (int i = 0; i < n; ++i) {
      // Example: with the side from (0, 0) to (1, 0) above, the point lon 0.5, lat 0.5 gives 0.5
      // and stays, while lat -0.5 gives -0.5 and is rejected.
      const float si = (lon - s.vrtxlong[i]) * s.vnrm1[i][0] + (lat - s.vrtxlat[i]) * s.vnrm1[i][1];
      if (si < 0) return false;
    }
  }
  return true;
}

bool inrakerange(float rake) {
  const auto& s = seistest2;
  for (int j = 0; j < 3; ++j)
    if ((j == 0 || s.ltestrake[j]) && s.rakemin[j] <= rake && rake <= s.rakemax[j]) return true;
  return false;
}

}  // namespace

// Says whether slot k passes the tests. Nothing is tested unless ltestall is on, and every range
// bound is inclusive.
bool selectfps(int k) {
  const auto& s = seistest2;
  auto& b = fpsblk;
  if (k < 1 || k > nfpsmax) mathbounds::outside("selectfps", k, nfpsmax);
  const auto i = static_cast<std::size_t>(k - 1);
  if (s.ltestall) {
    const float lat = b.rlat1[i], lon = b.rlong1[i], depth = b.depth1[i];
    if (s.ltestlat && (lat < s.rlatmin || lat > s.rlatmax)) return false;
    if (s.ltestlong && (lon < s.rlongmin || lon > s.rlongmax)) return false;
    if (s.ltestdepth && (depth < s.depthmin || depth > s.depthmax)) return false;
    if (s.ltestpoly && !inpolygon(lat, lon)) return false;
  }
  // The second nodal plane is derived from the first for every record that passes the position
  // tests, whether or not a rake test follows; a record rejected above keeps its earlier plane 1.
  nodalpladrdeg(b.strike1[1][i], b.dip1[1][i], b.rake1[1][i], b.strike1[0][i], b.dip1[0][i], b.rake1[0][i]);
  if (!s.ltestall || !s.ltestrake[0]) return true;
  const bool r1 = inrakerange(b.rake1[0][i]), r2 = inrakerange(b.rake1[1][i]);
  // With lrakeboth the rakes of both planes must fall in some interval; otherwise one of them is
  // enough.
  return s.lrakeboth ? r1 && r2 : r1 || r2;
}
