#pragma once
// The antialiased rasteriser: each pixel takes the exact area of it that a
// stroke's outline or a fill's polygon covers, summed over its edges as
// signed differences per row; the pieces of a polyline's outline tile it,
// and where pieces not next to each other overlap, their common part is
// counted once (the rule is beside outline). What that cannot make exact
// is left to cairo, and so is a polygon that meets itself.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "plotdevice/platform/raster.hpp"

namespace canvas {

class Quad;

class AreaRaster final : public Raster {
 public:
  void window(int x0, int y0, int x1, int y1, bool inside) override;
  bool polyline(const Pt* p, std::size_t m, bool closed) override;
  bool polygon(const Pt* p, std::size_t m) override;
  void square(Pt c, double side) override;
  void paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep) override;
  void discard() override;

 private:
  // Which pieces of a polyline's outline the turns leave to be cut one by
  // another: none, those at its ends, or any.
  enum class Reach { nowhere, ends, anywhere };
  Reach turns(const Pt* p, std::size_t m, bool closed) const;
  bool outline(const Pt* p, std::size_t m, bool closed, Reach reach);
  // Per joint the left and right ends of the piece of the outline before it
  // (a) and of the one after it (b), which differ at a bevel; the pieces
  // (convex, at most four points) with their boxes; the common parts of
  // pairs of them, taken off again.
  struct End {
    Pt aL, aR, bL, bR;
    bool bevel;
  };
  struct Piece {
    Pt v[4];
    int n;
    bool bevel;
    double x0, y0, x1, y1;
  };
  struct Overlap {
    std::uint32_t a, b;
    int n;
    Pt v[8];
  };
  End end(const Pt* p, std::size_t k) const;
  void makepieces(const Pt* p);
  static Piece quad(const End& e, const End& f);
  static Piece boxed(std::initializer_list<Pt> v, bool bevel);
  bool neighbours(std::size_t i, std::size_t j, bool closed) const;
  bool common(std::size_t i, std::size_t j);
  bool overlaps(bool closed);
  bool simple(const Pt* p, std::size_t m);
  void edge(Pt a, Pt b);
  void clippededge(Pt a, Pt b);
  void areaedge(double x0, double y0, double x1, double y1);
  void paintrow(int y, std::uint32_t* px, std::uint32_t rgb, StrokeCache::Kept* keep, const Quad& quad);

  // Per row the first and last cell written.
  struct Span {
    int first = 1 << 30, last = -1;
  };
  std::vector<Span> span_;
  std::vector<Pt> left_, right_;
  std::vector<std::uint32_t> order_;
  std::vector<End> ends_;
  std::vector<Piece> piece_;
  std::vector<Overlap> overlap_;
  std::vector<std::uint32_t> cellstart_, cellfill_, cellitems_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> shared_;
};

}  // namespace canvas
