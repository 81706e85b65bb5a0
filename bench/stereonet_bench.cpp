// Pages of P, B and T stereonets for a full catalogue of 60000 mechanisms:
// 3000 pages of twenty nets drawn headless, each page cleared before the
// next, no page dumped. The console is discarded; the peak resident size of
// the process is reported.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "channels.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "fmplot/fpsbchbll.hpp"
#include "fmplot/fpsseis.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/fault/fault.hpp"
#include "plot/colortable.hpp"
#include "plot/plinit.hpp"

namespace fs = std::filesystem;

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

std::shared_ptr<units::StringChannel> keyboard;

fs::path dir() {
  return fs::temp_directory_path() / ("tolvek-bench-nets-" + std::to_string(::getpid()));
}

// The start-up of the program as far as the stereonets need it, the plot
// window open headless in a folder of its own. The catalogue benchmarks'
// settings are left alone, whichever runs first.
void setup() {
  ::unsetenv("DISPLAY");
  ::unsetenv("TOLVEK_PAGE_DUMP");
  keyboard = std::make_shared<units::StringChannel>();
  units::bind(units::keyboard, keyboard, "keyboard");
  units::bind(units::console, std::make_shared<NullChannel>(), "console");
  iocom.lpause = false;
  fs::create_directories(dir());
  fs::current_path(dir());
  trigoset();
  scolortable(5);
  fill();
  fpsseis3(catalogue(), nfpsmax, fpsblk.nfps, 2, 5);
  int iproj = 1;
  sspro(iproj, 5);
  fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, 3, 1, 5);
  keyboard->add_input("\n\n");
  plinit("seis.ps", 2);
}

void peak(benchmark::State& state) {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
}

// RUN from the module's menu on the open plot: the page question before the
// first page and at each page break answered 0, clear the window.
void BM_PagesOfPbtNets60000(benchmark::State& state) {
  setup();
  const int pages = nfpsmax / 20;
  std::string answers = "1000\n";
  for (int p = 0; p < pages; ++p) answers += "0\n";
  answers += "99\n";
  for (auto _ : state) {
    state.PauseTiming();
    keyboard->add_input(answers);
    state.ResumeTiming();
    fpsbchbll(catalogue(), nfpsmax, fpsblk.nfps, 3, 1, 0);
  }
  state.counters["pages"] = pages;
  peak(state);
  keyboard->add_input("\n");
  plend();
  units::bind(units::keyboard, std::make_shared<NoChannel>(), "keyboard");
  std::error_code ec;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir(), ec);
}

}  // namespace

BENCHMARK(BM_PagesOfPbtNets60000)->Unit(benchmark::kMillisecond)->Iterations(1);
