#include "console/inoutlib/units.hpp"
#include "main/tolvek.hpp"

int main() {
  units::bindstandard();
  int status = 0;
  try {
    tolvek();
  } catch (const RunEnd& e) {
    status = e.status;
  }
  units::closeall();
  return status;
}
