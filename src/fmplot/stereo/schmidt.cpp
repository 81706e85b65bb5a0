// The Schmidt net: Lambert azimuthal equal-area, r = sqrt(2) sin(c / 2) for
// the angular distance c from the centre, so that the horizontal (c = 90
// degrees) lands on radius 1 and the upward vertical on radius sqrt(2).
#include <cmath>

#include "fmplot/stereo/netkernel.hpp"
#include "fmplot/stereo/stereoproj.hpp"

void schmidtn(std::span<float> f, std::span<float> s, std::span<const float> az, std::span<const float> pl,
              int n) {
  const float scale = schmidtparams.rscale;
  netkernel::project(f, s, az, pl, n, schmidtparams.capschmidt,
                     [scale](float c) { return scale * std::sin(c / 2.0f); });
}

void sschmidt(float& cap, int inter) {
  static constexpr netkernel::names t{{"sschmidt   ", "1.20", "06-01-99  "},
                                      "INITIALIZING SCHMIDT PROJECTION",
                                      "SCHMIDT PROJECTION",
                                      "Azimuthal Equal Area (Lambert,1772)"};
  schmidtparams.capschmidt = netkernel::capsetup(cap, inter, t);
  schmidtparams.rscale = 1.4142135f;
}
