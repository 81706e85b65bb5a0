// Reading and writing full catalogues in-process: 60000 FPFIT and 60000 HASH
// mechanisms, read with every selection test on, written in each layout.
// The console is discarded; the peak resident size of the process is
// reported with each benchmark.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "catalogue/reader.hpp"
#include "catalogue/records.hpp"
#include "catalogue/seistest.hpp"
#include "catalogue/writer.hpp"
#include "channels.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "headless.hpp"
#include "math/anglelib/anglelib.hpp"

namespace fs = std::filesystem;

namespace {

// A 64-bit linear congruential generator with a fixed starting state, so every new Lcg repeats the
// same sequence.
struct Lcg {
  std::uint64_t s = 0x2545F4914F6CDD1DULL;
  double next() {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top 53 bits of the state become a double in [0, 1), never reaching 1.
    return double(s >> 11) / double(1ULL << 53);
  }
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }
  // Because next() stays below 1, the result runs from lo to hi inclusive. For example, integer(1,
  // 12) truncates 12 * next() to 0..11 and adds 1.
  int integer(int lo, int hi) { return lo + int((hi - lo + 1) * next()); }
};

// Mechanisms spread over a box of California; every one passes the tests.
void fill(int idtype) {
  // A fresh generator on each call means fill(1) always rebuilds the identical catalogue, in
  // writefile and in writerun alike.
  Lcg r;
  // Every slot up to nfpsmax is filled, so the read benchmarks pass only if every one of the 60000
  // records is retained.
  for (int i = 0; i < nfpsmax; ++i) {
    fpsblk.iyear1[i] = r.integer(1980, 2020);
    fpsblk.imonth1[i] = r.integer(1, 12);
    fpsblk.iday1[i] = r.integer(1, 28);
    fpsblk.ihour1[i] = r.integer(0, 23);
    fpsblk.imn1[i] = r.integer(0, 59);
    fpsblk.sec1[i] = float(r.in(0, 59.99));
    fpsblk.rlat1[i] = float(r.in(31, 44));
    fpsblk.rlong1[i] = float(r.in(-124, -112));
    fpsblk.depth1[i] = float(r.in(0.5, 25));
    fpsblk.rmag1[i] = float(r.in(1, 6));
    fpsblk.isp1[i] = r.integer(5, 120);
    fpsblk.ipick1[i] = r.integer(5, 99);
    fpsblk.ipick2[i] = r.integer(0, 40);
    fpsblk.id1[i] = 37000000 + i;
    fpsblk.azgap1[i] = float(r.integer(20, 300));
    fpsblk.dnst1[i] = float(r.in(0, 99));
    fpsblk.rmstt[i] = float(r.in(0, 0.9));
    fpsblk.exy1[i] = float(r.in(0, 9));
    fpsblk.ez1[i] = float(r.in(0, 9));
    fpsblk.cmtyp1[i] = 'L';
    // Whole-degree dip directions give back the same strike on reading.
    fpsblk.strike1[0][i] = float(r.integer(0, 359) - 90);
    fpsblk.dip1[0][i] = float(r.integer(5, 89));
    fpsblk.rake1[0][i] = float(r.integer(-179, 180));
    fpsblk.estrike1[i] = float(r.integer(0, 30));
    fpsblk.edip1[i] = float(r.integer(0, 30));
    fpsblk.erake1[i] = float(r.integer(0, 30));
    // FPFIT quality fields get misfits from 0 to 0.5 and HASH ones whole numbers from 5 to 60;
    // idtype also chooses the flag character below.
    fpsblk.qual1[i] = idtype == 1 ? float(r.in(0, 0.5)) : float(r.integer(5, 60));
    fpsblk.qual2[i] = idtype == 1 ? float(r.in(0, 0.5)) : float(r.integer(5, 60));
    fpsblk.qual3[i] = float(r.in(0, 0.9));
    fpsblk.ratio1[i] = float(r.in(0, 0.9));
    fpsblk.cflag1[i] = idtype == 1 ? ' ' : 'A';
    fpsblk.cflag2[i] = ' ';
  }
  fpsblk.nfps = nfpsmax;
  fpsblk.idtype = idtype;
}

// Empty until setup runs; main removes it only when it has been set.
fs::path dir;

void writefile(const fs::path& p, int idtype) {
  // Both files are written from fpsblk in turn, so the arrays are refilled for each type before
  // formatting.
  fill(idtype);
  units::open(99, p.string(), units::Mode::write);
  std::string line;
  // Records are numbered from 1, since mechanism k is element k - 1 of every array; each line is
  // written as soon as it is formatted.
  for (int k = 1; k <= nfpsmax; ++k) {
    if (idtype == 1)
      formatfpfit(k, line);
    else
      formathash(k, line);
    units::write(99, line);
  }
  units::close(99);
}

// Every test on, with bounds, a counter-clockwise great-circle polygon and
// rake intervals on both planes that every generated mechanism passes.
void alltests() {
  seistest2_t& t = seistest2;
  t.ltestall = t.ltestlat = t.ltestlong = t.ltestdepth = t.ltestpoly = true;
  // The bounds enclose the generated box of latitudes 31 to 44, longitudes -124 to -112 and depths
  // 0.5 to 25, with a margin on each side.
  t.rlatmin = 30, t.rlatmax = 45, t.rlongmin = -125, t.rlongmax = -110, t.depthmin = 0, t.depthmax = 30;
  t.lpolygc = true;
  t.nvrtx = 4;
  // Eastward along latitude 25, then westward along latitude 50, gives the counter-clockwise
  // order; the polygon also contains the bounds box.
  t.vrtxlong = {-130, -105, -105, -130};
  t.vrtxlat = {25, 25, 50, 50};
  // Only the first two intervals are on: plane 1 rake in -180..0 and plane 2 in 0..180, and with
  // lrakeboth set both must hold.
  t.ltestrake = {true, true, false};
  t.rakemin = {-180, 0, -180};
  t.rakemax = {0, 180, 180};
  t.lrakeboth = true;
  int ierr = 0;
  // The polygon check runs only after nvrtx and the vertex arrays are set; the status it leaves in
  // ierr is not examined.
  spolygontst(ierr, 0);
}

void setup() {
  // The static flag makes start-up run once per process, so every benchmark shares the same files,
  // units and tests, whichever runs first.
  static bool done = false;
  if (done) return;
  done = true;
  // The blocks are reset before the units are bound, so each enrolled block starts from its
  // start-up value.
  blocks::resetall();
  units::reset();
  units::bind(units::keyboard, std::make_shared<NoChannel>(), "keyboard");
  units::bind(units::console, std::make_shared<NullChannel>(), "console");
  iocom.lpause = false;
  trigoset();
  int ninf = 1, nouf = 2, ier = 0;
  initfio(ninf, nouf, ier);
  // The process id keeps simultaneous runs from sharing a folder.
  dir = fs::temp_directory_path() / ("tolvek-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  writefile(dir / "cat.fps", 1);
  writefile(dir / "cat.hash", 2);
  alltests();
}

void readrun(benchmark::State& state, const char* file, int idtype) {
  setup();
  const std::string path = (dir / file).string();
  for (auto _ : state) {
    // Each iteration reopens the file from its start. fpsreadrun closes it again after its
    // summary, so no unit stays open between iterations.
    units::open(fiocom.iinf[0], path, units::Mode::read);
    fiocom.iopin[0] = true;
    fiocom.infnam[0] = path;
    fpsreadrun(1, idtype);
    // A rejected or unread record leaves nfps below capacity and marks the run as failed.
    if (fpsblk.nfps != nfpsmax) state.SkipWithError("records were rejected");
  }
  // The counters are taken after the loop, from the last iteration's catalogue and the file on
  // disk.
  state.counters["records"] = fpsblk.nfps;
  state.counters["bytes"] = double(fs::file_size(path));
  peak(state);
}

void writerun(benchmark::State& state, fpslayout layout, int idtype, const char* file) {
  setup();
  // The catalogue is refilled for this layout's type, because a read benchmark run earlier may
  // have left other data.
  fill(idtype);
  const std::string path = (dir / file).string();
  for (auto _ : state) {
    // The program never truncates a catalogue in place: a file it replaces is
    // removed and created anew, as here.
    state.PauseTiming();
    std::error_code ec;
    // The error_code overload lets a file that is not there yet pass without an exception.
    fs::remove(path, ec);
    state.ResumeTiming();
    // Opening, writing and closing are all timed, so the figure includes creating the file.
    units::open(fiocom.iouf[0], path, units::Mode::write);
    fiocom.iopou[0] = true;
    fiocom.oufnam[0] = path;
    fpswriterun(1, layout);
    units::close(fiocom.iouf[0]);
    fiocom.iopou[0] = false;
  }
  state.counters["bytes"] = double(fs::file_size(path));
  peak(state);
}

// The floor under reading: the lines of the FPFIT file and nothing else.
void BM_ReadFpfitLinesOnly(benchmark::State& state) {
  setup();
  const std::string path = (dir / "cat.fps").string();
  for (auto _ : state) {
    units::open(98, path, units::Mode::read);
    size_t n = 0;
    while (auto line = units::read(98)) n += line->size();
    units::close(98);
    // DoNotOptimize keeps the sum alive, so the reading loop cannot be dropped.
    benchmark::DoNotOptimize(n);
  }
}

void BM_ReadFpfitAllTests(benchmark::State& s) {
  readrun(s, "cat.fps", 1);
}
void BM_ReadHashAllTests(benchmark::State& s) {
  readrun(s, "cat.hash", 2);
}
void BM_WriteFpfit(benchmark::State& s) {
  writerun(s, fpslayout::fpfit, 1, "out.fps");
}
void BM_WriteFpfitTable(benchmark::State& s) {
  writerun(s, fpslayout::fpfittab, 1, "out.fps.tab");
}
void BM_WriteHash(benchmark::State& s) {
  writerun(s, fpslayout::hash, 2, "out.hash");
}
void BM_WriteHashTable(benchmark::State& s) {
  writerun(s, fpslayout::hashtab, 2, "out.hash.tab");
}

}  // namespace

// Every benchmark reports in milliseconds; iteration counts are left to the library except where a
// benchmark sets its own.
BENCHMARK(BM_ReadFpfitLinesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFpfitAllTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHashAllTests)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFpfit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFpfitTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHash)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHashTable)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  // The error_code overload keeps cleanup from throwing if the folder cannot be removed.
  if (!dir.empty()) fs::remove_all(dir, ec);
  return 0;
}
