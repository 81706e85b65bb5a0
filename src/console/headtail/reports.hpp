#pragma once
// Error and warning frames. A report is: head, the caller's own lines on the
// standard output unit, then one tail (or errorstop followed by errortail00,
// or errortail01). Frame lines go to the error output unit; the pause reads
// Return from the error input unit, the keyboard even during a command file.
#include <string_view>

void errorhead(std::string_view name, std::string_view version, std::string_view date);
void warninghead(std::string_view name, std::string_view version, std::string_view date);
// Pause for Return (when lpause), then the closing rule of stars or slashes.
void errortail00();
void warningtail00();
// Outdated tails kept for old callers: an hourglass, then the plain tail.
void errortail0(int ignored);
void warningtail0(int ignored);
// " ===> HIT RETURN TO CONTINUE" (or "... TO RESUME COMMANDS") and one line
// from the error input unit; at the end of that input it goes on as if Return
// had been hit.
void returnpause();
