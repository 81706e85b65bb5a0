#pragma once
// File opening: the one way the program opens a named text file on a unit.
#include <string>
#include <string_view>

// Opens a file on `unit` and returns only once it is open (or the run has
// ended). `fname` is the caller's name field, its size the field's width (an
// empty field has no width of its own): in, the name to use or to offer; out,
// the name of the opened file, filled with blanks. `fexpl` says what the file
// is for. `status` "old": an existing regular file, opened for reading; "new":
// a file created for writing, never over an existing one unless the user
// confirmed replacing it in the file choice.
// inter 0: the name is chosen at the keyboard, or asked of the command file
// while one runs, with a warning that gives the reason and a new attempt
// after each failure; a failure in a command file ends the command file, so
// the new attempt is at the keyboard. Any other value (the callers pass 1):
// `fname` as it stands, and the run ends if it cannot be opened.
void opef2(std::string& fname, std::string_view fexpl, int unit, std::string_view status, int inter);
