/*
 * For each mechanism, ranks the three stress axes by absolute plunge, after plungecheck has
 * reported and clamped values outside [0, rad90s]. It then takes the SHmax azimuth from the
 * flattest axis. That azimuth is the flattest axis's own when the steepest axis is first in order
 * after it, and is turned by 90 degrees otherwise. All results are normalised together after the
 * loop.
 */
#include <cmath>
#include <limits>

#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/fault/fault.hpp"
#include "math/fault/siap2svreport.hpp"

void siap2sv(std::span<float> azshmax, std::span<std::int32_t> isv, std::span<const float> az1,
             std::span<const float> pl1, std::span<const float> az2, std::span<const float> pl2,
             std::span<const float> az3, std::span<const float> pl3, float threshold, int n) {
  const int nn = mathbounds::within(n, {azshmax.size(), isv.size(), az1.size(), pl1.size(), az2.size(),
                                        pl2.size(), az3.size(), pl3.size()});
  for (int i = 0; i < nn; ++i) {
    // The starting values lie outside the plunge range, so the first valid plunge replaces both. A
    // NaN plunge never wins, which leaves isv or iflat at 0 when all three are NaN.
    float steepest = 0.0f;
    float flattest = 2.0f;
    isv[i] = 0;
    int iflat = 0;
    // Steepness does not depend on which way an axis points.
    float p[3] = {std::fabs(pl1[i]), std::fabs(pl2[i]), std::fabs(pl3[i])};
    for (int k = 0; k < 3; ++k) plungecheck(p[k], k + 1, i + 1);
    for (int k = 0; k < 3; ++k) {
      // The strict tests keep the first of equal plunges. Example: with plunges 0.3, 0.3 and 1.2,
      // iflat is 1 and isv is 3.
      if (p[k] > steepest) {
        isv[i] = k + 1;
        steepest = p[k];
      }
      if (p[k] < flattest) {
        iflat = k + 1;
        flattest = p[k];
      }
    }
    // The cases that fall through to the last branch are iflat = 0, or NaN plunges making one axis
    // both the steepest and the flattest.
    if (iflat == 1) {
      azshmax[i] = az1[i];
    } else if (iflat == 2 && isv[i] == 1) {
      azshmax[i] = az2[i];
    } else if (iflat == 2 && isv[i] == 3) {
      azshmax[i] = az2[i] + anglerad.rad90;
    } else if (iflat == 3) {
      azshmax[i] = az3[i] + anglerad.rad90;
    } else {
      // No axis gives a direction (NaN plunges): no value rather than a stale one.
      azshmax[i] = std::numeric_limits<float>::quiet_NaN();
      noshmaxrule(iflat, isv[i], i + 1);
    }
    // Example: with threshold 1.2 and a steepest plunge of 1.0, isv goes from 3 to -3. A NaN
    // threshold never negates.
    if (threshold > steepest) isv[i] = -isv[i];
  }
  mathbounds::check("siap2sv", n, nn);
  // The added 90 degrees can take an azimuth beyond the range, so all nn values are normalised in
  // place.
  na2pin(azshmax, azshmax, nn);
}
