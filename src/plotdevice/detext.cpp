#include <cstdlib>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/devicecolour.hpp"

namespace {

constexpr std::size_t maxtextchars = 199;
// Typographic points per centimetre (72 / 2.54).
constexpr float pointspercm = 28.346457f;

float fontsize(float height) {
  return pointspercm * height * (plt1blk.cmtodelen / windevsize.pixpercm100);
}

}  // namespace

void detext2(float x, float y, std::string_view text) {
  canvas::Context* c = view.cgctx;
  if (!c) return;
  endpath();
  if (plt2blk.icolorplot != 0) {
    devicecolour::stroke(*c, plt2blk.textcolor);
    devicecolour::fill(*c, plt2blk.textcolor);
  }
  std::string_view chars = text;
  if (plt2blk.justif < 0) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
      chars = text.empty() ? text : text.substr(0, 1);
    else
      chars = text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  chars = chars.substr(0, std::min(chars.size(), maxtextchars));

  const long long k = std::llabs(static_cast<long long>(plt2blk.justif));
  float dx = 0, dy = 0;
  if (k == 2 || k == 3 || k == 6 || k == 7 || k == 10 || k == 11) {
    const float w = static_cast<float>(c->textwidth(chars));
    dx = (k == 2 || k == 6 || k == 10) ? w / 2 : w;
  }
  if (k >= 5 && k <= 11) {
    const float h = plt2blk.txtheight * plt1blk.cmtodelen;
    dy = k <= 8 ? h / 2 : h;
  }
  c->showtext(x - dx, y - dy, chars);
  c->synchronize();
}

void intstextsize(float height) {
  canvas::Context* c = view.cgctx;
  if (!c) return;
  endpath();
  c->fontsize(fontsize(height));
}

void stextfont(int& ifont, int inter) {
  constexpr std::string_view name = "stextfont", version = " 5.2", date = "18-03-2009";
  if (inter == 2 || inter == 3) {
    ifont = plt2blk.textfont;
  } else if (inter == 4 || inter == 5) {
    ifont = 1;
    if (inter == 5) {
      submenuhead(name, version, date);
      units::write(iocom.isounit, " INITIALISING TEXT FONT TO: 1 =  Geneva");
    }
  }
  endpath();
  if (inter == 0 || inter == 2 || inter == 4) {
    const int o = iocom.isounit;
    const std::string rule = " " + std::string(43, '-');
    submenuhead(name, version, date);
    units::write(o, rule);
    units::write(o, " SETTING TEXT FONT                          ");
    units::write(o, rule);
    units::write(o, " present value.............. " + fw::i(ifont, 6));
    units::write(o, " Geneva.....................1");
    menutail();
    int ierr = 0;
    inintegvindef(ifont, "your choice", ifont, 1, 15, ierr);
  }
  if (inter < 0 || inter > 5 || ifont < 1 || ifont > 15) {
    warninghead(name, version, date);
    if (ifont < 1 || ifont > 15)
      units::write(iocom.isounit, " font number =" + fw::i(ifont, 6));
    else
      units::write(iocom.isounit, " inter =" + fw::i(inter, 6));
    units::write(iocom.isounit, " ===> NO ACTION");
    warningtail00();
    return;
  }
  plt2blk.textfont = ifont;
  // Every font number selects the one font; selecting sets its size too.
  if (view.cgctx) view.cgctx->fontsize(fontsize(plt2blk.txtheight));
}
