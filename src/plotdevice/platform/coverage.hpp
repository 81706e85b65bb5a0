#pragma once
// Thin strokes and fills drawn straight into the page's pixels, without
// cairo. A stroke's outline (butt caps, mitred or bevelled joints, as cairo
// builds it) or a fill's polygon is scanned into cells of coverage, then
// composited in one colour: antialiased by AreaRaster (arearaster.hpp), each
// pixel the exact area of it covered, what cannot be made exact left to
// cairo (the rule is beside AreaRaster::outline); without antialiasing by
// SampleRaster (sampleraster.hpp), cairo's own pixels. A stroke drawn again
// on a later page is painted from what StrokeCache kept of it.
//
// Pixel coordinates here are the page's: origin at the top-left corner, y
// downwards, pixel (i, j) the unit square from (i, j).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "plotdevice/platform/stroke.hpp"
#include "plotdevice/platform/strokecache.hpp"

namespace canvas {

class AreaRaster;
class SampleRaster;

class Coverage {
 public:
  Coverage(int width, int height, bool antialias);
  ~Coverage();
  Coverage(const Coverage&) = delete;
  Coverage& operator=(const Coverage&) = delete;

  // Widths up to this are drawn here; wider strokes go to cairo.
  static constexpr double maxwidth = 2;

  // Starts a stroke of the width.
  void begin(double width);
  // Adds a polyline of n points, closed back to its first point when asked.
  // Points are finite and within the margin the page keeps round it (50000
  // pixels); consecutive equal points count once.
  void polyline(const Pt* p, std::size_t n, bool closed);
  // Adds the square of the side centred on the point.
  void square(Pt c, double side);
  // Starts a fill by the non-zero winding rule.
  void beginfill();
  // Adds a polygon of n points to the fill (points as for a polyline).
  void polygon(const Pt* p, std::size_t n);
  // Paints the stroke or fill in the colour (0xRRGGBB) over the pixels of
  // the page (rows of `stride` bytes, 32 bits a pixel, xRGB). False,
  // painting nothing, when it needs what only cairo does: a joint too sharp
  // for a mitre whose inner corner reaches past a segment, a polyline of
  // fewer than two distinct points; antialiased, a polyline with a point in
  // three of its pieces, an end segment shorter than its neighbour's corner
  // reaches along it, or a leg going back exactly along the one before, a
  // long one that may overlap itself anywhere, a polygon meeting itself,
  // polylines or polygons of one stroke that may share a pixel. The box it
  // may have painted (left, top, right, bottom, pixels) is put in `box`.
  bool draw(unsigned char* data, int stride, std::uint32_t rgb, int* box);

  // The page was cleared.
  void newpage();
  // How many strokes and fills were painted from what was kept of them.
  std::size_t replayed() const { return cache_.replayed(); }

  // Places points as cairo does, on its grid of 1/256 pixel.
  static double grid(double v);

 private:
  void add(const Pt* p, std::size_t n, Part::Kind kind);
  template <class R>
  bool scan(R& raster, unsigned char* data, int stride, std::uint32_t rgb, const int* box, bool inside,
            std::uint64_t h);

  int pw_, ph_;    // the page
  Stroke stroke_;  // being built
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> pieces_;  // the pixels each part of the stroke may reach
  // The rasteriser: antialiased, or cairo's pixels without.
  std::unique_ptr<AreaRaster> area_;
  std::unique_ptr<SampleRaster> sample_;
  StrokeCache cache_;
};

}  // namespace canvas
