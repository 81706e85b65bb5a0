#pragma once
// Unit outlines of the SHmax and Shmin symbols, along the positive first
// axis from x = 0 to x = 1 and symmetric about it; the closing edge is
// implied. The vertex count is checked against the capacity ndim first; when
// the outline does not fit and the user resumes, n is 0 and nothing is stored.
#include <span>

// The arrow, tip at the origin: n = 7.
void arrow2d(std::span<float> x1, std::span<float> y1, int& n, int ndim);
// The bar: n = 4.
void rectangle1(std::span<float> x1, std::span<float> y1, int& n, int ndim);
