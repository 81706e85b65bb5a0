#pragma once
// The one door from reals to 32-bit integers. C++ leaves the conversion of
// NaN, infinities and values beyond the int32 range undefined; here they
// give nullopt and the caller takes its own "no value" path.
#include <cmath>
#include <cstdint>
#include <optional>

namespace safeint {

// Truncation toward zero, as a Fortran INT.
inline std::optional<std::int32_t> trunc(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// Nearest integer, halves away from zero (2.5 gives 3, -2.5 gives -3).
inline std::optional<std::int32_t> nint(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return trunc(std::round(v));
}

// Largest integer not above v.
inline std::optional<std::int32_t> floor(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return trunc(std::floor(v));
}

}  // namespace safeint
