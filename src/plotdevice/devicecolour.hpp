#pragma once
// Shared by the device orders: the colour of a table index, and the open
// context (nullptr when no window is open: then every order does nothing).
#include "plot/plotblocks.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/platform/canvas.hpp"

namespace devicecolour {

// True and the colour (0..1) when the index lies in the colour table.
inline bool rgb(int index, double& r, double& g, double& b) {
  if (index < 0 || index > maxcolorindex) return false;
  r = plt2blk.red[index] / 100.0f;
  g = plt2blk.green[index] / 100.0f;
  b = plt2blk.blue[index] / 100.0f;
  return true;
}

inline void stroke(canvas::Context& c, int index) {
  double r, g, b;
  if (rgb(index, r, g, b)) c.strokecolor(r, g, b);
}

inline void fill(canvas::Context& c, int index) {
  double r, g, b;
  if (rgb(index, r, g, b)) c.fillcolor(r, g, b);
}

}  // namespace devicecolour
