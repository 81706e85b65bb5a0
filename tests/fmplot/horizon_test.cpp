// Coasts across the horizon of the gnomonic maps, drawn by the map's RUN
// with clipping to the grid box and without: a segment from a point before
// the horizon to one beyond it leaves the page outward along its own great
// circle from the end before the horizon, whichever end it starts from, as
// the same line stopped a hundredth of a degree before the horizon does;
// nothing is drawn of a segment beyond it, where the kernel mirrors points
// through the centre.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/reader.hpp"
#include "console/inoutlib/filetable.hpp"
#include "fmplot/mapseis.hpp"
#include "plot/plotblocks.hpp"
#include "plotdevice/pagepixels.hpp"
#include "projection/horizonarc.hpp"
#include "projection/projfixture.hpp"
#include "stress/shfixture.hpp"

namespace {

using horizonarc::line;
using horizonarc::point;

// The lines in the GSHHS layout, a polygon each with its bounds in its header.
std::string gshhs(const std::vector<line>& lines) {
  std::string file;
  int code = 0;
  for (const line& l : lines) {
    double w = 1e9, e = -1e9, s = 1e9, n = -1e9;
    for (const point& p : l) {
      w = std::min(w, p[0]), e = std::max(e, p[0]);
      s = std::min(s, p[1]), n = std::max(n, p[1]);
    }
    char text[96];
    std::snprintf(text, sizeof text, "P%7d%8zu%2d W%13.3f%10.5f%10.5f%10.5f%10.5f\n", ++code, l.size(), 1,
                  0.0, w, e, s, n);
    file += text;
    for (const point& p : l) {
      std::snprintf(text, sizeof text, "%.7f %.7f\n", p[0], p[1]);
      file += text;
    }
  }
  return file;
}

// A gnomonic map chosen in the map's menu, its grid box typed, and the
// centre of the hemisphere it shows.
struct Map {
  const char* what;
  std::string keys;
  point centre;
};

const Map polar{"polar", "300\n17\n\n99\n320\n10\n1 89 10\n20\n0 90 30\n99\n", {0, 90}};
// Its origin left at 0 E, 45 N, off the centre.
const Map oblique{"oblique about 10 E, 40 N",
                  "300\n18\n\n1\n10\n2\n40\n99\n\n320\n10\n0 80 10\n20\n-70 80 30\n99\n",
                  {10, 40}};

class HorizonTest : public ShTest {
 protected:
  void SetUp() override {
    ShTest::SetUp();
    run([] {
      int ifile = 1, inter = 5;
      fpsreadex1(ifile, inter);
      initfio(1, 2);
      mapseis4(nodata(), 0, nfpsmax, 2, false, 1, 5);
    });
    output();
  }

  // The page of a RUN of the map, without mechanisms, with the lines as a
  // coast file clipped to the grid box or not; no file for no lines.
  std::unique_ptr<PagePixels> page(const Map& m, const std::vector<line>& lines, bool clip) {
    fresh();
    std::string keys = m.keys + "343\nn\n1000\n\n\n";
    if (!clip) keys += "10\nn\n";
    if (!lines.empty()) {
      write_file(workdir() / "coast.gshhs", gshhs(lines));
      keys += "5\ncoast.gshhs\n";
    }
    keyboard(keys + "99\n99\n");
    EXPECT_EQ(run([] { mapseis4(nodata(), 0, nfpsmax, 2, false, 1, 0); }), std::nullopt);
    const std::string out = output();
    EXPECT_FALSE(has(out, "WARNING")) << out;
    EXPECT_FALSE(has(out, "ERROR"));
    // Unclipped, every polygon is drawn; clipped, those whose bounds miss
    // the box are skipped.
    if (!lines.empty()) {
      char total[64];
      std::snprintf(total, sizeof total, "total nb of plotted curves =%8zu\n", lines.size());
      EXPECT_TRUE(has(out, clip ? "total nb of plotted curves =" : total)) << out;
    }
    closeplot();
    std::filesystem::path last;
    for (auto& f : std::filesystem::directory_iterator(workdir()))
      if (f.path().extension() == ".png" && f.path() > last) last = f.path();
    return std::make_unique<PagePixels>(last.string());
  }

  // The pixel of a point (degrees) on the map last drawn.
  static std::pair<int, int> pixel(float lon, float lat) {
    auto [x, y] = ProjTest::projected(lon, lat);
    us2de({&x, 1}, {&y, 1}, {&x, 1}, {&y, 1}, 1);
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
  }

 private:
  static maparrays nodata() { return {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}}; }
};

// Ink within a pixel of (x, y).
int inkabout(const PagePixels& p, int x, int y) {
  return p.inked(x - 1, y - 1, x + 1, y + 1);
}

// The polar map of the box from 1 to 89 N and 0 to 90 E: the coast from
// 45 E, 2 N to 45 E, 2 S leaves the page toward the lower right along its
// meridian, as when it stops at 0.01 N, and runs nowhere near the pole or
// on to the upper left, where the point at 2 S is mirrored (a level of
// grey apart at most, as the lines of the test below).
TEST_F(HorizonTest, CoastOutAcrossTheEquatorLeavesThePageOutward) {
  for (bool clip : {true, false}) {
    SCOPED_TRACE(clip ? "clipped" : "unclipped");
    const auto drawn = page(polar, {{{45, 2}, {45, -2}}}, clip);
    const auto stopped = page(polar, {{{45, 2}, {45, 0.01}}}, clip);
    const auto none = page(polar, {}, clip);
    EXPECT_GT(stopped->differing(*none), 300);
    EXPECT_EQ(drawn->differing(*stopped, 1), 0);
    // On the meridian beyond 2 N, ink out to the page's right edge; from
    // 2 N back to the pole and on toward the mirrored point, the grid only.
    const auto [x0, y0] = pixel(45, 2);
    const auto [xp, yp] = pixel(0, 90);
    for (double t : {0.25, 0.5, 0.75}) {
      const int x = x0 + static_cast<int>(t * (drawn->width() - 1 - x0)), y = y0 - (x - x0);
      EXPECT_GT(inkabout(*drawn, x, y), 0) << x << ", " << y;
    }
    for (double t : {0.5, -0.25}) {
      const int x = xp + static_cast<int>(t * (x0 - xp)), y = yp + static_cast<int>(t * (y0 - yp));
      EXPECT_EQ(inkabout(*drawn, x, y), inkabout(*none, x, y)) << x << ", " << y;
    }
  }
}

// On either map: a meridian or a line along a parallel, a slanted line, a
// coast out across the horizon and back, and a line through a point on the
// horizon (on the polar map's equator the kernel gives 1e20), against the
// same lines stopped a hundredth of a degree before the horizon on their
// great circles; there they lie off the page, 5729 map units from the
// centre. Drawn from their other end, the same pixels; a coast wholly
// beyond the horizon draws nothing. The stopping points are written with
// 7 decimals of a degree: a few pixels of the lines may differ by a level.
TEST_F(HorizonTest, LinesAcrossTheHorizonAsStoppedJustBeforeIt) {
  struct Case {
    const Map& map;
    std::vector<line> lines, beyond;
  };
  const Case cases[] = {
      {polar,
       {{{45, 2}, {45, -2}},
        {{10, 20}, {70, -5}},
        {{30, 10}, {50, 15}, {60, -4}, {75, -3}, {80, 6}, {85, 20}},
        {{20, 5}, {35, 0}, {40, -3}}},
       {{{45, -2}, {60, -10}, {20, -30}, {-100, -1}}}},
      {oblique,
       {{{60, 40}, {150, 40}},
        {{70, 10}, {120, 10}},
        {{40, 60}, {80, 30}, {130, 0}, {140, 10}, {70, 20}},
        {{40, 50}, {-170, 50}, {-150, 30}}},
       {{{130, 0}, {150, -20}, {170, 10}}}},
  };
  for (const Case& k : cases) {
    std::vector<line> back;
    for (const line& l : k.lines) back.push_back(horizonarc::reversed(l));
    for (bool clip : {true, false}) {
      SCOPED_TRACE(std::string(k.map.what) + (clip ? ", clipped" : ", unclipped"));
      const auto drawn = page(k.map, k.lines, clip);
      const auto entered = page(k.map, back, clip);
      const auto stopped = page(k.map, horizonarc::cut(k.lines, k.map.centre, 0.01), clip);
      const auto beyond = page(k.map, k.beyond, clip);
      const auto none = page(k.map, {}, clip);
      EXPECT_GT(stopped->differing(*none), 1500);
      EXPECT_EQ(drawn->differing(*stopped, 1), 0);
      EXPECT_EQ(entered->differing(*drawn), 0);
      EXPECT_EQ(beyond->differing(*none), 0);
    }
  }
}

}  // namespace
