#include <csignal>

#include "console/inoutlib/units.hpp"
#include "main/tolvek.hpp"

int main() {
  // A file-size limit then refuses a write as a full disk does, which the
  // program reports and counts as lost output (status 3), instead of
  // killing it with its files torn.
  std::signal(SIGXFSZ, SIG_IGN);
  units::bindstandard();
  return tolvekrun();
}
