#pragma once
// Run-information captions on the open plot: lines of half the current text
// height, one and a half such heights apart, downwards from (x, y) cm.
#include <string>

// The three lines of runinfocom: main program, plotting routine, machine
// and run date and time. `ier` is an error word, neither read nor written.
void cmplotruninfo0(float x, float y, int ier = 0);
// The caller's text as caption line `line` (1 for the first) below (x, y).
// `unused` is not read.
void cmplotcharinfo0(const std::string& text, int line, float x, float y, int unused = 0);
