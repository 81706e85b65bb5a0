#pragma once
// Pages drawn by cairo itself, and the true coverage of a shape: cairo
// drawing it at 16 times the resolution, each pixel the mean of its 256.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "plotdevice/pagepixels.hpp"
#include "plotdevice/platform/canvas.hpp"

// The page drawn by cairo itself, set up as the context sets up its own.
class CairoPage {
 public:
  CairoPage(int w, int h, bool antialias) : h_(h), s_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)) {
    cr_ = cairo_create(s_);
    canvas::pagesetup(cr_, antialias);
  }
  ~CairoPage() {
    cairo_destroy(cr_);
    cairo_surface_destroy(s_);
  }
  // Points in device units, y upwards, as the context takes them.
  void path(const std::vector<std::pair<double, double>>& p, bool closed) {
    cairo_move_to(cr_, p[0].first, h_ - p[0].second);
    for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr_, p[i].first, h_ - p[i].second);
    if (closed) cairo_close_path(cr_);
  }
  void stroke(double width, double r, double g, double b) {
    cairo_set_line_width(cr_, width);
    cairo_set_source_rgb(cr_, r, g, b);
    cairo_stroke(cr_);
  }
  void fill(double r, double g, double b) {
    cairo_set_source_rgb(cr_, r, g, b);
    cairo_fill(cr_);
  }
  void text(double x, double y, double size, const std::string& utf8, double r, double g, double b) {
    cairo_set_font_size(cr_, size);
    cairo_set_source_rgb(cr_, r, g, b);
    cairo_move_to(cr_, x, h_ - y);
    cairo_show_text(cr_, utf8.c_str());
    cairo_new_path(cr_);
  }
  double advance(double size, const std::string& utf8) {
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    return e.x_advance;
  }
  cairo_surface_t* surface() { return s_; }

 private:
  int h_;
  cairo_surface_t* s_;
  cairo_t* cr_;
};

// How far two pages differ: pixels that differ at all, the largest
// difference of a channel, and the ink (darkness, 0 to 255 a pixel) of each.
struct Difference {
  int pixels = 0, most = 0;
  long ink[2] = {0, 0};
};

inline Difference compare(cairo_surface_t* a, cairo_surface_t* b) {
  PagePixels pa(a), pb(b);
  Difference d;
  for (int y = 0; y < pa.height(); ++y)
    for (int x = 0; x < pa.width(); ++x) {
      const Rgb u = pa.at(x, y), v = pb.at(x, y);
      const int m = std::max({std::abs(u.r - v.r), std::abs(u.g - v.g), std::abs(u.b - v.b)});
      d.pixels += m > 0;
      d.most = std::max(d.most, m);
      d.ink[0] += 765 - u.r - u.g - u.b;
      d.ink[1] += 765 - v.r - v.g - v.b;
    }
  return d;
}

using Path = std::vector<std::pair<double, double>>;

inline void draw(canvas::Context* c, const Path& p, bool closed) {
  c->moveto(p[0].first, p[0].second);
  for (std::size_t i = 1; i < p.size(); ++i) c->lineto(p[i].first, p[i].second);
  if (closed) c->closepath();
}

// A shape as the plots draw it: a polyline stroked at a width, open or
// closed, or a polygon filled and outlined in one colour.
struct Shape {
  Path p;
  double width;
  bool closed, filled;
};

// What cairo is handed for a shape: polygons filled, then runs stroked
// (each open or closed) at the width, in one stroke.
struct Pieces {
  std::vector<Path> fills;
  std::vector<std::pair<Path, bool>> runs;
  double width;
};

// The shape as it is.
inline Pieces whole(const Shape& s) {
  Pieces out{{}, {{s.p, s.closed || s.filled}}, s.width};
  if (s.filled) out.fills.push_back(s.p);
  return out;
}

// A colour, each channel 0 to 1.
struct Ink {
  double r, g, b;
};

// The shape on the context's page at its width: filled first when it is,
// then stroked.
inline void draw(canvas::Context* c, const Shape& s, Ink stroke, Ink fill) {
  c->linewidth(s.width);
  c->strokecolor(stroke.r, stroke.g, stroke.b);
  c->fillcolor(fill.r, fill.g, fill.b);
  draw(c, s.p, s.closed || s.filled);
  if (s.filled)
    c->fillstroke();
  else
    c->stroke();
}

// The pieces on cairo's page: the polygons filled, then the runs stroked.
inline void draw(CairoPage& page, const Pieces& s, Ink stroke, Ink fill) {
  if (!s.fills.empty()) {
    for (const Path& p : s.fills) page.path(p, true);
    page.fill(fill.r, fill.g, fill.b);
  }
  for (const auto& [p, closed] : s.runs) page.path(p, closed);
  page.stroke(s.width, stroke.r, stroke.g, stroke.b);
}

// How far from the true coverage a page's pixels are: the worst of its
// pixels, in levels of 255, against cairo drawing the shape at 16 times the
// resolution with its antialiasing, each pixel the mean of its 256.
class Reference {
 public:
  explicit Reference(int pageheight) : h_(pageheight) {}
  // The worst pixel of the page against the reference, over the shape's box.
  int worst(cairo_surface_t* page, const Shape& s) { return worst(page, whole(s)); }
  int worst(cairo_surface_t* page, const Pieces& s) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto bound = [&](const Path& p) {
      for (const auto& [x, y] : p)
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, h_ - y), y1 = std::max(y1, h_ - y);
    };
    for (const Path& p : s.fills) bound(p);
    for (const auto& r : s.runs) bound(r.first);
    // Beyond the box by the longest mitre.
    const double pad = 5 * s.width + 2;
    const int bx0 = std::max(0, int(std::floor(x0 - pad))), by0 = std::max(0, int(std::floor(y0 - pad)));
    const int bx1 = std::min(cairo_image_surface_get_width(page), int(std::ceil(x1 + pad)));
    const int by1 = std::min(h_, int(std::ceil(y1 + pad)));
    const int w = bx1 - bx0, h = by1 - by0;
    if (w <= 0 || h <= 0) return 0;
    cairo_surface_t* fine = cairo_image_surface_create(CAIRO_FORMAT_A8, 16 * w, 16 * h);
    cairo_t* cr = cairo_create(fine);
    cairo_scale(cr, 16, 16);
    cairo_translate(cr, -bx0, -by0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_width(cr, s.width);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    auto path = [&](const Path& p, bool closed) {
      cairo_move_to(cr, p[0].first, h_ - p[0].second);
      for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].first, h_ - p[i].second);
      if (closed) cairo_close_path(cr);
    };
    if (!s.fills.empty()) {
      for (const Path& p : s.fills) path(p, true);
      cairo_fill(cr);
    }
    for (const auto& [p, closed] : s.runs) path(p, closed);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(fine);
    const unsigned char* f = cairo_image_surface_get_data(fine);
    const int fstride = cairo_image_surface_get_stride(fine);
    cairo_surface_flush(page);
    const unsigned char* d = cairo_image_surface_get_data(page);
    const int stride = cairo_image_surface_get_stride(page);
    int most = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int v = 0; v < 16; ++v)
          for (int u = 0; u < 16; ++u) sum += f[(16 * y + v) * fstride + 16 * x + u];
        const double ref = sum / 256.0;
        const double ink = 255 - d[(by0 + y) * stride + 4 * (bx0 + x)];  // blue, drawn black on white
        most = std::max(most, int(std::lround(std::abs(ink - ref))));
      }
    cairo_surface_destroy(fine);
    return most;
  }

 private:
  int h_;
};

// The worst pixel, drawing each shape on a white page, of the context's own
// pages and of cairo's; and the most by which the context's worst on one
// shape exceeds cairo's on it.
struct Worst {
  int ours = 0, cairos = 0, excess = 0;
};

// Each shape drawn by the context as it is, against cairo's page and the
// reference drawn from what `hand` makes of it.
template <class Hand>
Worst againstreference(canvas::Context* c, const std::vector<Shape>& shapes, Hand hand) {
  Reference ref(c->height());
  Worst w;
  const Ink black{0, 0, 0};
  for (const Shape& s : shapes) {
    c->clear();
    draw(c, s, black, black);
    const Pieces pieces = hand(s);
    CairoPage page(c->width(), c->height(), true);
    draw(page, pieces, black, black);
    const int ours = ref.worst(c->surface(), pieces), cairos = ref.worst(page.surface(), pieces);
    w.ours = std::max(w.ours, ours);
    w.cairos = std::max(w.cairos, cairos);
    w.excess = std::max(w.excess, ours - cairos);
  }
  return w;
}

inline Worst againstreference(canvas::Context* c, const std::vector<Shape>& shapes) {
  return againstreference(c, shapes, whole);
}

// ---------------------------------------------------------------- far off the page

// A shape reaching far off the page, as cairo can draw it: cut in __float128
// to the box `reach` pixels round the page (w by h), segment by segment,
// its polygon too when filled, each cut reckoned from the end nearer to it
// (from a far end, a point 1e300 away, no precision would do). An uncut end
// is its own point, so consecutive segments inside stay one run with their
// joints; a closed path leaving the box is followed from a point outside,
// and so stays joined at its first point when that is inside. With `reach`
// beyond the widest mitre (5 widths) and the pixel it touches, what is cut
// off cannot show.
inline Pieces cut(const Shape& s, int w, int h, double reach) {
  using Q = __float128;
  using P = std::pair<double, double>;
  const Q lo[2] = {-Q(reach), -Q(reach)}, hi[2] = {w + Q(reach), h + Q(reach)};
  auto coord = [](const P& q, int i) { return i ? q.second : q.first; };
  auto inside = [&](const P& q) {
    return q.first >= lo[0] && q.first <= hi[0] && q.second >= lo[1] && q.second <= hi[1];
  };
  // How far outside the box a point lies, along an axis.
  auto outside = [&](const P& q) {
    Q most = 0;
    for (int i = 0; i < 2; ++i) most = std::max({most, lo[i] - coord(q, i), coord(q, i) - hi[i]});
    return most;
  };
  const Path& p = s.p;
  const std::size_t n = p.size();
  const bool closed = s.closed || s.filled;
  Pieces out{{}, {}, s.width};
  if (std::all_of(p.begin(), p.end(), inside)) {
    out.runs.push_back({p, closed});
  } else {
    std::size_t start = 0;
    while (closed && inside(p[start])) ++start;
    Path run;
    auto flush = [&] {
      if (run.size() >= 2) out.runs.push_back({run, false});
      run.clear();
    };
    for (std::size_t k = 0; k < (closed ? n : n - 1); ++k) {
      const P& a = p[(start + k) % n];
      const P& b = p[(start + k + 1) % n];
      // The part inside, from the end nearer the box (u from 0 to 1 away
      // from it): a cut at the far end is then near the box too.
      const bool flip = outside(b) < outside(a);
      const P& e = flip ? b : a;
      const P& f = flip ? a : b;
      const Q o[2] = {e.first, e.second}, d[2] = {Q(f.first) - o[0], Q(f.second) - o[1]};
      Q u0 = 0, u1 = 1;
      bool in = true;
      for (int i = 0; i < 2 && in; ++i) {
        if (d[i] == 0) {
          in = o[i] >= lo[i] && o[i] <= hi[i];
          continue;
        }
        Q r0 = (lo[i] - o[i]) / d[i], r1 = (hi[i] - o[i]) / d[i];
        if (r0 > r1) std::swap(r0, r1);
        u0 = std::max(u0, r0), u1 = std::min(u1, r1);
        in = u0 <= u1;
      }
      auto at = [&](Q u) { return P(double(o[0] + u * d[0]), double(o[1] + u * d[1])); };
      // Cut at a, at b.
      const bool cuta = flip ? u1 < 1 : u0 > 0, cutb = flip ? u0 > 0 : u1 < 1;
      if (!in || cuta) flush();
      if (!in) continue;
      if (run.empty()) run.push_back(cuta ? at(flip ? u1 : u0) : a);
      run.push_back(cutb ? at(flip ? u0 : u1) : b);
      if (cutb) flush();
    }
    flush();
  }
  if (s.filled) {
    // Sutherland-Hodgman, a side of the box at a time.
    std::vector<std::pair<Q, Q>> poly(p.begin(), p.end()), next;
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
      const int axis = side / 2;
      const Q edge = side % 2 ? hi[axis] : lo[axis];
      auto v = [axis](const std::pair<Q, Q>& q) { return axis ? q.second : q.first; };
      auto in = [&](const std::pair<Q, Q>& q) { return side % 2 ? v(q) <= edge : v(q) >= edge; };
      next.clear();
      for (std::size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[(i + poly.size() - 1) % poly.size()];
        const auto& b = poly[i];
        if (in(a) != in(b)) {
          // From the end nearer the crossing.
          const bool froma =
              (v(a) > edge ? v(a) - edge : edge - v(a)) <= (v(b) > edge ? v(b) - edge : edge - v(b));
          const auto& e = froma ? a : b;
          const auto& f = froma ? b : a;
          const Q t = (edge - v(e)) / (v(f) - v(e));
          next.push_back({e.first + t * (f.first - e.first), e.second + t * (f.second - e.second)});
        }
        if (in(b)) next.push_back(b);
      }
      poly.swap(next);
    }
    if (poly.size() >= 3) {
      Path q;
      for (const auto& [x, y] : poly) q.push_back({double(x), double(y)});
      out.fills.push_back(q);
    }
  }
  return out;
}

// The points turned by the angle about the origin and moved.
inline Path placed(const Path& p, double angle, double dx, double dy) {
  Path out;
  const double c = std::cos(angle), s = std::sin(angle);
  for (const auto& [x, y] : p) out.push_back({dx + c * x - s * y, dy + s * x + c * y});
  return out;
}
