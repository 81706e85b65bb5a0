/*
 * Draws dipping planes as lower-hemisphere great circles and sets how many points each circle
 * gets. dspgcfadn tabulates cos t and sin t once for the half turn, then for each plane builds the
 * 3-D direction of every point, converts it in place to azimuth and plunge, projects it and draws
 * the polyline. sdspgc settles and stores npgc.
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
#include "console/inoutlib/iocom.hpp"
#include "curve/ptblock.hpp"
#include "curve/scptend.hpp"
#include "fmplot/stereo/netmarks.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/coordchge/coordchge.hpp"
#include "plot/usbuffer.hpp"

namespace {

constexpr routineid me{"sdspgc     ", " 1.1", "12-04-2000"};

}  // namespace

void dspgcfadn(std::span<const float> az, std::span<const float> dip, int n) {
  // The tabulation below reads np, pti and ptd back from ptblock, so these three set-up calls must
  // come first.
  scptnp(dspgcbk.npgc, 1);
  float pti = 0, ptf = anglerad.rad180;
  scptif(pti, ptf, 1);
  scptend(101, 1);

  // The half circle t = 0 to pi, both ends included, once for all planes.
  auto& p = ptblock;
  auto& c2 = cc2dbuff;
  for (p.ipt = 1; p.ipt <= p.np; ++p.ipt) {
    p.pt = p.pti + static_cast<float>(p.ipt - 1) * p.ptd;
    const auto k = static_cast<std::size_t>(p.ipt - 1);
    c2.xp[k] = std::cos(p.pt);
    c2.yp[k] = std::sin(p.pt);
  }

  auto& c3 = cc3dbuff;
  const int np = p.np;
  for (int i = 0; i < n && i < static_cast<int>(az.size()) && i < static_cast<int>(dip.size()); ++i) {
    const float s = az[static_cast<std::size_t>(i)], e = dip[static_cast<std::size_t>(i)];
    const float cs = std::cos(s), ss = std::sin(s), ce = std::cos(e), se = std::sin(e);
    // Example: strike 0 and dip 0 give a = 0 and b = 1, so t = pi/2 lands on (0, 1, 0), East. Dip
    // pi/2 lands on (0, 0, 1) instead, the net centre.
    const float a = ce * ss, b = ce * cs;
    // cos t along the strike (cs, ss, 0) plus sin t down the dip
    // (-ss ce, cs ce, se): North, East, Down, never above the horizontal.
    for (int k = 0; k < np; ++k) {
      const auto j = static_cast<std::size_t>(k);
      c3.xe[j] = cs * c2.xp[j] - a * c2.yp[j];
      c3.ye[j] = ss * c2.xp[j] + b * c2.yp[j];
      c3.ze[j] = se * c2.yp[j];
    }
    // The projection reads azimuth and plunge, so the conversion must run first. Each plane
    // overwrites the 3-D buffers.
    cc2lln(c3.xe, c3.ye, c3.xe, c3.ye, c3.ze, np);
    spron(c3.xe, c3.ye, c3.xe, c3.ye, np);
    usline(c3.xe, c3.ye, np);
  }
}

// Any mode other than 2 to 5 keeps the caller's np. Choices other than 10 and 99 only redraw the
// menu.
void sdspgc(int& np, int inter) {
  if (inter == 2 || inter == 3) {
    np = dspgcbk.npgc;
  } else if (inter == 4 || inter == 5) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING GREAT CIRCLE PARAMETERS");
    np = 40;
  }
  if (showsdialog(inter)) {
    const std::string dashes(43, '-');
    for (;;) {
      submenuhead(me.name, me.version, me.date);
      sayline(dashes);
      sayline("      GREAT CIRCLES PARAMETERS: ");
      sayline(dashes);
      sayline("nb of points to draw ..........10", fw::i(np, 5));
      sayline(dashes);
      sayline("EXIT ..........................99");
      sayline(dashes);
      int choice = 0, ierr = 0;
      inintegdefnp(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 10) inintegvindef(np, "nb of pts per great circle", np, 1, 1000, ierr);
    }
  }
  dspgcbk.npgc = np;
}
