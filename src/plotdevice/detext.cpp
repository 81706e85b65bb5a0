/*
 * Text output on the device. detext2 draws one line of text shifted from its anchor by the
 * justification code. intstextsize sets the font size from a height in cm, and stextfont is the
 * font setter driven by the mode argument. Each first strokes any path deplot left open, then
 * works on the open context. Sizes in points come from the page scale in plt1blk and the pixels
 * per cm at 100% in windevsize, which scm2de and intplinit set.
 */
#include <cstdlib>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plotdevice/device.hpp"
#include "plotdevice/devicecolour.hpp"

namespace {

// Longer texts are cut to this many characters before measuring and drawing.
constexpr std::size_t maxtextchars = 199;
// Typographic points per centimetre (72 / 2.54).
constexpr float pointspercm = 28.346457f;

// Height in cm times points per cm gives points at 100%, scaled by page pixels per cm over pixels
// per cm at 100%. Example: a height of 0.5 with a scale of 17.7 against 35.4 gives 28.35*0.5*0.5 ≈
// 7.09 points.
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
  // A negative justif passes the text through textspan first; alignment then uses only the
  // magnitude.
  std::string_view chars = plt2blk.justif < 0 ? textspan(text) : text;
  chars = chars.substr(0, std::min(chars.size(), maxtextchars));

  const long long k = std::llabs(static_cast<long long>(plt2blk.justif));
  float dx = 0, dy = 0;
  // Codes 2, 6 and 10 centre the text on x (half its width); codes 3, 7 and 11 end it at x (full
  // width); other codes start it at x.
  if (k == 2 || k == 3 || k == 6 || k == 7 || k == 10 || k == 11) {
    const float w = static_cast<float>(c->textwidth(chars));
    dx = (k == 2 || k == 6 || k == 10) ? w / 2 : w;
  }
  // Codes 5 to 8 lower the text by half its height and codes 9 to 11 by the whole height, in
  // pixels (txtheight cm times the scale). For example, code 7 puts the point at the right end,
  // half a height above the baseline.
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

// Modes 2 and 3 start from the stored font and modes 4 and 5 reset it to 1. A mode outside 0 to 5,
// or a font outside 1 to 15, only draws a warning and stores nothing.
void stextfont(int& ifont, int inter) {
  constexpr routineid me{"stextfont  ", " 5.2", "18-03-2009"};
  if (inter == 2 || inter == 3) {
    ifont = plt2blk.textfont;
  } else if (inter == 4 || inter == 5) {
    ifont = 1;
    if (inter == 5) {
      submenuhead(me.name, me.version, me.date);
      sayline("INITIALISING TEXT FONT TO: 1 =  Geneva");
    }
  }
  endpath();
  if (setterdialog(inter)) {
    const std::string rule(43, '-');
    submenuhead(me.name, me.version, me.date);
    sayline(rule);
    sayline("SETTING TEXT FONT                          ");
    sayline(rule);
    sayline("present value.............. " + fw::i(ifont, 6));
    sayline("Geneva.....................1");
    menutail();
    int ierr = 0;
    inintegvindef(ifont, "your choice", ifont, 1, 15, ierr);
  }
  if (inter < 0 || inter > 5 || ifont < 1 || ifont > 15) {
    warninghead(me.name, me.version, me.date);
    if (ifont < 1 || ifont > 15)
      sayline("font number =" + fw::i(ifont, 6));
    else
      sayline("inter =" + fw::i(inter, 6));
    sayline("===> NO ACTION");
    warningtail00();
    return;
  }
  plt2blk.textfont = ifont;
  // Every font number selects the one font; selecting sets its size too.
  if (view.cgctx) view.cgctx->fontsize(fontsize(plt2blk.txtheight));
}
