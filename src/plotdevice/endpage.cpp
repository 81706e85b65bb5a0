/*
 * Page and window ending. intnewpage lists the port bounds and clears the page. intplend waits for
 * one answer, then closes the window; intplrunend closes it without asking. Both closings first
 * stroke any open deplot path, then call dispose. dispose ends the context before deleting the
 * window and nulls all three view pointers, so later orders find no window.
 */
#include <string>

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plotdevice/boundstable.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/platform/canvas.hpp"

namespace {

constexpr routineid intnewpageid{"intnewpage ", " 6.0", "17-03-2009"};
constexpr routineid intplendid{"intplend   ", " 6.0", "17-03-2009"};

// Ends the context and disposes of the window.
void dispose() {
  // The context is ended while its window still exists; the pointers are cleared so later orders
  // return at once.
  view.winref->endcontext();
  view.cgctx = nullptr;
  delete view.winref;
  view.winref = nullptr;
  view.winport = nullptr;
}
}  // namespace

void intnewpage() {
  canvas::Context* c = view.cgctx;
  if (!c || !view.winport) return;
  endpath();
  c->flush();
  const canvas::Rect port = view.winport->bounds(canvas::Region::port);
  // The second row shows the port with its origin at the lower left: top is the height and right
  // is the width.
  const int w = port.right - port.left, h = port.bottom - port.top;
  const std::string rule(43, '-');
  submenuhead(intnewpageid.name, intnewpageid.version, intnewpageid.date);
  sayline(rule);
  sayline(boundstable::titles(17));
  sayline(boundstable::row("Window Port", 17, {port.top, port.bottom, port.left, port.right}));
  sayline(boundstable::row("Quartz rectangle", 17, {h, 0, 0, w}));
  sayline(rule);
  menutail();
  // The page is cleared only after the open path is stroked and the listing is written.
  c->clear();
  c->flush();
}

void intplend() {
  canvas::Context* c = view.cgctx;
  if (!c || !view.winref) return;
  endpath();
  c->flush();
  submenuhead(intplendid.name, intplendid.version, intplendid.date);
  sayline("Ready to close the Quartz plot window");
  std::string answer(1, ' ');
  int ierr = 0;
  // The answer itself is never used; the call only waits for the user.
  inchar1(answer, "CR = Return to dispose of the plot", ierr);
  sayline("Ending QZ context");
  dispose();
  sayline("The plot window is closed");
  menutail();
}

void intplrunend() {
  if (!view.winref) return;
  // endpath is skipped without a context, but dispose still ends the context and deletes the
  // window.
  if (view.cgctx) endpath();
  dispose();
}
