#pragma once
// Array extents of the geometry routines. A loop over elements 1..n stops at
// the first index that lies outside any array it touches: the elements before
// it are processed, that index is neither read nor written, and the run ends
// with an array-bounds message.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace mathbounds {

// The number of elements 1..n that lie inside every extent (0 for n <= 0).
inline int within(int n, std::initializer_list<std::size_t> extents) {
  if (n <= 0) return 0;
  std::size_t k = static_cast<std::size_t>(n);
  for (std::size_t e : extents) k = std::min(k, e);
  return static_cast<int>(k);
}

// Ends the run: index lies outside 1..extent of an array of routine.
[[noreturn]] void outside(std::string_view routine, long index, long extent);

// Ends the run when the loop was cut short by within().
inline void check(std::string_view routine, int n, int done) {
  if (done < n) outside(routine, done + 1L, done);
}

}  // namespace mathbounds
