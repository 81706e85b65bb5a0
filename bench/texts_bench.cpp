// Pages of large texts drawn headless, each benchmark best run alone (its
// peak is the process's): at every size from 1 to 200 DE a page with a line
// of every Latin-1 glyph running across it and far beyond; and at 16 sizes
// near 200 every glyph on the page one by one, by the device and by cairo
// alone on a page set up alike. The peak resident size of the process is
// reported, and what it was with the page still empty.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "plotdevice/platform/canvas.hpp"

namespace {

constexpr int pagewidth = 812, pageheight = 574;

double peakmb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return double(ru.ru_maxrss) / 1024.0;
}

std::string latin1() {
  std::string all;
  for (int ch = 33; ch < 256; ++ch) all += static_cast<char>(ch);
  return all;
}

// The device's page, headless, with a word on it; `draw` run on it, and the
// peak memory before and after.
template <class Draw>
void ondevicepage(benchmark::State& state, Draw&& draw) {
  ::unsetenv("DISPLAY");
  ::unsetenv("TOLVEK_PAGE_DUMP");
  canvas::Window win(canvas::Rect{0, 0, pageheight, pagewidth}, "texts");
  canvas::Context* c = win.begincontext(true);
  c->showtext(10, 10, "empty");
  const double empty = peakmb();
  for (auto _ : state) draw(*c);
  state.counters["empty_MB"] = empty;
  state.counters["peak_MB"] = peakmb();
}

void BM_TextsAtEverySize(benchmark::State& state) {
  const std::string all = latin1();
  ondevicepage(state, [&](canvas::Context& c) {
    for (int size = 1; size <= 200; ++size) {
      c.clear();
      c.fontsize(size);
      c.showtext(-3.0 * size * (size % 5), 300, all);
    }
  });
}

// Every glyph of 16 sizes near 200 DE at places on the page, one by one.
template <class Show>
void everyglyph(Show&& show) {
  for (int k = 0; k < 16; ++k)
    for (int ch = 33; ch < 256; ++ch) show(200 - 2.5 * k, (ch * 97) % 600, 100 + (ch * 37) % 400, ch);
}

void BM_EveryGlyphAt16LargeSizes(benchmark::State& state) {
  ondevicepage(state, [](canvas::Context& c) {
    everyglyph([&](double size, double x, double y, int ch) {
      c.fontsize(size);
      c.showtext(x, y, std::string(1, static_cast<char>(ch)));
    });
  });
}

void BM_EveryGlyphAt16LargeSizesCairo(benchmark::State& state) {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pagewidth, pageheight);
  cairo_t* cr = cairo_create(surf);
  canvas::pagesetup(cr, true);
  cairo_set_font_size(cr, 12);
  cairo_move_to(cr, 10, pageheight - 10);
  cairo_show_text(cr, "empty");
  const double empty = peakmb();
  for (auto _ : state)
    everyglyph([&](double size, double x, double y, int ch) {
      const char utf8[3] = {static_cast<char>(0xC0 | (ch >> 6)), static_cast<char>(0x80 | (ch & 0x3F)), 0};
      const char ascii[2] = {static_cast<char>(ch), 0};
      cairo_set_font_size(cr, size);
      cairo_move_to(cr, x, pageheight - y);
      cairo_show_text(cr, ch < 0x80 ? ascii : utf8);
      cairo_new_path(cr);
    });
  state.counters["empty_MB"] = empty;
  state.counters["peak_MB"] = peakmb();
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
}

}  // namespace

BENCHMARK(BM_TextsAtEverySize)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EveryGlyphAt16LargeSizes)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EveryGlyphAt16LargeSizesCairo)->Unit(benchmark::kMillisecond)->Iterations(1);
