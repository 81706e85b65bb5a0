/*
 * Pads the caller's name to 11 characters for the report frames and lets cinmax judge count
 * against ndim. Only a zero ierr counts as fitting.
 */
#include "math/geofigure/dimcheck.hpp"

#include <string>

#include "console/check/checks.hpp"

bool dimensionfits(std::string_view name, int count, int ndim) {
  std::string caller(name);
  caller.resize(11, ' ');
  int ierr = 0;
  cinmax(count, ndim, caller, "plot array dimension", ierr);
  return ierr == 0;
}
