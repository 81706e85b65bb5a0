/*
 * Sets iocom to its start values and lists them on the standard output unit. Standard and error
 * input both use unit 5 and both outputs use unit 6; minimum and more output are on, maximum
 * output is off, and pauses are on. A later call repeats the same reset, even over an open command
 * file's state.
 */
#include "console/inoutlib/initsio.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"

void initsio() {
  iocom.isiunit = 5;
  iocom.isounit = 6;
  iocom.ieiunit = 5;
  iocom.ieounit = 6;
  iocom.lplotfile = false;
  iocom.lcomfile = false;
  iocom.lwito = {true, true, false};
  iocom.lpause = true;

  submenuhead("initsio    ", " 1.0", "01-06-2010");
  // Each labelled line is a blank, the label, a blank, then the unit number in a two-column field.
  auto unit = [](std::string_view label, int v) { sayline(label, fw::i(v, 2)); };
  auto flag = [](std::string_view label, bool v) { sayline(label, fw::l(v, 2)); };
  sayline("INITIALIZING INPUT/OUTPUT");
  unit("standard  input unit        =", iocom.isiunit);
  unit("standard output unit        =", iocom.isounit);
  unit("error     input unit        =", iocom.ieiunit);
  unit("error    output unit        =", iocom.ieounit);
  flag("minimum output enabled      :", iocom.lwito[0]);
  flag("more    output enabled      :", iocom.lwito[1]);
  flag("maximum output enabled      :", iocom.lwito[2]);
  flag("command file open status    :", iocom.lcomfile);
  flag("plot    file open status    :", iocom.lplotfile);
  flag("pause after warning or error:", iocom.lpause);
  menutail();
}
