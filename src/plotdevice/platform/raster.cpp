#include "plotdevice/platform/raster.hpp"

#include <cmath>

namespace canvas {

void Raster::window(int x0, int y0, int x1, int y1, bool inside) {
  wx_ = x0;
  wy_ = y0;
  w_ = x1 - x0;
  h_ = y1 - y0;
  cells_ = w_ + 2;
  inside_ = inside;
  const auto cells = static_cast<std::size_t>(cells_) * h_;
  if (acc_.size() < cells) acc_.resize(cells);
  top_ = h_;
  bottom_ = -1;
}

void Raster::segments(const Pt* p, std::size_t m, bool closed, bool cairos) {
  const std::size_t nseg = closed ? m : m - 1;
  const double half = width_ / 2;
  seg_.resize(nseg);
  for (std::size_t i = 0; i < nseg; ++i) {
    const Pt a = p[i], b = p[(i + 1) % m];
    const double dx = b.x - a.x, dy = b.y - a.y;
    Pt d;
    double len;
    if (!cairos) {
      len = std::sqrt(dx * dx + dy * dy);
      const double inv = 1 / len;
      d = {dx * inv, dy * inv};
    } else {
      len = std::hypot(dx, dy);
      d = {dx / len, dy / len};
    }
    seg_[i] = {d, {-d.y * half, d.x * half}, len};
  }
}

Raster::Joint Raster::joint(const Seg& a, const Seg& b) const {
  const double c = dot(a.dir, b.dir), turn = cross(a.dir, b.dir);
  Joint j;
  j.joined = true;
  j.mitre = 2 <= miterlimit * miterlimit * (1 + c);
  // Where the offset lines of both sides meet: the mitre on the outer
  // side, the inner corner on the other.
  const double inv = 1 / (1 + c);
  j.corner = {(a.off.x + b.off.x) * inv, (a.off.y + b.off.y) * inv};
  j.side = width_ / 2 * std::abs(turn);
  j.reach = 1 + c > 0 ? j.side * inv : HUGE_VAL;
  j.outerleft = turn < 0;
  return j;
}

bool Raster::joints(std::size_t m, bool closed, bool within) {
  joint_.resize(m);
  for (std::size_t k = 0; k < m; ++k) {
    Joint& j = joint_[k];
    if (!closed && (k == 0 || k == m - 1)) {
      j = Joint{};
      continue;
    }
    j = joint(seg_[(k + m - 1) % m], seg_[k]);
    // Told as soon as known, so that a long polyline that is cairo's (a
    // coastline in steps of a fraction of a pixel) costs little.
    if (within && k > 0 && !(joint_[k - 1].reach + j.reach <= seg_[k - 1].len)) return false;
  }
  if (!within) return true;
  const std::size_t last = seg_.size() - 1;  // the one segment not yet told
  if (!(joint_[last].reach + joint_[(last + 1) % m].reach <= seg_[last].len)) return false;
  // An open end has no piece beyond it to cover the other segment's end
  // corner on the inner side, which lies past the cut along the end
  // segment (past the inner corner at a turn of less than a right angle).
  return closed || m < 3 || (joint_[1].side <= seg_[0].len && joint_[m - 2].side <= seg_[last].len);
}

}  // namespace canvas
