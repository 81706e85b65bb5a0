#pragma once
// Thin strokes and fills drawn straight into the page's pixels, without
// cairo. A stroke's outline (butt caps, mitred or bevelled joints, as cairo
// builds it) or a fill's polygon is scanned into cells of coverage, then
// composited in one colour. Antialiased, each pixel takes the exact area of
// it that the outline covers; the pieces of a polyline tile its outline, so a
// joint is covered once, never twice; where pieces not next to each other
// overlap, their common part is counted once (the rule is beside outline in
// coverage.cpp); what that cannot make exact is left to cairo, which covers
// an overlap once too, and so is a polygon that meets itself.
// Without antialiasing the pixels are cairo's: its outline on its 1/256
// grid, its rule at pixel centres.
//
// Pixel coordinates here are the page's: origin at the top-left corner, y
// downwards, pixel (i, j) the unit square from (i, j).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "plotdevice/platform/stroke.hpp"
#include "plotdevice/platform/strokecache.hpp"

namespace canvas {

class Quad;

class Coverage {
 public:
  Coverage(int width, int height, bool antialias);

  // Widths up to this are drawn here; wider strokes go to cairo.
  static constexpr double maxwidth = 2;

  // Starts a stroke of the width.
  void begin(double width);
  // Adds a polyline of n points, closed back to its first point when asked.
  // Points are finite and within the margin the page keeps round it (10^5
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
  // three of its pieces, a long one that may overlap itself anywhere, a
  // polygon meeting itself, polylines or polygons of one stroke that may
  // share a pixel. The box it may have painted (left, top, right, bottom,
  // pixels) is put in `box`.
  bool draw(unsigned char* data, int stride, std::uint32_t rgb, int* box);

  // The page was cleared.
  void newpage();
  // How many strokes and fills were painted from what was kept of them.
  std::size_t replayed() const { return cache_.replayed(); }

  // Places points as cairo does, on its grid of 1/256 pixel.
  static double grid(double v);

 private:
  struct Fx {
    long long x, y;  // in 1/256 pixel
  };
  void add(const Pt* p, std::size_t n, Part::Kind kind);
  void window(int x0, int y0, int x1, int y1);
  bool addpolyline(const Pt* p, std::size_t m, bool closed);
  bool addpolygon(const Pt* p, std::size_t m);
  bool simple(const Pt* p, std::size_t m);
  // Which pieces of a polyline's outline the turns leave to be cut one by
  // another: none, those at its ends, or any.
  enum class Reach { nowhere, ends, anywhere };
  Reach turns(const Pt* p, std::size_t m, bool closed) const;
  bool outline(const Pt* p, std::size_t m, bool closed, Reach reach);
  struct End;
  struct Piece;
  End end(const Pt* p, std::size_t k) const;
  void makepieces(const Pt* p);
  static Piece quad(const End& e, const End& f, bool bevel);
  static Piece boxed(std::initializer_list<Pt> v, bool bevel);
  bool neighbours(std::size_t i, std::size_t j, bool closed) const;
  bool common(std::size_t i, std::size_t j);
  bool overlaps(bool closed);
  bool pieces(const Pt* p, std::size_t m, bool closed);
  void addsquare(Pt c, double side);
  void edge(Pt a, Pt b);
  void clippededge(Pt a, Pt b);
  void areaedge(double x0, double y0, double x1, double y1);
  void fixededge(Fx a, Fx b);
  void paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep);
  void paintrow(int y, std::uint32_t* px, std::uint32_t rgb, StrokeCache::Kept* keep, const Quad& quad);
  void samplerow(int y, std::uint32_t* px, std::uint32_t rgb, StrokeCache::Kept* keep);
  void discard();

  int pw_, ph_;  // the page
  bool antialias_;
  // The window of the page a stroke is scanned in: its top-left pixel and
  // size; per row w_ + 2 cells of signed coverage differences (those past
  // the last pixel take what lies beyond the right edge), and antialiased
  // the first and last cell written, without antialiasing a bit per cell
  // written.
  int wx_ = 0, wy_ = 0, w_ = 0, h_ = 0, cells_ = 2, words_ = 1;
  bool inside_ = false;  // the stroke's reach lies within the page
  int pitch_ = 0;        // pixels from one row of the page to the next
  std::vector<std::int32_t> acc_;
  struct Span {
    int first = 1 << 30, last = -1;
  };
  std::vector<Span> span_;
  std::vector<std::uint64_t> written_;
  int top_ = 0, bottom_ = -1;  // rows written, top_ > bottom_ when none
  struct Seg {
    Pt dir, off;  // unit direction; half the width to the left
    double len;
  };
  struct Joint {
    bool joined = false, mitre = false, outerleft = false;
    Pt corner{0, 0};  // offset of the left side's corner from the point
    double reach = 0;
  };
  Stroke stroke_;  // being built
  std::vector<Pt> left_, right_;
  std::vector<Seg> seg_;
  std::vector<Joint> joint_;
  std::vector<Fx> fleft_, fright_;
  struct Box {
    double x0, y0, x1, y1;
  };
  std::vector<Box> pieces_;  // the pixels each piece of the stroke may reach
  std::vector<std::uint32_t> order_;
  // Antialiased, per joint the left and right ends of the piece of the
  // outline before it (a) and of the one after it (b), which differ at a
  // bevel; the pieces (convex, at most four points) with their boxes; the
  // common parts of pairs of them, taken off again.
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
  std::vector<End> ends_;
  std::vector<Piece> piece_;
  std::vector<Overlap> overlap_;
  std::vector<std::uint32_t> cellstart_, cellfill_, cellitems_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> shared_;
  StrokeCache cache_;
};

}  // namespace canvas
