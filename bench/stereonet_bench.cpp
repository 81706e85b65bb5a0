// Pages of P, B and T stereonets for a full catalogue of 60000 mechanisms:
// 3000 pages of twenty nets drawn headless, each page cleared before the
// next, no page dumped. The console is discarded; the peak resident size of
// the process is reported.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "fmplot/fpsbchbll.hpp"
#include "fmplot/fpsseis.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "headless.hpp"
#include "math/fault/fault.hpp"

namespace {

// Mechanisms of every kind, both planes and a label each.
void fill() {
  std::uint64_t s = 0x9E3779B97F4A7C15ULL;
  auto next = [&s](int lo, int hi) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + static_cast<int>((s >> 33) % static_cast<std::uint64_t>(hi - lo + 1));
  };
  auto& f = fpsblk;
  for (int i = 0; i < nfpsmax; ++i) {
    f.strike1[0][i] = static_cast<float>(next(0, 359));
    f.dip1[0][i] = static_cast<float>(next(5, 89));
    f.rake1[0][i] = static_cast<float>(next(-179, 180));
    nodalpladrdeg(f.strike1[1][i], f.dip1[1][i], f.rake1[1][i], f.strike1[0][i], f.dip1[0][i], f.rake1[0][i]);
    std::memcpy(f.fpslabel[i].data(), "2010-06-01 12:34", 16);
  }
  f.nfps = nfpsmax;
  f.idtype = 1;
}

fpsarrays catalogue() {
  const auto& f = fpsblk;
  return {f.strike1[0], f.dip1[0], f.rake1[0], f.strike1[1], f.dip1[1], f.rake1[1], f.fpslabel};
}

// The start-up of the program as far as the stereonets need it, the plot
// window open headless in a folder of its own. The catalogue benchmarks'
// settings are left alone, whichever runs first.
void setup(HeadlessRun& h) {
  fill();
  fpsseis3(catalogue(), nfpsmax, fpsblk.nfps, 2, 5);
  int iproj = 1;
  sspro(iproj, 5);
  fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, 3, 1, 5);
  h.openplot();
}

// RUN from the module's menu on the open plot: the page question before the
// first page and at each page break answered 0, clear the window.
void BM_PagesOfPbtNets60000(benchmark::State& state) {
  HeadlessRun h("nets");
  setup(h);
  const int pages = nfpsmax / 20;
  std::string answers = "1000\n";
  for (int p = 0; p < pages; ++p) answers += "0\n";
  answers += "99\n";
  for (auto _ : state) {
    state.PauseTiming();
    h.keyboard->add_input(answers);
    state.ResumeTiming();
    fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, 3, 1, 0);
  }
  state.counters["pages"] = pages;
  peak(state);
}

}  // namespace

BENCHMARK(BM_PagesOfPbtNets60000)->Unit(benchmark::kMillisecond)->Iterations(1);
