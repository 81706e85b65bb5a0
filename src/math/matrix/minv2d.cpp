/*
 * Inverts a 2-by-2 column-major matrix as its adjugate divided by the determinant. A zero
 * determinant is first reported with the matrix in rows, followed by errorstop(1). If the run goes
 * on, the divisions are made anyway.
 */
#include <array>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/headtail/reports.hpp"
#include "console/headtail/stopresume.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/identity.hpp"
#include "math/matrix/matrix.hpp"

namespace {

std::string entry(std::string_view label, float v) {
  return " " + std::string(label) + " " + fw::g(v, 15, 3);
}

void singular(float det, std::span<const float, 4> b) {
  errorhead("minv2d     ", mathid::version, mathid::date);
  const int out = iocom.isounit;
  units::write(out, entry("det(B) =", det));
  // b[2] is row 1, column 2 in column-major storage.
  units::write(out, entry("b(1,1) =", b[0]) + entry("b(1,2) =", b[2]));
  units::write(out, entry("b(2,1) =", b[1]) + entry("b(2,2) =", b[3]));
  units::write(out, " => Cannot Invert B");
  errorstop(1);
  errortail00();
}

}  // namespace

void minv2d(std::span<float, 4> a, std::span<const float, 4> b) {
  const float det = b[0] * b[3] - b[1] * b[2];
  // A NaN determinant is not zero: its entries simply propagate.
  if (det == 0.0f) singular(det, b);
  // [b0 b2; b1 b3] has the adjugate [b3 -b2; -b1 b0], stored by columns as (b3, -b1, -b2, b0). It
  // is built before a is written, so a may be b. Example: 2 times the identity has det = 4 and
  // inverse 0.5 times the identity.
  const std::array<float, 4> aa{b[3], -b[1], -b[2], b[0]};
  for (int e = 0; e < 4; ++e) a[e] = aa[e] / det;
}
