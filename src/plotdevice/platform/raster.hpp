#pragma once
// What the page's two rasterisers (arearaster.hpp, antialiased, and
// sampleraster.hpp, without antialiasing) share: the window of the page a
// stroke is scanned in, as rows of cells, and a polyline's segments and
// joints as cairo builds its outline (butt caps, mitred or bevelled joints).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plotdevice/platform/stroke.hpp"
#include "plotdevice/platform/strokecache.hpp"

namespace canvas {

// cairo turns a mitre into a bevel when the mitre is longer than this many
// line widths; such joints go to cairo.
constexpr double miterlimit = 10;

inline double dot(Pt a, Pt b) {
  return a.x * b.x + a.y * b.y;
}

inline double cross(Pt a, Pt b) {
  return a.x * b.y - a.y * b.x;
}

// The edges of an outline: its left side forwards, its right side backwards,
// which bound every piece of it the same way round; an open polyline's ends
// joined across, a closed one's sides each a ring of their own.
template <class P, class Edge>
void ring(const std::vector<P>& left, const std::vector<P>& right, bool closed, Edge edge) {
  const std::size_t nl = left.size(), nr = right.size();
  for (std::size_t i = 0; i + 1 < nl; ++i) edge(left[i], left[i + 1]);
  for (std::size_t i = 0; i + 1 < nr; ++i) edge(right[i + 1], right[i]);
  if (closed) {
    edge(left[nl - 1], left[0]);
    edge(right[0], right[nr - 1]);
  } else {
    edge(left[nl - 1], right[nr - 1]);
    edge(right[0], left[0]);
  }
}

class Raster {
 public:
  virtual ~Raster() = default;

  // The width of the strokes to come.
  void width(double w) { width_ = w; }
  // Cells for the box of the page a stroke can reach (pixels), so that
  // every stroke works in the same small memory; inside: the stroke's reach
  // lies within the page. Every cell is zero and no row has cells written
  // between strokes.
  virtual void window(int x0, int y0, int x1, int y1, bool inside);
  // Adds a polyline of m points (on the grid, consecutive ones apart), a
  // polygon of a fill, a square marking a point; false, for a polyline or
  // polygon that needs cairo.
  virtual bool polyline(const Pt* p, std::size_t m, bool closed) = 0;
  virtual bool polygon(const Pt* p, std::size_t m) = 0;
  virtual void square(Pt c, double side) = 0;
  // Paints what was added in the colour (0xRRGGBB) over the page's pixels
  // (rows of `stride` bytes, 32 bits a pixel, xRGB), keeping the runs of
  // pixels painted in `keep` when given; the cells are left zero.
  virtual void paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep) = 0;
  // Forgets what was added: the cells are left zero.
  virtual void discard() = 0;

 protected:
  struct Seg {
    Pt dir, off;  // unit direction; half the width to the left
    double len;
  };
  struct Joint {
    bool joined = false, mitre = false, outerleft = false;
    Pt corner{0, 0};   // offset of the left side's corner from the point
    double reach = 0;  // how far the inner corner lies along both segments
    double side = 0;   // how far each segment's end corner on the inner side lies along the other
  };
  // Per segment of the polyline (m points, m > 1) its direction, length and
  // offset to the left side: with cairos, cairo's own length and direction,
  // for its corners on its grid.
  void segments(const Pt* p, std::size_t m, bool closed, bool cairos);
  // How the sides of the segment a and of the segment b after it meet at
  // their common point, and how far the inner corner reaches back along
  // both.
  Joint joint(const Seg& a, const Seg& b) const;
  // Per joint how the sides meet (joint); with within, false as soon as an
  // inner corner reaches past a segment, or a segment's end corner past an
  // open end.
  bool joints(std::size_t m, bool closed, bool within);

  double width_ = 1;
  // The window: its top-left pixel and size; per row w_ + 2 cells of
  // signed coverage differences (those past the last pixel take what lies
  // beyond the right edge).
  int wx_ = 0, wy_ = 0, w_ = 0, h_ = 0, cells_ = 2;
  bool inside_ = false;  // the stroke's reach lies within the page
  int pitch_ = 0;        // pixels from one row of the page to the next
  std::vector<std::int32_t> acc_;
  int top_ = 0, bottom_ = -1;  // rows written, top_ > bottom_ when none
  std::vector<Seg> seg_;
  std::vector<Joint> joint_;
};

}  // namespace canvas
