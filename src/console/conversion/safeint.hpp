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
// Below 2^52 the truncation and the fraction left are exact, so the half is
// decided without a library call; beyond, nothing fits in 32 bits.
inline std::optional<std::int32_t> nint(double v) {
  if (!(std::fabs(v) < 4503599627370496.0)) return std::nullopt;
  auto t = static_cast<std::int64_t>(v);
  const double f = v - static_cast<double>(t);
  if (f >= 0.5)
    ++t;
  else if (f <= -0.5)
    --t;
  if (t < INT32_MIN || t > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(t);
}

// Largest integer not above v.
inline std::optional<std::int32_t> floor(double v) {
  if (!std::isfinite(v)) return std::nullopt;
  return trunc(std::floor(v));
}

}  // namespace safeint
