#pragma once
// Conic, pseudo-conic and azimuthal kernels with their set-up routines. The
// kernels map n points (radians) to map units with the origin offsets
// subtracted; x and y may be the arrays lon and lat. The set-up routines read
// llpparam (and the ellipsoid) and write its pconst slots; they print nothing.
#include <span>

// The cone of the Lambert conformal conic through the standard parallels
// lat1 and lat2 (radians): its constant n and the scale F. Equal parallels
// give the tangent cone, n = sin lat1; opposite ones give no cone (n = 0 or
// not finite).
struct lcccone {
  float n = 0;
  float f = 0;
};
lcccone lccsphere(float lat1, float lat2);
lcccone lccellipsoid(float lat1, float lat2);

// Lambert conformal conic, sphere and ellipsoid: pconst = (n, F).
void slcc2();
void lcc2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
          int n);
void slcce2();
void lcce2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
           int n);

// Albers equal-area conic with one standard parallel lat1, central meridian 0:
// pconst = (sin lat1, cos lat1, 1 + sin^2 lat1). A standard parallel on the
// equator gives its limit, the cylindrical equal-area projection.
void salbesph2();
void albesph2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n);

// Bonne with standard parallel lat1, central meridian 0: pconst = (cot lat1,
// lat1 + cot lat1). A standard parallel on the equator gives its limit, the
// sinusoidal projection.
void sbonnesph2();
void bonnesph2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
               int n);

// Werner, central meridian 0, the north pole at (0, 0).
void wernesphe2(std::span<float> x, std::span<float> y, std::span<const float> lon,
                std::span<const float> lat, int n);

// Lambert azimuthal equal-area about the north pole, the whole sphere within
// the unit circle; points beyond the central angle angle1 lie on its circle.
// Longitude 0 points down, 90 degrees to the right.
void lazea2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
            int n);

// Perspective seen under the angle angle1 about the oblique centre (a2b):
// pconst = (sin(angle1/2), cos(angle1/2)); the horizon is the unit circle.
void spers2();
void persobl2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n);
// Orthographic about the oblique centre, sphere of radius 1. Neither oblique
// kernel hides the far side: it falls on its mirror image.
void orthobl2(std::span<float> x, std::span<float> y, std::span<const float> lon, std::span<const float> lat,
              int n);
