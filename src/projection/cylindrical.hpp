#pragma once
// Cylindrical and pseudo-cylindrical kernels: n points (radians) to map units
// (sphere of radius 1, ellipsoid of equatorial radius 1; Mollweide at scale
// 1/sqrt 2, Van der Grinten at 1/pi), the origin offsets subtracted. x and y
// may be the arrays lon and lat. The kernels that have a central meridian,
// long1 or longitude 0, take the longitude difference from it within
// [-pi, pi]. Mercator and the cylindrical equal-area have none: their x is
// the longitude itself within 180 degrees of the map origin, the point's
// meridian brought there otherwise. While a map's grid box is set, all but
// the transverse Mercator on the sphere take the longitude as the box takes
// it (boxlong.hpp).
#include <span>

// Transverse Mercator, sphere: the far hemisphere continues beyond the poles
// (y from -pi/2 to 3 pi/2); the points 90 degrees from the central meridian
// on the equator are at x = +-1e20.
void tm2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
         int n);
// Transverse Mercator, ellipsoid: the series with scale 1 on the central meridian.
void tme2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
          int n);
// Mercator, sphere and ellipsoid.
void mersphe2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n);
void merel2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n);
// Lambert cylindrical equal-area, standard parallel the equator.
void lcnesphe2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n);
// Sinusoidal (Sanson-Flamsteed), central meridian 0.
void sanflamsph2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                 std::span<const float> lat, int n);
// Mollweide, its auxiliary angle from a table by degree of latitude.
void mollw2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n);
// Van der Grinten (I), the world in the unit circle.
void grinte2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
             int n);
