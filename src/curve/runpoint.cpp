/*
 * Sets the running point of a curve, held in ptblock, through four setters. Each one starts from a
 * value chosen by the mode: the stored block value for 2/3, a default for 4/5, and otherwise the
 * caller's argument. It then loops over a small menu while showsdialog(inter) holds, until the
 * user picks 99, and finally writes the result back into ptblock. The setters share head, tail and
 * choice to frame and read these dialogs. scptnp also brings the count of points into 1 to mp
 * after the dialog.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "curve/curvelines.hpp"
#include "curve/ptblock.hpp"

using curvelines::putf;
using curvelines::puti;

namespace {

constexpr std::string_view npname = "scptnp     ";
constexpr std::string_view npversion = " 1.0";
constexpr std::string_view npdate = "20-05-2008";
constexpr std::string_view version = " 1.0";
constexpr std::string_view date = "21-05-2008";

constexpr std::string_view exititem = "EXIT ..........................99";

// The choice of every running-point dialog; 99 leaves.
int choice() {
  // 99 is both the starting value and the default offered, and it is the exit code of every dialog
  // here.
  int ichoice = 99, ierr = 0;
  inintegdefnp(ichoice, "your choice", 99, ierr);
  return ichoice;
}

void head(std::string_view name, std::string_view vers, std::string_view dat, std::string_view title) {
  submenuhead(name, vers, dat);
  sayline(curvelines::hyphens);
  sayline(textfit(title, 43));
  sayline(curvelines::hyphens);
}

void tail() {
  sayline(curvelines::hyphens);
  sayline(exititem);
  menutail();
}

}  // namespace

void scptnp(int& np, int inter) {
  if (inter == 2 || inter == 3) {
    np = ptblock.np;
  } else if (inter == 4 || inter == 5) {
    np = 11;
    submenuhead(npname, npversion, npdate);
    sayline("INITIALIZING NUMBER OF POINTS TO:" + fw::i(np, 7));
  }

  while (showsdialog(inter)) {
    head(npname, npversion, npdate, "RUNNING POINT PARAMETERS:");
    puti("max nb of points ................", mp, 7);
    puti("nb of points ..................10", np, 7);
    // The count is widened before subtracting, so np - 1 cannot overflow whatever np arrives; 11
    // points give 10 segments.
    sayline(std::string("nb of segments ..................") + " " + fw::i(std::int64_t{np} - 1, 7));
    tail();
    int ichoice = choice();
    if (ichoice == 99) break;
    if (ichoice == 10) {
      int ierr = 0;
      // The prompt's own bounds keep a typed count within 1 to mp.
      inintegvindef(np, "nb of pts per curve", np, 1, mp, ierr);
    }
  }

  // The range check runs after the dialog and in every mode, because modes without a dialog bring
  // the caller's or the stored count unchecked. For example, 1500 becomes mp (1000) with a
  // warning. A count of 0 or less becomes 1 with an error frame, and the one-point warning is not
  // added.
  if (np > mp) {
    warninghead(npname, npversion, npdate);
    sayline("nb of points = " + fw::i(np, 7) + " > plot buffer size = " + fw::i(mp, 7));
    np = mp;
    puti("===> reset nb of points =", np, 7);
    sayline("===> WILL NOT PLOT ALL THE DATA");
    warningtail00();
  } else if (np == 1) {
    if (inter != 6 && inter != 7) {
      warninghead(npname, npversion, npdate);
      puti("nb of points =", np, 7);
      sayline("===> WILL PLOT ONLY ONE POINT");
      warningtail00();
    }
  } else if (np < 1) {
    errorhead(npname, npversion, npdate);
    puti("nb of points np =", np, 7);
    sayline("===> UPSTREAM PROBLEM ?");
    sayline("Increment inconsistent with bounds ?");
    np = 1;
    puti("===> RESETTING np =", np, 7);
    errortail00();
  }
  ptblock.np = np;
}

void scptif(float& pti, float& ptf, int inter) {
  constexpr std::string_view name = "scptif     ";
  if (inter == 2 || inter == 3) {
    pti = ptblock.pti;
    ptf = ptblock.ptf;
  } else if (inter == 4 || inter == 5) {
    pti = 0;
    ptf = 1;
  }

  while (showsdialog(inter)) {
    head(name, version, date, "RUNNING POINT parameters :");
    putf("initial value .................10", pti);
    putf("final   value .................11", ptf);
    tail();
    int ichoice = choice(), ierr = 0;
    if (ichoice == 99) break;
    if (ichoice == 10) inrealdef(pti, "initial value", pti, ierr);
    if (ichoice == 11) inrealdef(ptf, "final value", ptf, ierr);
  }
  ptblock.pti = pti;
  ptblock.ptf = ptf;
}

void scptd(float& ptd, int inter) {
  constexpr std::string_view name = "scptd      ";
  if (inter == 2 || inter == 3) {
    ptd = ptblock.ptd;
  } else if (inter == 4 || inter == 5) {
    ptd = 0.1f;
  }

  while (showsdialog(inter)) {
    head(name, version, date, "RUNNING POINT parameters :");
    putf("increment .....................10", ptd);
    tail();
    int ichoice = choice(), ierr = 0;
    if (ichoice == 99) break;
    if (ichoice == 10) inrealdef(ptd, "increment", ptd, ierr);
  }
  ptblock.ptd = ptd;
}

void scptnam(std::string& name, int inter) {
  constexpr std::string_view rname = "scptnam    ";
  if (inter == 2 || inter == 3) {
    // The name keeps the caller's own length: the stored 5 characters are fitted back into it.
    name = textfit(ptblock.ptname, name.size());
  } else if (inter == 4 || inter == 5) {
    name = textfit("Point.parameter", name.size());
  }

  while (showsdialog(inter)) {
    head(rname, version, date, "RUNNING POINT parameters :");
    sayline("name ..........................10", name);
    tail();
    int ichoice = choice(), ierr = 0;
    if (ichoice == 99) break;
    if (ichoice == 10) {
      // A copy, so the default offered stays the value shown while name itself receives the
      // answer.
      const std::string current = name;
      inchardef(name, "running point parameter name", current, ierr);
    }
  }
  // Only the first 5 characters reach the block, so the default "Point.parameter" is stored as
  // "Point".
  ptblock.ptname = textfit(name, 5);
  subtail(rname, version, date);
}
