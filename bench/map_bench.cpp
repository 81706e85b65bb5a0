// The seismotectonic map of a full catalogue of 60000 mechanisms, drawn
// headless as command 2001 draws it: the grid, the epicentres, the stress
// table, the SH symbols of every mechanism and the Si-Sh file (the point and
// line-file menus left out). The console is discarded; the peak resident
// size of the process is reported.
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
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "fmplot/mapseis.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/colortable.hpp"
#include "plot/plinit.hpp"
#include "projection/grid.hpp"

namespace fs = std::filesystem;

namespace {

// Mechanisms of every kind spread over Southern California.
void fill() {
  std::uint64_t s = 0x9E3779B97F4A7C15ULL;
  auto next = [&s](double lo, double hi) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return lo + (hi - lo) * (double(s >> 11) / double(1ULL << 53));
  };
  auto& f = fpsblk;
  for (int i = 0; i < nfpsmax; ++i) {
    f.rlong1[i] = float(next(-121, -114));
    f.rlat1[i] = float(next(32, 37));
    f.depth1[i] = float(next(0.5, 25));
    f.strike1[0][i] = float(int(next(0, 360)));
    f.dip1[0][i] = float(int(next(5, 90)));
    f.rake1[0][i] = float(int(next(-179, 181)));
    std::memcpy(f.cdate1[i].data(), "2018-01-01", 10);
    std::memcpy(f.ctime1[i].data(), "12:34", 5);
  }
  f.nfps = nfpsmax;
  f.idtype = 2;
}

maparrays catalogue() {
  auto& f = fpsblk;
  return {f.xproj1, f.yproj1, f.rlong1, f.rlat1, f.depth1, f.cdate1, f.ctime1, f.strike1[0], f.dip1[0], f.rake1[0]};
}

std::shared_ptr<units::StringChannel> keyboard;

fs::path dir() {
  return fs::temp_directory_path() / ("tolvek-bench-map-" + std::to_string(::getpid()));
}

// The start-up of the program as far as the map needs it, the grid on the
// catalogue's box every half degree, the plot window open headless in a
// folder of its own.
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
  initfio(1, 2);
  fill();
  mapseis4(catalogue(), fpsblk.nfps, nfpsmax, 2, true, 1, 5);
  float latmin = 32, latmax = 37, longmin = -121, longmax = -114, inc = 0.5f, tic = 0.05f;
  int nptgrid = 3, nptick = 2, igrid = 1, ndec = 1;
  sllgrid3(latmin, latmax, longmin, longmax, inc, inc, nptgrid, tic, nptick, igrid, ndec, 1);
  keyboard->add_input("\n\n");
  plinit("seis.ps", 2);
}

void peak(benchmark::State& state) {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
}

// RUN from the map's menu on the open plot, the page cleared first, the
// Si-Sh file created anew for each run as the program creates it.
void BM_MapRun60000(benchmark::State& state) {
  setup();
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove("sish.txt");
    units::open(fiocom.iouf[1], "sish.txt", units::Mode::create);
    fiocom.iopou[1] = true;
    fiocom.oufnam[1] = textfit("sish.txt", 40);
    keyboard->add_input("343\nn\n340\nn\n1000\n0\n99\n");
    state.ResumeTiming();
    mapseis4(catalogue(), fpsblk.nfps, nfpsmax, 2, true, 1, 0);
    state.PauseTiming();
    units::close(fiocom.iouf[1]);
    fiocom.iopou[1] = false;
    state.ResumeTiming();
  }
  peak(state);
  keyboard->add_input("\n");
  plend();
  units::bind(units::keyboard, std::make_shared<NoChannel>(), "keyboard");
  std::error_code ec;
  fs::current_path(fs::temp_directory_path());
  fs::remove_all(dir(), ec);
}

}  // namespace

BENCHMARK(BM_MapRun60000)->Unit(benchmark::kMillisecond)->Iterations(3);
