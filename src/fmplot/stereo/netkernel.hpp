#pragma once
// What the two net kernels and their set-up routines share: the loop over
// the directions, and the set-up procedure with its notices.
#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

#include "catalogue/listing.hpp"
#include "math/anglelib/anglelib.hpp"

namespace netkernel {

// For each direction: c = 90 degrees - plunge, the angular distance from the
// net centre, capped; r = radius(c); f = r cos az, s = r sin az. Both inputs
// of a direction are read before either output is written.
template <typename Radius>
void project(std::span<float> f, std::span<float> s, std::span<const float> az, std::span<const float> pl,
             int n, float cap, Radius radius) {
  n = std::min({n, static_cast<int>(f.size()), static_cast<int>(s.size()), static_cast<int>(az.size()),
                static_cast<int>(pl.size())});
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const float a = az[k];
    const float c = std::min(cap, anglerad.rad90 - pl[k]);
    const float r = radius(c);
    f[k] = std::cos(a) * r;
    s[k] = std::sin(a) * r;
  }
}

// The texts of one projection's set-up routine.
struct names {
  routineid id;
  std::string_view initline, title, description;
};

// Modes 4 to 7 print the initialisation notice and set cap to 180 degrees;
// even modes show the title; the cap is returned in radians.
float capsetup(float& cap, int inter, const names& t);

}  // namespace netkernel
