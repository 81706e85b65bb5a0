#pragma once
// Coastline and line files in five public layouts, and the selection
// polygon file, read curve by curve for the line plotter (contours1). Every
// coordinate is in degrees, longitude positive east.
//
//   1 UTIG coast: a header record (twice the number of points, the first
//     point, the codes of points 2 to 17), continuation records of 20 code
//     pairs; each code steps the previous point by 5.0 minus the code.
//   2 IGN: one point a record; a curve goes on while its two codes stay
//     those of its first record, and first codes 3 and 4 start a curve.
//   3 GEBCO: free format, a header (code, number of points), then one
//     latitude-longitude line a point (at least one).
//   4 USGS ASCII dump: latitude and longitude a line; a blank line or a
//     latitude of -998 or less ends a curve.
//   5 GSHHS ASCII: a header of 73 columns (code, number of points, level,
//     area, west, east, south, north), then one longitude-latitude line a
//     point.
//   6 selection polygon: vertex count, side mode, closing flag and points per
//     degree in one free-format read, then one vertex a line.
//
// A count that is negative or missing, and the end of the file inside a
// curve, are read errors: the report names the file and the line. A UTIG
// file may end inside a curve: that curve is counted and not drawn.

// A GSHHS polygon against the map box (clipping on): whether it lies
// outside, whether its west bound lies east of its east bound as read, and
// its west and east bounds in the longitude window of clipping.
struct polybox {
  bool outside = false;
  bool inverted = false;
  float wr = 0, er = 0;
};

// Where the curves of a line file go, as they are read.
class linesink {
 public:
  virtual ~linesink() = default;
  // The point that starts a curve, and each point that continues it.
  virtual void first(float lon, float lat) = 0;
  virtual void next(float lon, float lat) = 0;
  // Points 1..n of cc2dbuff (xp longitudes, yp latitudes) as one line;
  // the buffer may be changed.
  virtual void polyline(int n) = 0;
  // Vertices 1..m of cc2dbuff as the outline of a selection polygon; the
  // buffer may be changed.
  virtual void polygon(int m, int sidemode) = 0;
  // The box test of a GSHHS polygon, asked with clipping on before the
  // polygon is counted.
  virtual polybox box(float west, float east, float south, float north) = 0;
};

// Opens a line file of type 1 to 6 (the name chosen by the user), reads it to
// its end and hands its curves to the sink: with clip, UTIG curves point by
// point, GSHHS polygons point by point after their box test; without,
// UTIG curves whole and GSHHS polygons in pieces of at most 1000 points
// sharing one point. The per-curve table is printed at the second output
// level; the end of the file, a read error or the buffer limit is reported,
// and the file is closed. A selection polygon file stores its points per
// degree in contourset.
void readlinefile(int type, bool clip, linesink& sink);
