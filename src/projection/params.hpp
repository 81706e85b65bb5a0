#pragma once
// The map origin and the projection parameters, with their set-up routines.
// Angles are radians in the blocks and degrees at the setters' arguments.
//
// Set-up routines take the mode inter: 2, 3 start from the stored value, as
// it was given in degrees (a dialog left with Return stores it again bit for
// bit), 4, 5 from the default (with an initialisation notice), any other
// value from the caller's; every even value shows the menu. The final value
// is stored and returned. A value the current projection cannot use is
// refused with an error frame and the menu is shown again, whatever the mode.
#include <array>

#include "console/inoutlib/blocks.hpp"

// The map origin and the offsets that bring it to (0, 0). Written by sllorig
// only; read by every projection kernel (the offsets, and the origin's
// longitude for the cylinders centred on it) and sllorig.
struct llorig_t {
  float xoffset = 0;   // x of the origin in the current projection, map units
  float yoffset = 0;   // y of the origin, map units
  float origlong = 0;  // longitude of the origin, as typed
  float origlat = 0;   // latitude of the origin
  float origturn = 0;  // origlong within (-pi, pi]: the origin as projected and as the cylinders' centre
};
inline llorig_t llorig;
inline const bool llorig_reset = blocks::enrol([] { llorig = llorig_t{}; });

// Projection parameters. Written by the setters below (long1 to lat2, angle1)
// and the set-up routines of the kernels (pconst); read by the kernels.
struct llpparam_t {
  float long1 = 0;                // central longitude (central meridian), as typed
  float long2 = 0;                // second longitude: true-scale meridian of the IMW polyconic, as typed
  float lat1 = 0;                 // first latitude: standard or bounding parallel
  float lat2 = 0;                 // second latitude: standard or bounding parallel
  std::array<float, 3> pconst{};  // constants derived by the projection's set-up routine
  float angle1 = 0;               // central angle: cap of the azimuthals, angle of view of the perspectives
  // long1 and long2 within (-pi, pi], the meridians the kernels take: a
  // centre typed c + 360 k draws the map of c.
  float long1turn = 0;
  float long2turn = 0;
};
inline llpparam_t llpparam;
inline const bool llpparam_reset = blocks::enrol([] { llpparam = llpparam_t{}; });

// Central longitude, second longitude, first and second latitude, central
// angle, in degrees (defaults 0, 0, 30, 60, 180). The longitudes are shown
// and kept as typed, and stored within a turn beside.
void slong1(float& v, int inter);
void slong2(float& v, int inter);
void slat1(float& v, int inter);
void slat2(float& v, int inter);
void sangle1(float& v, int inter);

// Centre of the oblique projections in degrees (default 0, 45); kept between
// calls, and turned into the frame change of a2b whose rows are the
// directions south along the centre's meridian, east, and the centre itself.
void soblique(float& clong, float& clat, int inter);
