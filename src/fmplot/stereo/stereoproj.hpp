#pragma once
// The stereonet projection: directions (azimuth clockwise from North,
// plunge positive downward, radians) onto the plane of a lower-hemisphere
// net whose primitive circle (the horizontal) has radius 1. Two projections,
// each in two orientations, chosen by one number shared by every stereonet:
//   1 Wulff direct        x North, y East
//   2 Wulff retrograde    x East,  y North (North up, the map view)
//   3 Schmidt direct      x North, y East
//   4 Schmidt retrograde  x East,  y North
// Wulff is the stereographic (conformal) net, Schmidt the Lambert azimuthal
// equal-area net. The kernels never fold an upward direction to the lower
// hemisphere: those land outside the primitive circle.
#include <span>

#include "console/inoutlib/blocks.hpp"

// The projection number; written by sspro only, read by spron only.
struct sprojtype_t {
  int iproj = 0;  // 1 to 4 once set up
};
inline sprojtype_t sprojtype;
inline const bool sprojtype_reset = blocks::enrol([] { sprojtype = sprojtype_t{}; });

// Parameters of the Schmidt kernel; written by sschmidt, read by schmidtn.
struct schmidtparams_t {
  float capschmidt = 0;  // largest angular distance from the centre projected, radians
  float rscale = 0;      // radius scale: the horizontal maps onto radius 1
};
inline schmidtparams_t schmidtparams;
inline const bool schmidtparams_reset = blocks::enrol([] { schmidtparams = schmidtparams_t{}; });

// Parameters of the Wulff kernel; written by swulf, read by wulfn.
struct wulfparams_t {
  float capwulf = 0;  // largest angular distance from the centre projected, radians
};
inline wulfparams_t wulfparams;
inline const bool wulfparams_reset = blocks::enrol([] { wulfparams = wulfparams_t{}; });

// Projects n directions with the stored projection number into net units.
// Each direction is read before its point is written, so xo and yo may be
// the arrays az and pl (every caller projects in place). A number outside
// 1 to 4 (before any set-up) is reported and asked for.
void spron(std::span<float> xo, std::span<float> yo, std::span<const float> az, std::span<const float> pl,
           int n);

// The kernels: f the North-directed and s the East-directed coordinate of
// each direction. In-place use is safe in either pairing.
void schmidtn(std::span<float> f, std::span<float> s, std::span<const float> az, std::span<const float> pl,
              int n);
void wulfn(std::span<float> f, std::span<float> s, std::span<const float> az, std::span<const float> pl,
           int n);

// Sets and stores the projection number (modes 4 to 7: 4; even modes: the
// menu), returns it in iproj, and always ends by setting up the parameters
// of the chosen projection.
void sspro(int& iproj, int inter);
// Set-up of the kernels' parameters; cap in degrees (180 after modes 4 to
// 7). Nothing can be edited: even modes only show the projection's name.
void sschmidt(float& cap, int inter);
void swulf(float& cap, int inter);
