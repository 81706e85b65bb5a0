#pragma once
// Where a projected curve must be broken. The kernels take the longitude
// difference from their centre within [-pi, pi], so the meridian opposite
// the centre is cut: its two sides fall on the two edges of the map, and a
// line joining points on either side would cross the whole map. While a
// map's grid box is set (boxlong.hpp) the longitudes it takes in are those
// of the box, and the cut of a world box runs along its edges.
//
// The centre by projection, within a turn as typed centres are stored
// (params.hpp): the central meridian long1 (transverse Mercator
// on the ellipsoid, the Lambert conformal conics, the polyconics, Mollweide,
// Van der Grinten), longitude 0 (Albers, Bonne, Werner, sinusoidal), the map
// origin's longitude (Mercator and the cylindrical equal-area). The
// azimuthals have no cut. Transverse Mercator on the sphere runs on across
// the opposite meridian and is cut instead along the southern halves of the
// meridians 90 degrees from its central meridian, where y turns from -pi/2
// to 3 pi/2.

// Whether the segment between the two points (radians) crosses the cut of
// the current projection (projtype.iproj).
bool crossseam(float lon1, float lat1, float lon2, float lat2);

// The longitude (radians) about which the current projection lays out the
// world, its cut opposite: the centre named above, 0 for the azimuthals.
float cutcentre();

// The gnomonic maps (17 and 18) show the hemisphere about their centre, the
// north pole or the oblique centre: the kernel puts a point on the horizon
// gnomonicrim away (projlln.hpp) and mirrors a point beyond it through the
// centre. A segment between two points is drawn as far as its short great
// circle lies before the horizon, a straight line on the map: from its end
// before the horizon out along that line, gnomonicrim on from that end's
// image, whichever end it is entered from (fromfirst, fromsecond). One from
// a point before the horizon to a point on it is whole, the kernel putting
// that end out along the line; one with no end before the horizon, or
// between points (all but) antipodal, which have no short arc, is not drawn
// (none). On any other map every segment is whole.
enum class legway { whole, none, fromfirst, fromsecond };
struct horizonleg {
  legway way = legway::whole;
  // From the near end's image to the far end drawn instead, map units:
  // gnomonicrim along the line.
  float dx = 0, dy = 0;
};
horizonleg acrosshorizon(float lon1, float lat1, float lon2, float lat2);

// The pen along a line of the map, drawing each segment as acrosshorizon
// says: a segment wholly beyond the horizon moves the pen instead.
class horizonpen {
 public:
  // To the point (radians) whose image is (x, y): a move, or a draw from
  // the point before.
  void to(float lon, float lat, float x, float y, bool draw);

 private:
  float lon_ = 0, lat_ = 0, x_ = 0, y_ = 0;
};
