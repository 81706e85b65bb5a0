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
