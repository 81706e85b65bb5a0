#pragma once
// Console lines of the curve-family routines, written with the console's
// sayline: labelled values and the rule between menu parts.
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/inoutlib/iocom.hpp"

namespace curvelines {

// A label, one blank, then the value in its field.
inline void puti(std::string_view label, int v, int w) {
  sayline(label, fw::i(v, w));
}
inline void putf(std::string_view label, float v) {
  sayline(label, fw::f(v, 8, 3));
}

inline const std::string hyphens(43, '-');

}  // namespace curvelines
