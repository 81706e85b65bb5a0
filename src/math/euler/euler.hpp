#pragma once
// z-x-z Euler angles and 3-by-3 rotation matrices, for n rotations at once.
// se holds ndim matrices of 9 values each, column by column, matrix k at
// values 9 (k - 1) .. 9 k - 1; theta, phi and psi hold ndim angles (radians).
// An index beyond ndim (or beyond a span) ends the run before it is touched.
#include <span>

// se(., ., k) = Rz(theta(k)) . Rx(phi(k)) . Rz(psi(k)), k = 1..n
void eu2se123(std::span<float> se, std::span<const float> theta, std::span<const float> phi,
              std::span<const float> psi, int n, int ndim);

// The angles of se(., ., k), k = 1..n; theta and psi in [-pi, pi]. An
// se(3,3,k) outside [-1, 1] is clamped in the caller's array and reported.
void se1232eu(std::span<float> theta, std::span<float> phi, std::span<float> psi, std::span<float> se, int n,
              int ndim);
