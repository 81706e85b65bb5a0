/*
 * The curve-family entry point, which works on the shared fixed-parameter, level and running-point
 * blocks. Modes 4 and 5 run every setter in turn to set the defaults. Mode 6 prints a read-only
 * summary. The menu redraws from the blocks after each choice and hands each choice code to the
 * matching setter in mode 2. Each setter stores its result in its block, which is why the menu
 * shows the blocks and ignores the scratch arguments.
 */
#include "curve/scall.hpp"

#include <string>
#include <string_view>

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "curve/curvelines.hpp"
#include "curve/pfixblock.hpp"
#include "curve/plevblock.hpp"
#include "curve/ptblock.hpp"

using curvelines::putf;

namespace {

constexpr std::string_view name = "scall      ";
constexpr std::string_view version = " 7.0";
constexpr std::string_view date = "22-07-2008";

void puti(std::string_view label, int v) {
  curvelines::puti(label, v, 6);
}

// The caller's side of the setters: texts of the lengths they are shown in.
struct family {
  std::string fixname = std::string(10, ' ');
  std::string fixvalue = std::string(35, ' ');
  int fixtype = 0, ifix = 0, nfix = 0;
  float fix = 0;
  float levi = 0, levf = 0, levd = 0;
  int nlev = 0, levtype = 0;
  std::string levname = std::string(35, ' ');
  std::string ptname = std::string(35, ' ');
  int np = 0;
  float pti = 0, ptf = 0, ptd = 0;
};

void initialise(int inter) {
  submenuhead(name, version, date);
  sayline("INITIALIZING CURVES PARAMETERS");
  family f;
  // The count is first raised to mpfix silently (mode 1), since scparfix1 refuses slots while no
  // parameter is in use. The second scparfixnb call then sets the count by the caller's mode,
  // which gives 0 under the defaults of modes 4 and 5.
  f.nfix = mpfix;
  scparfixnb(f.nfix, 1);
  for (int k = 1; k <= mpfix; ++k) {
    // A fresh copy for each call, since scparfix1 may correct the slot index it is given.
    int slot = k;
    scparfix1(f.fixname, f.fixtype, f.fix, f.ifix, f.fixvalue, slot, inter);
  }
  scparfixnb(f.nfix, inter);
  // itype is read as well as written, so the type is set before the call: 2 derives the number of
  // levels from the increment.
  f.levtype = 2;
  sclevel2(f.levi, f.levf, f.levd, f.nlev, f.levtype, f.levname, inter);
  scptnam(f.ptname, inter);
  scptnp(f.np, inter);
  scptif(f.pti, f.ptf, inter);
  scptd(f.ptd, inter);
}

// The fixed-parameter lines: name, value, type, then the index after dots.
void fixedlines() {
  sayline("name       value     type   index");
  // The second bound keeps the loop inside the arrays even if nparfix exceeds mpfix.
  for (int k = 1; k <= pfixblock.nparfix && k <= mpfix; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    // The 5-character name right-aligned in 10 columns.
    sayline("     " + textfit(pfixblock.pfixname[i], 5) + " " + textfit(pfixblock.pfixvalue[i], 9) + "  " +
            fw::i(pfixblock.ipfixtype[i], 1) + " ......." + fw::i(k, 2));
  }
}

void summary() {
  // The menu's values without the choice codes; no input is read.
  submenuhead(name, version, date);
  sayline(curvelines::hyphens);
  sayline("                 CURVES");
  sayline("         1 - FIXED PARAMETERS");
  puti("max nb of fixed params    :", mpfix);
  puti("current nb of fixed params:", pfixblock.nparfix);
  sayline("current fixed parameters:");
  fixedlines();
  sayline(curvelines::hyphens);
  sayline("         2 - LEVEL PARAMETERS");
  sayline("level name ...............:", plevblock.levname);
  putf("level initial value ......:", plevblock.levi);
  putf("level final   value ......:", plevblock.levf);
  putf("level increment ..........:", plevblock.levd);
  // The single-level value shown is the initial level.
  putf("single level value .......:", plevblock.levi);
  puti("nb of level curves .......:", plevblock.nlev);
  sayline(curvelines::hyphens);
  sayline("         3 - RUNNING POINT PARAMETERS");
  puti("max nb of points .........:", mp);
  puti("nb of points to draw .....:", ptblock.np);
  putf("nb of segments to draw ...:", ptblock.rnseg);
  putf("initial value ............:", ptblock.pti);
  putf("final   value ............:", ptblock.ptf);
  putf("increment ................:", ptblock.ptd);
  sayline("name .....................:", ptblock.ptname);
  menutail();
}

void menu() {
  // One set of scratch arguments serves the whole menu session. Each choice passes it to its
  // setter in mode 2, which starts from the stored value and shows its dialog.
  family f;
  for (;;) {
    submenuhead(name, version, date);
    sayline(curvelines::hyphens);
    sayline("           CURVES PARAMETERS");
    sayline(curvelines::hyphens);
    sayline("         1 - FIXED PARAMETERS");
    puti("max nb of fixed params ..........", mpfix);
    puti("current nb of fixed params ...100", pfixblock.nparfix);
    sayline("current fixed parameters:");
    fixedlines();
    sayline(curvelines::hyphens);
    sayline("         2 - LEVEL PARAMETERS");
    puti("nb of level curves ...........200", plevblock.nlev);
    putf("level initial value ..........210", plevblock.levi);
    putf("level final   value ..........210", plevblock.levf);
    putf("level increment ..............210", plevblock.levd);
    putf("single level value ...........210", plevblock.levi);
    sayline("level name ...................210", plevblock.levname);
    sayline(curvelines::hyphens);
    sayline("         3 - RUNNING POINT PARAMETERS");
    puti("max nb of points ................", mp);
    puti("nb of points to draw .........300", ptblock.np);
    putf("nb of segments to draw .......300", ptblock.rnseg);
    putf("initial value ................310", ptblock.pti);
    putf("final   value ................310", ptblock.ptf);
    putf("increment ....................320", ptblock.ptd);
    sayline("name .........................330", ptblock.ptname);
    sayline(curvelines::hyphens);
    sayline("EXIT ..........................99");
    menutail();

    int ichoice = 99, ierr = 0;
    inintegdefnp(ichoice, "your choice", 99, ierr);
    // Choices 1 to nparfix edit that fixed-parameter slot and are tested before the codes below.
    // Any code that matches nothing just redraws the menu.
    if (ichoice >= 1 && ichoice <= pfixblock.nparfix) {
      int slot = ichoice;
      scparfix1(f.fixname, f.fixtype, f.fix, f.ifix, f.fixvalue, slot, 2);
      continue;
    }
    switch (ichoice) {
      case 99:
        return;
      case 100:
        scparfixnb(f.nfix, 2);
        break;
      case 200:
        // Choice 200 asks for the number of levels, with type 1 deriving the increment. Choice 210
        // asks for the bounds and the increment, with type 2 deriving the number.
        f.levtype = 1;
        sclevel2(f.levi, f.levf, f.levd, f.nlev, f.levtype, f.levname, 2);
        break;
      case 210:
        f.levtype = 2;
        sclevel2(f.levi, f.levf, f.levd, f.nlev, f.levtype, f.levname, 2);
        break;
      case 300:
        scptnp(f.np, 2);
        break;
      case 310:
        scptif(f.pti, f.ptf, 2);
        break;
      case 320:
        scptd(f.ptd, 2);
        break;
      case 330:
        scptnam(f.ptname, 2);
        break;
    }
  }
}

}  // namespace

void scall(int inter) {
  // Mode 4 resets everything to defaults and then opens the menu if showsdialog(4) holds. Mode 5
  // only resets, and mode 6 only prints the summary.
  if (inter == 4 || inter == 5) {
    initialise(inter);
    if (inter == 5) return;
  } else if (inter == 6) {
    summary();
    return;
  }
  if (showsdialog(inter)) menu();
}
