#pragma once
// Batch operations on vectors and on point sets in the plane, in 32-bit
// floats. A set of n vectors of dimension m is an m-by-n array, vector j in
// column j. Counts are read once; n <= 0 does nothing. Outputs may share
// storage with the input of the same position, except the results of
// scalprodn and vecnorm, which accumulate in place.
#include <span>

// result(j) = column j of ua . column j of va
void scalprodn(std::span<float> result, std::span<const float> ua, std::span<const float> va, int m, int n);
// result(j) = Euclidean norm of column j of v
void vecnorm(std::span<float> result, std::span<const float> v, int m, int n);
// w(i) = u(i) + v(i)
void vsum(std::span<float> w, std::span<const float> u, std::span<const float> v, int n);
// column j of wa = column j of ua x column j of va (3-vectors)
void vecprod3d(std::span<float> wa, std::span<const float> ua, std::span<const float> va, int n);
// (xo, yo) = (xi + dx, yi + dy)
void transl2d1(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
               int n, float dx, float dy);
// (xo, yo) = k . (xi, yi)
void homot02d1(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
               int n, float k);
// (xo, yo) = (xi, yi) turned counter-clockwise by angle (radians) about (xc, yc)
void rot2daff(std::span<float> xo, std::span<float> yo, std::span<const float> xi, std::span<const float> yi,
              int n, float xc, float yc, float angle);
