#pragma once
// Thin strokes drawn straight into the page's pixels, without cairo: the
// stroke's outline (butt caps, mitred joins, as cairo builds it) is scanned
// into a coverage buffer, then composited in one colour. Antialiased, each
// pixel takes the exact area of it that the outline covers; otherwise a
// pixel is painted when its centre lies inside. The pieces of a polyline
// tile its outline, so a joint is covered once, never twice.
//
// Pixel coordinates here are the page's: origin at the top-left corner, y
// downwards, pixel (i, j) the unit square from (i, j).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace canvas {

struct Pt {
  double x, y;
};

class Coverage {
 public:

  Coverage(int width, int height, bool antialias);

  // Widths up to this are drawn here; wider strokes go to cairo.
  static constexpr double maxwidth = 2;

  // Adds the outline of a polyline of n points stroked at the width, closed
  // back to its first point when asked. The points are finite and within a
  // few widths of the page or clipped to it. Consecutive equal points count
  // once. False, with nothing added, when the outline needs what only the
  // general stroker does: a joint too sharp for a mitre, a segment shorter
  // than its joints' overlap, fewer than two distinct points.
  bool polyline(const Pt* p, std::size_t n, bool closed, double width);
  // Adds the square of the side centred on the point.
  void square(Pt c, double side);

  // Paints what was added, in the colour (0xRRGGBB) over the pixels of the
  // page (rows of `stride` bytes, 32 bits a pixel, xRGB), and empties the
  // buffer.
  void paint(unsigned char* data, int stride, std::uint32_t rgb);
  // Empties the buffer, painting nothing.
  void discard();

  // Places points as cairo does, on its grid of 1/256 pixel.
  static double grid(double v);

 private:
  struct Fx {
    long long x, y;  // in 1/256 pixel
  };
  bool outline(bool closed);
  bool pieces(bool closed);
  void edge(Pt a, Pt b);
  void areaedge(double x0, double y0, double x1, double y1);
  void fixededge(Fx a, Fx b);
  void mark(int row, int x0, int x1);
  void span(int y0, int y1, int x0, int x1);
  void paintrow(std::uint64_t* bits, float* row, std::uint32_t* px, std::uint32_t rgb);
  void samplerow(std::uint64_t* bits, float* row, std::uint32_t* px, std::uint32_t rgb);

  int w_, h_, cells_, words_;
  bool antialias_;
  // Per row: w_ + 1 cells of signed coverage differences (the last one
  // takes what lies beyond the right edge), and a bit per cell written.
  std::vector<float> acc_;
  std::vector<std::uint64_t> written_;
  int top_, bottom_;  // rows written, top_ > bottom_ when none
  int left_word_, right_word_;  // and the words of bits they span
  struct Seg {
    Pt dir, off;  // unit direction; half the width to the left
    double len;
  };
  struct Joint {
    bool joined = false, mitre = false, outerleft = false;
    Pt corner{0, 0};  // offset of the left side's corner from the point
    double reach = 0;
  };
  std::vector<Pt> pts_, left_, right_;
  std::vector<Seg> seg_;
  std::vector<Joint> joint_;
  std::vector<Fx> fleft_, fright_;
};

}  // namespace canvas
