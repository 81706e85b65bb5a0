#include "plotdevice/platform/arearaster.hpp"

#include <algorithm>
#include <cmath>

#include "plotdevice/platform/quad.hpp"

namespace canvas {

namespace {
// A polyline of more segments than this that may overlap itself anywhere is
// cairo's: cutting its pieces one by another would cost more than cairo's
// stroke saves.
constexpr std::size_t maxcut = 4096;
}  // namespace

void AreaRaster::window(int x0, int y0, int x1, int y1, bool inside) {
  Raster::window(x0, y0, x1, y1, inside);
  if (span_.size() < static_cast<std::size_t>(h_)) span_.resize(h_, Span{});
}

inline void AreaRaster::edge(Pt a, Pt b) {
  if (inside_)
    areaedge(a.x - wx_, a.y - wy_, b.x - wx_, b.y - wy_);
  else
    clippededge({a.x - wx_, a.y - wy_}, {b.x - wx_, b.y - wy_});
}

bool AreaRaster::polyline(const Pt* p, std::size_t m, bool closed) {
  if (m < 2) return false;
  if (m == 2) closed = false;
  segments(p, m, closed, false);
  // What the turns leave to be cut (see outline): a long polyline that may
  // overlap itself anywhere (a coastline) is cairo's at once, its pairs of
  // pieces near one another too many to be worth it.
  const Reach reach = turns(p, m, closed);
  if (reach == Reach::anywhere && seg_.size() > maxcut) return false;
  // Each inner corner must lie within both its segments, and each end
  // segment reach past its neighbour's corner (joints).
  return joints(m, closed, true) && outline(p, m, closed, reach);
}

namespace {
// Whether the segments a-b and c-d cross or touch. Exact for points on the
// grid, whose products of differences are whole numbers within 2^53.
bool meet(Pt a, Pt b, Pt c, Pt d) {
  auto side = [](Pt o, Pt u, Pt v) {
    const double s = (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    return (s > 0) - (s < 0);
  };
  // A point on the line through the segment, within its box.
  auto on = [](Pt u, Pt v, Pt q) {
    return std::min(u.x, v.x) <= q.x && q.x <= std::max(u.x, v.x) && std::min(u.y, v.y) <= q.y &&
           q.y <= std::max(u.y, v.y);
  };
  const int s1 = side(a, b, c), s2 = side(a, b, d), s3 = side(c, d, a), s4 = side(c, d, b);
  if (s1 * s2 < 0 && s3 * s4 < 0) return true;
  return (s1 == 0 && on(a, b, c)) || (s2 == 0 && on(a, b, d)) || (s3 == 0 && on(c, d, a)) ||
         (s4 == 0 && on(c, d, b));
}

// Whether the leg b-c goes back exactly along the leg a-b. Exact for points
// on the grid, as meet.
bool back(Pt a, Pt b, Pt c) {
  const Pt u = {b.x - a.x, b.y - a.y}, v = {c.x - b.x, c.y - b.y};
  return cross(u, v) == 0 && dot(u, v) < 0;
}

// How often the directions of a path's sides, taken in order, change sign
// along x and along y, each against the last side that moved along that
// axis, so that a side along the other axis hides no change. Turning one
// way, a path going once round changes each at most twice; going round
// more, one of them at least three times.
class Flips {
 public:
  void add(Pt d) {
    x_ += d.x != 0 && lastx_ != 0 && (d.x > 0) != (lastx_ > 0);
    y_ += d.y != 0 && lasty_ != 0 && (d.y > 0) != (lasty_ > 0);
    if (d.x != 0) lastx_ = d.x;
    if (d.y != 0) lasty_ = d.y;
  }
  bool once() const { return x_ <= 2 && y_ <= 2; }

 private:
  int x_ = 0, y_ = 0;
  double lastx_ = 0, lasty_ = 0;
};

}  // namespace

// How far the turns alone tell that pieces of the outline not next to each
// other along the polyline cannot overlap (see outline for the pieces).
// Turning one way only: an open polyline turning less than half a turn, or
// a closed one going once round, keeps every piece on its own side of its
// neighbours' joints, so none can overlap another; an open one going once
// round whose last point is its first (a symbol's outline) is such a closed
// one but at that point, where its two butt ends overlap (see outline).
// Anything else may overlap anywhere.
AreaRaster::Reach AreaRaster::turns(const Pt* p, std::size_t m, bool closed) const {
  const std::size_t nseg = seg_.size();
  int sign = 0;
  bool oneway = true;
  for (std::size_t k = 1; k < nseg + (closed ? 1 : 0) && oneway; ++k) {
    const double t = cross(seg_[k - 1].dir, seg_[k % nseg].dir);
    const int s = (t > 0) - (t < 0);
    oneway = s == 0 || sign == 0 || s == sign;
    if (s != 0) sign = s;
  }
  if (!oneway) return Reach::anywhere;
  const Pt d0 = seg_[0].dir;
  bool half = true;
  Flips flips;
  flips.add(d0);
  for (std::size_t k = 1; k < nseg; ++k) {
    const Pt d = seg_[k].dir;
    const double c = cross(d0, d) * sign;
    half = half && (c > 0 || (c == 0 && dot(d0, d) > 0));
    flips.add(d);
  }
  const bool once = flips.once();
  if (closed) return once ? Reach::nowhere : Reach::anywhere;
  if (half) return Reach::nowhere;
  return once && p[0].x == p[m - 1].x && p[0].y == p[m - 1].y ? Reach::ends : Reach::anywhere;
}

// Whether no two edges of the polygon meet but neighbours at their common
// point. Its winding is then 0 and one other value throughout. Edges are
// taken by the left of their boxes, each compared with those whose boxes
// reach its own.
bool AreaRaster::simple(const Pt* p, std::size_t m) {
  if (m <= 3) return true;
  auto left = [&](std::size_t i) { return std::min(p[i].x, p[(i + 1) % m].x); };
  order_.resize(m);
  for (std::size_t i = 0; i < m; ++i) order_[i] = static_cast<std::uint32_t>(i);
  std::sort(order_.begin(), order_.end(),
            [&](std::uint32_t a, std::uint32_t b) { return left(a) < left(b); });
  for (std::size_t u = 0; u < m; ++u) {
    const std::size_t i = order_[u];
    const Pt a = p[i], b = p[(i + 1) % m];
    const double right = std::max(a.x, b.x), top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    for (std::size_t v = u + 1; v < m && left(order_[v]) <= right; ++v) {
      const std::size_t j = order_[v];
      const std::size_t lo = std::min(i, j), hi = std::max(i, j);
      if (hi == lo + 1 || (lo == 0 && hi == m - 1)) continue;
      const Pt c = p[j], d = p[(j + 1) % m];
      if (std::max(c.y, d.y) < top || std::min(c.y, d.y) > bottom) continue;
      if (meet(a, b, c, d)) return false;
    }
  }
  return true;
}

namespace {
// Turning one way, going round once.
bool convex(const Pt* p, std::size_t m) {
  int turn = 0;
  Flips flips;
  double lastdx = 0, lastdy = 0;
  for (std::size_t i = 0; i <= m; ++i) {
    const Pt a = p[i % m], b = p[(i + 1) % m];
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (i > 0) {
      const double c = lastdx * dy - lastdy * dx;
      const int sign = (c > 0) - (c < 0);
      if (sign != 0 && turn != 0 && sign != turn) return false;
      if (sign != 0) turn = sign;
    }
    if (i < m) flips.add({dx, dy});
    if (dx != 0) lastdx = dx;
    if (dy != 0) lastdy = dy;
  }
  return flips.once();
}
}  // namespace

// A pixel is covered by the area of it inside, summed over the edges: exact
// for a polygon that does not meet itself, which covers nothing twice. A
// convex one is told at a glance.
bool AreaRaster::polygon(const Pt* p, std::size_t m) {
  if (m < 3) return true;  // no area
  if (!convex(p, m) && !simple(p, m)) return false;
  for (std::size_t i = 0; i < m; ++i) edge(p[i], p[(i + 1) % m]);
  return true;
}

// Where the pieces of the outline before and after the joint k end, as
// outline draws them: at the joint's cut (the mitre tip, the point, the
// inner corner), or its butt end, or on the outer side at the ends of a
// bevel.
AreaRaster::End AreaRaster::end(const Pt* p, std::size_t k) const {
  const std::size_t m = joint_.size(), nseg = seg_.size();
  const Pt v = p[k];
  const Joint& j = joint_[k];
  if (!j.joined || j.mitre) {
    const Pt off = j.joined ? j.corner : seg_[k == 0 ? 0 : nseg - 1].off;
    const Pt l = {v.x + off.x, v.y + off.y}, r = {v.x - off.x, v.y - off.y};
    return {l, r, l, r, false};
  }
  // A bevel: the outer side cut straight from one segment's side to the
  // next's.
  const Pt oa = seg_[(k + m - 1) % m].off, ob = seg_[k].off;
  if (j.outerleft) {
    const Pt r = {v.x - j.corner.x, v.y - j.corner.y};
    return {{v.x + oa.x, v.y + oa.y}, r, {v.x + ob.x, v.y + ob.y}, r, true};
  }
  const Pt l = {v.x + j.corner.x, v.y + j.corner.y};
  return {l, {v.x - oa.x, v.y - oa.y}, l, {v.x - ob.x, v.y - ob.y}, true};
}

namespace {
// Twice the signed area of the polygon.
double area2(const Pt* v, int n) {
  double a = 0;
  for (int i = 0; i < n; ++i) a += cross(v[i], v[(i + 1) % n]);
  return a;
}

// The part of the convex polygon a (na points) inside the convex polygon b
// (nb points), as its points in a's order, cut side by side; returns how
// many (at most na + nb).
int clip(const Pt* a, int na, const Pt* b, int nb, Pt* out) {
  Pt buf[2][20];
  const double sb = area2(b, nb) > 0 ? 1 : -1;
  const Pt* in = a;
  int n = na;
  for (int e = 0; e < nb && n > 0; ++e) {
    const Pt o = b[e], d = {b[(e + 1) % nb].x - o.x, b[(e + 1) % nb].y - o.y};
    auto side = [&](Pt q) { return sb * cross(d, {q.x - o.x, q.y - o.y}); };
    Pt* dst = e == nb - 1 ? out : buf[e % 2];
    int k = 0;
    for (int i = 0; i < n; ++i) {
      const Pt u = in[(i + n - 1) % n], v = in[i];
      const double su = side(u), sv = side(v);
      if ((su < 0 && sv > 0) || (su > 0 && sv < 0)) {
        const double t = su / (su - sv);
        dst[k++] = {u.x + t * (v.x - u.x), u.y + t * (v.y - u.y)};
      }
      if (sv >= 0) dst[k++] = v;
    }
    in = dst;
    n = k;
  }
  if (in != out) std::copy_n(in, n, out);
  return n;
}
}  // namespace

// The outline of the stroke, exact: where the sides of two segments meet
// at a joint, the mitre outside (or the bevel) and the inner corner inside.
//
// A pixel takes the sum of the areas of it that the outline's pieces
// cover: per segment the quadrilateral between its sides from the cut at
// one joint (mitre tip through the joint's point to the inner corner) to
// the cut at the next, or its butt end; per bevelled joint the triangle of
// the bevel. The sum is the area of their union, and so exact, only where
// no point lies in two pieces. Which pieces can share a point is decided
// here, and wherever two can, their common part is computed or the stroke
// is left to cairo:
// - pieces next to each other along the polyline share only their cut:
//   every inner corner lies within both segments, and at an open end the
//   end segment reaches past the next one's end corner on the inner side
//   (else it is cairo's); a leg going back exactly along the one before
//   lies on it, its sides on the other's, with no inner corner where they
//   would meet (rounding may put one near the point), and is cairo's;
// - other pieces are apart when the turns say so (turns); an open polyline
//   going once round whose last point is its first has its two butt ends
//   overlapping inside that corner, and is outlined as their union;
//   otherwise every pair whose boxes meet is cut one by the other, and a
//   common part (convex) of more than a millionth of a pixel is counted
//   once, taken off the sum again;
// - a point in three pieces or more, two common parts that meet, is
//   cairo's, and so is a polyline of more than maxcut segments whose turns
//   leave any pair to be cut, or whose pairs of pieces near one another
//   are too many to be worth cutting.
bool AreaRaster::outline(const Pt* p, std::size_t m, bool closed, Reach reach) {
  const std::size_t nseg = seg_.size();
  left_.clear();
  right_.clear();
  // The sides as end() gives the pieces' ends, written out here: every
  // outline takes this loop, and through end() it costs a quarter more.
  for (std::size_t k = 0; k < m; ++k) {
    const Pt v = p[k];
    const Joint& j = joint_[k];
    if (!j.joined || j.mitre) {
      const Pt off = j.joined ? j.corner : seg_[k == 0 ? 0 : nseg - 1].off;
      left_.push_back({v.x + off.x, v.y + off.y});
      right_.push_back({v.x - off.x, v.y - off.y});
      continue;
    }
    // A bevel: the outer side cut straight from one segment's side to the
    // next's. Only here can a leg go back along the one before.
    if (back(p[(k + m - 1) % m], v, p[(k + 1) % m])) return false;
    const Pt oa = seg_[(k + m - 1) % m].off, ob = seg_[k].off;
    if (j.outerleft) {
      left_.push_back({v.x + oa.x, v.y + oa.y});
      left_.push_back({v.x + ob.x, v.y + ob.y});
      right_.push_back({v.x - j.corner.x, v.y - j.corner.y});
    } else {
      right_.push_back({v.x - oa.x, v.y - oa.y});
      right_.push_back({v.x - ob.x, v.y - ob.y});
      left_.push_back({v.x + j.corner.x, v.y + j.corner.y});
    }
  }
  overlap_.clear();
  if (reach == Reach::ends) {
    // The closed polyline's pieces but the first and last are the open
    // one's. Where its joint at the first point has its inner corner within
    // both segments, the open one's butt ends reach no further than the
    // closed one's first and last pieces, where they overlap each other
    // inside the corner: their union is outlined as the closed one's, its
    // inner side meeting at the inner corner, its outer side notched through
    // the point.
    const Joint j = joint(seg_[nseg - 1], seg_[0]);
    if (j.reach + joint_[1].reach <= seg_[0].len && joint_[m - 2].reach + j.reach <= seg_[nseg - 1].len) {
      const Pt v = p[0];
      if (!j.outerleft) {
        left_.front() = left_.back() = {v.x + j.corner.x, v.y + j.corner.y};
        right_.push_back(v);
      } else {
        right_.front() = right_.back() = {v.x - j.corner.x, v.y - j.corner.y};
        left_.push_back(v);
      }
      closed = true;
    } else {
      reach = Reach::anywhere;
    }
  }
  if (reach == Reach::anywhere) {
    makepieces(p);
    if (!overlaps(closed)) return false;
  }
  ring(left_, right_, closed, [this](Pt a, Pt b) { edge(a, b); });
  // Common parts taken off: their edges the other way round.
  for (const Overlap& o : overlap_)
    for (int i = 0; i < o.n; ++i) edge(o.v[(i + 1) % o.n], o.v[i]);
  return true;
}

// The pieces of the outline in order along it, each with its box: a
// bevelled joint's triangle, then the next segment's quadrilateral. All of
// them run round the same way as the outline.
void AreaRaster::makepieces(const Pt* p) {
  const std::size_t m = joint_.size(), nseg = seg_.size();
  ends_.resize(m);
  for (std::size_t k = 0; k < m; ++k) ends_[k] = end(p, k);
  piece_.clear();
  for (std::size_t k = 0; k < nseg; ++k) {
    const End& e = ends_[k];
    if (e.bevel) {
      // Outer side left: the bevel from the left ends to the inner corner;
      // right: from the inner corner to the right ends.
      if (e.aL.x != e.bL.x || e.aL.y != e.bL.y)
        piece_.push_back(boxed({e.aL, e.bL, e.aR}, true));
      else
        piece_.push_back(boxed({e.bL, e.bR, e.aR}, true));
    }
    piece_.push_back(quad(e, ends_[(k + 1) % m]));
  }
}

// The piece of the segment from the joint e to the joint f.
AreaRaster::Piece AreaRaster::quad(const End& e, const End& f) {
  return boxed({e.bL, f.aL, f.aR, e.bR}, false);
}

AreaRaster::Piece AreaRaster::boxed(std::initializer_list<Pt> v, bool bevel) {
  Piece q;
  q.n = 0;
  q.bevel = bevel;
  q.x0 = q.y0 = HUGE_VAL;
  q.x1 = q.y1 = -HUGE_VAL;
  for (Pt u : v) {
    q.v[q.n++] = u;
    q.x0 = std::min(q.x0, u.x), q.x1 = std::max(q.x1, u.x);
    q.y0 = std::min(q.y0, u.y), q.y1 = std::max(q.y1, u.y);
  }
  return q;
}

// Whether the pieces i < j are next to each other along the outline: one
// after the other, or with a bevel's triangle between.
bool AreaRaster::neighbours(std::size_t i, std::size_t j, bool closed) const {
  const std::size_t n = piece_.size();
  if (j - i == 1 || (j - i == 2 && piece_[i + 1].bevel)) return true;
  return closed && (n - (j - i) == 1 || (n - (j - i) == 2 && piece_[(j + 1) % n].bevel));
}

// Cuts the pieces i and j one by the other; true, keeping the common part,
// when they share more than a millionth of a pixel.
bool AreaRaster::common(std::size_t i, std::size_t j) {
  const Piece &a = piece_[i], &b = piece_[j];
  if (a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0) return false;
  // Apart across the first side of either (a quadrilateral's runs along
  // its segment): the other wholly beyond it.
  auto beyond = [](const Piece& p, const Piece& q) {
    const Pt d = {p.v[1].x - p.v[0].x, p.v[1].y - p.v[0].y}, axis = {-d.y, d.x};
    double lo = HUGE_VAL, hi = -HUGE_VAL, plo = HUGE_VAL, phi = -HUGE_VAL;
    for (int i = 0; i < p.n; ++i)
      plo = std::min(plo, dot(axis, p.v[i])), phi = std::max(phi, dot(axis, p.v[i]));
    for (int i = 0; i < q.n; ++i) lo = std::min(lo, dot(axis, q.v[i])), hi = std::max(hi, dot(axis, q.v[i]));
    return hi <= plo || lo >= phi;
  };
  if (beyond(a, b) || beyond(b, a)) return false;
  Overlap o;
  o.a = static_cast<std::uint32_t>(i);
  o.b = static_cast<std::uint32_t>(j);
  o.n = clip(a.v, a.n, b.v, b.n, o.v);
  if (o.n < 3 || std::abs(area2(o.v, o.n)) <= 2e-6) return false;
  overlap_.push_back(o);
  return true;
}

// Finds the common parts of pieces not next to each other, of every pair
// whose boxes meet, found by the cells of a grid over the stroke. False
// when the stroke is cairo's: a point in three pieces, or more pairs to cut
// than the stroke is worth.
bool AreaRaster::overlaps(bool closed) {
  const std::size_t n = piece_.size();
  if (n < 3) return true;
  if (n <= 32) {
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j)
        if (!neighbours(i, j, closed)) common(i, j);
  } else {
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const Piece& q : piece_)
      x0 = std::min(x0, q.x0), y0 = std::min(y0, q.y0), x1 = std::max(x1, q.x1), y1 = std::max(y1, q.y1);
    // About one cell a piece, and never more than four.
    double side = std::max(1.0, std::sqrt((x1 - x0) * (y1 - y0) / static_cast<double>(n)));
    std::size_t nx = 0, ny = 0;
    for (;; side *= 1.5) {
      nx = static_cast<std::size_t>((x1 - x0) / side) + 1;
      ny = static_cast<std::size_t>((y1 - y0) / side) + 1;
      if (nx * ny <= 4 * n) break;
    }
    const double inv = 1 / side;
    auto cellx = [&](double x) { return static_cast<std::size_t>((x - x0) * inv); };
    auto celly = [&](double y) { return static_cast<std::size_t>((y - y0) * inv); };
    // The pieces of each cell, counted then placed.
    const std::size_t budget = 16 * n + 1024;
    cellstart_.assign(nx * ny + 1, 0);
    std::size_t entries = 0;
    for (const Piece& q : piece_) {
      const std::size_t cx0 = cellx(q.x0), cx1 = cellx(q.x1), cy0 = celly(q.y0), cy1 = celly(q.y1);
      entries += (cx1 - cx0 + 1) * (cy1 - cy0 + 1);
      if (entries > budget) return false;
      for (std::size_t cy = cy0; cy <= cy1; ++cy)
        for (std::size_t cx = cx0; cx <= cx1; ++cx) ++cellstart_[cy * nx + cx + 1];
    }
    for (std::size_t c = 1; c <= nx * ny; ++c) cellstart_[c] += cellstart_[c - 1];
    cellitems_.resize(entries);
    cellfill_.assign(cellstart_.begin(), cellstart_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
      const Piece& q = piece_[i];
      const std::size_t cx0 = cellx(q.x0), cx1 = cellx(q.x1), cy0 = celly(q.y0), cy1 = celly(q.y1);
      for (std::size_t cy = cy0; cy <= cy1; ++cy)
        for (std::size_t cx = cx0; cx <= cx1; ++cx)
          cellitems_[cellfill_[cy * nx + cx]++] = static_cast<std::uint32_t>(i);
    }
    // Each pair in the cell holding the corner where their boxes' common
    // box starts, so once.
    std::size_t tried = 0;
    for (std::size_t c = 0; c < nx * ny; ++c) {
      const std::uint32_t* item = &cellitems_[cellstart_[c]];
      const std::size_t count = cellstart_[c + 1] - cellstart_[c];
      tried += count * (count - 1) / 2;
      if (tried > 4 * budget) return false;
      for (std::size_t u = 0; u < count; ++u)
        for (std::size_t v = u + 1; v < count; ++v) {
          const std::size_t i = item[u], j = item[v];
          const Piece &a = piece_[i], &b = piece_[j];
          if (a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0) continue;
          if (cellx(std::max(a.x0, b.x0)) + nx * celly(std::max(a.y0, b.y0)) != c) continue;
          if (!neighbours(i, j, closed)) common(i, j);
        }
    }
  }
  if (overlap_.size() < 2) return true;
  // A point in three pieces lies in two common parts of one piece: for each
  // piece in more than one, they must be apart.
  shared_.clear();
  for (std::uint32_t k = 0; k < overlap_.size(); ++k) {
    shared_.push_back({overlap_[k].a, k});
    shared_.push_back({overlap_[k].b, k});
  }
  std::sort(shared_.begin(), shared_.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
  for (std::size_t s = 0; s < shared_.size();) {
    std::size_t e = s + 1;
    while (e < shared_.size() && shared_[e].first == shared_[s].first) ++e;
    if (e - s > 32) return false;
    for (std::size_t u = s; u < e; ++u)
      for (std::size_t v = u + 1; v < e; ++v) {
        const Overlap &a = overlap_[shared_[u].second], &b = overlap_[shared_[v].second];
        Pt out[20];
        const int k = clip(a.v, a.n, b.v, b.n, out);
        if (k >= 3 && std::abs(area2(out, k)) > 2e-6) return false;
      }
    s = e;
  }
  return true;
}

void AreaRaster::square(Pt c, double side) {
  const double r = side / 2;
  const Pt q[4] = {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
  for (int i = 0; i < 4; ++i) edge(q[i], q[(i + 1) % 4]);
}

// Keeps the part of the edge within the rows of the page and folds what lies
// left or right of the page onto its sides, which leaves the coverage on the
// page unchanged.
void AreaRaster::clippededge(Pt a, Pt b) {
  if (a.y == b.y) return;
  if (a.x >= 0 && a.x <= w_ && b.x >= 0 && b.x <= w_ && a.y >= 0 && a.y <= h_ && b.y >= 0 && b.y <= h_) {
    areaedge(a.x, a.y, b.x, b.y);
    return;
  }
  if ((a.y <= 0 && b.y <= 0) || (a.y >= h_ && b.y >= h_)) return;
  auto aty = [&](double y) { return Pt{a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y}; };
  Pt p = a, q = b;
  if (p.y < 0) p = aty(0);
  if (p.y > h_) p = aty(h_);
  if (q.y < 0) q = aty(0);
  if (q.y > h_) q = aty(h_);
  // Split where the edge crosses a side of the page.
  auto atx = [&](double x) { return a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x); };
  Pt cut[4] = {p};
  int ncut = 1;
  for (double side : {0.0, static_cast<double>(w_)}) {
    if ((p.x < side && q.x > side) || (p.x > side && q.x < side)) cut[ncut++] = {side, atx(side)};
  }
  if (ncut == 3 && (cut[2].y - cut[1].y) * (q.y - p.y) < 0) std::swap(cut[1], cut[2]);
  cut[ncut++] = q;
  for (int i = 0; i + 1 < ncut; ++i) {
    const double x0 = std::clamp(cut[i].x, 0.0, double(w_)), x1 = std::clamp(cut[i + 1].x, 0.0, double(w_));
    areaedge(x0, cut[i].y, x1, cut[i + 1].y);
  }
}

// Exact area: each row the edge crosses adds, cell by cell, the signed area
// it leaves to its right, as differences that the row's running sum turns
// into coverage. The edge lies within the window, x in [0, w], y in [0, h].
// Areas are summed in whole units of 1/65536: each row's parts add up to
// its height exactly, so that a row's sum comes back to what it was past
// the edge.
void AreaRaster::areaedge(double x0, double y0, double x1, double y1) {
  if (y0 == y1) return;
  double dir = one;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    dir = -one;
  }
  const double dxdy = (x1 - x0) / (y1 - y0);
  int y = static_cast<int>(y0);
  const int last = std::min(h_ - 1, static_cast<int>(y1));
  top_ = std::min(top_, y);
  bottom_ = std::max(bottom_, last);
  // Along a row the edge rises by 1 / |dxdy| a pixel: a triangle between it
  // and a cell's side of width t holds t^2 / 2 of that (signed, in units).
  // Divided apart from dxdy, not waiting for it.
  const double rise = dir * (y1 - y0) / std::abs(x1 - x0), half = 0.5 * rise;
  // The part of the edge in row y from x to xnext, of height d.
  auto cross = [&](int y, double x, double xnext, double d) {
    std::int32_t* cell = &acc_[static_cast<std::size_t>(y) * cells_];
    Span& span = span_[y];
    const double xa = x < xnext ? x : xnext, xb = x < xnext ? xnext : x;
    const int ia = static_cast<int>(xa);  // x >= 0: truncation is the floor
    const auto height = static_cast<std::int32_t>(d);
    span.first = std::min(span.first, ia);
    if (xb <= ia + 1) {
      // Within one cell: the area right of the edge's mid point.
      const auto right = static_cast<std::int32_t>(d * (0.5 * (xa + xb) - ia));
      cell[ia] += height - right;
      cell[ia + 1] += right;
      span.last = std::max(span.last, ia + 1);
      return;
    }
    const double fa = ia + 1 - xa, a0 = half * fa * fa;
    const auto first = static_cast<std::int32_t>(a0);
    cell[ia] += first;
    if (xb <= ia + 2) {
      const double fb = xb - (ia + 1);
      const auto end = static_cast<std::int32_t>(half * fb * fb);
      cell[ia + 1] += height - first - end;
      cell[ia + 2] += end;
      span.last = std::max(span.last, ia + 2);
      return;
    }
    // Across whole cells the edge leaves the same area in each.
    const int ib = static_cast<int>(xb) + (static_cast<int>(xb) < xb);
    const double fb = xb - ib + 1;
    const auto end = static_cast<std::int32_t>(half * fb * fb);
    const auto second = static_cast<std::int32_t>(rise * (fa + 0.5) - a0);
    const auto step = static_cast<std::int32_t>(rise);
    cell[ia + 1] += second;
    for (int i = ia + 2; i < ib - 1; ++i) cell[i] += step;
    cell[ib - 1] += height - first - end - second - step * (ib - ia - 3);
    cell[ib] += end;
    span.last = std::max(span.last, ib);
  };
  if (y + 1 >= y1) {
    cross(y, x0, x1, (y1 - y0) * dir);
    return;
  }
  double x = x0 + dxdy * (y + 1 - y0);
  cross(y, x0, x, (y + 1 - y0) * dir);
  // Whole rows, those ending above y1.
  const int whole = std::min(last, static_cast<int>(y1) - (static_cast<int>(y1) == y1 ? 2 : 1));
  double below = y + 2 - y0;  // from y0 to the next row's bottom
  for (++y; y <= whole; ++y, ++below) {
    const double xnext = x0 + dxdy * below;
    cross(y, x, xnext, dir);
    x = xnext;
  }
  if (y <= last) cross(y, x, x1, (y1 - y) * dir);
}

// The running sum of the row's cells from the first written to the last;
// past the page's right side (the window's last two cells) nothing shows.
[[gnu::always_inline]] inline void AreaRaster::paintrow(int y, std::uint32_t* px, std::uint32_t rgb,
                                                        StrokeCache::Kept* keep, const Quad& quad) {
  Span& span = span_[y];
  const int first = span.first, last = span.last;
  span = Span{};
  if (first > last) return;
  std::int32_t* row = &acc_[static_cast<std::size_t>(y) * cells_];
  const int shown = std::min(last + 1, w_);
  const std::uint32_t solid = 0xFF000000u | rgb;
  std::int32_t sum = 0;
  int x = first;
  if (keep) {
    // Runs of covered pixels, taking in gaps of a few pixels not covered,
    // and made whole fours with pixels not covered where the window has
    // room, to be painted again four at a time.
    constexpr int gap = 4;
    int start = -1, end = -gap;  // the run's first pixel; past its last covered one
    auto close = [&] {
      if (start < 0) return;
      StrokeCache::Run& r = keep->runs.back();
      while (r.count % 4 != 0 && start + static_cast<int>(r.count) < w_) {
        keep->alpha.push_back(0);
        ++r.count;
      }
    };
    for (; x < shown; ++x) {
      sum += row[x];
      row[x] = 0;
      const std::uint32_t a = alpha256(sum);
      if (a == 0) continue;
      px[x] = a == 256 ? solid : over(px[x], rgb, a);
      if (x - end < gap) {
        keep->alpha.insert(keep->alpha.end(), x - end, 0);
        keep->runs.back().count += x - end;
      } else {
        close();
        keep->runs.push_back({static_cast<std::uint32_t>((y + wy_) * pitch_ + x + wx_), 0});
        start = x;
      }
      keep->alpha.push_back(static_cast<std::uint16_t>(a));
      ++keep->runs.back().count;
      end = x + 1;
    }
    close();
  } else {
    x = quad.run(row, px, x, shown, w_, sum);
    for (; x < shown; ++x) {
      sum += row[x];
      row[x] = 0;
      const std::uint32_t a = alpha256(sum);
      if (a == 256)
        px[x] = solid;
      else if (a > 0)
        px[x] = over(px[x], rgb, a);
    }
  }
  for (; x <= last; ++x) row[x] = 0;
}

void AreaRaster::paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep) {
  pitch_ = stride / 4;
  const Quad quad(rgb);
  for (int y = top_; y <= bottom_; ++y) {
    auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + wy_) * stride) + wx_;
    paintrow(y, px, rgb, keep, quad);
  }
  top_ = h_;
  bottom_ = -1;
}

void AreaRaster::discard() {
  for (int y = top_; y <= bottom_; ++y) {
    std::int32_t* row = &acc_[static_cast<std::size_t>(y) * cells_];
    Span& span = span_[y];
    if (span.first <= span.last) std::fill(row + span.first, row + span.last + 1, 0);
    span = Span{};
  }
  top_ = h_;
  bottom_ = -1;
}

}  // namespace canvas
