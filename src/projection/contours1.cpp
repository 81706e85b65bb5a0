#include "projection/contours1.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "console/check/checks.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/safeint.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/inoutlib/iocom.hpp"
#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "math/geoperator/geoperator.hpp"
#include "plot/usbuffer.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"
#include "projection/seam.hpp"

namespace {

const projid me{"contours1  ", " 7.4", "13-05-2010"};

std::string f93(float v) {
  return fw::f(v, 9, 3);
}

// One point (radians) through the current projection.
void project(float lon, float lat, float& x, float& y) {
  projlln(std::span(&x, 1), std::span(&y, 1), std::span(&lon, 1), std::span(&lat, 1), 1);
}

// Points 1..n (radians) projected in place and drawn as one line, the pen
// lifted where a segment crosses the seam of the projection: its two ends
// lie on opposite edges of the map. A piece of one point between two such
// segments is left out. On a gnomonic map a segment across the horizon
// ends or starts its piece at the far end acrosshorizon gives, written
// over the image of the point beyond, and one wholly beyond lifts the pen.
void drawline(std::span<float> x, std::span<float> y, int n) {
  n = std::min(n, mp);
  if (n <= 0) return;
  std::array<horizonleg, mp> legs{};
  for (int i = 1; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    legs[k] = crossseam(x[k - 1], y[k - 1], x[k], y[k]) ? horizonleg{legway::none}
                                                        : acrosshorizon(x[k - 1], y[k - 1], x[k], y[k]);
  }
  projlln(x, y, x, y, n);
  int start = 0;
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const horizonleg leg = i < n ? legs[k] : horizonleg{legway::none};
    if (leg.way == legway::whole) continue;
    int end = i;
    if (leg.way == legway::fromfirst) {
      x[k] = x[k - 1] + leg.dx;
      y[k] = y[k - 1] + leg.dy;
      end = i + 1;
    }
    const int len = end - start;
    if (len > 1 || n == 1) {
      const auto s = static_cast<std::size_t>(start), l = static_cast<std::size_t>(len);
      usline(x.subspan(s, l), y.subspan(s, l), len);
    }
    start = i;
    if (leg.way == legway::fromsecond) {
      x[k - 1] = x[k] + leg.dx;
      y[k - 1] = y[k] + leg.dy;
      start = i - 1;
    }
  }
}

std::array<float, 3> unitvector(float lon, float lat) {
  std::array<float, 3> v{};
  ll2ccn(std::span(&v[0], 1), std::span(&v[1], 1), std::span(&v[2], 1), std::span(&lon, 1),
         std::span(&lat, 1), 1);
  return v;
}

// The arc between two unit vectors; rounding cannot take the cosine beyond 1.
float arc(const std::array<float, 3>& v1, const std::array<float, 3>& v2) {
  float c = 0;
  scalprodn(std::span(&c, 1), v1, v2, 3, 1);
  return std::acos(std::clamp(c, -1.0f, 1.0f));
}

// The running point of a side of theta radians from 0 to ptf, with the
// side's report at the second output level.
void sidepoint(int i, float theta, float ptf) {
  int np = sidepoints(theta, contourset.ptsperdeg);
  scptnp(np, 1);
  float pti = 0;
  scptif(pti, ptf, 1);
  scptend(1, 1);
  if (iocom.lwito[1]) {
    sayline("Side #  " + fw::i(i, 3) + " Angle = " + fw::f(deg(theta), 10, 4));
    sayline(ptblock.ptlabel);
  }
}

// The side from vertex i to i + 1 (from 1) of the polygon in cc2dbuff
// (radians): its end vectors, and its arc returned.
float ends(int i, std::array<float, 3>& v1, std::array<float, 3>& v2) {
  const auto& b = cc2dbuff;
  const auto k = static_cast<std::size_t>(i - 1);
  v1 = unitvector(b.xp[k], b.yp[k]);
  v2 = unitvector(b.xp[k + 1], b.yp[k + 1]);
  return arc(v1, v2);
}

void greatcircles(int m) {
  if (iocom.lwito[1]) sayline("Boundaries = great circles");
  std::string name = "Angle (radians)";
  scptnam(name, 1);
  auto& b = cc2dbuff;
  auto& e = cc3dbuff;
  for (int i = 1; i < m; ++i) {
    std::array<float, 3> v1{}, v2{}, w{};
    const float theta = ends(i, v1, v2);
    // The unit vector perpendicular to V1 in the plane of the side, toward V2.
    vecprod3d(w, v1, v2, 1);
    vecprod3d(w, w, v1, 1);
    float r = 0;
    vecnorm(std::span(&r, 1), w, 3, 1);
    if (!(r > 0)) {
      me.errhead();
      sayline("INCONSISTENT POLYGON CONTOUR:");
      sayline("Side # ", fw::i(i, 6));
      sayline("Vertex # longitud latitude");
      for (int v : {i, i + 1}) {
        const auto k = static_cast<std::size_t>(v - 1);
        sayline(fw::i(v, 8) + " " + fw::f(deg(b.xp[k]), 8, 3) + " " + fw::f(deg(b.yp[k]), 8, 3));
      }
      sayline("||(OV1 x OV2) x OV1|| = 0");
      sayline("V2 = V1 ?");
      sayline("==> SKIPPING THIS SIDE");
      errortail00();
      continue;
    }
    for (float& c : w) c /= r;
    sidepoint(i, theta, theta);
    auto& p = ptblock;
    for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
      p.pt = p.pti + static_cast<float>(p.ipt - 1) * p.ptd;
      const float c = std::cos(p.pt), s = std::sin(p.pt);
      const auto k = static_cast<std::size_t>(p.ipt - 1);
      e.xe[k] = c * v1[0] + s * w[0];
      e.ye[k] = c * v1[1] + s * w[1];
      e.ze[k] = c * v1[2] + s * w[2];
    }
    cc2lln(e.xe, e.ye, e.xe, e.ye, e.ze, p.np);
    drawline(e.xe, e.ye, p.np);
  }
}

// Straight interpolation of the stored longitudes and latitudes, sampled as
// densely as the great-circle arc between the same vertices.
void lonlatlines(int m) {
  if (iocom.lwito[1]) sayline("Boundaries = long,lat lines");
  std::string name = "Barycentic coef";
  scptnam(name, 1);
  const auto& b = cc2dbuff;
  auto& e = cc3dbuff;
  for (int i = 1; i < m; ++i) {
    std::array<float, 3> v1{}, v2{};
    const float theta = ends(i, v1, v2);
    sidepoint(i, theta, 1.0f);
    const auto k = static_cast<std::size_t>(i - 1);
    auto& p = ptblock;
    for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
      p.pt = p.pti + static_cast<float>(p.ipt - 1) * p.ptd;
      const float a = 1.0f - p.pt;
      const auto j = static_cast<std::size_t>(p.ipt - 1);
      e.xe[j] = a * b.xp[k] + p.pt * b.xp[k + 1];
      e.ye[j] = a * b.yp[k] + p.pt * b.yp[k + 1];
    }
    drawline(e.xe, e.ye, p.np);
  }
}

// The drawing of a line file on the map.
class mapdrawer : public linesink {
 public:
  mapdrawer(int type, float longmin, float longmax, float latmin, float latmax, const lonwindow& win)
      : type_(type), latmin_(latmin), latmax_(latmax), win_(win) {
    // GSHHS longitudes are clipped in the window, the others as read.
    if (type == 5) {
      west_ = win.w0;
      east_ = win.e0;
    } else {
      west_ = longmin;
      east_ = longmax;
    }
    clipped_ = contourset.lclip && (type == 1 || type == 2 || type == 5);
  }

  // Without clipping every point counts as inside: every segment is drawn.
  void first(float lon, float lat) override {
    if (clipped_ && type_ == 5) lon = reduced(lon);
    qin_ = !clipped_ || inside(lon, lat);
    qlon_ = rad(lon);
    qlat_ = rad(lat);
    if (qin_) pen(qlon_, qlat_, false);
  }

  // A segment with an end inside the box is drawn whole; one with both ends
  // outside is dropped, even where it crosses the box.
  void next(float lon, float lat) override {
    if (clipped_ && type_ == 5) lon = reduced(lon);
    const bool pin = !clipped_ || inside(lon, lat);
    const float plon = rad(lon), plat = rad(lat);
    if (pin && !qin_) pen(qlon_, qlat_, false);
    if (pin || qin_) pen(plon, plat, !crossseam(qlon_, qlat_, plon, plat));
    qin_ = pin;
    qlon_ = plon;
    qlat_ = plat;
  }

  void polyline(int n) override {
    auto& b = cc2dbuff;
    deg2rad(b.xp, b.xp, n);
    deg2rad(b.yp, b.yp, n);
    drawline(b.xp, b.yp, n);
  }

  void polygon(int m, int sidemode) override {
    auto& b = cc2dbuff;
    deg2rad(b.xp, b.xp, m);
    deg2rad(b.yp, b.yp, m);
    if (sidemode == 1) {
      greatcircles(m);
    } else if (sidemode == 2) {
      lonlatlines(m);
    } else {
      if (iocom.lwito[1]) {
        sayline("Boundaries = Xp-Yp lines");
        sayline("Number of sides =", fw::i(m - 1, 6));
      }
      drawline(b.xp, b.yp, m);
    }
  }

  polybox box(float west, float east, float south, float north) override {
    return polygonbox(win_, latmin_, latmax_, west, east, south, north);
  }

 private:
  float reduced(float lon) const {
    modulro(std::span(&lon, 1), std::span(&lon, 1), 360.0f, win_.x0, 1);
    return lon;
  }
  bool inside(float lon, float lat) const {
    int zone = 0;
    locate2dbox(std::span(&zone, 1), west_, east_, latmin_, latmax_, std::span(&lon, 1), std::span(&lat, 1),
                1);
    return zone == 0;
  }
  void pen(float lon, float lat, bool draw) {
    float x = 0, y = 0;
    project(lon, lat, x, y);
    pen_.to(lon, lat, x, y, draw);
  }

  int type_;
  float latmin_, latmax_;
  lonwindow win_;
  float west_ = 0, east_ = 0;
  bool clipped_ = false;
  // The previous point of the curve (radians) and whether it is inside.
  float qlon_ = 0, qlat_ = 0;
  bool qin_ = false;
  horizonpen pen_;
};

void initialise() {
  me.menuhead();
  sayline("INITIALIZING MAP CONTOURS");
  contourset.ptsperdeg = 10.0f;
  contourset.lclip = true;
}

void showmenu(float longmin, float longmax, float latmin, float latmax, const lonwindow& win) {
  me.menuhead();
  if (!iocom.lwito[1]) return;
  const std::string rule(43, '-');
  sayline(rule);
  sayline(" MAPPING CONTOURS");
  sayline(rule);
  sayline("Clipping on ................10", fw::l(contourset.lclip, 1));
  if (contourset.lclip) {
    sayline("  _|_________________|_ latmax =", f93(latmax));
    sayline("   |                 |");
    sayline("   |                 |");
    sayline("  _|_________________|_ latmin =", f93(latmin));
    sayline("   |                 |");
    sayline("longmin           longmax");
    sayline(f93(longmin) + "       " + f93(longmax));
    sayline(f93(win.w0) + "       " + f93(win.e0));
    sayline("Longitude origin =", f93(win.x0));
  }
  sayline("Nb of points for 1 deg .....11", f93(contourset.ptsperdeg));
  sayline("------------------------------");
  sayline("TYPE OF LINE FILE:");
  sayline(" UTIG coast file.............1");
  sayline(" IGN  coast file.............2");
  sayline(" GEBCO file..................3");
  sayline(" USGS ascii dump file .......4");
  sayline(" Tesvar gshhs ascii file ....5");
  sayline(" Selection polygon file .....6");
  sayline(rule);
  sayline("EXIT .......................99");
  menutail();
}

lonwindow window(float longmin, float longmax) {
  const lonwindow win = lonorigin(longmin, longmax);
  if (win.inconsistent) {
    me.warnhead();
    sayline("INCONSISTENT BOUNDS");
    sayline("longitude min =", f93(longmin));
    sayline("longitude max =", f93(longmax));
    warningtail00();
  }
  return win;
}

}  // namespace

lonwindow lonorigin(float longmin, float longmax) {
  lonwindow w;
  float e = longmax;
  modulro(std::span(&e, 1), std::span(&e, 1), 360.0f, longmin, 1);
  float span = e - longmin;
  if (span == 0) {
    if (longmax - longmin <= 0)
      w.inconsistent = true;
    else if (longmax - longmin >= 360.0f)
      span = 360.0f;
  }
  const float gap = 360.0f - span;
  w.x0 = gap > 0 ? longmin - std::min(3.0f, gap / 2.0f) : longmin;
  w.w0 = longmin;
  w.e0 = longmax;
  modulro(std::span(&w.w0, 1), std::span(&w.w0, 1), 360.0f, w.x0, 1);
  modulro(std::span(&w.e0, 1), std::span(&w.e0, 1), 360.0f, w.x0, 1);
  if (!(gap > 0)) w.e0 = longmin + 360.0f;
  return w;
}

polybox polygonbox(const lonwindow& win, float latmin, float latmax, float west, float east, float south,
                   float north) {
  polybox b;
  b.wr = west;
  b.er = east;
  modulro(std::span(&b.wr, 1), std::span(&b.wr, 1), 360.0f, win.x0, 1);
  modulro(std::span(&b.er, 1), std::span(&b.er, 1), 360.0f, win.x0, 1);
  if (west > east)
    b.inverted = true;
  else if (b.wr <= b.er)
    b.outside = win.e0 < b.wr || win.w0 > b.er;
  else
    b.outside = b.wr > win.e0 && win.w0 > b.er;
  if (!b.outside) b.outside = latmax < south || latmin > north;
  return b;
}

int sidepoints(float theta, float ptsperdeg) {
  // A negative density far from 0 gives a product beyond the integers too:
  // its sign decides before the conversion takes it for the largest count.
  // A side of no length has its two ends at any density (a huge one would
  // make the product infinity times zero).
  if (ptsperdeg <= 0 || theta == 0) return 2;
  const float q = 180.0f * ptsperdeg / anglerad.rad180;
  const int k = safeint::trunc(q * theta).value_or(INT32_MAX);
  return std::max(k, 2);
}

void contours1(float longmin, float longmax, float latmin, float latmax, int inter) {
  if (inter == 4 || inter == 5) {
    initialise();
    return;
  }
  lonwindow win;
  if (contourset.lclip) win = window(longmin, longmax);
  for (;;) {
    showmenu(longmin, longmax, latmin, latmax, win);
    int choice = 99, ierr = 0;
    inintegvindef(choice, "type of line file", 99, 1, 99, ierr);
    if (choice >= 1 && choice <= 6) {
      mapdrawer drawer(choice, longmin, longmax, latmin, latmax, win);
      readlinefile(choice, contourset.lclip, drawer);
    } else if (choice == 10) {
      inlogicdef(contourset.lclip, "clip to grid bounds", contourset.lclip, ierr);
      if (contourset.lclip) win = window(longmin, longmax);
    } else if (choice == 11) {
      // Any density: each side's running point cuts it to its buffer, with a warning.
      inrealdef(contourset.ptsperdeg, "Nb of points for 1 deg (polygons)", contourset.ptsperdeg, ierr);
    } else if (choice == 99) {
      return;
    }
  }
}
