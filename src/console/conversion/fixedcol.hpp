#pragma once
// The one fixed-column field reader, for the catalogue and line files: a
// field is `width` columns from column `first` (counted from 1) of a line; a
// line shorter than the field reads as if filled with blanks.
// Blanks inside a field are ignored and an all-blank field reads 0. A real
// without a decimal point has `decimals` implied decimals ("1234" with 2
// reads 12.34); an exponent (E, D, or a sign after the digits) is accepted.
// A field that is not a number, or a value that a 32-bit integer or float
// cannot hold, is a read error: false, and the variable is left unchanged.
#include <cstdint>
#include <string>
#include <string_view>

namespace fixedcol {

bool readint(std::string_view line, int first, int width, std::int32_t& v);
bool readreal(std::string_view line, int first, int width, int decimals, float& v);
// The field as it stands, filled with blanks to `width` characters.
void readtext(std::string_view line, int first, int width, std::string& v);

}  // namespace fixedcol
