// The Wulff net: stereographic (conformal), r = tan(c / 2) for the angular
// distance c from the centre; the horizontal lands on radius 1, upward
// directions outside without bound.
#include <cmath>

#include "fmplot/stereo/netkernel.hpp"
#include "fmplot/stereo/stereoproj.hpp"

void wulfn(std::span<float> f, std::span<float> s, std::span<const float> az, std::span<const float> pl,
           int n) {
  netkernel::project(f, s, az, pl, n, wulfparams.capwulf, [](float c) { return std::tan(c / 2.0f); });
}

void swulf(float& cap, int inter) {
  static constexpr netkernel::names t{{"swulf      ", " 1.3", "07-10-2009"},
                                      "INITIALIZING WULFF PROJECTION",
                                      "WULFF PROJECTION",
                                      "Inversion or stereographic conformal"};
  wulfparams.capwulf = netkernel::capsetup(cap, inter, t);
}
