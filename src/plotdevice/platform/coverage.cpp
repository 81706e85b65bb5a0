/*
 * Collects a stroke's or fill's points on cairo's 1/256-pixel grid and paints them into the page's
 * pixels. Calls go begin or beginfill, then polyline, polygon or square, then draw. A stroke that
 * the StrokeCache already keeps is replayed. Otherwise each part gets a padded box, and the union
 * of those boxes, clipped to the page, is handed to the one raster that exists. A stroke's
 * coverage is kept only once the cache reports it repeated, and newpage is passed on to the cache.
 */
#include "plotdevice/platform/coverage.hpp"

#include <algorithm>
#include <cmath>

#include "plotdevice/platform/arearaster.hpp"
#include "plotdevice/platform/sampleraster.hpp"

namespace canvas {

// Exactly one raster exists; draw chooses by whether area_ is set.
Coverage::Coverage(int width, int height, bool antialias) : pw_(width), ph_(height) {
  if (antialias)
    area_ = std::make_unique<AreaRaster>();
  else
    sample_ = std::make_unique<SampleRaster>();
}

Coverage::~Coverage() = default;

double Coverage::grid(double v) {
  // Rounds to the nearest, ties to even, as cairo does, without a call.
  constexpr double magic = 6755399441055744.0;  // 1.5 * 2^52
  // Adding 1.5 * 2^52 leaves no fraction bits, so the FPU rounds v * 256 to an integer, ties to
  // even. For example, v = 1/512 gives 0.5, which rounds to 0, and v = 3/512 gives 1.5, which
  // rounds to 2, so the result is 2/256. This holds while |v * 256| stays below 2^51 and the sum
  // is not reassociated.
  return (v * 256 + magic - magic) / 256;
}

void Coverage::newpage() {
  cache_.newpage();
}

void Coverage::begin(double width) {
  stroke_.width = width;
  stroke_.fill = false;
  stroke_.parts.clear();
  stroke_.points.clear();
}

void Coverage::beginfill() {
  stroke_.fill = true;
  stroke_.parts.clear();
  stroke_.points.clear();
}

void Coverage::polygon(const Pt* p, std::size_t n) {
  add(p, n, Part::polygon);
}

void Coverage::polyline(const Pt* p, std::size_t n, bool closed) {
  add(p, n, closed ? Part::closed : Part::open);
}

void Coverage::add(const Pt* p, std::size_t n, Part::Kind kind) {
  if (n == 0) return;
  const std::size_t first = stroke_.points.size();
  stroke_.points.resize(first + n);
  Pt* out = &stroke_.points[first];
  std::size_t m = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Pt q{grid(p[i].x), grid(p[i].y)};
    // Points are compared after snapping, so two inputs that land on the same grid point become
    // one.
    if (m == 0 || q.x != out[m - 1].x || q.y != out[m - 1].y) out[m++] = q;
  }
  // A closing point equal to the first is dropped, since closing is implied. Snapped, (0,0),
  // (0.001,0), (1,1), (0,0) first becomes (0,0), (1,1), (0,0) and then two points.
  if (kind != Part::open && m > 1 && out[m - 1].x == out[0].x && out[m - 1].y == out[0].y) --m;
  stroke_.points.resize(first + m);
  stroke_.parts.push_back({kind, static_cast<std::uint32_t>(m), 0});
}

void Coverage::square(Pt c, double side) {
  stroke_.parts.push_back({Part::square, 1, side});
  stroke_.points.push_back(c);
}

bool Coverage::draw(unsigned char* data, int stride, std::uint32_t rgb, int* box) {
  // The box is zeroed first, so any true return that paints nothing reports an empty box.
  box[0] = box[1] = box[2] = box[3] = 0;
  if (stroke_.parts.empty()) return true;
  const std::uint64_t h = stroke_.hash();
  if (StrokeCache::Kept* k = cache_.find(h, stroke_)) {
    // The kept coverage and box are reused as they were; only the colour is the current rgb.
    cache_.replay(*k, data, rgb);
    std::copy_n(k->box, 4, box);
    return true;
  }
  // A mitre reaches out at most half the width times the limit.
  const double pad = 2 + (stroke_.fill ? 0 : stroke_.width / 2 * miterlimit);
  double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
  pieces_.clear();
  const Pt* pt = stroke_.points.data();
  for (const Part& part : stroke_.parts) {
    double b[4] = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (std::size_t k = 0; k < part.count; ++k) {
      b[0] = std::min(b[0], pt[k].x), b[2] = std::max(b[2], pt[k].x);
      b[1] = std::min(b[1], pt[k].y), b[3] = std::max(b[3], pt[k].y);
    }
    if (part.kind == Part::square)
      b[0] -= part.side / 2, b[1] -= part.side / 2, b[2] += part.side / 2, b[3] += part.side / 2;
    x0 = std::min(x0, b[0]), y0 = std::min(y0, b[1]), x1 = std::max(x1, b[2]), y1 = std::max(y1, b[3]);
    pieces_.push_back(
        {std::floor(b[0] - pad), std::floor(b[1] - pad), std::ceil(b[2] + pad), std::ceil(b[3] + pad)});
    pt += part.count;
  }
  // Antialiased, the coverages of parts that share a pixel would be summed
  // there, not united: such a path is left to cairo.
  if (area_)
    for (std::size_t i = 0; i < pieces_.size(); ++i)
      for (std::size_t j = i + 1; j < pieces_.size(); ++j) {
        const Box &a = pieces_[i], &b = pieces_[j];
        // The comparisons are strict, so boxes that only touch at an edge do not send the path to
        // cairo.
        if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) return false;
      }
  x0 = std::floor(x0 - pad), y0 = std::floor(y0 - pad), x1 = std::ceil(x1 + pad), y1 = std::ceil(y1 + pad);
  // inside tells the raster that no part of the box crosses the page's edge.
  const bool inside = x0 >= 0 && y0 >= 0 && x1 <= pw_ && y1 <= ph_;
  const int bx0 = static_cast<int>(std::clamp(x0, 0.0, double(pw_))),
            by0 = static_cast<int>(std::clamp(y0, 0.0, double(ph_)));
  const int bx1 = static_cast<int>(std::clamp(x1, 0.0, double(pw_))),
            by1 = static_cast<int>(std::clamp(y1, 0.0, double(ph_)));
  // A box wholly off the page counts as drawn: true with an empty box.
  if (bx0 >= bx1 || by0 >= by1) return true;
  box[0] = bx0, box[1] = by0, box[2] = bx1, box[3] = by1;
  return area_ ? scan(*area_, data, stride, rgb, box, inside, h)
               : scan(*sample_, data, stride, rgb, box, inside, h);
}

// Scans the parts in the window of the box and paints them, keeping what
// they paint when the stroke is seen again; the raster's own type, so
// that its calls are direct.
template <class R>
bool Coverage::scan(R& raster, unsigned char* data, int stride, std::uint32_t rgb, const int* box,
                    bool inside, std::uint64_t h) {
  raster.width(stroke_.width);
  raster.window(box[0], box[1], box[2], box[3], inside);
  const Pt* pt = stroke_.points.data();
  for (const Part& part : stroke_.parts) {
    const Pt* p = pt;
    pt += part.count;
    if (part.kind == Part::square) {
      raster.square(*p, part.side);
      continue;
    }
    if (!(part.kind == Part::polygon ? raster.polygon(p, part.count)
                                     : raster.polyline(p, part.count, part.kind == Part::closed))) {
      // One refused part discards everything scanned so far, so nothing is painted and cairo draws
      // the whole path.
      raster.discard();
      return false;
    }
  }
  // The first sighting is painted without being kept; the coverage is stored only for a stroke
  // that repeats.
  if (!cache_.repeated(h, stroke_)) {
    raster.paint(data, stride, rgb, nullptr);
    return true;
  }
  StrokeCache::Kept k;
  k.stroke = stroke_;
  std::copy_n(box, 4, k.box);
  raster.paint(data, stride, rgb, &k);
  cache_.keep(h, std::move(k));
  return true;
}

}  // namespace canvas
