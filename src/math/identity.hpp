#pragma once
// Identities that the geometry routines pass to the menu and report frames:
// the name filled with blanks to 11 characters, a version and a date.
#include <string_view>

namespace mathid {

inline constexpr std::string_view version = " 1.0";
inline constexpr std::string_view date = "01-06-2010";

}  // namespace mathid
