/*
 * Ends the run with status 1 after three error lines naming the routine, the out-of-bounds index
 * and the extent of the array.
 */
#include "math/bounds.hpp"

#include <cstdio>
#include <string>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"

namespace mathbounds {

void outside(std::string_view routine, long index, long extent) {
  char line[96];
  sayerrline("ARRAY INDEX OUT OF BOUNDS in subroutine " + std::string(routine));
  std::snprintf(line, sizeof line, "index = %ld outside [ 1 , %ld ]", index, extent);
  sayerrline(line);
  sayerrline("===> STOPPING EXECUTION");
  endrun(1);
}

}  // namespace mathbounds
