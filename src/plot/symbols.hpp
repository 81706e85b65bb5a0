#pragma once
// Symbols: the current code (symbtype, negative = filled) drawn at the
// current size (symbsize, full width in cm) around points in user units. The
// outline is laid out in pixels around the converted centre, so a symbol has
// the same size on paper in every subplot.
#include <span>

// Draws the current symbol at the n points.
void ussymbol(std::span<const float> x, std::span<const float> y, int n);
// Symbol size in cm (default 0.4); any value is taken. A dialog in modes 0,
// 2 and 4; modes outside 0 to 5 store nothing.
void ssymbolsize(float& size, int inter);
// Symbol code (default 1). A dialog in every even mode; 102 only lists the
// codes, 200 returns the answer without storing it; other modes outside 0
// to 5 store nothing.
void ssymboltype(int& itype, int inter);
