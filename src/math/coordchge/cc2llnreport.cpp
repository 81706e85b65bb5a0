/*
 * Writes the warning frame of cc2lln to the standard output unit, showing the loop counts, the
 * vector components and their length before normalisation.
 */
#include "math/coordchge/cc2llnreport.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/identity.hpp"

void notunitary(int n, int i, float vx, float vy, float vz, float r) {
  warninghead("cc2lln     ", mathid::version, mathid::date);
  const int out = iocom.isounit;
  units::write(out, " Expecting unitary V = (Vx,Vy,Vz)");
  units::write(out, " Loop final   index = " + fw::i(n, 6));
  units::write(out, " Loop current index = " + fw::i(i, 6));
  // Components and length are printed 8 wide with 4 decimals.
  units::write(out, " Vx = " + fw::f(vx, 8, 4) + " Vy = " + fw::f(vy, 8, 4) + " Vz = " + fw::f(vz, 8, 4));
  units::write(out, " ||V|| = " + fw::f(r, 8, 4));
  units::write(out, " V is not unitary");
  units::write(out, " ==> Normalizing it to 1");
  warningtail00();
}
