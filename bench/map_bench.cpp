// The seismotectonic map of a full catalogue of 60000 mechanisms, drawn
// headless as command 2001 draws it: the grid, the epicentres, the stress
// table, the SH symbols of every mechanism and the Si-Sh file (the point and
// line-file menus left out). The console is discarded; the peak resident
// size of the process is reported.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "catalogue/fpsblk.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/units.hpp"
#include "fmplot/mapseis.hpp"
#include "headless.hpp"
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
  return {f.xproj1, f.yproj1, f.rlong1,     f.rlat1,   f.depth1,
          f.cdate1, f.ctime1, f.strike1[0], f.dip1[0], f.rake1[0]};
}

// The start-up of the program as far as the map needs it, the grid on the
// catalogue's box every half degree, the plot window open headless.
void setup(HeadlessRun& h) {
  initfio(1, 2);
  fill();
  mapseis4(catalogue(), fpsblk.nfps, nfpsmax, 2, true, 1, 5);
  griddegrees{32, 37, -121, -114, 0.5f, 0.5f, 3, 0.05f, 2, 1, 1}.setup(1);
  h.openplot();
}

// RUN from the map's menu on the open plot, the page cleared first, the
// Si-Sh file created anew for each run as the program creates it.
void BM_MapRun60000(benchmark::State& state) {
  HeadlessRun h("map");
  setup(h);
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove("sish.txt");
    units::open(fiocom.iouf[1], "sish.txt", units::Mode::create);
    fiocom.iopou[1] = true;
    fiocom.oufnam[1] = textfit("sish.txt", 40);
    h.keyboard->add_input("343\nn\n340\nn\n1000\n0\n99\n");
    state.ResumeTiming();
    mapseis4(catalogue(), fpsblk.nfps, nfpsmax, 2, true, 1, 0);
    state.PauseTiming();
    units::close(fiocom.iouf[1]);
    fiocom.iopou[1] = false;
    state.ResumeTiming();
  }
  peak(state);
}

}  // namespace

BENCHMARK(BM_MapRun60000)->Unit(benchmark::kMillisecond)->Iterations(3);
