#include <array>
#include <cmath>
#include <string_view>

#include "fmplot/stereo/netframe.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/figures.hpp"
#include "plot/usbuffer.hpp"

namespace {

void segment(float x1, float y1, float x2, float y2) {
  const std::array<float, 2> x{x1, x2}, y{y1, y2};
  usline(x, y, 2);
}

// The ticks from 0 to 40 degrees and their mirrors about the axes and the
// diagonal: every 10 degrees all round, from radius 1.02 to 1.08.
void ticks() {
  for (int k = 0; k <= 40; k += 10) {
    const float a = rad(static_cast<float>(k));
    const float c = std::cos(a), s = std::sin(a);
    float x1 = 1.02f * c, y1 = 1.02f * s, x2 = 1.08f * c, y2 = 1.08f * s;
    for (int m = 0; m < 4; ++m) {
      segment(x1, y1, x2, y2);
      segment(y1, x1, y2, x2);
      // x negated, then y as well, then x restored.
      if (m % 2 == 0) {
        x1 = -x1, x2 = -x2;
      } else {
        y1 = -y1, y2 = -y2;
      }
    }
  }
}

void text(float x, float y, int just, std::string_view s) {
  stextalign(just, 1);
  ustext2(x, y, s);
}

// Labels 1 and 2 beside the projected North and East points: to the right
// of a point on the right of the circle, above one on its top.
void axislabel(float az, std::string_view s) {
  std::array<float, 1> x{az}, y{0.0f};
  spron(x, y, x, y, 1);
  int just = 0;
  if (x[0] > 0.9f) {
    x[0] += 0.1f;
    just = -5;
  } else if (y[0] > 0.9f) {
    y[0] += 0.1f;
    just = -2;
  }
  if (just != 0) stextalign(just, 1);
  ustext2(x[0], y[0], s);
}

}  // namespace

void repstereo() {
  const auto& f = stefram2;
  float angle = 0, zero = 0;
  int just = 0;
  stextangle(angle, 3);
  stextalign(just, 3);
  stextangle(zero, 1);

  uscircle(0.0f, 0.0f, 1.0f, f.npframe);
  if (f.ldiam) {
    segment(-1, 0, 1, 0);
    segment(0, -1, 0, 1);
  }
  if (f.ltick) ticks();

  if (f.llabel[0]) axislabel(0.0f, f.label[0]);
  if (f.llabel[1]) axislabel(anglerad.rad90, f.label[1]);
  struct corner {
    float x, y;
    int just;
  };
  static constexpr std::array<corner, 4> corners{
      {{0.5f, 1.0f, -5}, {0.5f, -1.0f, -5}, {-0.5f, -1.0f, -7}, {-0.5f, 1.0f, -7}}};
  for (std::size_t k = 2; k < 6; ++k)
    if (f.llabel[k])
      text(corners[k - 2].x, corners[k - 2].y, corners[k - 2].just,
           std::string_view(f.label[k]).substr(0, 10));

  stextangle(angle, 1);
  stextalign(just, 1);
}
