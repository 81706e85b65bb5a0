#pragma once
// Yes/no prompts: the first character of the answer decides (y Y 1 yes,
// n N 0 no, empty or blank the default, h H help); ierr is always 0.
#include <string_view>

// Reads the standard input unit, decorations at output level 2 only.
void inlogicdef(bool& lvar, std::string_view question, bool ldef, int& ierr);
// Reads and writes the units given, every line at every level; at the end of
// its input it takes the default.
void inlogicdef2(bool& lvar, std::string_view question, bool ldef, int iunit, int ounit, int& ierr);
