#pragma once
// Focal-mechanism geometry in the North-East-Down frame: the auxiliary nodal
// plane, the principal stress axes of a plane, the steepest axis and the
// azimuth of the maximum horizontal stress. Strike by the right-hand rule,
// rake of the hanging wall's slip; azimuths and plunges come out signed, an
// upward axis keeping its negative plunge.
#include <cstdint>
#include <span>

// The auxiliary plane of plane 1 (radians). The inputs are taken before any
// output is written, so an output may be the caller's input variable.
void nodalpladrrad(float& strike2, float& dip2, float& rake2, float strike1, float dip1, float rake1);
// The same in degrees.
void nodalpladrdeg(float& strike2, float& dip2, float& rake2, float strike1, float dip1, float rake1);

// Azimuths azsr and plunges plsr (radians) of the stress axes s1, s2, s3 of a
// plane; q = 0 gives the P, B and T axes. The two routines give the same
// results for finite angles; for an axis with a NaN component fsadr2steff
// keeps the caller's azimuth.
void seffapfadrrad(std::span<float, 3> azsr, std::span<float, 3> plsr, float strike, float dip, float rake,
                   float q);
void fsadr2steff(std::span<float, 3> azsr, std::span<float, 3> plsr, float strike, float dip, float rake,
                 float q);

// For mechanisms 1..n: isv, the index of the steepest axis (negated when the
// threshold exceeds its plunge), and azshmax, the SHmax azimuth in [0, 2 pi)
// from the flattest axis. An azshmax no rule gives (NaN plunges) is NaN.
void siap2sv(std::span<float> azshmax, std::span<std::int32_t> isv, std::span<const float> az1,
             std::span<const float> pl1, std::span<const float> az2, std::span<const float> pl2,
             std::span<const float> az3, std::span<const float> pl3, float threshold, int n);
