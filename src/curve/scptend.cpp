/*
 * Completes the running point held in ptblock from its bounds pti and ptf. By calculation type it
 * derives either the increment ptd from the number of points np, or np from ptd, and then rebuilds
 * the label texts. When the stored values cannot give points, the problem is reported and the
 * curve-family menu opens, so the values can be changed before the calculation runs again.
 */
#include "curve/scptend.hpp"

#include <string>
#include <string_view>

#include "console/conversion/numtext.hpp"
#include "console/conversion/safeint.hpp"
#include "console/headtail/reports.hpp"
#include "curve/curvelines.hpp"
#include "curve/ptblock.hpp"
#include "curve/scall.hpp"

using curvelines::putf;

namespace {

constexpr std::string_view name = "scptend    ";
constexpr std::string_view version = "1.00";
constexpr std::string_view date = "03-11-97";

void puti(std::string_view label, int v) {
  curvelines::puti(label, v, 6);
}

// rnp and rnseg, the point and segment counts as reals, must follow every change of np.
void setreals() {
  ptblock.rnp = static_cast<float>(ptblock.np);
  ptblock.rnseg = ptblock.rnp - 1.0f;
}

// Types 0 and 1; false when the number of points must be corrected first.
bool fromcount(int itype) {
  setreals();
  if (ptblock.np > 1) {
    // Example: pti 0, ptf 2 and np 5 give ptd = 2 / 4 = 0.5.
    ptblock.ptd = (ptblock.ptf - ptblock.pti) / ptblock.rnseg;
    return true;
  }
  if (ptblock.np == 1) {
    // A single point gets increment 0.
    ptblock.ptd = 0;
    return true;
  }
  errorhead(name, version, date);
  puti("Calculation type =", itype);
  puti("Computing increment from np =", ptblock.np);
  sayline("==> NEED TO SET np > 0");
  errortail00();
  return false;
}

// Types 2 and 3; false when the bounds and the increment disagree.
bool fromincrement(int itype, int inter) {
  const float pti = ptblock.pti, ptf = ptblock.ptf, ptd = ptblock.ptd;
  // ptd must point from pti towards ptf; a zero ptd, or a NaN in any value, fails this test.
  if (!((ptf >= pti && ptd > 0) || (pti > ptf && ptd < 0))) {
    errorhead(name, version, date);
    puti("Calculation type =", itype);
    sayline("Computing np from td with:");
    putf("  pti =", pti);
    putf("  ptf =", ptf);
    putf("  ptd =", ptd);
    sayline("==> INCONSISTENT LOOP");
    sayline("==> NEED TO CORRECT IT");
    errortail00();
    return false;
  }

  // The 0.002 lets a quotient that rounding left just short of a whole
  // number count as that number. A quotient beyond the integers (or NaN from
  // infinite bounds) gives no count, which scptnp reports and resets to 1.
  int n = 0;
  if (auto q = safeint::trunc((ptf - pti) / ptd + 0.002f)) n = *q + 1;
  scptnp(n, showsdialog(inter) ? 0 : 1);
  setreals();

  // The remainder beyond the last point, in increments: 0 to 1 by 0.3 gives n = 4 and r ≈ 0.33.
  const float r = ((ptf - pti) - ptd * static_cast<float>(n - 1)) / ptd;
  if (!(r > 5e-5f)) return true;
  const bool large = r > 0.001f;
  if (large) {
    warninghead(name, version, date);
    puti("Calculation type =", itype);
    sayline("np computed from td with:");
    puti(" mp  =", mp);
    puti(" np  =", ptblock.np);
    putf(" pti =", pti);
    putf(" ptf =", ptf);
    putf(" ptd =", ptd);
    putf(" remainder/ptd =", r);
    sayline("==> large remainder");
  }
  if (itype == 2) {
    // Type 2 spreads the run over rnseg segments, so the last point falls on ptf; with a single
    // point the increment is 0.
    ptblock.ptd = n - 1 == 0 ? 0.0f : (ptf - pti) / ptblock.rnseg;
    if (large) {
      sayline("RECOMPUTED VALUE:");
      putf(" ptd =", ptblock.ptd);
    }
  } else if (large) {
    sayline("==> final point is not reached");
  }
  if (large) warningtail00();
  return true;
}

// The two label texts, each value in 9 characters.
void labels() {
  // Each value is written by caream into 9 characters and fitted to 9.
  auto value = [](float v) {
    std::string t(9, ' ');
    caream(t, 9, v);
    return textfit(t, 9);
  };
  ptblock.ptvalues =
      " init = " + value(ptblock.pti) + " final = " + value(ptblock.ptf) + " inc = " + value(ptblock.ptd);
  ptblock.ptlabel = textfit(std::string(textspan(ptblock.ptname)) + ptblock.ptvalues, 56);
}

}  // namespace

void scptend(int itype, int inter) {
  // A type of 100 or more runs as type - 100 and leaves ptvalues and ptlabel as they are; for
  // example, 102 runs as type 2.
  const bool rebuild = itype < 100;
  int type = rebuild ? itype : itype - 100;

  if (showsdialog(inter)) scall(0);

  for (;;) {
    bool done;
    if (type == 0 || type == 1) {
      done = fromcount(type);
    } else if (type == 2 || type == 3) {
      done = fromincrement(type, inter);
    } else {
      warninghead(name, version, date);
      puti("Calculation type =", type);
      sayline("==> Unknown");
      sayline("==> RESETTING TYPE TO USE NP");
      type = 1;
      puti("Calculation type =", type);
      warningtail00();
      continue;
    }
    if (done) break;
    // The menu opens whatever the mode, so the values can be corrected before the next pass.
    scall(0);
  }

  if (rebuild) labels();
}
