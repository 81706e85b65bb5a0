#pragma once
// What the page's own rasteriser is handed to draw: a stroke of a width, or
// a fill, as its parts in order (polylines, polygons, squares marking
// points) and their points, on cairo's grid of 1/256 pixel.
#include <cstdint>
#include <cstring>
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

inline bool Stroke::same(const Stroke& o) const {
  return fill == o.fill && (fill || width == o.width) && parts == o.parts &&
         points.size() == o.points.size() &&
         std::memcmp(points.data(), o.points.data(), points.size() * sizeof(Pt)) == 0;
}

// Two independent lanes, x and y, mixed at the end. A point on the grid has
// the low half of its bits zero: each is folded onto the low half first,
// and the end mixed down again, since the slot of a stroke is taken from
// the low bits of its hash.
inline std::uint64_t Stroke::hash() const {
  std::uint64_t hx = 0, hy = 0, u[2];
  const double head[2] = {fill ? 0.0 : width, fill ? 1.0 : 0.0};
  std::memcpy(u, head, sizeof u);
  hx = (hx ^ u[0] ^ (u[0] >> 32)) * 0x9E3779B97F4A7C15u;
  hy = (hy ^ u[1] ^ (u[1] >> 32)) * 0xBF58476D1CE4E5B9u;
  for (const Part& part : parts) {
    u[0] = std::uint64_t{part.kind} << 32 | part.count;
    std::memcpy(&u[1], &part.side, sizeof u[1]);
    hx = (hx ^ u[0] ^ (u[0] >> 32)) * 0x9E3779B97F4A7C15u;
    hy = (hy ^ u[1] ^ (u[1] >> 32)) * 0xBF58476D1CE4E5B9u;
  }
  for (const Pt& q : points) {
    std::memcpy(u, &q, sizeof u);
    hx = (hx ^ u[0] ^ (u[0] >> 32)) * 0x9E3779B97F4A7C15u;
    hy = (hy ^ u[1] ^ (u[1] >> 32)) * 0xBF58476D1CE4E5B9u;
  }
  std::uint64_t h = hx ^ (hy >> 31) ^ (hy << 33);
  h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9u;
  h = (h ^ (h >> 27)) * 0x94D049BB133111EBu;
  return h ^ (h >> 31);
}

}  // namespace canvas
