#pragma once
// The longitudes of the grid box of the map being drawn, by which the
// projections with a cut take their longitudes.
//
// The rule. While a map is drawn, a longitude inside the box is taken as it
// is: the box and its grid lines keep their longitudes unreduced, so that
// the two edges of a world box, 360 degrees apart, stay on their own sides
// whatever the central meridian or origin. Any other longitude is brought
// within 180 degrees of the box's middle: on a box from -180 to 180, 190 is
// drawn at -170, so that epicentres, coasts and points on either side of
// the antimeridian land inside a world box, and a point just outside a
// smaller box stays beside it. The projection's centre, stored within a
// turn, is taken in the same way when it lies more than 180 degrees from
// the box's middle. When no map is drawn every longitude is taken within
// 180 degrees of the projection's centre.
#include "console/inoutlib/blocks.hpp"

// The box's west and east bounds, radians, while set. Written by
// boxlongitudes only; read by the kernels through inbox (kernel.hpp).
struct boxlong_t {
  bool set = false;
  float west = 0;
  float east = 0;
};
inline boxlong_t boxlong;
inline const bool boxlong_reset = blocks::enrol([] { boxlong = boxlong_t{}; });

// The box set for the lifetime of the object (radians), the one before put
// back after it.
class boxlongitudes {
 public:
  boxlongitudes(float west, float east) : saved_(boxlong) { boxlong = {true, west, east}; }
  ~boxlongitudes() { boxlong = saved_; }
  boxlongitudes(const boxlongitudes&) = delete;
  boxlongitudes& operator=(const boxlongitudes&) = delete;

 private:
  boxlong_t saved_;
};
