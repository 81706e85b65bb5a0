#include "fmplot/maprun.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/runinfolib/captions.hpp"
#include "fmplot/stress/shsymbols.hpp"
#include "fmplot/stress/sish.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"
#include "projection/boxlong.hpp"
#include "projection/contours1.hpp"
#include "projection/grid.hpp"
#include "projection/mappoint.hpp"
#include "projection/projlln.hpp"

namespace {

const std::string equals(36, '=');

void box(std::string_view title) {
  sayline(equals);
  sayline(title);
  sayline(equals);
}

void captions(int ndata) {
  box("PLOTTING INFORMATION");
  int saved = 0, bottomcentre = -2, bottomleft = -1;
  stextalign(saved, 3);
  stextalign(bottomcentre, 1);
  cmplotruninfo0(10.5f, 28.0f);
  stextalign(bottomleft, 1);
  cmplotcharinfo0("Number of data: " + fw::i(ndata, 0), 1, 2.0f, 28.0f);
  stextalign(saved, 1);
}

// The projected grid box fitted to 17 by 26 cm from (2, 2) cm, equal
// scales. A box with a corner off the map, or with no width or height to
// speak of (a Mollweide box from pole to pole has its corners on one
// meridian, a few rounding errors apart), has no scale; nor has a box so
// large (or so small) that its scale has no inverse in floats, which would
// stop the plot. The subplot then keeps the scale it has, and the user is
// told why.
void scaletogrid() {
  box("SCALING GRID IN A4 Portrait");
  float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
  const bool finite = extrllgrid(xmin, ymin, xmax, ymax);
  const float w = xmax - xmin, h = ymax - ymin;
  const bool flat = !(w > 1e-4f * h && h > 1e-4f * w);
  float x0 = 2.0f, y0 = 2.0f, xlcm = 17.0f, ylcm = 26.0f;
  // The equal scale that sus2cm3 takes: the smaller one.
  const float scale = std::min(xlcm / w, ylcm / h);
  const bool invertiblescale = invertible({{{scale, 0.0f}, {0.0f, scale}}});
  if (finite && !flat && invertiblescale) {
    int ixy = 1;
    sus2cm3(x0, y0, xlcm, ylcm, xmin, xmax, ymin, ymax, ixy, 1);
    return;
  }
  warninghead(mapseisid.name, mapseisid.version, mapseisid.date);
  // Too large a box has values beyond the fixed columns.
  const bool fixed = !finite || flat;
  auto value = [fixed](float v) { return fixed ? fw::f(v, 10, 4) : fw::g(v, 12, 4); };
  if (!finite) {
    sayline("A CORNER OF THE LAT-LONG GRID BOX HAS NO PLACE");
    sayline("ON THIS PROJECTION (A POLE ON MERCATOR?)");
  } else if (flat) {
    sayline("THE CORNERS OF THE LAT-LONG GRID BOX PROJECT");
    sayline("ONTO A LINE OR A POINT:");
  } else {
    sayline("THE LAT-LONG GRID BOX PROJECTS TOO LARGE OR TOO");
    sayline("SMALL FOR A SCALE IN 32-BIT REALS:");
  }
  sayline("x from", value(xmin) + " to" + value(xmax));
  sayline("y from", value(ymin) + " to" + value(ymax));
  sayline("==> MAP SCALE UNCHANGED: CHANGE THE GRID BOX (320)");
  sayline("    OR SCALE BY HAND (11) WITHOUT FITTING (15)");
  warningtail00();
}

// The angle of local north at an epicentre (degrees, projected at x, y),
// radians clockwise from the map's +y axis: the direction of a step of a
// tenth of a degree along its meridian. An azimuth is drawn turned by it:
// meridians converge on a conic or azimuthal map, so that +y is North on
// the central meridian only. 0 where the step has no image.
float northangle(float lon, float lat, float x, float y) {
  constexpr float step = 0.1f;
  const float sense = lat + step <= 90.0f ? 1.0f : -1.0f;
  float lon2 = rad(lon), lat2 = rad(lat + sense * step), x2 = 0, y2 = 0;
  projlln({&x2, 1}, {&y2, 1}, {&lon2, 1}, {&lat2, 1}, 1);
  const float dx = sense * (x2 - x), dy = sense * (y2 - y);
  if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0 && dy == 0)) return 0;
  return std::atan2(dx, dy);
}

// The stress of every mechanism: the SH table, its symbols and, while the
// Si-Sh file takes them, its records. False when that file refused a line:
// it was reported and closed there, and the symbols are drawn all the same,
// so that the page does not depend on the file.
bool stresses(const maparrays& d, int ndata, int isiout, bool lsiout, float thrrad) {
  box("PLOTTING STRESS DIRECTIONS");
  bool writing = lsiout && writesishhead(isiout);
  for (int i = 0; i < ndata; ++i) {
    planestress s = stressofplane(d.azd1[i], d.dipd1[i], d.rakd1[i], thrrad);
    writepbsv(s, iocom.isounit);
    // The threshold marks the table only: symbols and record take the axis.
    s.isv = std::abs(s.isv);
    const float onmap = s.azsh + northangle(d.rlong[i], d.rlat[i], d.xd[i], d.yd[i]);
    dmapsh2({&d.xd[i], 1}, {&d.yd[i], 1}, {&onmap, 1}, {&s.isv, 1}, 1);
    if (writing)
      writing = writesishrec(
          isiout, i + 1,
          {d.date1[i], d.time1[i], d.rlat[i], d.rlong[i], d.depth[i], d.azd1[i], d.dipd1[i], d.rakd1[i], s});
  }
  if (writing) writing = flushsish(isiout, ndata);
  return writing || !lsiout;
}

}  // namespace

bool maprun(const maparrays& d, int ndata, int isiout, bool lsiout, int isub, const mapsettings& s,
            float thrrad) {
  ndata = std::clamp(ndata, 0, d.size());
  // Every layer takes its longitudes as the grid box does: points on either
  // side of the antimeridian land inside a world box centred anywhere.
  const boxspan drawn = drawnbox();
  const boxlongitudes gridbox(drawn.west, drawn.east);
  ssubplot(isub, 1);
  captions(ndata);
  if (s.lscalegrid) scaletogrid();

  box("PLOTTING LAT LONG GRID");
  drawllgrid();

  if (s.lplotsymb) {
    box("PLOTTING LOCATION");
    bool useproj = true;
    mappoint(useproj, 0);
  }

  if (s.lplotepi || s.lplotsh) {
    float sizmaxa = 0, sizmina = 0;
    int iepitype = 0, isha = 0, iepimap = s.iepimap;
    smapsh2(sizmaxa, sizmina, iepitype, isha, 3);
    ssymbolsize(sizmaxa, 1);
    ssymboltype(iepimap, 1);
    sayline(equals);
    sayline("PROJECTING EPICENTERS");
    sayline("LONG, LAT --> X, Y");
    sayline(equals);
    // The longitudes and latitudes stay in degrees; only xd and yd change.
    deg2rad(d.xd, d.rlong, ndata);
    deg2rad(d.yd, d.rlat, ndata);
    projlln(d.xd, d.yd, d.xd, d.yd, ndata);
  }

  if (s.lplotepi) {
    box("PLOTTING EPICENTERS");
    ussymbol(d.xd, d.yd, ndata);
  }

  const bool written = !s.lplotsh || stresses(d, ndata, isiout, lsiout, thrrad);

  if (s.lplotcont) {
    box("PLOTTING LAT LONG CONTOURS");
    // The box as typed, not back from its radians: what lies on its edges
    // is inside.
    griddegrees g;
    g.setup(3);
    contours1(g.longmin, g.longmax, g.latmin, g.latmax, 1);
  }
  return written;
}
