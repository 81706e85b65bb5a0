#pragma once
// Stop-or-resume decisions inside an error frame. A stop ends the run at once
// (status 1); the quit command's closing steps do not run. The question is
// answered at the keyboard, also during a command file; at the end of the
// keyboard input its default is taken.

// Closes an error frame: istop 0 recoverable (default: resume), any other
// value unrecoverable (default: stop); then pause and the star rule.
void errortail01(int istop);
// Decision in the middle of a frame, closed by the caller with errortail00:
// level 0 recoverable, 1 unrecoverable, 2 always stops, others do nothing.
void errorstop(int level);
