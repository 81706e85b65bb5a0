#include "plot/subplot.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "console/check/checks.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plot/plotblocks.hpp"

namespace {

constexpr routineid ssubplotid{"ssubplot   ", " 3.1", "16-03-2009"};
constexpr routineid sus2cm3id{"sus2cm3    ", " 5.0", "16-03-2009"};

// The first and last subplots a transform setter acts on: all of them in
// modes 6 and 7, else the current one.
std::pair<int, int> targets(int inter) {
  if (inter == 6 || inter == 7) return {1, maxsubplot};
  return {plt1blk.isubplot, plt1blk.isubplot};
}
bool initmode(int inter) {
  return inter >= 4 && inter <= 7;
}

// A transform stored while the plot is open takes effect at once, also for
// the conversion of centimetres back to user units. The derivations work on
// the current subplot, so s is made current for them and the current one
// restored.
void derivefor(int s) {
  int keep = plt1blk.isubplot;
  plt1blk.isubplot = s;
  sus2de();
  scm2us();
  plt1blk.isubplot = keep;
}

}  // namespace

void subplotreopen() {
  sus2de();
  const mat22f& m = plt1blk.ustocm[plt1blk.isubplot];
  if (m[0][0] * m[1][1] - m[1][0] * m[0][1] != 0) scm2us();
}

void ssubplot(int& isub, int inter) {
  int m = inter;
  for (;;) {
    if (m == 2 || m == 3) {
      isub = plt1blk.isubplot;
    } else if (initmode(m)) {
      submenuhead(ssubplotid.name, ssubplotid.version, ssubplotid.date);
      sayline("INITIALISING SUBPLOT = " + fw::i(1, 2));
      isub = 1;
    }
    if (showsdialog(m)) {
      submenuhead(ssubplotid.name, ssubplotid.version, ssubplotid.date);
      bool named = isub >= 1 && isub <= maxsubplot;
      sayline("|             SUBPLOTS              |");
      sayline("|-----------------------------------|");
      sayline("|max nb .......... " + fw::i(maxsubplot, 2));
      sayline("|last used ....... " + fw::i(plt1blk.isubplot, 2));
      sayline("|-----------------------------------|");
      sayline("|      SWITCHING TO SUBPLOT:         ");
      sayline("|-----------------------------------|");
      sayline("|number .......... " + fw::i(isub, 2));
      sayline("|name ............ " +
              (named ? pltcharblk.subplotitle[isub] : std::string(pltcharblk_t::titlelen, ' ')));
      menutail();
    }
    int ierr = 0;
    cinvin(isub, 1, maxsubplot, ssubplotid.name, "subplot nb", ierr);
    if (ierr == 0) break;
    m = 4;
  }
  plt1blk.isubplot = isub;
}

void sus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy, int inter) {
  const auto [first, last] = targets(inter);
  for (int s = first; s <= last; ++s) {
    if (inter == 2 || inter == 3) {
      xcm0 = plt1blk.us0tocm[s][0];
      ycm0 = plt1blk.us0tocm[s][1];
      xx = plt1blk.ustocm[s][0][0];
      xy = plt1blk.ustocm[s][0][1];
      yx = plt1blk.ustocm[s][1][0];
      yy = plt1blk.ustocm[s][1][1];
    } else if (initmode(inter)) {
      xcm0 = 10, ycm0 = 10, xx = 1, xy = 0, yx = 0, yy = 1;
    }
    if (showsdialog(inter)) mus2cm1(xcm0, ycm0, xx, xy, yx, yy);
    plt1blk.us0tocm[s] = {xcm0, ycm0};
    plt1blk.ustocm[s] = {{{xx, xy}, {yx, yy}}};
    if (iocom.lplotfile) derivefor(s);
  }
}

void sus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy, int inter) {
  const auto [first, last] = targets(inter);
  for (int s = first; s <= last; ++s) {
    if (inter == 2 || inter == 3) {
      xcm0 = plt1blk.usmintocm[s][0];
      ycm0 = plt1blk.usmintocm[s][1];
      xlcm = plt1blk.cmaxlength[s][0];
      ylcm = plt1blk.cmaxlength[s][1];
      xumin = plt1blk.usextr[s][0];
      xumax = plt1blk.usextr[s][1];
      yumin = plt1blk.usextr[s][2];
      yumax = plt1blk.usextr[s][3];
      ixy = plt1blk.isoxy[s];
      if (inter == 3) return;
    } else if (initmode(inter)) {
      xcm0 = 2, ycm0 = 2, xlcm = 15, ylcm = 15;
      xumin = -10, xumax = 10, yumin = -10, yumax = 10;
      ixy = 1;
    }
    if (showsdialog(inter)) mus2cm3(xcm0, ycm0, xlcm, ylcm, xumin, xumax, yumin, yumax, ixy);
    // A box of no width or height has no scale: keep the subplot as it was
    // rather than store infinite scales.
    if (xumax == xumin || yumax == yumin) {
      warninghead(sus2cm3id.name, sus2cm3id.version, sus2cm3id.date);
      sayline("USER BOX OF ZERO WIDTH OR HEIGHT:");
      sayline(" xumin = " + fw::f(xumin, 9, 3) + "  xumax = " + fw::f(xumax, 9, 3));
      sayline(" yumin = " + fw::f(yumin, 9, 3) + "  yumax = " + fw::f(yumax, 9, 3));
      sayline("===> SUBPLOT TRANSFORM UNCHANGED");
      warningtail00();
      continue;
    }
    plt1blk.usmintocm[s] = {xcm0, ycm0};
    plt1blk.cmaxlength[s] = {xlcm, ylcm};
    plt1blk.usextr[s] = {xumin, xumax, yumin, yumax};
    plt1blk.isoxy[s] = ixy;
    float sx = xlcm / (xumax - xumin);
    float sy = ylcm / (yumax - yumin);
    if (ixy == 1) {
      // The axis with the smaller scale fills its paper length; each keeps its sign.
      if (std::fabs(sx) > std::fabs(sy)) {
        sx = std::copysign(std::fabs(sy), sx);
      } else {
        sy = std::copysign(std::fabs(sx), sy);
      }
    }
    plt1blk.ustocm[s] = {{{sx, 0.0f}, {0.0f, sy}}};
    plt1blk.us0tocm[s] = {xcm0 - sx * xumin, ycm0 - sy * yumin};
    if (iocom.lplotfile) derivefor(s);
  }
}
