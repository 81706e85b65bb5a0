#include "console/inoutlib/units.hpp"
#include "main/tolvek.hpp"

int main() {
  units::bindstandard();
  return tolvekrun();
}
