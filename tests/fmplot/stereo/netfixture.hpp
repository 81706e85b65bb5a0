#pragma once
// Stereonets drawn on a headless page: the angle constants as at start-up,
// a projection number, and subplot 1 holding one net of radius 5 cm centred
// on the page; net points are turned into the pixels the page has them at.
#include <array>
#include <cmath>
#include <string>

#include "fmplot/stereo/stereoproj.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"

class NetTest : public PlotTest {
 protected:
  static constexpr float netcm = 5.0f;  // cm per net unit
  static constexpr float xc = 10.5f, yc = 14.85f;

  void SetUp() override {
    PlotTest::SetUp();
    run([] { trigoset(); });
    output();
    use(4);
  }
  // Sets the projection number quietly.
  void use(int iproj) {
    run([iproj] {
      int p = iproj;
      sspro(p, 1);
    });
    output();
  }
  // Opens the plot with the net in subplot 1.
  void opennet() {
    openplot();
    run([] { subplotaffine(1, {xc, yc, netcm, 0, 0, netcm}); });
    output();
  }
  // The pixel under a point in net units.
  std::array<int, 2> de(float x, float y) const {
    std::array<float, 1> u{x}, v{y};
    us2de(u, v, u, v, 1);
    return {static_cast<int>(std::floor(u[0])), static_cast<int>(std::floor(v[0]))};
  }
  // The pixel under the projection of a direction (degrees).
  std::array<int, 2> dir(float azdeg, float pldeg) {
    std::array<float, 1> x{rad(azdeg)}, y{rad(pldeg)};
    spron(x, y, x, y, 1);
    return de(x[0], y[0]);
  }
  // Ink within r pixels of a pixel.
  int inkat(std::array<int, 2> p, int r = 2) const { return inked(p[0] - r, p[1] - r, p[0] + r, p[1] + r); }
  float pixpercm() const { return plt1blk.cmtodelen; }
};
