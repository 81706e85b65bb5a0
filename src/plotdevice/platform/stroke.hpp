#pragma once
// What the page's own rasteriser is handed to draw: a stroke of a width, or
// a fill, as its parts in order (polylines, polygons, squares marking
// points) and their points, on cairo's grid of 1/256 pixel.
#include <cstdint>
#include <vector>

namespace canvas {

struct Pt {
  double x, y;
};

// A part of a stroke or fill: an open or closed polyline, a polygon of a
// fill, or a square marking a point; its points follow those of the parts
// before it.
struct Part {
  enum Kind : std::uint32_t { open, closed, polygon, square } kind;
  std::uint32_t count;  // its points (a square: its centre)
  double side;          // a square's
  bool operator==(const Part&) const = default;
};

struct Stroke {
  bool fill = false;
  double width = 1;  // a stroke's
  std::vector<Part> parts;
  std::vector<Pt> points;

  // The same parts through the same points, and the same width unless fills.
  bool same(const Stroke& o) const;
  std::uint64_t hash() const;
};

}  // namespace canvas
