#include "plotdevice/platform/canvas.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>
#include <cairo.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "plotdevice/platform/raster.hpp"

namespace canvas {

namespace {

constexpr int virtualwidth = 1440, virtualheight = 900;
constexpr double margin = Context::margin;
// A mitre reaches at most miterlimit / 2 widths from its joint: a line is
// drawn no wider than lets one at a joint beyond the margin, or a cut end
// there, reach the page (the plot library allows 1000 cm, tens of thousands
// of pixels).
constexpr double maxlinewidth = (margin - 2) / (miterlimit / 2);
// cairo keeps coordinates in 24.8 fixed point: beyond about 8e6 pixels they
// wrap. A text starting further than this from the page, or larger, is not
// drawn.
constexpr double textmargin = 100000;
// The page reaches the screen at most this often while drawing goes on.
constexpr long long showinterval_ms = 40;
// A window of this program never exceeds what X can address.
constexpr int maxside = 32767;

int dumpcount = 0;
Window* live = nullptr;
bool toldnoserver = false;
bool toldnodump = false;  // a page dump that could not be written was said

long long now_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Xlib's default handler ends the process on any protocol error; a failed
// request here only costs a picture.
int ignore_xerror(Display*, XErrorEvent*) {
  return 0;
}

// A DISPLAY that names no server the program can reach leaves it headless,
// as if none were set; the user hears of it once, not at every opening.
Display* opendisplay() {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return nullptr;
  XSetErrorHandler(ignore_xerror);
  Display* dpy = XOpenDisplay(d);
  if (!dpy && !toldnoserver) {
    toldnoserver = true;
    sayline("NO X SERVER REACHED AT DISPLAY=" + std::string(d) + ": DRAWING WITHOUT A WINDOW");
  }
  return dpy;
}

void latin1_to_utf8(std::string_view in, std::string& out) {
  out.clear();
  for (unsigned char c : in) {
    if (c == 0) break;  // cairo takes NUL-terminated text
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
}

// A colour as cairo turns it into 8 bits a channel, 0xRRGGBB.
std::uint32_t rgb8(const double* c) {
  auto c8 = [](double v) { return static_cast<std::uint32_t>(v * 65535 + 0.5) >> 8; };
  return c8(c[0]) << 16 | c8(c[1]) << 8 | c8(c[2]);
}

bool finite(double x, double y) {
  return std::isfinite(x) && std::isfinite(y);
}

// A box: the one strokes and fills are cut to, or the one round points.
struct Box {
  double x0, y0, x1, y1;
};

// A cut is computed from the end of its segment nearer to it, so that it is
// off by a few roundings of that end's distance, not of the far one's (the
// polar gnomonic map puts the equator some 1e21 pixels away, where one
// rounding is 1e5 pixels). Within this distance of an end, sixteen of those
// roundings stay under a 256th of a pixel, the rasterisers' grid.
constexpr double nearend = 1.0 / 256 / (16 * std::numeric_limits<double>::epsilon());

// Whether the point lies further than `nearend` outside the box.
bool beyond(const Pt& p, const Box& b) {
  return p.x < b.x0 - nearend || p.x > b.x1 + nearend || p.y < b.y0 - nearend || p.y > b.y1 + nearend;
}

// Where a segment a-b crosses the line x = edge (axis 0) or y = edge
// (axis 1): the fraction of the segment from a, and back from b, each
// reckoned from its own end, so that the one under a half keeps the
// precision of the points near its end.
struct Crossing {
  double t, s;
  int axis;  // -1: an end of the segment
  double edge;
};

// Whether p lies before q on the segment, told from the end nearer to them:
// from the far end both may round to 1.
bool before(const Crossing& p, const Crossing& q) {
  return p.t <= 0.5 || q.t <= 0.5 ? p.t < q.t : p.s > q.s;
}

// Liang-Barsky: the crossings where the segment a-b enters the box and
// leaves it (an end where it is inside); false when it misses the box.
// Coordinates are halved before they are subtracted, as the difference of
// two may not fit a double.
bool crossings(const Pt& a, const Pt& b, const Box& box, Crossing& in, Crossing& out) {
  in = {0, 1, -1, 0};
  out = {1, 0, -1, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const double ac = axis ? a.y : a.x, bc = axis ? b.y : b.x;
    const double lo = axis ? box.y0 : box.x0, hi = axis ? box.y1 : box.x1;
    const double d = bc / 2 - ac / 2;
    if (d == 0) {
      if (ac < lo || ac > hi) return false;
      continue;
    }
    auto at = [&](double edge) {
      return Crossing{(edge / 2 - ac / 2) / d, (bc / 2 - edge / 2) / d, axis, edge};
    };
    const Crossing enter = at(d > 0 ? lo : hi), leave = at(d > 0 ? hi : lo);
    if (before(out, enter) || before(leave, in)) return false;
    if (before(in, enter)) in = enter;
    if (before(leave, out)) out = leave;
  }
  return true;
}

// The other coordinate of the point where the segment a-b crosses the line
// x = edge (axis 0) or y = edge (axis 1), which it does: from the end
// nearer to that point, and held between the ends.
double across(const Pt& a, const Pt& b, int axis, double edge) {
  const double ai = axis ? a.y : a.x, bi = axis ? b.y : b.x;
  const double aj = axis ? a.x : a.y, bj = axis ? b.x : b.y;
  const double di = bi / 2 - ai / 2, dj = bj / 2 - aj / 2;
  const double v = std::abs(edge - ai) <= std::abs(bi - edge) ? aj + 2 * ((edge / 2 - ai / 2) / di * dj)
                                                              : bj - 2 * ((bi / 2 - edge / 2) / di * dj);
  return std::clamp(v, std::min(aj, bj), std::max(aj, bj));
}

// The point of the segment a-b at a crossing where it enters or leaves the
// box: on the side crossed, within the box.
Pt cutpoint(const Pt& a, const Pt& b, const Crossing& c, const Box& box) {
  const double v = across(a, b, c.axis, c.edge);
  return c.axis == 0 ? Pt{c.edge, std::clamp(v, box.y0, box.y1)} : Pt{std::clamp(v, box.x0, box.x1), c.edge};
}

// Clips the segment a-b to the box. An end inside is left as it is, bit for
// bit, so that the segments meeting there still meet. A segment both of
// whose ends lie beyond `nearend` of the box, aslant, is left out: where it
// crosses the page cannot be told in doubles, and no line is drawn rather
// than one off the path.
struct Clipped {
  bool in;          // some of it is inside
  bool start, end;  // a was cut, b was cut
};
Clipped clipsegment(Pt& a, Pt& b, const Box& box) {
  if (a.x != b.x && a.y != b.y && beyond(a, box) && beyond(b, box)) return {false, false, false};
  Crossing in, out;
  if (!crossings(a, b, box, in, out)) return {false, false, false};
  const Pt from = a;
  if (in.axis >= 0) a = cutpoint(from, b, in, box);
  if (out.axis >= 0) b = cutpoint(from, b, out, box);
  return {true, in.axis >= 0, out.axis >= 0};
}

// Whether the fill of a polygon with the edge a-b cannot be told on the
// page: both its ends beyond `nearend` of the box, aslant, and passing
// within what the roundings of their coordinates may move it of the box
// (twice the error of a cut from the end nearer the box).
bool undecided(const Pt& a, const Pt& b, const Box& box) {
  if (a.x == b.x || a.y == b.y || !beyond(a, box) || !beyond(b, box)) return false;
  const double m = std::min(std::max(std::abs(a.x), std::abs(a.y)), std::max(std::abs(b.x), std::abs(b.y)));
  const double r = 32 * std::numeric_limits<double>::epsilon() * m;
  Crossing in, out;
  return crossings(a, b, {box.x0 - r, box.y0 - r, box.x1 + r, box.y1 + r}, in, out);
}

// The box round n finite points, n > 0.
Box bounds(const Pt* p, size_t n) {
  Box b{p[0].x, p[0].y, p[0].x, p[0].y};
  for (size_t i = 1; i < n; ++i) {
    b.x0 = std::min(b.x0, p[i].x), b.x1 = std::max(b.x1, p[i].x);
    b.y0 = std::min(b.y0, p[i].y), b.y1 = std::max(b.y1, p[i].y);
  }
  return b;
}

void showpending() {
  if (live) live->show(true);
}

}  // namespace

Rect screenbounds() {
  if (Display* dpy = opendisplay()) {
    const int s = DefaultScreen(dpy);
    Rect r{0, 0, DisplayHeight(dpy, s), DisplayWidth(dpy, s)};
    XCloseDisplay(dpy);
    return r;
  }
  return Rect{0, 0, virtualheight, virtualwidth};
}

// ---------------------------------------------------------------- Context

void pagesetup(cairo_t* cr, bool antialias) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_antialias(cr, antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_width(cr, 1);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
  // Unhinted metrics: a text's advance grows in proportion to its size.
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

Context::Context(Window& w, int width, int height, bool antialias)
    : win_(w), w_(std::clamp(width, 1, maxside)), h_(std::clamp(height, 1, maxside)), antialias_(antialias) {
  surf_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w_, h_);
  cr_ = cairo_create(surf_);
  pagesetup(cr_, antialias);
  cairo_set_font_size(cr_, size_);
  cairo_surface_flush(surf_);
  data_ = cairo_image_surface_get_data(surf_);
  stride_ = cairo_image_surface_get_stride(surf_);
  words_ = ((w_ + tile - 1) / tile + 63) / 64;
  drawn_.assign(static_cast<std::size_t>(words_) * ((h_ + tile - 1) / tile), 0);
}

Context::~Context() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surf_);
}

namespace {
double unit(double c) {
  return std::isfinite(c) ? std::clamp(c, 0.0, 1.0) : 0.0;
}
}  // namespace

void Context::strokecolor(double r, double g, double b) {
  stroke_[0] = unit(r);
  stroke_[1] = unit(g);
  stroke_[2] = unit(b);
}

void Context::fillcolor(double r, double g, double b) {
  fill_[0] = unit(r);
  fill_[1] = unit(g);
  fill_[2] = unit(b);
}

void Context::linewidth(double w) {
  if (!std::isfinite(w)) return;
  width_ = std::clamp(w, 0.0, maxlinewidth);
  cairo_set_line_width(cr_, width_);
}

void Context::fontsize(double size) {
  size_ = size;
}

void Context::applycolor(const double* c) {
  cairo_set_source_rgb(cr_, c[0], c[1], c[2]);
}

void Context::newpath() {
  pts_.clear();
  subs_.clear();
  broken_ = true;
}

void Context::moveto(double x, double y) {
  if (!finite(x, y)) {
    broken_ = true;
    return;
  }
  subs_.push_back({pts_.size(), false});
  pts_.push_back({x, h_ - y});
  broken_ = false;
}

void Context::lineto(double x, double y) {
  if (broken_) {
    moveto(x, y);
    return;
  }
  if (!finite(x, y)) {
    broken_ = true;
    return;
  }
  pts_.push_back({x, h_ - y});
}

void Context::polyline(const float* x, const float* y, std::size_t n) {
  if (n == 0) return;
  moveto(x[0], y[0]);
  for (std::size_t i = 1; i < n; ++i) lineto(x[i], y[i]);
}

void Context::closepath() {
  if (!subs_.empty() && !broken_) subs_.back().closed = true;
  broken_ = true;
}

void Context::dot(const Pt& p) {
  const double w = std::max(width_, 1.0);
  if (p.x < -margin || p.x > w_ + margin || p.y < -margin || p.y > h_ + margin) return;
  cairo_rectangle(cr_, p.x - w / 2, p.y - w / 2, w, w);
}

// Hands each piece of the path within the margin round the page to run(p,
// n, closed): a subpath wholly inside whole, any other cut into runs of its
// segments' parts inside, a run going on through every point inside and
// ending where a segment is cut. Subpaths all of whose points coincide are
// put in dots_ instead.
template <class Run>
void Context::eachrun(Run&& run) {
  const double x0 = -margin, y0 = -margin, x1 = w_ + margin, y1 = h_ + margin;
  dots_.clear();
  for (size_t k = 0; k < subs_.size(); ++k) {
    const size_t first = subs_[k].first;
    const size_t end = k + 1 < subs_.size() ? subs_[k + 1].first : pts_.size();
    const size_t n = end - first;
    const Pt* p = &pts_[first];
    const bool closed = subs_[k].closed;
    const Box b = bounds(p, n);
    const bool same = b.x0 == b.x1 && b.y0 == b.y1;
    const bool inside = b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1;
    if (same) {
      // A segment of no length still marks its point.
      if (n >= 2 || closed) dots_.push_back(p[0]);
      continue;
    }
    if (inside) {
      run(p, n, closed);
      continue;
    }
    // A closed subpath is followed from a point outside, so that the run
    // through its first point is one, joined there.
    size_t start = 0;
    if (closed)
      while (p[start].x >= x0 && p[start].x <= x1 && p[start].y >= y0 && p[start].y <= y1) ++start;
    const size_t nseg = closed ? n : n - 1;
    run_.clear();
    auto flush = [&] {
      if (!run_.empty()) run(run_.data(), run_.size(), false);
      run_.clear();
    };
    for (size_t s = 0; s < nseg; ++s) {
      const size_t i = closed ? (start + s) % n : s;
      Pt a = p[i], b = p[closed ? (i + 1) % n : i + 1];
      const Clipped c = clipsegment(a, b, {x0, y0, x1, y1});
      if (!c.in || c.start) flush();
      if (!c.in) continue;
      if (run_.empty()) run_.push_back(a);
      run_.push_back(b);
      if (c.end) flush();
    }
    flush();
  }
}

void Context::emitstroke() {
  if (width_ <= Coverage::maxwidth && coverstroke()) return;
  eachrun([this](const Pt* p, size_t n, bool closed) {
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr_, p[i].x, p[i].y);
    if (closed) cairo_close_path(cr_);
  });
  applycolor(stroke_);
  bycairo();
  cairo_stroke(cr_);
  touched(0, 0, w_, h_);
  if (!dots_.empty()) {
    for (const Pt& d : dots_) dot(d);
    cairo_fill(cr_);
  }
}

void Context::direct() {
  if (!cairodrew_) return;
  cairo_surface_flush(surf_);
  cairodrew_ = false;
}

void Context::bycairo() {
  if (written_) cairo_surface_mark_dirty(surf_);
  written_ = false;
  cairodrew_ = true;
}

cairo_surface_t* Context::surface() {
  if (written_) cairo_surface_mark_dirty(surf_);
  written_ = false;
  return surf_;
}

// A thin stroke drawn into the page's pixels, handed over as it would be to
// cairo; false, with the page untouched, when it needs cairo.
bool Context::coverstroke() {
  if (!data_) return false;
  if (!cover_) cover_ = std::make_unique<Coverage>(w_, h_, antialias_);
  cover_->begin(width_);
  eachrun([this](const Pt* p, size_t n, bool closed) { cover_->polyline(p, n, closed); });
  const double side = std::max(width_, 1.0);
  for (const Pt& d : dots_)
    if (d.x >= -side && d.x <= w_ + side && d.y >= -side && d.y <= h_ + side) cover_->square(d, side);
  return coverdraw(stroke_);
}

// Paints what the rasteriser was given in the colour; false, with the page
// untouched, when it needs cairo.
bool Context::coverdraw(const double* colour) {
  direct();
  int box[4];
  if (!cover_->draw(data_, stride_, rgb8(colour), box)) return false;
  written_ = true;
  touched(box[0], box[1], box[2], box[3]);
  return true;
}

// Hands each subpath of three points or more, clipped to the margin round
// the page, to poly(p, n).
template <class Poly>
void Context::eachpolygon(Poly&& poly) {
  const double x0 = -margin, y0 = -margin, x1 = w_ + margin, y1 = h_ + margin;
  for (size_t k = 0; k < subs_.size(); ++k) {
    const size_t first = subs_[k].first;
    const size_t end = k + 1 < subs_.size() ? subs_[k + 1].first : pts_.size();
    if (end - first < 3) continue;
    const Pt* p = &pts_[first];
    const Box b = bounds(p, end - first);
    if (b.x0 >= x0 && b.x1 <= x1 && b.y0 >= y0 && b.y1 <= y1) {
      poly(p, end - first);
      continue;
    }
    if (clippolygon(p, end - first) && clip_.size() >= 3) poly(clip_.data(), clip_.size());
  }
}

// The polygon of n points, reaching beyond the margin round the page,
// clipped to it in clip_; false when it is not to be filled.
bool Context::clippolygon(const Pt* p, size_t n) {
  const Box box{-margin, -margin, w_ + margin, h_ + margin};
  // Not filled where an edge from afar may cross the page: a fill cut
  // along the wrong line would be wrong all over the page.
  for (size_t i = 0; i < n; ++i)
    if (undecided(p[i], p[(i + 1) % n], box)) return false;
  // Sutherland-Hodgman against the four sides of the box, a crossing
  // reckoned from the end of its edge nearer to it.
  clip_.assign(p, p + n);
  for (int side = 0; side < 4 && !clip_.empty(); ++side) {
    const int axis = side / 2;
    const double edge = side == 0 ? box.x0 : side == 1 ? box.x1 : side == 2 ? box.y0 : box.y1;
    auto in = [&](const Pt& q) {
      const double v = axis ? q.y : q.x;
      return side % 2 ? v <= edge : v >= edge;
    };
    auto cross = [&](const Pt& a, const Pt& b) {
      const double v = across(a, b, axis, edge);
      return axis ? Pt{v, edge} : Pt{edge, v};
    };
    work_.clear();
    for (size_t i = 0; i < clip_.size(); ++i) {
      const Pt& cur = clip_[i];
      const Pt& prev = clip_[(i + clip_.size() - 1) % clip_.size()];
      if (in(cur)) {
        if (!in(prev)) work_.push_back(cross(prev, cur));
        work_.push_back(cur);
      } else if (in(prev)) {
        work_.push_back(cross(prev, cur));
      }
    }
    clip_.swap(work_);
  }
  return true;
}

bool Context::emitfill() {
  bool any = false;
  eachpolygon([&](const Pt* p, size_t n) {
    cairo_move_to(cr_, p[0].x, p[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr_, p[i].x, p[i].y);
    cairo_close_path(cr_);
    any = true;
  });
  return any;
}

// A fill drawn into the page's pixels; false, with the page untouched, when
// it needs cairo.
bool Context::coverfill() {
  if (!data_) return false;
  if (!cover_) cover_ = std::make_unique<Coverage>(w_, h_, antialias_);
  cover_->beginfill();
  eachpolygon([this](const Pt* p, size_t n) { cover_->polygon(p, n); });
  return coverdraw(fill_);
}

void Context::stroke() {
  emitstroke();
  newpath();
}

void Context::fillstroke() {
  if (!coverfill() && emitfill()) {
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    applycolor(fill_);
    bycairo();
    cairo_fill(cr_);
    touched(0, 0, w_, h_);
  }
  emitstroke();
  newpath();
}

// ---------------------------------------------------------------- texts

// Texts are drawn from glyph images that cairo renders once per font size
// and character. cairo places a glyph's image at whole pixels (its origin
// rounded) and composites a text through the sum of its glyphs' images; the
// same is done here, with pixman's arithmetic, so the pixels are cairo's.
struct Context::Glyph {
  bool ready = false;       // its metrics known
  bool inked = false;       // some ink
  bool imaged = false;      // its image rendered
  unsigned long index = 0;  // in the font
  double advance = 0;
  double ink[4] = {0, 0, 0, 0};         // the box of its ink from the origin, on cairo's grid
  int left = 0, top = 0, w = 0, h = 0;  // the image's box from the origin, rounded: once
                                        // rendered, cut to the pixels it covers
  // Coverage, 0 to 255, row by row, each row made up to whole fours with
  // none, to be composited four pixels at a time.
  int pitch = 0;
  std::vector<unsigned char> image;
};

struct Context::Face {
  double size;
  std::array<Glyph, 256> glyphs;
  std::size_t bytes = sizeof(Face);  // with its glyphs' images
};

namespace {
// Glyph images are kept for font sizes up to this; larger texts go to cairo.
constexpr double maxkeptsize = 200;
constexpr std::size_t maxfaces = 16;

// Two channels (bits 0-7 and 16-23) times a / 255, rounded as pixman does.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t a) {
  const std::uint32_t t = (x & 0xFF00FF) * a + 0x800080;
  return ((t + ((t >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
}

// Two channels added, each at most 255.
inline std::uint32_t addsat(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t t = x + y;
  return (t | (0x1000100 - ((t >> 8) & 0xFF00FF))) & 0xFF00FF;
}

// The opaque colour (0xRRGGBB) over the pixel through the coverage m (1 to
// 255), as pixman composites a solid colour through a mask.
inline void glyphover(std::uint32_t* px, std::uint32_t rgb, std::uint32_t m) {
  const std::uint32_t d = *px, n = 255 - m;
  const std::uint32_t rb = addsat(mul255(rgb, m), mul255(d, n));
  const std::uint32_t ag = addsat(mul255(rgb >> 8, m), mul255(d >> 8, n));
  *px = 0xFF000000u | rb | (ag & 0xFF) << 8;
}

// Adds the n coverages g to m, each at most 255; n is whole fours.
void addsat8(unsigned char* m, const unsigned char* g, int n) {
  for (int c = 0; c < n; c += 4) {
#ifdef __SSE2__
    std::uint32_t a, b;
    std::memcpy(&a, m + c, 4);
    std::memcpy(&b, g + c, 4);
    a = static_cast<std::uint32_t>(_mm_cvtsi128_si32(
        _mm_adds_epu8(_mm_cvtsi32_si128(static_cast<int>(a)), _mm_cvtsi32_si128(static_cast<int>(b)))));
    std::memcpy(m + c, &a, 4);
#else
    for (int k = c; k < c + 4; ++k) m[k] = static_cast<unsigned char>(std::min(255, m[k] + g[k]));
#endif
  }
}

// A row of n pixels through their coverages m, as glyphover composites
// them one by one: four at a time where the processor has the
// instructions (a coverage of 0 leaves a pixel as it is either way).
void glyphrow(std::uint32_t* px, std::uint32_t rgb, const unsigned char* m, int n) {
  int c = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128(), w255 = _mm_set1_epi16(255), round = _mm_set1_epi16(0x80);
  const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(rgb)), zero);
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  // x a / 255 in 16-bit lanes, rounded as mul255.
  auto mul = [&](__m128i x, __m128i a) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), round);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; c + 4 <= n; c += 4) {
    std::uint32_t four;
    std::memcpy(&four, m + c, 4);
    if (four == 0) continue;
    // Each pixel's coverage in the four 16-bit lanes of its channels.
    const __m128i a8 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
    const __m128i a16 = _mm_unpacklo_epi16(a8, a8);
    const __m128i a01 = _mm_unpacklo_epi32(a16, a16), a23 = _mm_unpackhi_epi32(a16, a16);
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + c));
    const __m128i d01 = _mm_unpacklo_epi8(d, zero), d23 = _mm_unpackhi_epi8(d, zero);
    // The two parts added, at most 255 a channel: packing saturates.
    const __m128i lo = _mm_add_epi16(mul(colour, a01), mul(d01, _mm_sub_epi16(w255, a01)));
    const __m128i hi = _mm_add_epi16(mul(colour, a23), mul(d23, _mm_sub_epi16(w255, a23)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px + c), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
#endif
  for (; c < n; ++c)
    if (m[c]) glyphover(px + c, rgb, m[c]);
}
}  // namespace

Context::Face* Context::face() {
  if (!(size_ <= maxkeptsize)) return nullptr;
  for (auto& f : faces_)
    if (f->size == size_) return f.get();
  if (faces_.size() >= maxfaces || glyphbytes_ + sizeof(Face) > maxglyphbytes) dropfaces(nullptr);
  faces_.push_back(std::make_unique<Face>());
  faces_.back()->size = size_;
  glyphbytes_ += sizeof(Face);
  return faces_.back().get();
}

// Forgets the glyphs of every size but the one being drawn (whose glyphs a
// text being placed points to).
void Context::dropfaces(const Face* keep) {
  std::erase_if(faces_, [&](const std::unique_ptr<Face>& f) {
    if (f.get() == keep) return false;
    glyphbytes_ -= f->bytes;
    return true;
  });
}

// A glyph's metrics; its image is rendered when a text needs it (image).
Context::Glyph& Context::glyph(Face& f, unsigned char c) {
  Glyph& g = f.glyphs[c];
  if (g.ready) return g;
  g.ready = true;
  cairo_set_font_size(cr_, f.size);
  cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
  latin1_to_utf8(std::string_view(reinterpret_cast<const char*>(&c), 1), utf8_);
  cairo_glyph_t* found = nullptr;
  int nfound = 0;
  if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8_.data(), static_cast<int>(utf8_.size()), &found,
                                       &nfound, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS ||
      nfound != 1) {
    cairo_glyph_free(found);
    return g;
  }
  cairo_glyph_t one = found[0];
  cairo_glyph_free(found);
  cairo_text_extents_t e;
  cairo_scaled_font_glyph_extents(font, &one, 1, &e);
  g.advance = e.x_advance;
  g.index = one.index;
  if (e.width <= 0 || e.height <= 0) return g;
  g.inked = true;
  g.ink[0] = Coverage::grid(e.x_bearing);
  g.ink[1] = Coverage::grid(e.y_bearing);
  g.ink[2] = Coverage::grid(e.x_bearing + e.width);
  g.ink[3] = Coverage::grid(e.y_bearing + e.height);
  // Its image's box: a margin round its ink.
  g.left = static_cast<int>(std::floor(e.x_bearing)) - 2;
  g.top = static_cast<int>(std::floor(e.y_bearing)) - 2;
  g.w = static_cast<int>(std::ceil(e.x_bearing + e.width)) + 2 - g.left;
  g.h = static_cast<int>(std::ceil(e.y_bearing + e.height)) + 2 - g.top;
  return g;
}

// Renders the glyph's image alone at a whole pixel, once. cairo keeps a
// copy of every glyph it renders, so only glyphs a text shows are.
void Context::image(Face& f, Glyph& g) {
  if (g.imaged) return;
  g.imaged = true;
  cairo_set_font_size(cr_, f.size);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, g.w, g.h);
  cairo_t* cr = cairo_create(s);
  cairo_set_scaled_font(cr, cairo_get_scaled_font(cr_));
  cairo_glyph_t one{g.index, static_cast<double>(-g.left), static_cast<double>(-g.top)};
  cairo_show_glyphs(cr, &one, 1);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  // Kept cut to the pixels it covers.
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int c0 = g.w, c1 = -1, r0 = g.h, r1 = -1;
  for (int r = 0; data && r < g.h; ++r)
    for (int c = 0; c < g.w; ++c)
      if (data[r * stride + c])
        c0 = std::min(c0, c), c1 = std::max(c1, c), r0 = std::min(r0, r), r1 = std::max(r1, r);
  if (c1 < 0) {
    g.w = g.h = 0;
  } else {
    g.left += c0;
    g.top += r0;
    g.w = c1 - c0 + 1;
    g.h = r1 - r0 + 1;
    g.pitch = (g.w + 3) / 4 * 4;
    const std::size_t bytes = static_cast<std::size_t>(g.pitch) * g.h;
    if (glyphbytes_ + bytes > maxglyphbytes) dropfaces(&f);
    f.bytes += bytes;
    glyphbytes_ += bytes;
    g.image.assign(bytes, 0);
    for (int r = 0; r < g.h; ++r)
      std::copy_n(data + (r0 + r) * stride + c0, g.w, &g.image[static_cast<std::size_t>(r) * g.pitch]);
  }
  cairo_surface_destroy(s);
}

double Context::textwidth(std::string_view latin1) {
  if (!(size_ > 0 && size_ <= textmargin)) return 0;
  if (Face* f = face()) {
    // The sum of the advances, in the order cairo adds them.
    double x = 0;
    for (char ch : latin1) {
      if (ch == 0) break;
      x += glyph(*f, static_cast<unsigned char>(ch)).advance;
    }
    return x;
  }
  latin1_to_utf8(latin1, utf8_);
  cairo_set_font_size(cr_, size_);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, utf8_.c_str(), &e);
  return e.x_advance;
}

void Context::showtext(double x, double y, std::string_view latin1) {
  if (!(size_ > 0 && size_ <= textmargin) || !finite(x, y)) return;
  const double cy = h_ - y;
  if (x < -textmargin || x > w_ + textmargin || cy < -textmargin || cy > h_ + textmargin) return;
  Face* f = face();
  if (f && data_) {
    direct();
    painttext(*f, x, cy, latin1);
    written_ = true;
    return;
  }
  latin1_to_utf8(latin1, utf8_);
  cairo_set_font_size(cr_, size_);
  applycolor(fill_);
  cairo_move_to(cr_, x, cy);
  bycairo();
  cairo_show_text(cr_, utf8_.c_str());
  cairo_new_path(cr_);
  touched(0, 0, w_, h_);
}

void Context::painttext(Face& f, double x, double y, std::string_view latin1) {
  struct Placed {
    const Glyph* g;
    int x, y;
  };
  // The text starts at cairo's current point, on its grid; each glyph's
  // origin is rounded to the pixel, half up.
  double gx = Coverage::grid(x);
  const int gy = static_cast<int>(std::floor(Coverage::grid(y) + 0.5));
  std::vector<Placed> placed;
  placed.reserve(latin1.size());
  // cairo adds the glyphs' images before compositing when the ink of one
  // meets the box round the ink of those before it; otherwise it composites
  // them one by one.
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // round the images
  double ink[4] = {0, 0, 0, 0};        // round the ink
  bool overlap = false, any = false;
  for (char ch : latin1) {
    if (ch == 0) break;
    Glyph& g = glyph(f, static_cast<unsigned char>(ch));
    const int ox = static_cast<int>(std::floor(gx + 0.5));
    gx += g.advance;
    if (!g.inked) continue;
    // Off the page only whether it has an image counts: above the size
    // where the smallest ink always leaves some, it has.
    if (!g.imaged && (f.size <= 24 ||
                      (ox + g.left < w_ && ox + g.left + g.w > 0 && gy + g.top < h_ && gy + g.top + g.h > 0)))
      image(f, g);
    if (g.imaged && g.image.empty()) continue;
    const int left = ox + g.left, top = gy + g.top;
    const double il = ox + g.ink[0], it = gy + g.ink[1], ir = ox + g.ink[2], ib = gy + g.ink[3];
    if (!any) {
      any = true;
      x0 = left, x1 = left + g.w, y0 = top, y1 = top + g.h;
      ink[0] = il, ink[1] = it, ink[2] = ir, ink[3] = ib;
    } else {
      overlap = overlap || (ir > ink[0] && il < ink[2] && ib > ink[1] && it < ink[3]);
      x0 = std::min(x0, left), x1 = std::max(x1, left + g.w);
      y0 = std::min(y0, top), y1 = std::max(y1, top + g.h);
      ink[0] = std::min(ink[0], il), ink[1] = std::min(ink[1], it);
      ink[2] = std::max(ink[2], ir), ink[3] = std::max(ink[3], ib);
    }
    if (g.imaged) placed.push_back({&g, left, top});
  }
  if (placed.empty()) return;
  touched(x0, y0, x1, y1);
  const std::uint32_t rgb = rgb8(fill_);
  unsigned char* data = data_;
  const int stride = stride_;
  // Composites an image of coverage whose top-left pixel is at (left, top).
  // The image's rows are pitch wide, the columns past w holding nothing.
  auto composite = [&](const unsigned char* img, int pitch, int h, int left, int top) {
    const int c0 = std::max(0, -left), c1 = std::min(pitch, w_ - left);
    for (int r = std::max(0, -top); r < std::min(h, h_ - top); ++r) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(top + r) * stride);
      const unsigned char* m = img + static_cast<std::size_t>(r) * pitch;
      if (c1 > c0) glyphrow(row + left + c0, rgb, m + c0, c1 - c0);
    }
  };
  if (!overlap) {
    for (const Placed& p : placed) composite(p.g->image.data(), p.g->pitch, p.g->h, p.x, p.y);
    return;
  }
  // Glyphs that touch: their images added (to at most full coverage) first,
  // on the part of the page they cover only.
  const int mx0 = std::max(x0, 0), my0 = std::max(y0, 0), mx1 = std::min(x1, w_), my1 = std::min(y1, h_);
  if (mx0 >= mx1 || my0 >= my1) return;
  // A glyph's last four columns may reach three past the mask's right: its
  // columns past its ink add nothing, and no glyph reaches further.
  const int w = mx1 - mx0, h = my1 - my0, pitch = (w + 3) / 4 * 4 + 4;
  textmask_.assign(static_cast<std::size_t>(pitch) * h, 0);
  for (const Placed& p : placed) {
    const int c0 = std::max(0, mx0 - p.x), c1 = std::min(p.g->w, mx1 - p.x);
    const int r0 = std::max(0, my0 - p.y), r1 = std::min(p.g->h, my1 - p.y);
    for (int r = r0; r < r1; ++r) {
      unsigned char* m = &textmask_[static_cast<std::size_t>(p.y - my0 + r) * pitch + (p.x + c0 - mx0)];
      const unsigned char* g = &p.g->image[static_cast<std::size_t>(r) * p.g->pitch + c0];
      if (c0 == 0 && c1 == p.g->w) {
        addsat8(m, g, p.g->pitch);
        continue;
      }
      // Cut by a side of the page.
      for (int c = 0; c < c1 - c0; ++c) m[c] = static_cast<unsigned char>(std::min(255, m[c] + g[c]));
    }
  }
  composite(textmask_.data(), pitch, h, mx0, my0);
}

void Context::touched(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w_), y1 = std::min(y1, h_);
  if (x0 >= x1 || y0 >= y1) return;
  const unsigned i0 = static_cast<unsigned>(x0) / tile, i1 = static_cast<unsigned>(x1 - 1) / tile;
  const unsigned j0 = static_cast<unsigned>(y0) / tile, j1 = static_cast<unsigned>(y1 - 1) / tile;
  for (unsigned wd = i0 / 64; wd <= i1 / 64; ++wd) {
    const unsigned lo = wd == i0 / 64 ? i0 % 64 : 0, hi = wd == i1 / 64 ? i1 % 64 : 63;
    const std::uint64_t mask = (~std::uint64_t{0} >> (63 - hi)) & (~std::uint64_t{0} << lo);
    for (unsigned j = j0; j <= j1; ++j) drawn_[static_cast<std::size_t>(j) * words_ + wd] |= mask;
  }
}

void Context::clear() {
  dump(*this);
  if (cover_) cover_->newpage();
  // Only the tiles drawn on since the page was last white, a run of them
  // at a time.
  if (data_) {
    direct();
    const int rows = static_cast<int>(drawn_.size()) / words_;
    for (int j = 0; j < rows; ++j) {
      std::uint64_t* band = &drawn_[static_cast<std::size_t>(j) * words_];
      auto marked = [&](int i) { return (band[i / 64] >> (i % 64) & 1) != 0; };
      const int tiles = words_ * 64;
      for (int i = 0; i < tiles;) {
        if (!marked(i)) {
          i = band[i / 64] >> (i % 64) ? i + 1 : (i / 64 + 1) * 64;
          continue;
        }
        int end = i;
        while (end < tiles && marked(end)) ++end;
        const int x0 = i * tile, x1 = std::min(end * tile, w_);
        for (int y = j * tile; y < std::min((j + 1) * tile, h_); ++y) {
          auto* row = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_);
          std::fill(row + x0, row + x1, 0xFFFFFFFFu);
        }
        i = end;
      }
      std::fill_n(band, words_, 0);
    }
    written_ = true;
  }
  newpath();
}

void Context::synchronize() {
  win_.changed();
}

void Context::flush() {
  direct();
  win_.changed();
  win_.show(true);
}

// ---------------------------------------------------------------- Window

struct Window::X {
  Display* dpy = nullptr;
  ::Window win = 0;
  Pixmap pm = 0;
  cairo_surface_t* xsurf = nullptr;
  int w = 1, h = 1;
};

Window::Window(const Rect& content, std::string_view title) : rect_(content) {
  live = this;
  units::before_keyboard = showpending;
  Display* dpy = opendisplay();
  if (!dpy) return;
  x_ = new X;
  x_->dpy = dpy;
  x_->w = std::clamp(content.right - content.left, 1, maxside);
  x_->h = std::clamp(content.bottom - content.top, 1, maxside);
  const int s = DefaultScreen(dpy);
  x_->win = XCreateSimpleWindow(dpy, RootWindow(dpy, s), content.left, content.top, x_->w, x_->h, 0,
                                BlackPixel(dpy, s), WhitePixel(dpy, s));
  // The page lives in a pixmap that the server paints as the background, so
  // the window stays drawn while the program waits at the console.
  x_->pm = XCreatePixmap(dpy, x_->win, x_->w, x_->h, DefaultDepth(dpy, s));
  x_->xsurf = cairo_xlib_surface_create(dpy, x_->pm, DefaultVisual(dpy, s), x_->w, x_->h);
  cairo_t* cr = cairo_create(x_->xsurf);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(x_->xsurf);
  XSetWindowBackgroundPixmap(dpy, x_->win, x_->pm);

  XSizeHints* hints = XAllocSizeHints();
  hints->flags = USPosition | USSize | PMinSize | PMaxSize;
  hints->x = content.left;
  hints->y = content.top;
  hints->width = hints->min_width = hints->max_width = x_->w;
  hints->height = hints->min_height = hints->max_height = x_->h;
  XSetWMNormalHints(dpy, x_->win, hints);
  XFree(hints);
  // The window manager's close button asks; it must not end the program.
  Atom del = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(dpy, x_->win, &del, 1);
  std::string t(title);
  XStoreName(dpy, x_->win, t.c_str());  // STRING is Latin-1
  std::string u;
  latin1_to_utf8(title, u);
  XChangeProperty(dpy, x_->win, XInternAtom(dpy, "_NET_WM_NAME", False),
                  XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(u.data()), static_cast<int>(u.size()));
  XSelectInput(dpy, x_->win, StructureNotifyMask);
  XMapRaised(dpy, x_->win);
  XFlush(dpy);
  // Wait for the window to be mapped, so the bounds listed are real; a
  // server that never maps it costs two seconds, not the run.
  const long long until = now_ms() + 2000;
  for (bool mapped = false; !mapped;) {
    while (XPending(dpy)) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type == MapNotify && ev.xmap.window == x_->win) mapped = true;
    }
    const long long left = until - now_ms();
    if (mapped || left <= 0) break;
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    poll(&pfd, 1, static_cast<int>(std::min(left, 100LL)));
  }
}

Window::~Window() {
  endcontext();
  if (live == this) {
    live = nullptr;
    units::before_keyboard = nullptr;
  }
  if (!x_) return;
  cairo_surface_destroy(x_->xsurf);
  XFreePixmap(x_->dpy, x_->pm);
  XDestroyWindow(x_->dpy, x_->win);
  XCloseDisplay(x_->dpy);
  delete x_;
}

bool Window::onscreen() const {
  return x_ != nullptr;
}

Rect Window::bounds(Region r) const {
  Rect c = rect_;
  long ext[4] = {0, 0, 0, 0};  // left, right, top, bottom of the frame
  if (x_) {
    XSync(x_->dpy, False);
    int x = 0, y = 0;
    ::Window child;
    XWindowAttributes wa;
    if (XGetWindowAttributes(x_->dpy, x_->win, &wa) &&
        XTranslateCoordinates(x_->dpy, x_->win, wa.root, 0, 0, &x, &y, &child))
      c = Rect{y, x, y + wa.height, x + wa.width};
    Atom type;
    int format;
    unsigned long n, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x_->dpy, x_->win, XInternAtom(x_->dpy, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &n, &after, &data) == Success &&
        data && format == 32 && n == 4)
      for (int i = 0; i < 4; ++i) ext[i] = reinterpret_cast<long*>(data)[i];
    if (data) XFree(data);
  }
  switch (r) {
    case Region::content:
    case Region::port:
      return c;
    case Region::frame:
      return Rect{c.top - static_cast<int>(ext[2]), c.left - static_cast<int>(ext[0]),
                  c.bottom + static_cast<int>(ext[3]), c.right + static_cast<int>(ext[1])};
    case Region::titlebar:
      return Rect{c.top - static_cast<int>(ext[2]), c.left - static_cast<int>(ext[0]), c.top,
                  c.right + static_cast<int>(ext[1])};
  }
  return c;
}

Context* Window::begincontext(bool antialias) {
  endcontext();
  ctx_ = new Context(*this, rect_.right - rect_.left, rect_.bottom - rect_.top, antialias);
  dirty_ = true;
  show(true);
  return ctx_;
}

void Window::endcontext() {
  if (!ctx_) return;
  show(true);
  dump(*ctx_);
  delete ctx_;
  ctx_ = nullptr;
}

void Window::discard() {
  delete ctx_;
  ctx_ = nullptr;
}

void Window::changed() {
  dirty_ = true;
  show(false);
}

void Window::show(bool now) {
  if (!x_ || !ctx_ || !dirty_) return;
  const long long t = now_ms();
  if (!now && t - lastshow_ < showinterval_ms) return;
  cairo_surface_flush(ctx_->surface());
  cairo_t* cr = cairo_create(x_->xsurf);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, ctx_->surface(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(x_->xsurf);
  XClearWindow(x_->dpy, x_->win);
  // A round trip: the picture is on the screen when show returns.
  XSync(x_->dpy, False);
  // Nothing is asked for but the close button's message: read and drop.
  while (XPending(x_->dpy)) {
    XEvent ev;
    XNextEvent(x_->dpy, &ev);
  }
  dirty_ = false;
  lastshow_ = t;
}

// ---------------------------------------------------------------- dumps

namespace {

// The PNG stream into a file, the reason of the first refused write kept.
struct PngFile {
  std::FILE* f;
  int err = 0;
};

cairo_status_t pngwrite(void* out, const unsigned char* data, unsigned int n) {
  auto* p = static_cast<PngFile*>(out);
  if (std::fwrite(data, 1, n, p->f) == n) return CAIRO_STATUS_SUCCESS;
  if (!p->err) p->err = errno ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

// The page into a new file under a hidden name beside `name`, renamed to it
// when whole; "" then, or the reason it was not written.
std::string writepage(Context& c, const std::string& name) {
  std::string part;
  const int fd = units::createbeside(name, part);
  if (fd < 0) return units::besidefailure(errno);
  PngFile out{::fdopen(fd, "wb")};
  std::string why;
  if (!out.f) {
    why = std::strerror(errno);
    ::close(fd);
  } else {
    errno = 0;
    const cairo_status_t st = cairo_surface_write_to_png_stream(c.surface(), pngwrite, &out);
    if (st != CAIRO_STATUS_SUCCESS) why = out.err ? std::strerror(out.err) : cairo_status_to_string(st);
    if (std::fclose(out.f) != 0 && why.empty()) why = std::strerror(errno);
    if (why.empty() && std::rename(part.c_str(), name.c_str()) != 0) why = std::strerror(errno);
  }
  if (!why.empty()) ::unlink(part.c_str());
  return why;
}

}  // namespace

std::string dump(Context& c) {
  const char* prefix = std::getenv("TOLVEK_PAGE_DUMP");
  if (!prefix || !*prefix) return "";
  char num[32];
  std::snprintf(num, sizeof num, "-%03d.png", ++dumpcount);
  std::string name = std::string(prefix) + num;
  cairo_surface_flush(c.surface());
  // Written under a hidden name of its own in the same folder, made new (a
  // link or a file planted there is never written through), and renamed
  // when whole: a page cut short (a full disk) never stands under the
  // page's name. Nor is a page put over a file the run has open or has
  // opened (its Si-Sh file, a catalogue, by whatever name): a file open
  // would go on being written no longer there, a file closed would be lost.
  std::string why;
  const bool held = units::usedbyrun(name, why);
  if (!held) why = writepage(c, name);
  if (why.empty()) return name;
  // A page of an earlier run under the name would pass for this one. Only
  // such a page goes: a regular file of this user, not one of the run's,
  // never a folder, nor a link or what it leads to.
  struct stat was {};
  if (!held && ::lstat(name.c_str(), &was) == 0 && S_ISREG(was.st_mode) && was.st_uid == ::geteuid())
    ::unlink(name.c_str());
  // What stays under the name (the folder takes no change, the file is
  // another user's) is no page of this run. The run's own file needs no
  // word beyond the reason.
  const bool stays = !held && ::lstat(name.c_str(), &was) == 0 && !S_ISDIR(was.st_mode);
  // A page lost is output lost: the run's exit status says so.
  units::marklost();
  // Said once a run, for a wrong folder would otherwise repeat it for every
  // page; but every time a file stays under the page's name.
  if (!toldnodump || stays) {
    toldnodump = true;
    sayline("PAGE NOT WRITTEN TO " + name + ": " + why);
    if (stays) sayline("AN OLDER FILE STAYS UNDER THAT NAME: IT IS NO PAGE OF THIS RUN");
  }
  return "";
}

void resetdumps() {
  dumpcount = 0;
}

void resetnotices() {
  toldnoserver = false;
  toldnodump = false;
}

}  // namespace canvas

// fontconfig, loaded by cairo for the text, keeps allocations until the
// process ends and loses track of a few of them; leak checking would blame
// every run that draws text.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
