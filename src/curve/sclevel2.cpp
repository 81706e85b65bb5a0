/*
 * Sets up the level parameter of a curve family: a run of level values with an initial and final
 * value, an increment and a number of curves, tied by a calculation type. sclevel2 takes its
 * values from plevblock (modes 2, 3), from defaults (modes 4, 5) or from the caller, checks the
 * type, and has calculate derive whichever of increment or count the type leaves open. The menu
 * edits the run through the same references and runs calculate again after each change. The
 * results stay in the caller's arguments and are also stored in plevblock, together with the
 * report texts built from them.
 */
#include <optional>
#include <string>
#include <string_view>

#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "curve/curvelines.hpp"
#include "curve/plevblock.hpp"

using curvelines::putf;

namespace {

// These three values head every warning, error and menu frame of the routine.
constexpr std::string_view name = "sclevel2   ";
constexpr std::string_view version = " 4.0";
constexpr std::string_view date = "22-07-2008";

// Integer fields in this routine are 4 characters wide.
void puti(std::string_view label, int v) {
  curvelines::puti(label, v, 4);
}

// Binds the caller's arguments, so calculate and menu change them in place, and sclevel2 then
// stores those same variables in plevblock.
struct run {
  float& levi;
  float& levf;
  float& levd;
  int& nlev;
  int& itype;
};

// The run's three values, in the layout of the calculation reports.
void runvalues(const run& v) {
  putf(" initial             =", v.levi);
  putf(" final               =", v.levf);
  putf(" increment           =", v.levd);
}

// Completes the run by its calculation type, reporting and repairing what
// cannot give levels.
void calculate(run& v) {
  for (;;) {
    if (v.itype == 0 || v.itype == 1) {
      if (v.nlev > 1) {
        // Example: a run from 0 to 1 with 11 curves gives (1 - 0) / 10 = 0.1.
        v.levd = (v.levf - v.levi) / static_cast<float>(v.nlev - 1);
      } else if (v.nlev == 1) {
        // A single curve has no spacing to derive, so the increment is set to 1, which keeps it
        // nonzero.
        v.levd = 1;
      } else {
        errorhead(name, version, date);
        sayline("Computing increment from nb of curves");
        puti(" Calculation type =", v.itype);
        puti(" nb of curves =", v.nlev);
        sayline("==> NEED nb > 0");
        // After the reset the loop runs again and takes the one-curve branch, which gives
        // increment 1.
        v.nlev = 1;
        puti("==> RESET nb =", v.nlev);
        errortail00();
        continue;
      }
      return;
    }

    if (v.itype == 2 || v.itype == 3) {
      // The increment must point from the initial value towards the final one. A zero increment
      // fails this test, and so does a NaN in any value. Equal bounds pass only with a positive
      // increment.
      const bool consistent = (v.levf >= v.levi && v.levd > 0) || (v.levi > v.levf && v.levd < 0);
      // A count beyond the integers (a tiny increment over a wide run, or
      // infinite ends) cannot be run either.
      std::optional<int> count;
      // The added 0.002 lets a quotient that falls just under a whole number, such as 2.9999,
      // count as 3.
      if (consistent) count = safeint::trunc((v.levf - v.levi) / v.levd + 0.002f);
      if (!count) {
        errorhead(name, version, date);
        sayline("Levels computed from increment:");
        puti(" Calculation type    =", v.itype);
        runvalues(v);
        sayline("==> INCONSISTENT LOOP");
        sayline("==> NEED TO CORRECT IT");
        sayline("==> SETTING SINGLE LEVEL");
        v.nlev = 1;
        // Switching to type 1 makes the next pass take the count branch, which gives increment 1
        // for the single level.
        v.itype = 1;
        puti(" Nb of levels        =", v.nlev);
        puti(" Calculation type    =", v.itype);
        errortail00();
        continue;
      }
      v.nlev = *count + 1;
      // Equal bounds, or a run shorter than one increment, end here with one level and the
      // increment as given.
      if (v.nlev <= 1) return;
      // r is the part of the run left beyond the last level, measured in increments. Example: 0 to
      // 1 by 0.3 gives 4 levels and r = (1 - 0.9) / 0.3 ≈ 0.33.
      const float r = ((v.levf - v.levi) - v.levd * static_cast<float>(v.nlev - 1)) / v.levd;
      // A remainder up to 5e-5, or a NaN one, is taken as float rounding and left alone.
      if (!(r > 5e-5f)) return;
      // Only a remainder over 0.001 is reported. Between the two limits, type 2 still recomputes
      // the increment, but without a report.
      const bool large = r > 0.001f;
      if (large) {
        warninghead(name, version, date);
        sayline("Levels computed from increment:");
        puti(" Calculation type    =", v.itype);
        puti(" nb of levels        =", v.nlev);
        runvalues(v);
        putf(" remainder/increment =", r);
        sayline("==> large remainder");
      }
      if (v.itype == 2) {
        // Type 2 spreads the run evenly so the last level lands on the final value: the example
        // becomes 1 / 3 ≈ 0.333 with 4 levels. Type 3 keeps the increment and stops short of the
        // final value.
        v.levd = (v.levf - v.levi) / static_cast<float>(v.nlev - 1);
        if (large) {
          sayline("==> RECOMPUTED:");
          putf(" increment =", v.levd);
        }
      } else if (large) {
        sayline("==> final level not reached");
      }
      if (large) warningtail00();
      return;
    }

    // Type 4, the only one left once the type test has run.
    if (v.nlev != 1) {
      warninghead(name, version, date);
      sayline("Single level:");
      puti(" Calculation type    =", v.itype);
      puti(" nb of levels        =", v.nlev);
      runvalues(v);
      v.nlev = 1;
      sayline("==> RESETTING:");
      puti(" Nb of levels        =", v.nlev);
      warningtail00();
    }
    return;
  }
}

// Asks again until the increment is nonzero. A negative increment is accepted, for a falling run.
void askincrement(float& levd) {
  for (;;) {
    int ierr = 0;
    inrealdef(levd, "level increment value >0<", levd, ierr);
    if (levd != 0) return;
    warninghead(name, version, date);
    putf("Increment =", levd);
    sayline("Increment MUST be non zero");
    sayline("==> BACK TO QUERY");
    warningtail00();
  }
}

// Asks again until the count is positive.
void askcount(int& nlev) {
  for (;;) {
    int ierr = 0;
    inintegdef(nlev, "nb of level curves", nlev, ierr);
    if (nlev > 0) return;
    warninghead(name, version, date);
    puti("Nb of level curves =", nlev);
    sayline("MUST BE > 0");
    sayline("==> BACK TO QUERY");
    warningtail00();
  }
}

void askbounds(run& v) {
  int ierr = 0;
  inrealdef(v.levi, "level initial value", v.levi, ierr);
  inrealdef(v.levf, "level final value", v.levf, ierr);
}

void menu(run& v, const std::string& levname) {
  for (;;) {
    submenuhead(name, version, date);
    sayline(curvelines::hyphens);
    sayline("         CURVES LEVEL PARAMETER");
    sayline(curvelines::hyphens);
    sayline("level name       :", levname);
    puti("Calculation type =", v.itype);
    putf("level initial value ...........10", v.levi);
    putf("level final   value ...........11", v.levf);
    putf("level increment ...............12", v.levd);
    sayline("modify init, final & inc ......13");
    puti("nb of level curves ............14", v.nlev);
    sayline("modify init, final & nb .......15");
    putf("single level value ............20", v.levi);
    sayline(curvelines::hyphens);
    sayline("EXIT ..........................99");
    menutail();

    int ichoice = 99, ierr = 0;
    inintegdefnp(ichoice, "your choice", 99, ierr);
    // Commands that set an increment switch to type 2, and those that set a count switch to type
    // 1. Editing a bound alone keeps the current type. Every choice except 20 and 99, unknown
    // numbers included, ends in calculate.
    switch (ichoice) {
      case 99:
        return;
      case 10:
        inrealdef(v.levi, "level initial value", v.levi, ierr);
        break;
      case 11:
        inrealdef(v.levf, "level final value", v.levf, ierr);
        break;
      case 12:
        v.itype = 2;
        askincrement(v.levd);
        break;
      case 13:
        askbounds(v);
        v.itype = 2;
        askincrement(v.levd);
        break;
      case 14:
        v.itype = 1;
        askcount(v.nlev);
        break;
      case 15:
        askbounds(v);
        v.itype = 1;
        askcount(v.nlev);
        break;
      case 20:
        inrealdef(v.levi, "single level value", v.levi, ierr);
        v.nlev = 1;
        v.levf = v.levi;
        v.levd = 1;
        v.itype = 4;
        // A single level is already complete, with the final value equal to the initial one, so
        // calculate is skipped.
        continue;
    }
    calculate(v);
  }
}

// A value in its fewest characters with 3 decimals, at most 9.
std::string valuetext(float v) {
  std::string t(9, ' ');
  int n = 0;
  // real2charf1 writes the text into t and its length into n, and only those n characters are
  // kept.
  real2charf1(t, n, 3, 9, v);
  return t.substr(0, static_cast<size_t>(n));
}

}  // namespace

void sclevel2(float& levi, float& levf, float& levd, int& nlev, int& itype, std::string& levname, int inter) {
  // Only the four values and the name come from the block; in these modes itype stays the
  // caller's.
  if (inter == 2 || inter == 3) {
    levi = plevblock.levi;
    levf = plevblock.levf;
    levd = plevblock.levd;
    nlev = plevblock.nlev;
    // The block's name is fitted to the caller's string, so that string keeps its length.
    levname = textfit(plevblock.levname, levname.size());
  } else if (inter == 4 || inter == 5) {
    levi = 0;
    levf = 1;
    levd = 0.1f;
    nlev = 11;
    itype = 1;
    levname = textfit("level", levname.size());
  }

  // An unknown type falls back to 2, so the run is computed from the increment the caller gave.
  if (itype < 0 || itype > 4) {
    warninghead(name, version, date);
    puti("Calculation type =", itype);
    sayline("==> Unknown");
    sayline("==> RESETTING TYPE TO USE INCREMENT");
    itype = 2;
    puti("Calculation type =", itype);
    warningtail00();
  }

  run v{levi, levf, levd, nlev, itype};
  // calculate runs in every mode, so the stored values are complete even when no menu is shown.
  calculate(v);
  if (showsdialog(inter)) menu(v, levname);

  // These are the caller's variables, already changed through v by calculate and the menu.
  plevblock.levi = levi;
  plevblock.levf = levf;
  plevblock.levd = levd;
  plevblock.nlev = nlev;
  // The block keeps 5 characters of the name. levlabel joins the span of that name to levvalues
  // and is fitted to 56 characters.
  plevblock.levname = textfit(levname, 5);
  plevblock.levvalues =
      textfit(" init = " + valuetext(levi) + " final = " + valuetext(levf) + " inc = " + valuetext(levd), 51);
  plevblock.levlabel = textfit(std::string(textspan(plevblock.levname)) + plevblock.levvalues, 56);
}
