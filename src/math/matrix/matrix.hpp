#pragma once
// Fixed-size matrices of 32-bit floats, stored column by column: element
// (i, j) of an m-row matrix is value (j - 1) * m + i - 1 of the span. Every
// routine forms its whole result before writing it, so an output may be the
// storage of an input.
#include <span>

// a = b . c (3-by-3)
void m33x33(std::span<float, 9> a, std::span<const float, 9> b, std::span<const float, 9> c);
// a = b . c (2-by-2 times a 2-vector)
void m22x21(std::span<float, 2> a, std::span<const float, 4> b, std::span<const float, 2> c);
// a = b . c (2-by-2)
void m22x22(std::span<float, 4> a, std::span<const float, 4> b, std::span<const float, 4> c);
// a = transpose of b (3-by-3)
void mtrans(std::span<float, 9> a, std::span<const float, 9> b);
// a = inverse of b (2-by-2); a zero determinant is reported with a
// stop-or-resume question, and on resuming the divisions by zero are made.
void minv2d(std::span<float, 4> a, std::span<const float, 4> b);

// Active right-handed rotations of column vectors by an angle in radians.
void matrot2drad(std::span<float, 4> r, float angle);
void xrot(std::span<float, 9> r, float angle);
void yrot(std::span<float, 9> r, float angle);
void zrot(std::span<float, 9> r, float angle);
