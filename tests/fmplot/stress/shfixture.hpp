#pragma once
// SH symbols on a headless page: the angle constants and the symbol
// parameters as the map's start-up leaves them, and subplot 1 in user units
// of 2 cm with its origin at the centre of the page, where the epicentre is.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "fmplot/stress/shsymbols.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"

class ShTest : public PlotTest {
 protected:
  static constexpr float xc = 10.5f, yc = 14.85f;  // the page position of user (0, 0), cm
  static constexpr float cmperunit = 2.0f;

  void SetUp() override {
    PlotTest::SetUp();
    run([] {
      trigoset();
      float a = 0, b = 0;
      int c = 0, d = 0;
      smapsh2(a, b, c, d, 5);
    });
    output();
  }
  void openmap() {
    openplot();
    run([] { subplotaffine(1, {xc, yc, cmperunit, 0, 0, cmperunit}); });
    output();
  }
  // Symbols of one epicentre at user (x, y): SHmax azimuth in degrees.
  void draw(float x, float y, float azdeg, std::int32_t isv) {
    run([=] {
      const std::array<float, 1> xs{x}, ys{y}, az{rad(azdeg)};
      const std::array<std::int32_t, 1> k{isv};
      dmapsh2(xs, ys, az, k, 1);
    });
  }
  int px(float cm) const { return static_cast<int>(std::floor(cm * plt1blk.cmtodelen)); }
  // Ink within d pixels of the page position that lies `along` cm from the
  // epicentre at page position (ex, ey) in the direction azdeg (clockwise
  // from the page's up), and `across` cm to the right of that direction.
  int inkat(float ex, float ey, float azdeg, float along, float across, int d = 1) const {
    const float a = azdeg * 3.14159265f / 180.0f;
    const float xcm = ex + along * std::sin(a) + across * std::cos(a);
    const float ycm = ey + along * std::cos(a) - across * std::sin(a);
    return inked(px(xcm) - d, px(ycm) - d, px(xcm) + d, px(ycm) + d);
  }
};
