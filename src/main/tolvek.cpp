#include "main/tolvek.hpp"

#include <string>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

// Temporary: the console starts and answers "your choice" until 9999.
void tolvek() {
  iocom = iocom_t{};
  for (;;) {
    units::write(iocom.isounit, " your choice");
    auto answer = readanswer();
    if (answer && answer->find("9999") != std::string::npos) endrun(0);
  }
}
