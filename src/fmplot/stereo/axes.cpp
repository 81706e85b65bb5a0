/*
 * Draws the stress axes of a stereonet with the symbol codes kept in dspaxbk, and edits those
 * codes. Each axis is projected by place. An axis with negative plunge is moved to its antipode
 * and drawn with the alternate code, and all others with the standard code. Standard codes from
 * -99 to 99 are plot library symbols. Code 100 draws a short radial line and code 101 draws an
 * arrow; any other code draws nothing. sdspaxsymb loads, checks or sets the two codes by mode, may
 * run a dialogue, and stores them unless the mode is 200.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "catalogue/listing.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/netmarks.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/figures.hpp"
#include "plot/symbols.hpp"
#include "plot/usbuffer.hpp"

namespace {

constexpr routineid me{"sdspaxsymb ", " 4.1", "08-10-2009"};
// The codes accepted: plot symbols up to 99, then the two drawn figures 100 and 101.
constexpr int symbmin = -99, symbmax = 101;
constexpr int line = 100, arrow = 101;

// An upward axis is drawn at its antipode; a horizontal one is not folded.
struct netpoint {
  float x, y;
  bool folded;
};
// Angles in radians. For example, azimuth 30 degrees with plunge -20 degrees is projected as
// azimuth 210 and plunge 20 degrees, and is marked folded. spron writes its result over its input
// arrays.
netpoint place(float az, float pl) {
  const bool folded = pl < 0;
  std::array<float, 1> x{folded ? az + anglerad.rad180 : az}, y{folded ? -pl : pl};
  spron(x, y, x, y, 1);
  return {x[0], y[0], folded};
}

// A code outside the accepted range is replaced by reset, with a warning showing the old and new
// value.
void repair(int& v, std::string_view label, int reset) {
  if (v >= symbmin && v <= symbmax) return;
  warninghead(me.name, me.version, me.date);
  sayline(label, fw::i(v, 4));
  sayline("outside [ " + fw::i(symbmin, 4) + " , " + fw::i(symbmax, 4) + " ]");
  sayline("==> RESETTING TO:");
  v = reset;
  sayline(label, fw::i(v, 4));
  warningtail00();
}

void menubody(int istd, int ialt, int inter) {
  const std::string dashes(43, '-');
  sayline(dashes);
  sayline("STEREOPLOT AXIS SYMBOLS");
  sayline("Standard  symbol <-> standard hemisphere");
  sayline("Alternate symbol <-> opposite hemisphere");
  sayline(dashes);
  // Mode 200 only sets up values and stores nothing, so there are no stored values to show.
  if (inter != 200) {
    sayline("currently stored:");
    sayline("standard  type =", fw::i(dspaxbk.istdsymb, 4));
    sayline("alternate type =", fw::i(dspaxbk.ialtsymb, 4));
    sayline("---------------------");
  }
  sayline(inter == 200 ? "set up:" : "ready to store:");
  sayline("standard  type =", fw::i(istd, 4));
  sayline("alternate type =", fw::i(ialt, 4));
  sayline(dashes);
  sayline("Axis symbol ... symbol number");
  sayline("arrow    ................ 101");
  sayline("line     ................ 100");
  int table = 0;
  ssymboltype(table, 102);
  sayline(dashes);
  sayline("MODIFY:");
  sayline(" standard type ............... 10");
  sayline(" alternate type .............. 20");
  sayline(inter == 200 ? "SET UP IS OK ==> EXIT ........ 99" : "STORE AND EXIT ............... 99");
  menutail();
}

}  // namespace

void dspaxfapn2(std::span<const float> az, std::span<const float> pl, int n) {
  const int istd = dspaxbk.istdsymb, ialt = dspaxbk.ialtsymb;
  // Only axes present in both spans are drawn.
  n = std::min({n, static_cast<int>(az.size()), static_cast<int>(pl.size())});
  if (istd >= -99 && istd <= 99) {
    int saved = 0;
    // Mode 3 reads the symbol type in force, so that it is set again after the loop.
    ssymboltype(saved, 3);
    for (int i = 0; i < n; ++i) {
      const auto p = place(az[static_cast<std::size_t>(i)], pl[static_cast<std::size_t>(i)]);
      int type = p.folded ? ialt : istd;
      ssymboltype(type, 1);
      ussymbol(std::span<const float>(&p.x, 1), std::span<const float>(&p.y, 1), 1);
    }
    ssymboltype(saved, 1);
  } else if (istd == line || istd == arrow) {
    for (int i = 0; i < n; ++i) {
      const auto p = place(az[static_cast<std::size_t>(i)], pl[static_cast<std::size_t>(i)]);
      // 0.2 net units out along the radius, or in for a folded axis.
      const float len = p.folded ? -0.2f : 0.2f;
      // k scales the point along its radius. For r = 0.5, an unfolded axis gives k = 1.4, ending
      // at radius 0.7; a folded one gives k = 0.6, ending at 0.3. At the centre k is 1, which
      // gives a segment of no length.
      const float r = std::sqrt(p.x * p.x + p.y * p.y);
      const float k = r == 0.0f ? 1.0f : 1.0f + len / r;
      const std::array<float, 2> xs{p.x, k * p.x}, ys{p.y, k * p.y};
      // Both figures run from the axis point to the scaled end.
      if (istd == line)
        usline(xs, ys, 2);
      else
        usarrow1({&xs[0], 1}, {&ys[0], 1}, {&xs[1], 1}, {&ys[1], 1}, 1);
    }
  }
}

// Modes 0, 5 and 200 check the codes passed in, modes 2 and 3 load the stored ones, and mode 4
// sets standard 1 and alternate -1. The dialogue's entries are limited to -99..101.
void sdspaxsymb(int& istd, int& ialt, int inter) {
  if (inter == 0 || inter == 5 || inter == 200) {
    repair(istd, "Standard  symbol =", 1);
    repair(ialt, "Alternate symbol =", -1);
  } else if (inter == 2 || inter == 3) {
    istd = dspaxbk.istdsymb;
    ialt = dspaxbk.ialtsymb;
  } else if (inter == 4) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING STEREOPLOT AXIS SYMBOLS");
    istd = 1;
    ialt = -1;
  }
  if (showsdialog(inter)) {
    for (;;) {
      submenuhead(me.name, me.version, me.date);
      if (iocom.lwito[1]) menubody(istd, ialt, inter);
      int choice = 0, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 10) inintegvindef(istd, "standard symbol type", istd, symbmin, symbmax, ierr);
      if (choice == 20) inintegvindef(ialt, "alternate symbol type", ialt, symbmin, symbmax, ierr);
    }
  }
  // Mode 200 hands back the edited codes without storing them.
  if (inter == 200) return;
  dspaxbk.istdsymb = istd;
  dspaxbk.ialtsymb = ialt;
}
