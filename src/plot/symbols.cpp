/*
 * Draws markers at points given in user units, and sets the symbol size and type used for them.
 * ussymbol reads symbtype and symbsize from plt2blk and turns the size into a radius in pixels. It
 * takes the offsets from symbolshape, converts each centre with us2de, and sends lines or polygons
 * to the device through the shared buffer pltbuff1. ssymbolsize and ssymboltype fill plt2blk in
 * the set-up modes.
 */
#include "plot/symbols.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/plotblocks.hpp"
#include "plot/usbuffer.hpp"
#include "plotdevice/device.hpp"

namespace {

constexpr routineid ssymbolsizeid{"ssymbolsize", " 2.8", "26-03-2009"};
constexpr routineid ssymboltypeid{"ssymboltype", " 2.5", "27-03-2009"};

const std::string hyphens(43, '-');

// Offsets in pixels from the symbol centre: the outline (or the strokes, two
// points each) and the marks inside the circle codes.
struct shape {
  // Twenty points suffice because the circle is the longest outline; the inner marks of types 20
  // to 23 take at most 4.
  std::array<float, 20> xs1{}, ys1{};
  int n1 = 0;
  std::array<float, 4> xs2{}, ys2{};
  int n2 = 0;
};

enum class kind { outline, strokes, rays };

// Types 10, 16 and 17 are drawn from the centre and 11 to 15 as separate two-point strokes; every
// other absolute type is an outline that can be filled.
kind kindof(int t) {
  if (t == 10 || t == 16 || t == 17) return kind::rays;
  if (t >= 11 && t <= 15) return kind::strokes;
  return kind::outline;
}

void add1(shape& s, float x, float y) {
  s.xs1[s.n1] = x;
  s.ys1[s.n1] = y;
  ++s.n1;
}

void add2(shape& s, float x, float y) {
  s.xs2[s.n2] = x;
  s.ys2[s.n2] = y;
  ++s.n2;
}

void ray(shape& s, float r, float degrees) {
  float a = rad(degrees);
  add1(s, r * std::cos(a), r * std::sin(a));
}

shape symbolshape(int t, float r) {
  shape s;
  // a and q both equal r / sqrt 2, the half side of a square inscribed in radius r; c is r times
  // sqrt 3 / 2, the x of a point at 30 degrees.
  const float a = 0.7071068f * r, c = 0.8660254f * r, q = r / 1.4142135f;
  // Regular polygons have t + 1 vertices, the last repeating the first, starting at the top; for t
  // = 4 and r = 10 they are (0,10), (-10,0), (0,-10), (10,0), (0,10).
  if (t >= 3 && t <= 9) {
    float start = rad(90.0f), step = rad(360.0f / static_cast<float>(t));
    for (int i = 0; i <= t; ++i) {
      float ang = start + static_cast<float>(i) * step;
      add1(s, r * std::cos(ang), r * std::sin(ang));
    }
    return s;
  }
  switch (t) {
    case 10:
      return s;
    case 11:
      add1(s, -r, 0), add1(s, r, 0);
      return s;
    case 12:
      add1(s, 0, -r), add1(s, 0, r);
      return s;
    case 13:
      add1(s, -r, 0), add1(s, r, 0), add1(s, 0, -r), add1(s, 0, r);
      return s;
    case 14:
      add1(s, a, a), add1(s, -a, -a), add1(s, -a, a), add1(s, a, -a);
      return s;
    // Three strokes through the centre at 30, 90 and 150 degrees form a six-armed star.
    case 15:
      add1(s, c, 0.5f * r), add1(s, -c, -0.5f * r);
      add1(s, 0, r), add1(s, 0, -r);
      add1(s, -c, 0.5f * r), add1(s, c, -0.5f * r);
      return s;
    // Three rays from the centre at -30, 90 and 210 degrees; type 17 gives five rays 72 degrees
    // apart, one pointing up.
    case 16:
      add1(s, c, -0.5f * r), add1(s, 0, r), add1(s, -c, -0.5f * r);
      return s;
    case 17:
      for (float deg : {-54.0f, 18.0f, 90.0f, 162.0f, 234.0f}) ray(s, r, deg);
      return s;
    case 40:
      add1(s, q, q), add1(s, -q, q), add1(s, -q, -q), add1(s, q, -q), add1(s, q, q);
      return s;
    default:
      break;
  }
  // The circle: 20 points, the last one closing on the first.
  float step = rad(360.0f / 19.0f);
  // A step of 360/19 with 20 points puts point 19 at 360 degrees, back on point 0, so the outline
  // closes; every type not handled above is this circle.
  for (int i = 0; i < 20; ++i) {
    float ang = static_cast<float>(i) * step;
    add1(s, r * std::cos(ang), r * std::sin(ang));
  }
  // The inner marks come in pairs: 20 is a zero-length pair, a dot; 21 and 22 are the horizontal
  // and vertical diameters; 23 is both.
  if (t == 20) add2(s, 0, 0), add2(s, 0, 0);
  if (t == 21) add2(s, -r, 0), add2(s, r, 0);
  if (t == 22) add2(s, 0, -r), add2(s, 0, r);
  if (t == 23) add2(s, 0, -r), add2(s, 0, r), add2(s, -r, 0), add2(s, r, 0);
  return s;
}

// These alias the shared device buffer; each drawing order fills it from element 0, so nothing in
// it lasts from one order to the next.
auto& xb = pltbuff1.xdevbuff;
auto& yb = pltbuff1.ydevbuff;

void drawpair(float x0, float y0, float x1, float y1) {
  xb[0] = x0, yb[0] = y0, xb[1] = x1, yb[1] = y1;
  deline(xb, yb, 2);
}

}  // namespace

// Draws min(n, x size, y size) symbols, so n <= 0 draws nothing, and skips each centre that
// drawable rejects. The fill sign matters only for outlines: rays, strokes and inner marks are
// always lines.
void ussymbol(std::span<const float> x, std::span<const float> y, int n) {
  // The most negative int has no positive twin: it is a filled circle, as is
  // every type past the listed ones.
  const int t = plt2blk.symbtype == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                    : std::abs(plt2blk.symbtype);
  const bool filled = plt2blk.symbtype < 0;
  float size = 0;
  // symbsize is the full width in cm; for example, at 50 pixels per cm a size of 0.4 gives 20
  // pixels, so r = 10.
  lengthcm2de(size, plt2blk.symbsize);
  const float r = 0.5f * size;
  const shape s = symbolshape(t, r);
  const kind k = kindof(t);
  const int count = std::min<int>(n, static_cast<int>(std::min(x.size(), y.size())));
  for (int i = 0; i < count; ++i) {
    if (k == kind::rays) {
      // For rays the centre stays in element 0 and each ray rewrites only element 1, so one
      // conversion serves them all; type 10 is a zero-length segment.
      us2de(std::span(xb).first(1), std::span(yb).first(1), x.subspan(i, 1), y.subspan(i, 1), 1);
      if (!drawable(xb[0], yb[0])) continue;
      if (t == 10) {
        xb[1] = xb[0], yb[1] = yb[0];
        deline(xb, yb, 2);
      }
      for (int j = 0; j < s.n1; ++j) {
        xb[1] = xb[0] + s.xs1[j];
        yb[1] = yb[0] + s.ys1[j];
        deline(xb, yb, 2);
      }
      continue;
    }
    // The centre is kept apart here because the outline below overwrites the buffer from element
    // 0.
    std::array<float, 1> xc{}, yc{};
    us2de(xc, yc, x.subspan(i, 1), y.subspan(i, 1), 1);
    if (!drawable(xc[0], yc[0])) continue;
    if (k == kind::strokes) {
      for (int j = 0; j + 1 < s.n1; j += 2)
        drawpair(xc[0] + s.xs1[j], yc[0] + s.ys1[j], xc[0] + s.xs1[j + 1], yc[0] + s.ys1[j + 1]);
      continue;
    }
    for (int j = 0; j < s.n1; ++j) {
      xb[j] = xc[0] + s.xs1[j];
      yb[j] = yc[0] + s.ys1[j];
    }
    if (filled) {
      depolygon(xb, yb, s.n1);
    } else {
      deline(xb, yb, s.n1);
    }
    // Inner marks are drawn after the outline, so they lie over a filled circle.
    for (int j = 0; j + 1 < s.n2; j += 2)
      drawpair(xc[0] + s.xs2[j], yc[0] + s.ys2[j], xc[0] + s.xs2[j + 1], yc[0] + s.ys2[j + 1]);
  }
}

// Modes 2 and 3 start from the stored size, 4 and 5 from 0.4 cm, and 0 and 1 from the caller's
// value; modes outside 0 to 5 warn and store nothing.
void ssymbolsize(float& size, int inter) {
  if (inter == 2 || inter == 3) {
    size = plt2blk.symbsize;
  } else if (inter == 4 || inter == 5) {
    size = 0.4f;
    if (inter == 5) {
      submenuhead(ssymbolsizeid.name, ssymbolsizeid.version, ssymbolsizeid.date);
      sayline("INITIALISING SYMBOL SIZE (cm) = " + fw::f(size, 8, 3));
    }
  }
  if (setterdialog(inter)) {
    submenuhead(ssymbolsizeid.name, ssymbolsizeid.version, ssymbolsizeid.date);
    if (iocom.lwito[1]) {
      sayline(hyphens);
      sayline("SYMBOL SIZE (cm):");
      sayline(hyphens);
      sayline("currently stored size = " + fw::f(plt2blk.symbsize, 8, 3));
      sayline("ready to  store  size = " + fw::f(size, 8, 3));
      menutail();
    }
    int ierr = 0;
    inrealdef(size, "symbol size in cm", size, ierr);
  }
  if (inter < 0 || inter > 5) {
    warninghead(ssymbolsizeid.name, ssymbolsizeid.version, ssymbolsizeid.date);
    sayline("inter = " + fw::i(inter, 6));
    sayline("===> NO ACTION");
    warningtail00();
    return;
  }
  plt2blk.symbsize = size;
}

void ssymboltype(int& itype, int inter) {
  // One line per type for the dialog's list; the last line covers every unlisted type, which
  // symbolshape draws as a circle.
  static const char* const codes[] = {
      "circle   .................. 0", "circle   .................. 1", "circle   .................. 2",
      "triangle .................. 3", "square   .................. 4", "pentagon .................. 5",
      "hexagon  .................. 6", "heptagon .................. 7", "octogon  .................. 8",
      "enneagon .................. 9", "   .     ................. 10", "   -     ................. 11",
      "   |     ................. 12", "   +     ................. 13", "   x     ................. 14",
      "   *     ................. 15", "   *     ................. 16", "   *     ................. 17",
      "circle . ................. 20", "circle - ................. 21", "circle | ................. 22",
      "circle + ................. 23", "square   ..................40", "circle   ....... other values"};
  const bool more = iocom.lwito[1];
  if (inter == 2 || inter == 3) {
    itype = plt2blk.symbtype;
  } else if (inter == 4 || inter == 5) {
    itype = 1;
    if (inter == 5) {
      submenuhead(ssymboltypeid.name, ssymboltypeid.version, ssymboltypeid.date);
      sayline("INITIALISING SYMBOL TYPE = " + fw::i(itype, 4));
    }
  }
  // Within the dialog, mode 102 only lists the codes, when iocom.lwito[1] is set, and returns
  // without asking; mode 200 proposes a type without showing the stored one.
  if (showsdialog(inter)) {
    if (inter != 102) submenuhead(ssymboltypeid.name, ssymboltypeid.version, ssymboltypeid.date);
    if (more && inter != 102) {
      sayline(hyphens);
      sayline("SYMBOL TYPE:");
      sayline(" Negative number => filled symbol");
      sayline(" N.B. Symbols also depend on");
      sayline("      polygon & line attributes");
      sayline(hyphens);
      if (inter == 200) {
        sayline("ready to set type = " + fw::i(itype, 4));
      } else {
        sayline("currently stored type = " + fw::i(plt2blk.symbtype, 4));
        sayline("ready to  store  type = " + fw::i(itype, 4));
      }
      sayline(hyphens);
      sayline("Symbol type ... symbol number");
    }
    if (more)
      for (const char* c : codes) sayline(c);
    if (inter == 102) return;
    if (more) menutail();
    int ierr = 0;
    inintegdef(itype, "symbol number", itype, ierr);
  }
  // Mode 200 hands the chosen type back to the caller without storing it.
  if (inter == 200) return;
  if (inter < 0 || inter > 5) {
    warninghead(ssymboltypeid.name, ssymboltypeid.version, ssymboltypeid.date);
    sayline("inter = " + fw::i(inter, 4));
    sayline("===> NO ACTION");
    warningtail00();
    return;
  }
  plt2blk.symbtype = itype;
}
