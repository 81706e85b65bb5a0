// A page of 4000 small polylines, stroked antialiased one pixel wide by the
// plot device (headless) page after page: the same ones on every page, which
// the device paints from what it kept of them, against new ones on every
// page, each page's a 256th of a pixel right of the last's, which it scans.
// A page repeating its strokes must never be slower than a fresh one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "plotdevice/platform/canvas.hpp"

namespace {

constexpr int pagewidth = 1100, pageheight = 800, strokes = 4000;

// Small open polylines on a grid over the page: five points along an arc
// of 4 to 7 pixels, each turned its own way.
void page(canvas::Context* c, double shift) {
  c->clear();
  c->strokecolor(0, 0, 0);
  for (int k = 0; k < strokes; ++k) {
    const double cx = 10 + (k % 80) * 13.5 + shift, cy = 10 + (k / 80) * 15.5;
    const double r = 4 + (k % 7) * 0.5, turn = k * 0.37;
    c->moveto(cx + r * std::cos(turn), cy + r * std::sin(turn));
    for (int i = 1; i < 5; ++i)
      c->lineto(cx + r * std::cos(turn + 0.7 * i), cy + r * std::sin(turn + 0.7 * i));
    c->stroke();
  }
}

void strokepages(benchmark::State& state, bool repeated) {
  ::unsetenv("DISPLAY");
  ::unsetenv("TOLVEK_PAGE_DUMP");
  canvas::Window win(canvas::Rect{0, 0, pageheight, pagewidth}, "strokes");
  canvas::Context* c = win.begincontext(true);
  long n = 0;
  for (auto _ : state) {
    page(c, repeated ? 0 : (n % 2048) / 256.0);
    ++n;
  }
  state.SetItemsProcessed(state.iterations() * strokes);
}

void BM_StrokesRepeatedPages(benchmark::State& state) {
  strokepages(state, true);
}

void BM_StrokesFreshPages(benchmark::State& state) {
  strokepages(state, false);
}

}  // namespace

BENCHMARK(BM_StrokesRepeatedPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrokesFreshPages)->Unit(benchmark::kMillisecond);
