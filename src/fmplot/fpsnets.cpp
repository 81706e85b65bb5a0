/*
 * Holds what the stereonet page modules share: their menu, their settings commands, and the
 * placing and drawing of one mechanism's net. The caller keeps the state these work on, namely the
 * lower-left transform and the symbol pairs. placenet turns the lower-left transform into that of
 * any net of the page grid. drawmechanism then draws one mechanism on whichever net is current: it
 * converts the angles, asks the given routine for the axes of both planes, refuses any non-finite
 * value, and draws the frame, label, planes and six axes.
 */
#include "fmplot/fpsnets.hpp"

#include <algorithm>
#include <cmath>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stereo/netframe.hpp"
#include "fmplot/stereo/netmarks.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/plotblocks.hpp"
#include "plot/plotparam.hpp"
#include "plot/subplot.hpp"
#include "plot/usbuffer.hpp"

// Takes the smallest of the seven spans, so index k - 1 is valid in all of them for k up to
// size(); for example, 30 strikes with 28 labels give 28.
int fpsarrays::size() const {
  return static_cast<int>(std::min(
      {azd1.size(), dipd1.size(), rakd1.size(), azd2.size(), dipd2.size(), rakd2.size(), label0.size()}));
}

namespace fpsnets {

void menu(const routineid& id, int ndatamax, int ndata, const bool* radians, std::string_view plotname) {
  submenuhead(id.name, id.version, id.date);
  // Below the second output level, only the head is shown.
  if (!iocom.lwito[1]) return;
  const std::string dashes(43, '-'), short_dashes(32, '-');
  sayline(dashes);
  sayline("SET UP:");
  sayline(short_dashes);
  sayline("DATA:");
  sayline("maximum nb of data =", fw::i(ndatamax, 6));
  sayline("current nb of data =", fw::i(ndata, 6));
  // A null pointer leaves out the radians line.
  if (radians) sayline("angles in radians  :", fw::l(*radians, 1));
  sayline(short_dashes);
  sayline("PLOT:");
  // Only the first 20 characters of the file name are shown.
  sayline("plot file name:", plotname.substr(0, 20));
  sayline("open plot file  ..............10");
  sayline("scaling ......................11");
  sayline("plot parameters ..............12");
  sayline("close file = end plot ........20");
  sayline("stereo type..................300");
  sayline("symbol types ................310");
  sayline(dashes);
  sayline("RUN = PLOT FPS .............1000");
  sayline("EXIT .........................99");
  menutail();
}

bool settings(int choice, int isub, netscale& lowerleft, axissymbols& ipbtsymb,
              const std::array<std::string_view, 3>& vexpl) {
  if (choice == 11) {
    ssubplot(isub, 1);
    sayline("===============================");
    sayline(" SCALING FOR LOWER LEFT STEREO ");
    sayline("===============================");
    // Until a RUN has placed a net there, the subplot's transform is all
    // zeros: kept as shown, it would stop the next RUN (at once with the plot
    // open) for want of an inverse. The dialog then starts from lowerleft,
    // the transform the RUN places the first net with.
    const bool placed = invertible(plt1blk.ustocm[plt1blk.isubplot]);
    auto& t = lowerleft;
    // Mode 2 edits the stored transform and mode 0 starts from lowerleft's values; either way, the
    // result comes back in lowerleft.
    sus2cm1(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy, placed ? 2 : 0);
  } else if (choice == 12) {
    splotparam2(0);
  } else if (choice == 300) {
    int iproj = 1;
    sspro(iproj, 2);
  } else if (choice == 310) {
    const std::string colons(43, ':');
    for (std::size_t k = 0; k < 3; ++k) {
      sayline(colons);
      sayline(vexpl[k]);
      sayline(colons);
      // Mode 200 edits the pair in ipbtsymb only; drawmechanism sets each pair in the library with
      // mode 1 as it draws.
      sdspaxsymb(ipbtsymb[k][0], ipbtsymb[k][1], 200);
    }
  } else {
    return false;
  }
  return true;
}

void placenet(const netscale& lowerleft, int c, int r) {
  netscale t = lowerleft;
  // Only xx and yy scale the shift, so each column moves the origin 3 net units along x and each
  // row 3 along y; with xx = 1.5 that is 4.5 cm.
  t.xcm0 += 3.0f * lowerleft.xx * static_cast<float>(c);
  t.ycm0 += 3.0f * lowerleft.yy * static_cast<float>(r);
  // Mode 1 makes this transform the current subplot's.
  sus2cm1(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy, 1);
}

namespace {

void notfinite(const routineid& id, const fpsarrays& d, int i) {
  const auto k = static_cast<std::size_t>(i - 1);
  warninghead(id.name, id.version, id.date);
  sayline("data nb =", fw::i(i, 6));
  // The angles are shown as they were given, in degrees or radians.
  sayline("plane 1 =", fw::f(d.azd1[k], 10, 3) + fw::f(d.dipd1[k], 10, 3) + fw::f(d.rakd1[k], 10, 3));
  sayline("plane 2 =", fw::f(d.azd2[k], 10, 3) + fw::f(d.dipd2[k], 10, 3) + fw::f(d.rakd2[k], 10, 3));
  sayline("NODAL PLANES OR AXES NOT FINITE");
  sayline("==> MECHANISM NOT PLOTTED");
  warningtail00();
}

}  // namespace

bool drawmechanism(const routineid& id, const fpsarrays& d, int i, bool radians, const axissymbols& ipbtsymb,
                   axesroutine axes) {
  const auto k = static_cast<std::size_t>(i - 1);
  // Degrees are turned into radians; angles already in radians pass through unchanged.
  auto angle = [radians](float v) { return radians ? v : rad(v); };
  std::array<float, 2> azr{angle(d.azd1[k]), angle(d.azd2[k])};
  std::array<float, 2> dipr{angle(d.dipd1[k]), angle(d.dipd2[k])};
  std::array<float, 2> rakr{angle(d.rakd1[k]), angle(d.rakd2[k])};
  // The axes of plane 1 in columns 0 to 2, of plane 2 in 3 to 5.
  std::array<float, 6> azsr{}, plsr{};
  // The axes of plane j go to columns 3j to 3j + 2, so index j % 3 picks P, B or T of either
  // plane.
  for (std::size_t j = 0; j < 2; ++j)
    axes(std::span<float, 3>(azsr.data() + 3 * j, 3), std::span<float, 3>(plsr.data() + 3 * j, 3), azr[j],
         dipr[j], rakr[j], 0.0f);

  auto finite = [](float v) { return std::isfinite(v); };
  // The check comes after the axes routine, so it covers the 6 angles and the 12 values made from
  // them; a NaN or an infinity in any of them skips the whole mechanism.
  if (!std::all_of(azr.begin(), azr.end(), finite) || !std::all_of(dipr.begin(), dipr.end(), finite) ||
      !std::all_of(rakr.begin(), rakr.end(), finite) || !std::all_of(azsr.begin(), azsr.end(), finite) ||
      !std::all_of(plsr.begin(), plsr.end(), finite)) {
    notfinite(id, d, i);
    return false;
  }

  // The frame is drawn first, then the label at user coordinates (0, -1.2), under the net.
  repstereo();
  ustext2(0.0f, -1.2f, std::string_view(d.label0[k].data(), d.label0[k].size()));
  dspgcfadn(azr, dipr, 2);
  for (std::size_t j = 0; j < 6; ++j) {
    // Axis j takes the symbol pair of axis j % 3: P, B and T of plane 1, then of plane 2.
    int istd = ipbtsymb[j % 3][0], ialt = ipbtsymb[j % 3][1];
    sdspaxsymb(istd, ialt, 1);
    dspaxfapn2(std::span<const float>(&azsr[j], 1), std::span<const float>(&plsr[j], 1), 1);
  }
  return true;
}

}  // namespace fpsnets
