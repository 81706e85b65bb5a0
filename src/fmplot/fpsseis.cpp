/*
 * Runs the stereonet page's menu and draws its page. Modes 4 and 5 reset the plot file name and
 * axis symbols, then set the subplot transform, projection and frame. Any other mode loops over
 * the menu until 99. fpsnets::settings sees every choice first, and the local branches then open
 * the plot file or start a new page. A choice of 1000 then calls run, which draws one small net
 * per mechanism. fpsseisstate keeps the plot name and symbols between calls, and the registered
 * lambda puts them back to their defaults.
 */
#include "fmplot/fpsseis.hpp"

#include <algorithm>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/runinfolib/captions.hpp"
#include "console/runinfolib/runinfo.hpp"
#include "fmplot/stereo/netframe.hpp"
#include "fmplot/stereo/netmarks.hpp"
#include "fmplot/stereo/stereoproj.hpp"
#include "math/fault/fault.hpp"
#include "plot/attributes.hpp"
#include "plot/plinit.hpp"
#include "plot/subplot.hpp"

namespace {

constexpr routineid me{"fpsseis    ", " 4.0", "24-03-2010"};
constexpr std::array<std::string_view, 3> vexpl{"choose symbols for s1               ",
                                                "choose symbols for s2               ",
                                                "choose symbols for s3               "};

// Kept between calls; set by the initialisation, ipbtsymb changed by 310.
struct fpsseisstate_t {
  std::string plotname = std::string(50, ' ');
  axissymbols ipbtsymb{};
};
fpsseisstate_t fpsseisstate;
// The lambda is registered while namespace-scope variables are initialised; the bool only carries
// the call's result.
const bool fpsseisstate_reset = blocks::enrol([] { fpsseisstate = fpsseisstate_t{}; });

// Draws one net per mechanism into subplot isub. It reads the subplot's transform, moves it for
// each net and sets it back at the end, so the next RUN starts from the same first net.
void run(const fpsarrays& data, int ndata, int isub) {
  ssubplot(isub, 1);
  const std::string equals(43, '=');
  sayline(equals);
  sayline("PLOTTING INFORMATION");
  sayline(equals);

  // The caption at half the text size in force before the labels' size.
  int just = 0, bottomcentre = -2, centred = -6;
  // Mode 3 reads the alignment in force into just, so that it can be set again once the caption is
  // drawn.
  stextalign(just, 3);
  stextalign(bottomcentre, 1);
  cmplotruninfo0(10.5f, 28.0f);
  stextalign(just, 1);
  float size = 0.4f, angle = 0.0f;
  stextsize(size, 1);
  stextangle(angle, 1);
  stextalign(centred, 1);

  netscale t;
  // Mode 3 reads the first net's transform into t; placenet derives each net's transform from it.
  sus2cm1(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy, 3);
  int npgc = 40;
  sdspgc(npgc, 1);

  // A negative ndata leaves the loop empty, and data.size() caps it at the shortest array.
  ndata = std::min(ndata, data.size());
  for (int i = 1; i <= ndata; ++i) {
    // Columns of five from the bottom up.
    fpsnets::placenet(t, (i - 1) / 5, (i - 1) % 5);
    fpsnets::drawmechanism(me, data, i, false, fpsseisstate.ipbtsymb, seffapfadrrad);
  }
  // Sets back the transform read at the start, since placenet left it at the last net.
  sus2cm1(t.xcm0, t.ycm0, t.xx, t.xy, t.yx, t.yy, 1);
}

}  // namespace

void fpsseis3(const fpsarrays& data, int ndatamax, int ndata, int isub, int inter) {
  auto& s = fpsseisstate;
  if (inter == 4 || inter == 5) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING FPS PLOT PARAMETERS");
    s.plotname = textfit("seis.fm.ps", 50);
    s.ipbtsymb = defaultaxissymbols;
    ssubplot(isub, 1);
    float x0 = 4.0f, y0 = 4.0f, xx = 1.5f, xy = 0.0f, yx = 0.0f, yy = 1.5f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    int iproj = 0;
    sspro(iproj, inter);
    srepstereo0(inter);
    return;
  }

  ssubinfo(std::string(me.name), std::string(me.version), std::string(me.date));
  for (;;) {
    fpsnets::menu(me, ndatamax, ndata, nullptr, s.plotname);
    int choice = 0, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);

    // The first net's transform is kept by the plot library, not here.
    netscale scratch;
    // Runs for every choice, including the file commands and 99 handled below, so its return value
    // plays no part in the branching.
    fpsnets::settings(choice, isub, scratch, s.ipbtsymb, vexpl);

    // With a plot file open, 1000 starts a new page and 10 opens the file again. With none open,
    // both 10 and 1000 open it and set fill style 1. Any other choice that settings did not act on
    // just shows the menu again.
    if (choice == 20) {
      plend();
    } else if (iocom.lplotfile && choice == 1000) {
      newpage();
    } else if (iocom.lplotfile && choice == 10) {
      plinit(s.plotname, 2);
    } else if (!iocom.lplotfile && (choice == 10 || choice == 1000)) {
      plinit(s.plotname, 2);
      int istyle = 1;
      sfillstyle(istyle, 5);
    } else if (choice == 99) {
      return;
    }
    // Drawing comes after the page or file has been prepared in the branches above.
    if (choice == 1000) run(data, ndata, isub);
  }
}
