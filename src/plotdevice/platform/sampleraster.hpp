#pragma once
// The rasteriser without antialiasing: cairo's pixels, its outline of a
// stroke corner for corner on its grid of 1/256 pixel, a pixel in or out by
// the winding at its centre, in cairo's integer steps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plotdevice/platform/raster.hpp"

namespace canvas {

class SampleRaster final : public Raster {
 public:
  void window(int x0, int y0, int x1, int y1, bool inside) override;
  bool polyline(const Pt* p, std::size_t m, bool closed) override;
  bool polygon(const Pt* p, std::size_t m) override;
  void square(Pt c, double side) override;
  void paint(unsigned char* data, int stride, std::uint32_t rgb, StrokeCache::Kept* keep) override;
  void discard() override;

 private:
  struct Fx {
    long long x, y;  // in 1/256 pixel
  };
  bool pieces(const Pt* p, std::size_t m, bool closed);
  void fixededge(Fx a, Fx b);
  void samplerow(int y, std::uint32_t* px, std::uint32_t rgb, StrokeCache::Kept* keep);

  // Per row a bit per cell written, words_ 64-bit words.
  int words_ = 1;
  std::vector<std::uint64_t> written_;
  std::vector<Fx> fleft_, fright_;
};

}  // namespace canvas
