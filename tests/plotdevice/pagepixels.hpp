#pragma once
// Reading the pixels of a page: a dumped PNG file or a live context's page.
// Pixels are addressed in device units: (x, y) is the pixel whose centre is
// (x + 0.5, y + 0.5) DE, counted from the lower-left corner.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
  bool white() const { return r == 255 && g == 255 && b == 255; }
  bool dark() const { return r < 100 && g < 100 && b < 100; }
};

class PagePixels {
 public:
  explicit PagePixels(const std::string& png) : s_(cairo_image_surface_create_from_png(png.c_str())) {}
  // A view of a live surface (not owned).
  explicit PagePixels(cairo_surface_t* s) : s_(cairo_surface_reference(s)) { cairo_surface_flush(s_); }
  ~PagePixels() { cairo_surface_destroy(s_); }
  PagePixels(const PagePixels&) = delete;
  PagePixels& operator=(const PagePixels&) = delete;

  bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(s_); }
  int height() const { return cairo_image_surface_get_height(s_); }
  Rgb at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {-1, -1, -1};
    const unsigned char* d = cairo_image_surface_get_data(s_);
    const int stride = cairo_image_surface_get_stride(s_);
    const int row = height() - 1 - y;
    std::uint32_t p;
    __builtin_memcpy(&p, d + row * stride + 4 * x, 4);
    return {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
  }
  // Number of pixels in the box [x0, x1] x [y0, y1] that are not white.
  int inked(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (!at(x, y).white() && at(x, y).r >= 0) ++n;
    return n;
  }
  // Leftmost and rightmost columns holding ink in the rows y0..y1; -1 when none.
  std::pair<int, int> inkcolumns(int y0, int y1) const {
    int lo = -1, hi = -1;
    for (int x = 0; x < width(); ++x)
      for (int y = y0; y <= y1; ++y)
        if (!at(x, y).white()) {
          if (lo < 0) lo = x;
          hi = x;
          break;
        }
    return {lo, hi};
  }
  std::pair<int, int> inkrows(int x0, int x1) const {
    int lo = -1, hi = -1;
    for (int y = 0; y < height(); ++y)
      for (int x = x0; x <= x1; ++x)
        if (!at(x, y).white()) {
          if (lo < 0) lo = y;
          hi = y;
          break;
        }
    return {lo, hi};
  }
  // The pixels of this page that differ from the other page's by more than
  // `levels` in a channel; those off the other page all do.
  int differing(const PagePixels& other, int levels = 0) const {
    int n = 0;
    for (int y = 0; y < height(); ++y)
      for (int x = 0; x < width(); ++x) {
        const Rgb a = at(x, y), b = other.at(x, y);
        n += b.r < 0 || std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > levels;
      }
    return n;
  }

 private:
  cairo_surface_t* s_;
};
