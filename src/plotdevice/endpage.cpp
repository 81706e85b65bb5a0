#include <string>

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "plotdevice/boundstable.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/platform/canvas.hpp"

void intnewpage() {
  canvas::Context* c = view.cgctx;
  if (!c || !view.winport) return;
  endpath();
  c->flush();
  const canvas::Rect port = view.winport->bounds(canvas::Region::port);
  const int w = port.right - port.left, h = port.bottom - port.top;
  const int o = iocom.isounit;
  const std::string rule = " " + std::string(43, '-');
  submenuhead("intnewpage", " 6.0", "17-03-2009");
  units::write(o, rule);
  units::write(o, boundstable::titles(17));
  units::write(o, boundstable::row("Window Port", 17, {port.top, port.bottom, port.left, port.right}));
  units::write(o, boundstable::row("Quartz rectangle", 17, {h, 0, 0, w}));
  units::write(o, rule);
  menutail();
  c->clear();
  c->flush();
}

void intplend() {
  canvas::Context* c = view.cgctx;
  if (!c || !view.winref) return;
  endpath();
  c->flush();
  const int o = iocom.isounit;
  submenuhead("intplend", " 6.0", "17-03-2009");
  units::write(o, " Ready to close the Quartz plot window");
  std::string answer(1, ' ');
  int ierr = 0;
  inchar1(answer, "CR = Return to dispose of the plot", ierr);
  units::write(o, " Ending QZ context");
  view.winref->endcontext();
  view.cgctx = nullptr;
  delete view.winref;
  view.winref = nullptr;
  view.winport = nullptr;
  units::write(o, " The plot window is closed");
  menutail();
}
