#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

std::optional<std::string> readanswer() {
  if (auto line = units::read(iocom.isiunit)) return line;
  if (iocom.isiunit != units::keyboard) {
    if (commandfile_end) {
      commandfile_end();
    } else {
      units::close(iocom.isiunit);
      iocom.isiunit = units::keyboard;
      iocom.lcomfile = false;
      iocom.lwito[1] = true;
    }
    return std::nullopt;
  }
  units::write(iocom.isounit, " END OF STANDARD INPUT");
  units::write(iocom.isounit, " ===> STOPPING EXECUTION");
  endrun(2);
}
