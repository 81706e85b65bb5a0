#include "plotdevice/platform/sampleraster.hpp"

#include <algorithm>
#include <cmath>

namespace canvas {

void SampleRaster::window(int x0, int y0, int x1, int y1, bool inside) {
  Raster::window(x0, y0, x1, y1, inside);
  words_ = (cells_ + 63) / 64;
  const auto words = static_cast<std::size_t>(words_) * h_;
  if (written_.size() < words) written_.resize(words);
}

bool SampleRaster::polyline(const Pt* p, std::size_t m, bool closed) {
  if (m < 2) return false;
  if (m == 2) closed = false;
  segments(p, m, closed, true);
  joints(m, closed, false);
  return pieces(p, m, closed);
}

bool SampleRaster::polygon(const Pt* p, std::size_t m) {
  if (m < 3) return true;  // no area
  auto fixed = [](Pt v) { return Fx{std::llrint(v.x * 256), std::llrint(v.y * 256)}; };
  for (std::size_t i = 0; i < m; ++i) fixededge(fixed(p[i]), fixed(p[(i + 1) % m]));
  return true;
}

// Without antialiasing the pixels follow cairo's own outline, corner for
// corner on its grid: outside a joint the mitre (or the bevel), inside it a
// notch through the joint's point; overlaps count once by the winding.
bool SampleRaster::pieces(const Pt* p, std::size_t m, bool closed) {
  const std::size_t nseg = seg_.size();
  auto fixed = [](Pt v) { return Fx{std::llrint(v.x * 256), std::llrint(v.y * 256)}; };
  auto plus = [](Fx a, Fx b, int sign) { return Fx{a.x + sign * b.x, a.y + sign * b.y}; };
  fleft_.clear();
  fright_.clear();
  for (std::size_t k = 0; k < m; ++k) {
    const Joint& j = joint_[k];
    const Fx v = fixed(p[k]);
    if (!j.joined) {
      const Fx o = fixed(seg_[k == 0 ? 0 : nseg - 1].off);
      fleft_.push_back(plus(v, o, 1));
      fright_.push_back(plus(v, o, -1));
      continue;
    }
    const Seg &sa = seg_[(k + m - 1) % m], &sb = seg_[k];
    const Fx oa = fixed(sa.off), ob = fixed(sb.off);
    if (oa.x == ob.x && oa.y == ob.y) {
      fleft_.push_back(plus(v, oa, 1));
      fright_.push_back(plus(v, oa, -1));
      continue;
    }
    const int side = j.outerleft ? 1 : -1;
    std::vector<Fx>& outer = j.outerleft ? fleft_ : fright_;
    std::vector<Fx>& inner = j.outerleft ? fright_ : fleft_;
    const Fx a = plus(v, oa, side), b = plus(v, ob, side);
    inner.push_back(plus(v, oa, -side));
    inner.push_back(v);
    inner.push_back(plus(v, ob, -side));
    if (j.mitre) {
      // The mitre's tip as cairo finds it, from the corners on its grid;
      // a tip that rounding moved off the joint's outer side is bevelled.
      const double x1 = a.x / 256.0, y1 = a.y / 256.0, x2 = b.x / 256.0, y2 = b.y / 256.0;
      const double dx1 = sa.dir.x, dy1 = sa.dir.y, dx2 = sb.dir.x, dy2 = sb.dir.y;
      const double my = ((x2 - x1) * dy1 * dy2 - y2 * dx2 * dy1 + y1 * dx1 * dy2) / (dx1 * dy2 - dx2 * dy1);
      const double mx =
          std::abs(dy1) >= std::abs(dy2) ? (my - y1) * dx1 / dy1 + x1 : (my - y2) * dx2 / dy2 + x2;
      const double ix = v.x / 256.0, iy = v.y / 256.0;
      auto sgn = [](double ux, double uy, double wx, double wy) {
        const double c = ux * wy - wx * uy;
        return (c > 0) - (c < 0);
      };
      if (sgn(x1 - ix, y1 - iy, mx - ix, my - iy) != sgn(x2 - ix, y2 - iy, mx - ix, my - iy)) {
        outer.push_back(fixed({mx, my}));
        continue;
      }
    }
    outer.push_back(a);
    outer.push_back(b);
  }
  ring(fleft_, fright_, closed, [this](Fx a, Fx b) { fixededge(a, b); });
  return true;
}

void SampleRaster::square(Pt c, double side) {
  const double r = side / 2;
  // As cairo lays out a rectangle: its corner and its side each on the grid.
  const long long x = std::llrint((c.x - r) * 256), y = std::llrint((c.y - r) * 256),
                  s = std::llrint(side * 256);
  const Fx q[4] = {{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
  for (int i = 0; i < 4; ++i) fixededge(q[i], q[(i + 1) % 4]);
}

namespace {
long long floordiv(long long a, long long b) {
  const long long q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

// Pixel centres, in cairo's integer steps on its grid: a row's centre line
// crossed by the edge switches the winding from the first pixel whose
// centre lies at or right of the crossing.
void SampleRaster::fixededge(Fx a, Fx b) {
  if (a.y == b.y) return;
  a = {a.x - 256LL * wx_, a.y - 256LL * wy_};
  b = {b.x - 256LL * wx_, b.y - 256LL * wy_};
  std::int32_t winding = 1;
  if (a.y > b.y) {
    std::swap(a, b);
    winding = -1;
  }
  const int first = static_cast<int>(std::max<long long>(0, floordiv(a.y + 127, 256)));
  const int last = static_cast<int>(std::min<long long>(h_, floordiv(b.y + 127, 256)));
  const long long dx = b.x - a.x, dy = b.y - a.y;
  for (int y = first; y < last; ++y) {
    const long long x = a.x + floordiv((256LL * y + 127 - a.y) * dx, dy);
    const int i = static_cast<int>(std::clamp<long long>(floordiv(x + 127, 256), 0, w_));
    acc_[static_cast<std::size_t>(y) * cells_ + i] += winding;
    written_[static_cast<std::size_t>(y) * words_ + (i >> 6)] |= std::uint64_t{1} << (i & 63);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }
}

// Pixels in or out by the winding at their centres.
[[gnu::always_inline]] inline void SampleRaster::samplerow(int y, std::uint32_t* px, std::uint32_t rgb,
                                                           StrokeCache::Kept* keep) {
  std::uint64_t* bits = &written_[static_cast<std::size_t>(y) * words_];
  std::int32_t* row = &acc_[static_cast<std::size_t>(y) * cells_];
  auto fill = [&](int x, int end) {
    std::fill(px + x, px + end, 0xFF000000u | rgb);
    if (keep && end > x) {
      keep->runs.push_back(
          {static_cast<std::uint32_t>((y + wy_) * pitch_ + x + wx_), static_cast<std::uint32_t>(end - x)});
      keep->alpha.insert(keep->alpha.end(), end - x, 256);
    }
  };
  std::int32_t sum = 0;
  int next = 0;  // the first pixel not yet painted
  int gap = -2;  // where the last run of covered pixels ended
  for (int wd = 0; wd < words_; ++wd) {
    for (std::uint64_t b = bits[wd]; b; b &= b - 1) {
      const int x = wd * 64 + __builtin_ctzll(b);
      if (x > next && sum != 0) fill(next, std::min(x, w_));
      const std::int32_t before = sum;
      sum += row[x];
      row[x] = 0;
      // cairo's scan runs on over a gap of one pixel to the next edge.
      if (before == 0 && x == gap + 1 && gap < w_) fill(gap, gap + 1);
      if (x < w_ && sum != 0) fill(x, x + 1);
      if (sum == 0) gap = x;
      next = x + 1;
    }
    bits[wd] = 0;
  }
}

void SampleRaster::paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep) {
  pitch_ = stride / 4;
  for (int y = top_; y <= bottom_; ++y) {
    auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y + wy_) * stride) + wx_;
    samplerow(y, px, rgb, keep);
  }
  top_ = h_;
  bottom_ = -1;
}

void SampleRaster::discard() {
  for (int y = top_; y <= bottom_; ++y) {
    std::int32_t* row = &acc_[static_cast<std::size_t>(y) * cells_];
    std::uint64_t* bits = &written_[static_cast<std::size_t>(y) * words_];
    for (int wd = 0; wd < words_; ++wd) {
      for (std::uint64_t b = bits[wd]; b; b &= b - 1) row[wd * 64 + __builtin_ctzll(b)] = 0;
      bits[wd] = 0;
    }
  }
  top_ = h_;
  bottom_ = -1;
}

}  // namespace canvas
