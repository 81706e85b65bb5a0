#pragma once
// Runs of the plot library: the console harness, the angle constants filled
// as at start-up, and helpers to open and close a headless plot window whose
// last page is dumped to a PNG and read back pixel by pixel.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/colortable.hpp"
#include "plot/plinit.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"
#include "plotdevice/pagepixels.hpp"
#include "support/harness.hpp"

class PlotTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    anglerad.dtor = 0.017453292f;
    anglerad.rtod = 57.29578f;
    anglerad.rad360 = 6.2831855f;
    // The start-up of the main program: the default colour table.
    run([] { scolortable(5); });
    output();
  }
  void TearDown() override {
    ::unsetenv("TOLVEK_PAGE_DUMP");
    ConsoleTest::TearDown();
  }

  // Makes subplot isub current and gives it the transform {xcm0, ycm0, xx,
  // xy, yx, yy} from user units to cm, without a dialog; for use inside run().
  static void subplotaffine(int isub, std::array<float, 6> v) {
    ssubplot(isub, 1);
    sus2cm1(v[0], v[1], v[2], v[3], v[4], v[5], 1);
  }

  // Runs the code with Return ready for every pause; the console text.
  std::string quiet(const std::function<void()>& code) {
    keyboard("\n\n\n\n\n\n");
    run(code);
    return output();
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }

  // Opens the window with the default settings and the default name; the
  // console text of the opening is dropped.
  void openplot() {
    keyboard("\n\n");
    run([] { plinit("seis.ps", 2); });
    output();
  }

  // Opens the window with subplot 1 in centimetres: one user unit is 1 cm
  // from the page's lower-left corner.
  void openincm() {
    openplot();
    run([] { subplotaffine(1, {0, 0, 1, 0, 0, 1}); });
    output();
  }

  // Closes the window, dumping its page; the page's pixels then stay
  // readable through pixel().
  void closeplot() {
    std::string prefix = (workdir() / "page").string();
    ::setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1);
    keyboard("\n");
    run([] { plend(); });
    ::unsetenv("TOLVEK_PAGE_DUMP");
    output();
    std::filesystem::path last;
    for (auto& f : std::filesystem::directory_iterator(workdir()))
      if (f.path().extension() == ".png" && f.path() > last) last = f.path();
    ASSERT_FALSE(last.empty()) << "no page dumped";
    // TOLVEK_KEEP_PAGES=folder keeps each test's last page there, to be looked at.
    if (const char* keep = std::getenv("TOLVEK_KEEP_PAGES")) {
      auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      std::filesystem::copy_file(
          last,
          std::filesystem::path(keep) / (std::string(info->test_suite_name()) + "." + info->name() + ".png"),
          std::filesystem::copy_options::overwrite_existing);
    }
    page_ = std::make_unique<PagePixels>(last.string());
    ASSERT_TRUE(page_->ok());
  }

  int pagewidth() const { return page_->width(); }
  int pageheight() const { return page_->height(); }

  // The colour of the pixel whose lower-left corner is (x, y) in DE, as
  // 0xRRGGBB.
  std::uint32_t pixel(int x, int y) const {
    const Rgb p = page_->at(x, y);
    if (p.r < 0) return 0xFFFFFF;  // off the page
    return std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | std::uint32_t(p.b);
  }
  bool white(int x, int y) const { return pixel(x, y) == 0xFFFFFF; }
  // Pixels of the page that are not white inside the box [x0, x1] x [y0, y1].
  int inked(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y) n += !white(x, y);
    return n;
  }
  // The box of every pixel that is not white.
  struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
  };
  Box inkbox() const { return inkbox(0, 0, pagewidth() - 1, pageheight() - 1); }
  // The box of the pixels that are not white inside [x0, x1] x [y0, y1],
  // counted from (cx, cy).
  Box inkbox(int x0, int y0, int x1, int y1, int cx = 0, int cy = 0) const {
    Box b;
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y)
        if (!white(x, y)) {
          b.x0 = std::min(b.x0, x - cx), b.x1 = std::max(b.x1, x - cx);
          b.y0 = std::min(b.y0, y - cy), b.y1 = std::max(b.y1, y - cy);
        }
    return b;
  }

 private:
  std::unique_ptr<PagePixels> page_;
};
