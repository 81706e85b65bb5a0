#pragma once
// The one way from longitude and latitude to map coordinates: the current
// projection among 25, the polar azimuthal kernels it owns, and the map
// origin that every projection brings to (0, 0).
#include <span>

#include "console/inoutlib/blocks.hpp"

// The current map projection, 1 to 25 (0 before the first set-up). Written
// by sprojll2 only; read by projlln and the set-up routines that depend on
// the projection.
struct projtype_t {
  int iproj = 0;
};
inline projtype_t projtype;
inline const bool projtype_reset = blocks::enrol([] { projtype = projtype_t{}; });

// n points (radians) to map units in the current projection; x and y may be
// the arrays lon and lat. The oblique azimuthals 6, 8 and 18 first carry the
// points into the frame of the oblique centre. An unknown projection number
// is reported, the projection set up again from its defaults (sprojll2 in
// mode 4), and the points then projected.
void projlln(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n);

// The polar azimuthal kernels about the north pole, longitude 0 pointing
// down and 90 degrees to the right; they read no parameter block but rad90.
// Gnomonic: r = cot(lat), gnomonicrim on the equator; no cap.
inline constexpr float gnomonicrim = 1e20f;
void gnomopsll(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n, float xoffset, float yoffset);
// Vertical perspective seen from 1/q radii above the pole, scaled by p.
void perspvpsll2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                 std::span<const float> lat, int n, float p, float q, float xoffset, float yoffset);
// Stereographic, r = tan(c/2) of the colatitude c capped at cmax.
void inverspsll(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n, float cmax, float xoffset, float yoffset);
// Orthographic, r = sin c of the colatitude c capped at cmax.
void orthogpsll(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n, float cmax, float xoffset, float yoffset);

// The map origin in degrees (default 0, 45): stored with the offsets that
// bring it to (0, 0) in the current projection, for which it is projected
// anew in every mode. An origin that has no finite image is refused, and the
// menu shown again.
void sllorig(float& olong, float& olat, int inter);
