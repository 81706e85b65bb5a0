#pragma once
// What the plot benchmarks share: a run with the console discarded, the
// keyboard scripted, no pauses, in a working folder of its own where the
// plot window opens headless; and the peak resident size of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "channels.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/colortable.hpp"
#include "plot/plinit.hpp"

class HeadlessRun {
 public:
  // The console and keyboard bound, the folder made current, the angle
  // constants and colour table as at start-up. The caller then initialises
  // its modules and opens the plot.
  explicit HeadlessRun(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() /
             ("tolvek-bench-" + name + "-" + std::to_string(::getpid()))) {
    ::unsetenv("DISPLAY");
    ::unsetenv("TOLVEK_PAGE_DUMP");
    keyboard = std::make_shared<units::StringChannel>();
    units::bind(units::keyboard, keyboard, "keyboard");
    units::bind(units::console, std::make_shared<NullChannel>(), "console");
    iocom.lpause = false;
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    trigoset();
    scolortable(5);
  }
  // The plot window with its default settings.
  void openplot() {
    keyboard->add_input("\n\n");
    plinit("seis.ps", 2);
  }
  // The plot closed, the keyboard left answering "no", the folder removed.
  ~HeadlessRun() {
    keyboard->add_input("\n");
    if (iocom.lplotfile) plend();
    units::bind(units::keyboard, std::make_shared<NoChannel>(), "keyboard");
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(dir_, ec);
  }
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  std::shared_ptr<units::StringChannel> keyboard;

 private:
  std::filesystem::path dir_;
};

inline void peak(benchmark::State& state) {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_MB"] = double(ru.ru_maxrss) / 1024.0;
}
