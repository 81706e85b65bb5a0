/*
 * Drawing orders on the open window's context, each doing nothing when there is no context. deplot
 * builds its path across calls and records this in view.pathopen. The other orders stroke that
 * path with endpath before acting, so it is drawn before what follows. deline and depolygon build
 * a path from the arrays through buildpath; depolygon closes it and can fill it. devicereset
 * throws away any window and clears view and the canvas state.
 */
#include "plotdevice/device.hpp"

#include <algorithm>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plotdevice/devicecolour.hpp"

// The window is discarded before it is deleted, and view is reset afterwards, so no pointer to it
// remains.
void devicereset() {
  if (view.winref) {
    view.winref->discard();
    delete view.winref;
  }
  view = view_t{};
  canvas::resetdumps();
  canvas::resetnotices();
}

void endpath() {
  // The flag is cleared even without a context, so a later order never strokes a stale path.
  if (view.pathopen != 1) return;
  if (view.cgctx) {
    view.cgctx->stroke();
    view.cgctx->synchronize();
  }
  view.pathopen = 0;
}

void intslinewidth(float width) {
  if (!view.cgctx) return;
  endpath();
  // Widths below one pixel are raised to one; for example, 0.3 becomes 1.
  view.cgctx->linewidth(std::max(1.0f, width));
}

namespace {

constexpr routineid deplotid{"deplot.qz  ", " 1.0", "12-11-2005"};

void strokecolour(canvas::Context& c) {
  if (plt2blk.icolorplot != 0) devicecolour::stroke(c, plt2blk.linecolor);
}

// Moves to the first point and draws to the others; one point draws a
// segment from it to itself.
int buildpath(canvas::Context& c, std::span<const float> x, std::span<const float> y, int n) {
  // The count is cut to the shorter array; a count below 1 returns 0, and callers then skip the
  // stroke.
  n = std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size())});
  if (n < 1) return 0;
  c.newpath();
  c.polyline(x.data(), y.data(), static_cast<std::size_t>(n));
  // A lone point gets a zero-length segment, so there is still a path to stroke.
  if (n == 1) c.lineto(x[0], y[0]);
  return n;
}

void deplotwarning(std::string_view line1, std::string_view line2) {
  warninghead(deplotid.name, deplotid.version, deplotid.date);
  sayline(line1);
  sayline(line2);
  warningtail00();
}

// Sets the line colour for each new path and marks the path open until endpath strokes it.
void startpath(canvas::Context& c, float x, float y) {
  strokecolour(c);
  view.pathopen = 1;
  c.newpath();
  c.moveto(x, y);
}

}  // namespace

void deline(std::span<const float> x, std::span<const float> y, int n) {
  canvas::Context* c = view.cgctx;
  if (!c) return;
  endpath();
  strokecolour(*c);
  if (buildpath(*c, x, y, n) == 0) return;
  c->stroke();
  c->synchronize();
}

void depolygon(std::span<const float> x, std::span<const float> y, int n) {
  canvas::Context* c = view.cgctx;
  if (!c) return;
  endpath();
  if (plt2blk.icolorplot != 0) {
    devicecolour::stroke(*c, plt2blk.linecolor);
    // The fill colour is set only when colour plotting is on, but fillstyle alone decides whether
    // to fill.
    if (plt2blk.fillstyle != 0) devicecolour::fill(*c, plt2blk.fillcolor);
  }
  if (buildpath(*c, x, y, n) == 0) return;
  c->closepath();
  if (plt2blk.fillstyle != 0)
    c->fillstroke();
  else
    c->stroke();
  c->synchronize();
}

void deplot(float x, float y, int ipen) {
  canvas::Context* c = view.cgctx;
  if (!c) return;
  // Other pen codes draw a warning and leave any open path as it is.
  if (ipen != 0 && ipen != 1) {
    deplotwarning("deplot called with ipen =" + fw::i(ipen, 6), "=> NO ACTION");
    return;
  }
  // With a path open, a move strokes it and starts a new one at the point, while a draw extends
  // it.
  if (view.pathopen == 1) {
    if (ipen == 0) {
      endpath();
      startpath(*c, x, y);
    } else {
      c->lineto(x, y);
    }
    return;
  }
  // A draw with no path open draws a warning, then makes a path from the point to itself.
  if (ipen == 1) {
    deplotwarning("Path begins with Draw instead of Move", "=> Start new path at current point");
    startpath(*c, x, y);
    c->lineto(x, y);
    return;
  }
  startpath(*c, x, y);
}
