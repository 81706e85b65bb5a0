#pragma once
// The reference ellipsoid of the ellipsoidal projections and the meridian arc.
#include <span>

#include "console/inoutlib/blocks.hpp"

// The chosen ellipsoid. Written by sellipsoid only; read by the ellipsoidal
// kernels (the dimensionless fields: their maps are in units of a) and
// lat2disel.
struct ellipsoid_t {
  float aellip = 0;  // equatorial radius a, metres
  float bellip = 0;  // polar radius b, metres
  float ecc = 0;     // eccentricity e
  float ecc2 = 0;    // e^2 = 1 - b^2/a^2
  float ecc4 = 0;    // e^4
  float ecc6 = 0;    // e^6
  float eccp2 = 0;   // second eccentricity squared e'^2 = e^2/(1 - e^2)
  float cmer0 = 0;   // meridian-arc coefficient of phi
  float cmer2 = 0;   // of sin 2 phi
  float cmer4 = 0;   // of sin 4 phi
  float cmer6 = 0;   // of sin 6 phi
};
inline ellipsoid_t ellipsoid;
inline const bool ellipsoid_reset = blocks::enrol([] { ellipsoid = ellipsoid_t{}; });

// Chooses ellipsoid num (1 GRS80 to 9 Delambre 1810; 1 by default) and
// derives its constants; modes as the other set-up routines. A caller's
// number outside 1 to 9 becomes 1 with an error frame; a number that fails
// the selection shows the menu whatever the mode. Prints its summary always.
void sellipsoid(int& num, int inter);

// Meridian arc from the equator to each latitude (radians), signed like the
// latitude, in units of the equatorial radius; dist may be lat.
void lat2disel(std::span<float> dist, std::span<const float> lat, int n);
