/*
 * Draws a symbol outline from its upper half only. outline checks the vertex count against ndim,
 * copies the given half vertices, and then mirrors them in reverse order with y negated. arrow2d
 * stores 4 vertices out of 7 and rectangle1 stores 2 out of 4.
 */
#include "math/geofigure/geofigure.hpp"

#include <string_view>

#include "math/bounds.hpp"
#include "math/geofigure/dimcheck.hpp"

namespace {

// Stores the upper half (vertices 1..half) and mirrors it into the rest, so
// that the outline is exactly symmetric.
void outline(std::string_view name, std::span<float> x1, std::span<float> y1, int& n, int ndim, int count,
             std::span<const float> xs, std::span<const float> ys) {
  n = count;
  if (!dimensionfits(name, count, ndim)) {
    // n is reset after the failed check, so the caller sees an empty outline.
    n = 0;
    return;
  }
  const int nn = mathbounds::within(count, {x1.size(), y1.size()});
  mathbounds::check(name, count, nn);
  const int half = static_cast<int>(xs.size());
  for (int v = 0; v < half; ++v) {
    x1[v] = xs[v];
    y1[v] = ys[v];
  }
  for (int v = half; v < count; ++v) {
    // Example for the arrow, with half 4 and count 7: vertices 4, 5 and 6 mirror 3, 2 and 1. The
    // origin tip, vertex 0, is therefore not repeated. For the bar, with half 2 and count 4,
    // vertices 2 and 3 mirror 1 and 0.
    const int mirror = 2 * half - 1 - v;
    x1[v] = x1[mirror];
    y1[v] = -y1[mirror];
  }
}

}  // namespace

void arrow2d(std::span<float> x1, std::span<float> y1, int& n, int ndim) {
  const float xs[] = {0.0f, 3.0f / 7.0f, 5.0f / 14.0f, 1.0f};
  const float ys[] = {0.0f, 3.0f / 14.0f, 1.0f / 14.0f, 3.0f / 28.0f};
  outline("arrow2d", x1, y1, n, ndim, 7, xs, ys);
}

void rectangle1(std::span<float> x1, std::span<float> y1, int& n, int ndim) {
  const float y = -3.0f / 28.0f;
  const float xs[] = {0.0f, 1.0f};
  const float ys[] = {y, y};
  outline("rectangle1", x1, y1, n, ndim, 4, xs, ys);
}
