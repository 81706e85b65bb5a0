#pragma once
// Shared by the two readers: a real number from its decimal text.
#include <string_view>

namespace realtext {

// s holds an optional '-', digits with at most one '.', and an optional
// exponent "e<sign><digits>" (the readers normalise to this form first).
// False when the value is beyond the float range; a value too small for a
// float reads as zero.
bool tofloat(std::string_view s, float& v);

// Normalises a Fortran real field (blanks already removed): sign, digits,
// point, exponent letter E/e/D/d or a bare sign before the exponent digits.
// `decimals` are implied when no point is written. Writes into buf (at least
// s.size() + 16 characters) and returns its length, or -1 when s is not a number.
int normalise(std::string_view s, int decimals, bool baresign, char* buf);

}  // namespace realtext
