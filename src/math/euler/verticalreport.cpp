/*
 * Writes se1232eu's report on one clamped se(3,3) to unit iocom.isounit. The report gives the
 * 1-based data number, the value before and after clamping, and a warning frame when noise is true
 * or an error frame otherwise.
 */
#include "math/euler/verticalreport.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/identity.hpp"

void verticalreport(int k, float before, float after, bool noise) {
  constexpr std::string_view name = "se1232eu   ";
  if (noise) {
    warninghead(name, mathid::version, mathid::date);
  } else {
    errorhead(name, mathid::version, mathid::date);
  }
  const int out = iocom.isounit;
  units::write(out, " data number = " + fw::i(k, 6));
  units::write(out, " Vertical s3");
  const std::string v = fw::f(before, 8, 5);
  // se1232eu calls this only for values above 1 or below -1, so the else branch is the below -1
  // case.
  if (before > 1) {
    units::write(out, noise ? " 1 < se(3,3) = " + v + " < 1+eps" : " 1 < se(3,3) = " + v);
  } else {
    units::write(out, noise ? " -1-eps < se(3,3) = " + v + " < -1" : " se(3,3) = " + v + " < -1");
  }
  units::write(out, " ===> reset se(3,3) = " + fw::f(after, 8, 5));
  if (noise) {
    warningtail00();
  } else {
    errortail00();
  }
}
