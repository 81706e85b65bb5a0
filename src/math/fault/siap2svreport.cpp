/*
 * Reports for siap2sv under its own padded name. plungecheck passes a plunge to crevin2 with the
 * bounds 0 and rad90s, and adds an error frame with the axis and data numbers when ierr comes back
 * as 1. noshmaxrule prints the flattest index, the steepest index and the data number that matched
 * no azimuth rule.
 */
#include "math/fault/siap2svreport.hpp"

#include <string>

#include "console/check/checks.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/identity.hpp"

namespace {

constexpr std::string_view name = "siap2sv    ";

void numberline(std::string_view label, int v) {
  sayline(label, fw::i(v, 10));
}

}  // namespace

void plungecheck(float& p, int k, int i) {
  int ierr = 0;
  crevin2("plunge", p, 0.0f, anglerads.rad90s, name, 1, ierr);
  // Only ierr = 1 draws the second frame; any other result returns silently.
  if (ierr != 1) return;
  errorhead(name, mathid::version, mathid::date);
  sayline("Out of range plunge for");
  numberline("iSi     =", k);
  numberline("data nb =", i);
  errortail00();
}

void noshmaxrule(int iflat, int isv, int i) {
  errorhead(name, mathid::version, mathid::date);
  sayline("Out of range value");
  numberline("iShmax  =", iflat);
  numberline("iSv     =", isv);
  numberline("data nb =", i);
  errortail00();
}
