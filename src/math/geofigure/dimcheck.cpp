#include "math/geofigure/dimcheck.hpp"

bool dimensionfits(std::string_view, int count, int ndim) {
  return count <= ndim;
}
