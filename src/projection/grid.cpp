#include "projection/grid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/conversion/freeform.hpp"
#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/inoutlib/iocom.hpp"
#include "curve/ptblock.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/usbuffer.hpp"
#include "projection/boxlong.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"
#include "projection/seam.hpp"

using projtext::f83;
using projtext::rule;

namespace {

const projid setup{"sllgrid3   ", " 3.0", "31-05-2010"};
const projid drawing{"drawllgrid ", " 2.5", "31-05-2010"};

// The grid's angles last stored, in degrees as given. Written and read by
// sllgrid3 only: modes 2 and 3 start from them, so that the map clips its
// line files to the box as typed and a menu left with Return stores the
// grid again unchanged. Through radians and back most whole degrees come
// out an ulp or two nearer zero (80 as 79.9999924), and a coast ending on
// the box's edge fell outside it.
struct givengrid_t {
  float latmin = 0, latmax = 0, longmin = 0, longmax = 0, latinc = 0, longinc = 0, ticsize = 0;
};
givengrid_t given;
const bool given_reset = blocks::enrol([] { given = givengrid_t{}; });

// Beyond these a grid would take millions of segments: 361 lines each way
// (a line every degree round the globe), a grid line of at most a curve's
// capacity of steps, a tick of at most 100.
constexpr int maxintervals = 360;
constexpr int maxgridsteps = mp;
constexpr int maxtickstep = 100;

// Intervals between the lines of one side of the box: the lines are spread
// evenly, int(|span|/inc + 0.0005) of them, and a side narrower than one
// increment keeps its two edges. nullopt for an increment that is not
// positive or a count beyond the integers.
std::optional<int> intervals(float span, float inc) {
  if (!(inc > 0)) return std::nullopt;
  const auto k = safeint::trunc(std::fabs(span) / inc + 0.0005f);
  if (!k) return std::nullopt;
  return std::max(*k, 1);
}

bool countable(std::optional<int> k) {
  return k && *k <= maxintervals;
}

// A meridian's longitude (radians) as its label gives it: within the box
// as stored, by whole turns, when the box is drawn turned.
float boxlabel(float lon, const gridll_t& g, float turn) {
  if (turn == 0) return lon;
  modulro(std::span(&lon, 1), std::span(&lon, 1), anglerad.rad360, g.longmin, 1);
  return lon;
}

// One side of the box (meridians or parallels) in the words of a report.
struct side {
  std::string_view inclabel;    // "latitude increment ="
  std::string_view countlabel;  // "nb of parallels ="
  std::string_view lines;       // "PARALLELS"
};
constexpr side meridians{"longitude increment =", "nb of meridians =", "MERIDIANS"};
constexpr side parallels{"latitude increment =", "nb of parallels =", "PARALLELS"};

// Why a side cannot be drawn (increment and span in radians), as report
// lines; none when it can.
void sidefaults(std::vector<std::string>& lines, side s, float span, float inc) {
  if (!(inc > 0)) {
    lines.push_back(std::string(s.inclabel) + " " + f83(deg(inc)));
    lines.push_back("==> THE INCREMENT MUST BE POSITIVE");
    return;
  }
  const auto k = intervals(span, inc);
  if (countable(k)) return;
  lines.push_back(std::string(s.inclabel) + " " + f83(deg(inc)));
  lines.push_back(std::string(s.countlabel) + " " +
                  fw::i(k ? std::int64_t{*k} + 1 : std::numeric_limits<std::int64_t>::max(), 6));
  lines.push_back("==> AT MOST " + std::to_string(maxintervals + 1) + " " + std::string(s.lines));
}

void stepfaults(std::vector<std::string>& lines, std::string_view label, int v, int vmax) {
  if (v >= 1 && v <= vmax) return;
  lines.push_back(std::string(label) + " " + fw::i(v, 6));
  lines.push_back("==> OUTSIDE [1," + std::to_string(vmax) + "]");
}

// Everything that keeps the grid (radians) from being drawn.
std::vector<std::string> faults(const gridll_t& g) {
  std::vector<std::string> lines;
  sidefaults(lines, parallels, g.latmax - g.latmin, g.latinc);
  sidefaults(lines, meridians, g.longmax - g.longmin, g.longinc);
  stepfaults(lines, "nb of pts per grid line =", g.nptgrid, maxgridsteps);
  stepfaults(lines, "nb of pts per tick =", g.nptick, maxtickstep);
  return lines;
}

// The grid of the arguments (degrees) as it would be stored.
gridll_t radians(const gridll_t& d) {
  gridll_t g = d;
  g.latmin = rad(d.latmin);
  g.latmax = rad(d.latmax);
  g.longmin = rad(d.longmin);
  g.longmax = rad(d.longmax);
  g.latinc = rad(d.latinc);
  g.longinc = rad(d.longinc);
  g.ticsize = rad(d.ticsize);
  return g;
}

// An increment (degrees) for the side from vmin to vmax, or its refusal
// reported. A box without a finite span has no count yet: the increment
// waits for the box to be mended.
bool incfits(side s, float vmin, float vmax, float inc) {
  std::vector<std::string> lines;
  const float span = rad(vmax) - rad(vmin);
  sidefaults(lines, s, std::isfinite(span) ? span : 0.0f, rad(inc));
  if (lines.empty()) return true;
  setup.errhead();
  for (const std::string& l : lines) sayline(l);
  errortail00();
  return false;
}

void askinc(float& inc, std::string_view question, side s, float vmin, float vmax) {
  int ierr = 0;
  for (;;) {
    float v = inc;
    inrealdef(v, question, inc, ierr);
    if (incfits(s, vmin, vmax, v)) {
      inc = v;
      return;
    }
  }
}

// Choices 10 and 20: minimum, maximum and increment in one free-format
// read, read again after an unreadable answer or a refused increment.
void askside(float& vmin, float& vmax, float& inc, std::string_view line1, std::string_view line2, side s) {
  for (;;) {
    sayline(line1);
    sayline(line2);
    float a = vmin, b = vmax, c = inc;
    freeform::Reader r([] { return readanswer(); });
    if (r.all(a, b, c) != freeform::Got::value) continue;
    if (!incfits(s, a, b, c)) continue;
    vmin = a;
    vmax = b;
    inc = c;
    return;
  }
}

void menubody(const gridll_t& v) {
  const auto real = [](std::string_view label, float x) { sayline(label, f83(x)); };
  const auto integer = [](std::string_view label, int i) { sayline(label, fw::i(i, 6)); };
  sayline(rule);
  sayline("LATITUDE-LONGITUDE GRID PARAMETERS");
  sayline(rule);
  sayline("latitude min, max and inc .....10");
  real("latitude minimum ..............11", v.latmin);
  real("latitude maximum ..............12", v.latmax);
  real("latitude increment ............13", v.latinc);
  sayline("longitude min, max and inc ....20");
  real("longitude minimum .............21", v.longmin);
  real("longitude maximum .............22", v.longmax);
  real("longitude increment ...........23", v.longinc);
  integer("nb of points to draw grid......31", v.nptgrid);
  integer("nb of points to draw tick......32", v.nptick);
  real("tic size (degrees) ............33", v.ticsize);
  integer("nb of decimals ................34", v.ndec);
  integer("grid type .....................40", v.igrid);
  if ((v.igrid == 2 || v.igrid == 3) && v.nptick > std::max(2, v.nptgrid / 3)) {
    sayline(rule);
    sayline("WARNING:");
    sayline("too many points for tick marks ?");
    sayline(rule);
  }
  sayline(rule);
  sayline("EXIT ..........................99");
  menutail();
}

// The menu on the values in degrees; it is left only with a grid that can
// be drawn.
void menu(gridll_t& v) {
  int ierr = 0;
  for (;;) {
    setup.menuhead();
    if (iocom.lwito[1]) menubody(v);
    int choice = 99;
    inintegdef(choice, "your choice", 99, ierr);
    switch (choice) {
      case 10:
        askside(v.latmin, v.latmax, v.latinc, " enter latitude mini, maxi and increment",
                "                              in degrees", parallels);
        break;
      case 11:
        inrealdef(v.latmin, "latitude minimum", v.latmin, ierr);
        break;
      case 12:
        inrealdef(v.latmax, "latitude maximum", v.latmax, ierr);
        break;
      case 13:
        askinc(v.latinc, "latitude increment", parallels, v.latmin, v.latmax);
        break;
      case 20:
        askside(v.longmin, v.longmax, v.longinc, " enter longitude mini, maxi and increment",
                "                               in degrees", meridians);
        break;
      case 21:
        inrealdef(v.longmin, "longitude minimum", v.longmin, ierr);
        break;
      case 22:
        inrealdef(v.longmax, "longitude maximum", v.longmax, ierr);
        break;
      case 23:
        askinc(v.longinc, "longitude increment", meridians, v.longmin, v.longmax);
        break;
      case 31:
        inintegvindef(v.nptgrid, "nb of pts per grid line", v.nptgrid, 1, maxgridsteps, ierr);
        break;
      case 32:
        inintegvindef(v.nptick, "nb of pts per tick", v.nptick, 1, maxtickstep, ierr);
        break;
      case 33:
        inrealdef(v.ticsize, "tic size in degrees", v.ticsize, ierr);
        break;
      case 34:
        inintegvindef(v.ndec, "nb of tick labels decimals", v.ndec, 0, 4, ierr);
        break;
      case 40:
        sayline("no grid ..........0");
        sayline("regular grid .....1");
        sayline("ticks out grid ...2");
        sayline("ticks in  grid....3");
        inintegvindef(v.igrid, "your choice", v.igrid, 0, 3, ierr);
        break;
      case 99: {
        const std::vector<std::string> lines = faults(radians(v));
        if (lines.empty()) return;
        setup.errhead();
        for (const std::string& l : lines) sayline(l);
        sayline("==> GRID NOT STORED: CHANGE THESE FIRST");
        errortail00();
        break;
      }
      default:
        break;
    }
  }
}

void project(float lon, float lat, float& x, float& y) {
  projlln(std::span(&x, 1), std::span(&y, 1), std::span(&lon, 1), std::span(&lat, 1), 1);
}

// A point outside the box beside a point of its edge. Where the
// projection's cut runs between them, the point projects to the far side of
// the map: it is then placed as far beyond the edge as its mirror image
// lies within, so that ticks and labels stay by their own edge.
void beside(float elon, float elat, float lon, float lat, float& x, float& y) {
  if (!crossseam(elon, elat, lon, lat)) {
    project(lon, lat, x, y);
    return;
  }
  float ex = 0, ey = 0, mx = 0, my = 0;
  project(elon, elat, ex, ey);
  project(2 * elon - lon, 2 * elat - lat, mx, my);
  x = 2 * ex - mx;
  y = 2 * ey - my;
}

// The pen along one grid line: the first point is moved to, then every
// point drawn to, the first again; a step across the projection's cut
// moves instead, so that no line crosses the whole map.
class gridpen {
 public:
  void to(float lon, float lat) {
    float x = 0, y = 0;
    project(lon, lat, x, y);
    const bool draw = started_ && !crossseam(lon_, lat_, lon, lat);
    pen_.to(lon, lat, x, y, draw);
    lon_ = lon;
    lat_ = lat;
    started_ = true;
  }

 private:
  float lon_ = 0, lat_ = 0;
  bool started_ = false;
  horizonpen pen_;
};

// A tick from its edge point along the meridian or parallel, dlon and dlat
// being one step, and its label beyond at (llon, llat).
void tick(float lon, float lat, float dlon, float dlat, int nptick, float llon, float llat, float value,
          int ndec) {
  float x = 0, y = 0;
  project(lon, lat, x, y);
  horizonpen pen;
  pen.to(lon, lat, x, y, false);
  for (int w = 0; w <= nptick; ++w) {
    const float plon = lon + dlon * static_cast<float>(w), plat = lat + dlat * static_cast<float>(w);
    beside(lon, lat, plon, plat, x, y);
    pen.to(plon, plat, x, y, true);
  }
  beside(lon, lat, llon, llat, x, y);
  // A label that rounds to zero is written 0, not -0.
  const float v = deg(value);
  const float half = 0.5f * std::pow(10.0f, static_cast<float>(-ndec));
  std::string text(9, ' ');
  int nchar = 0;
  real2charf1(text, nchar, ndec, 9, std::fabs(v) < half ? 0.0f : v);
  ustext2(x, y, std::string_view(text).substr(0, static_cast<size_t>(std::clamp(nchar, 0, 9))));
}

void align(int just) {
  stextalign(just, 1);
}

void count(std::string_view label, int k) {
  sayline(label, fw::i(k + 1, 4));
}

}  // namespace

void sllgrid3(float& latmin, float& latmax, float& longmin, float& longmax, float& latinc, float& longinc,
              int& nptgrid, float& ticsize, int& nptick, int& igrid, int& ndec, int inter) {
  gridll_t v{latmin, latmax, longmin, longmax, latinc, longinc, ticsize, nptgrid, nptick, igrid, ndec};
  if (inter == 2 || inter == 3) {
    const gridll_t& g = gridll;
    const givengrid_t& d = given;
    v = {d.latmin,  d.latmax,  d.longmin, d.longmax, d.latinc, d.longinc,
         d.ticsize, g.nptgrid, g.nptick,  g.igrid,   g.ndec};
  } else if (inter == 4 || inter == 5) {
    v = {-80, 80, -80, 80, 10, 10, 1, 3, 2, 1, 1};
  }
  if (showsdialog(inter)) menu(v);
  latmin = v.latmin;
  latmax = v.latmax;
  longmin = v.longmin;
  longmax = v.longmax;
  latinc = v.latinc;
  longinc = v.longinc;
  ticsize = v.ticsize;
  nptgrid = v.nptgrid;
  nptick = v.nptick;
  igrid = v.igrid;
  ndec = v.ndec;
  if (inter == 3) return;
  given = {v.latmin, v.latmax, v.longmin, v.longmax, v.latinc, v.longinc, v.ticsize};
  gridll = radians(v);
}

void drawllgrid() {
  const gridll_t& g = gridll;
  drawing.menuhead();
  if (g.igrid == 0) {
    sayline("NO LAT-LONG GRID");
    menutail();
    return;
  }
  sayline("LAT-LONG GRID TYPE =", fw::i(g.igrid, 4));
  if (const std::vector<std::string> lines = faults(g); !lines.empty()) {
    drawing.errhead();
    for (const std::string& l : lines) sayline(l);
    sayline("==> NO LAT-LONG GRID DRAWN");
    errortail00();
    menutail();
    return;
  }
  // The box as drawn, whose own longitudes the kernels take: its edges stay
  // apart on every projection.
  const boxspan drawn = drawnbox();
  const float turn = drawn.west - g.longmin;
  const boxlongitudes box(drawn.west, drawn.east);
  const float longmin = drawn.west, longmax = drawn.east;
  const float dlat = g.latmax - g.latmin, dlong = longmax - longmin;
  const auto nth = [](float from, float span, int l, int m) {
    return from + span * static_cast<float>(l) / static_cast<float>(m);
  };
  // Types 2 and 3 draw the box alone; ticks point out but for type 3.
  const bool boxonly = g.igrid == 2 || g.igrid == 3;
  const float t = (g.igrid == 3 ? 1.0f : -1.0f) * (g.ticsize / static_cast<float>(g.nptick));
  const float label = 1.5f * g.ticsize;

  const int nmer = *intervals(dlong, g.longinc);
  count("nb of meridians =", nmer);
  const int mmer = boxonly ? 1 : nmer;
  const float slat = dlat / static_cast<float>(g.nptgrid);
  for (int l = 0; l <= mmer; ++l) {
    const float lon = nth(longmax, -dlong, l, mmer);
    gridpen pen;
    pen.to(lon, g.latmin);
    for (int w = 0; w <= g.nptgrid; ++w) pen.to(lon, g.latmin + slat * static_cast<float>(w));
  }
  align(-10);
  for (int l = 0; l <= nmer; ++l) {
    const float lon = nth(longmax, -dlong, l, nmer);
    tick(lon, g.latmin, 0, t, g.nptick, lon, g.latmin - label, boxlabel(lon, g, turn), g.ndec);
  }
  align(-2);
  for (int l = 0; l <= nmer; ++l) {
    const float lon = nth(longmax, -dlong, l, nmer);
    tick(lon, g.latmax, 0, -t, g.nptick, lon, g.latmax + label, boxlabel(lon, g, turn), g.ndec);
  }

  const int npar = *intervals(dlat, g.latinc);
  count("nb of parallels =", npar);
  const int mpar = boxonly ? 1 : npar;
  const float slong = dlong / static_cast<float>(g.nptgrid);
  for (int l = 0; l <= mpar; ++l) {
    const float lat = nth(g.latmin, dlat, l, mpar);
    gridpen pen;
    pen.to(longmax, lat);
    for (int w = 0; w <= g.nptgrid; ++w) pen.to(longmax - slong * static_cast<float>(w), lat);
  }
  align(-5);
  for (int l = 0; l <= npar; ++l) {
    const float lat = nth(g.latmin, dlat, l, npar);
    tick(longmax, lat, -t, 0, g.nptick, longmax + label, lat, lat, g.ndec);
  }
  align(-7);
  for (int l = 0; l <= npar; ++l) {
    const float lat = nth(g.latmin, dlat, l, npar);
    tick(longmin, lat, t, 0, g.nptick, longmin - label, lat, lat, g.ndec);
  }
  menutail();
}

void griddegrees::setup(int inter) {
  sllgrid3(latmin, latmax, longmin, longmax, latinc, longinc, nptgrid, ticsize, nptick, igrid, ndec, inter);
}

boxspan drawnbox() {
  const gridll_t& g = gridll;
  const float dlong = g.longmax - g.longmin;
  const auto k = intervals(dlong, g.longinc);
  if (!(std::fabs(dlong - anglerad.rad360) <= 1e-5f) || !countable(k)) return {g.longmin, g.longmax};
  const float spacing = dlong / static_cast<float>(*k);
  const float middle = 0.5f * (g.longmin + g.longmax);
  const float turn = std::nearbyint((cutcentre() - middle) / spacing) * spacing;
  if (!std::isfinite(turn)) return {g.longmin, g.longmax};
  return {g.longmin + turn, g.longmax + turn};
}

bool extrllgrid(float& xmin, float& ymin, float& xmax, float& ymax) {
  const gridll_t& g = gridll;
  const boxspan drawn = drawnbox();
  const float lons[4] = {drawn.west, drawn.east, drawn.east, drawn.west};
  const float lats[4] = {g.latmin, g.latmin, g.latmax, g.latmax};
  const boxlongitudes box(drawn.west, drawn.east);
  bool all = true, first = true;
  for (int k = 0; k < 4; ++k) {
    float x = 0, y = 0;
    project(lons[k], lats[k], x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
      all = false;
    } else if (first) {
      xmin = xmax = x;
      ymin = ymax = y;
      first = false;
    } else {
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
      ymin = std::min(ymin, y);
      ymax = std::max(ymax, y);
    }
  }
  // No corner at all: an extent of no size, never one left from the caller.
  if (first) xmin = xmax = ymin = ymax = 0;
  return all;
}
