// A coastline of 100000 points across the page, stroked antialiased one
// pixel wide, by the plot device (headless) and by cairo alone on a page
// set up alike: the device must never be slower than cairo on a long
// polyline, however it decides to draw it.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "plotdevice/platform/canvas.hpp"

namespace {

constexpr int pagewidth = 1100, pageheight = 800;

// A rough outline refined by displacing midpoints across each segment,
// less at each step, as a coast drawn at map scale: bays within bays,
// headlands passing close to one another.
std::vector<std::pair<double, double>> coastline() {
  std::uint64_t s = 0x2545F4914F6CDD1DULL;
  auto next = [&s] {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return double(s >> 11) / double(1ULL << 53) - 0.5;
  };
  std::vector<std::pair<double, double>> p = {{60, 400},   {300, 120}, {620, 260}, {900, 90},
                                              {1040, 420}, {760, 700}, {420, 560}, {140, 730}};
  double rough = 0.45;
  while (p.size() < 100000) {
    std::vector<std::pair<double, double>> q;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
      const auto [x0, y0] = p[i];
      const auto [x1, y1] = p[i + 1];
      const double k = rough * next();
      q.push_back(p[i]);
      q.push_back({(x0 + x1) / 2 - k * (y1 - y0), (y0 + y1) / 2 + k * (x1 - x0)});
    }
    q.push_back(p.back());
    p.swap(q);
    rough *= 0.85;
  }
  p.resize(100000);
  return p;
}

void BM_CoastlineDevice(benchmark::State& state) {
  ::unsetenv("DISPLAY");
  ::unsetenv("TOLVEK_PAGE_DUMP");
  const auto p = coastline();
  canvas::Window win(canvas::Rect{0, 0, pageheight, pagewidth}, "coast");
  canvas::Context* c = win.begincontext(true);
  for (auto _ : state) {
    c->clear();
    c->strokecolor(0, 0, 0);
    c->moveto(p[0].first, p[0].second);
    for (std::size_t i = 1; i < p.size(); ++i) c->lineto(p[i].first, p[i].second);
    c->stroke();
  }
}

void BM_CoastlineCairo(benchmark::State& state) {
  const auto p = coastline();
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pagewidth, pageheight);
  cairo_t* cr = cairo_create(surf);
  for (auto _ : state) {
    canvas::pagesetup(cr, true);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, p[0].first, pageheight - p[0].second);
    for (std::size_t i = 1; i < p.size(); ++i) cairo_line_to(cr, p[i].first, pageheight - p[i].second);
    cairo_stroke(cr);
    cairo_surface_flush(surf);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}

}  // namespace

BENCHMARK(BM_CoastlineDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoastlineCairo)->Unit(benchmark::kMillisecond);
