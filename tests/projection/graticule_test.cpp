// The graticules of the 25 projections drawn on one headless page through
// projlln and the plot library, each in its own subplot scaled to its world:
// a look at every projection, and the pen lifted wherever a projection has
// no image of a point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/library/plotfixture.hpp"
#include "plot/usbuffer.hpp"
#include "projfixture.hpp"

namespace {

class GraticuleTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    run([] { trigoset(); });
    output();
  }
};

// Meridians every 30 degrees, parallels every 30 degrees and the poles'
// neighbours at 85, sampled every 2 degrees.
std::vector<std::vector<std::pair<float, float>>> graticule() {
  std::vector<std::vector<std::pair<float, float>>> lines;
  for (float lo = -180; lo <= 180; lo += 30) {
    lines.emplace_back();
    for (float la = -90; la <= 90; la += 2) lines.back().emplace_back(lo, la);
  }
  for (float la : {-85.0f, -60.0f, -30.0f, 0.0f, 30.0f, 60.0f, 85.0f}) {
    lines.emplace_back();
    for (float lo = -180; lo <= 180; lo += 2) lines.back().emplace_back(lo, la);
  }
  return lines;
}

TEST_F(GraticuleTest, TheTwentyFiveProjectionsOnOnePage) {
  openplot();
  const auto lines = graticule();
  struct Cell {
    float x0, y0;  // cm
  };
  std::vector<Cell> cells;
  for (int ip = 1; ip <= 25; ++ip) {
    const Cell c{1.5f + 3.7f * ((ip - 1) % 5), 24.5f - 5.0f * ((ip - 1) / 5)};
    cells.push_back(c);
    run([&] {
      int num = 1;
      sellipsoid(num, 1);
      // Perspective under 120 degrees; the IMW sheet from 40 to 44 north.
      float l1 = 0, l2 = 2, p1 = ip == 14 ? 40 : 30, p2 = ip == 14 ? 44 : 60, a = 120, cl = 20, cp = 50;
      projtype.iproj = 0;
      slong1(l1, 1);
      slong2(l2, 1);
      slat1(p1, 1);
      slat2(p2, 1);
      sangle1(a, 1);
      soblique(cl, cp, 1);
      ProjTest::use(ip, 0, ip == 14 ? 40 : 45);
      // The box of the points that have an image within 4 map units.
      float xmin = 1e9f, xmax = -1e9f, ymin = 1e9f, ymax = -1e9f;
      for (const auto& line : lines)
        for (auto [lo, la] : line) {
          auto [x, y] = ProjTest::projected(lo, la);
          if (!(std::fabs(x) < 4 && std::fabs(y) < 4)) continue;
          xmin = std::min(xmin, x), xmax = std::max(xmax, x);
          ymin = std::min(ymin, y), ymax = std::max(ymax, y);
        }
      int isub = ip, ixy = 1;
      ssubplot(isub, 1);
      float x0 = c.x0, y0 = c.y0, w = 3.3f, h = 3.3f;
      sus2cm3(x0, y0, w, h, xmin, xmax, ymin, ymax, ixy, 1);
      for (const auto& line : lines) {
        std::vector<float> x, y;
        for (auto [lo, la] : line) {
          x.push_back(rad(lo));
          y.push_back(rad(la));
        }
        const int n = static_cast<int>(x.size());
        projlln(x, y, x, y, n);
        // Points beyond the box are left out as the clipping of a map would.
        for (int i = 0; i < n; ++i)
          if (!(std::fabs(x[i]) < 4 && std::fabs(y[i]) < 4)) x[i] = std::nanf("");
        usline(x, y, n);
      }
    });
    EXPECT_EQ(output().find("ERROR"), std::string::npos) << ip;
  }
  closeplot();
  // Every projection has drawn, inside its own cell.
  for (int ip = 1; ip <= 25; ++ip) {
    const Cell& c = cells[ip - 1];
    const float s = plt1blk.cmtodelen;
    const int x0 = static_cast<int>(c.x0 * s), y0 = static_cast<int>(c.y0 * s),
              side = static_cast<int>(3.3f * s);
    EXPECT_GT(inked(x0, y0, x0 + side, y0 + side), 100) << ip;
  }
}

}  // namespace
