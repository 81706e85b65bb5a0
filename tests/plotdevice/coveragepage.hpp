#pragma once
// A page drawn by the plot device's own rasteriser alone (coverage.hpp), for
// the tests that ask whether it drew a shape itself or left it to cairo, and
// what it painted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plotdevice/platform/coverage.hpp"

// A white page of w by h pixels, 32 bits a pixel, rows one after another.
class Page {
 public:
  Page(int w, int h, bool antialias)
      : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, 0xFFFFFFFFu), c_(w, h, antialias) {}

  bool stroke(std::vector<canvas::Pt> p, double width, bool closed = false, std::uint32_t rgb = 0) {
    c_.begin(width);
    c_.polyline(p.data(), p.size(), closed);
    return draw(rgb);
  }
  bool fill(std::vector<canvas::Pt> p, std::uint32_t rgb = 0) {
    return fill(std::vector<std::vector<canvas::Pt>>{p}, rgb);
  }
  // One fill of several polygons.
  bool fill(const std::vector<std::vector<canvas::Pt>>& polygons, std::uint32_t rgb = 0) {
    c_.beginfill();
    for (const auto& p : polygons) c_.polygon(p.data(), p.size());
    return draw(rgb);
  }
  void newpage() {
    c_.newpage();
    std::fill(px_.begin(), px_.end(), 0xFFFFFFFFu);
  }
  // A new page whose pixels are all of different colours.
  void patterned() {
    c_.newpage();
    for (std::size_t i = 0; i < px_.size(); ++i)
      px_[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8 & 0xFFFFFF);
  }

  std::uint32_t at(int x, int y) const { return px_[static_cast<std::size_t>(y) * w_ + x] & 0xFFFFFF; }
  // Coverage of a pixel painted black over white.
  double coverage(int x, int y) const { return 1 - (at(x, y) & 0xFF) / 255.0; }
  double total() const {
    double s = 0;
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) s += coverage(x, y);
    return s;
  }
  int inked() const {
    int n = 0;
    for (std::uint32_t p : px_) n += (p & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  const std::vector<std::uint32_t>& pixels() const { return px_; }
  std::size_t replayed() const { return c_.replayed(); }
  const int* box() const { return box_; }

 private:
  bool draw(std::uint32_t rgb) {
    return c_.draw(reinterpret_cast<unsigned char*>(px_.data()), 4 * w_, rgb, box_);
  }
  int w_, h_;
  std::vector<std::uint32_t> px_;
  canvas::Coverage c_;
  int box_[4] = {0, 0, 0, 0};
};
