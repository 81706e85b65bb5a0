#pragma once
// What the map derives from each mechanism's nodal plane, and its two text
// outputs: the SH table on the console and the Si-Sh stress-indicator file,
// a header line and one record per mechanism, in fixed columns of 109
// characters:
//   col  2-11  date            24-29  latitude    (2 decimals)
//       13-22  5 blanks, time   31-37  longitude   (2 decimals)
//       39-43  depth (1 dec.)   45-49, 51-54, 56-60  strike, dip, rake (0 dec.)
//       62-67, 69-73  S1 azimuth and plunge (degrees, 1 decimal), then S2
//       at 75-80, 82-86 and S3 at 88-93, 95-99, as computed: no folding
//       101   the steepest axis, 1 to 3
//       104-109  the SHmax azimuth reduced into [0, 180) (1 decimal)
// every field after a blank. A value too wide for its field fills it with
// asterisks; so does a steepest axis or an SHmax azimuth that the geometry
// could not give (a plane whose angles are not numbers).
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "catalogue/fpsblk.hpp"

// The stress axes S1, S2, S3 (P, B, T) of one nodal plane, its steepest
// axis and its SHmax azimuth, all in radians.
struct planestress {
  std::array<float, 3> az{};  // azimuths in (-pi, pi], clockwise from North
  std::array<float, 3> pl{};  // plunges, positive downward; an upward axis keeps its sign
  std::int32_t isv = 0;       // steepest axis 1 to 3, negated when it plunges less than
                              // the threshold; 0 when there is none
  float azsh = 0;             // SHmax azimuth in [0, 2 pi); NaN when there is none
};

// The map's derivation for a plane given in degrees: the axes of
// fsadr2steff (no extra angle), then siap2sv with the plunge threshold thr
// (radians). An axis the geometry cannot give is NaN, never a value left
// from another plane.
planestress stressofplane(float strike, float dip, float rake, float thr);

// The SH table on unit iunit: on the console (unit 6) a dash line, the
// header and a dash line, columns separated by "|"; elsewhere the header
// only, separated by tabs. Then a row for each of the n mechanisms whose
// isv lies outside 1 to 3 (flatter than the threshold), angles in degrees.
void writepbsv(std::span<const float> azsh, std::span<const std::int32_t> isv, std::span<const float> az1,
               std::span<const float> pl1, std::span<const float> az2, std::span<const float> pl2,
               std::span<const float> az3, std::span<const float> pl3, int n, int iunit);
// The table of one mechanism, as the map prints it (its row numbered 1).
void writepbsv(const planestress& s, int iunit);

// One Si-Sh record: the mechanism as the catalogue holds it (degrees, km)
// and what stressofplane gave for the plane mapped.
struct sishrecord {
  fpstext<10> date{};  // yyyy-mm-dd
  fpstext<5> time{};   // hh:mm
  float rlat = 0, rlong = 0, depth = 0;
  float strike = 0, dip = 0, rake = 0;
  planestress stress;
};

inline constexpr int sishwidth = 109;

// The header line, without a line end.
const std::string& sishheader();
// The record, without a line end, into line (its storage reused).
void formatsish(std::string& line, const sishrecord& r);

// Writing into output file isiout (1 or 2) of the program file table, which
// the main program has opened: the header line at the start of each map
// RUN, then the record of mechanism idata (the RUN's idata-th record), then
// a flush at the end of the RUN, which wrote nrec records. Each returns false
// when nothing may follow: the file is not open (nothing is written), or a
// line or the flush was refused (the file is closed, keeping what reached it,
// and the message says how many records of the RUN it holds whole). Both are
// reported in an error frame; the RUN must then stop without claiming to have
// written the file.
bool writesishhead(int isiout);
bool writesishrec(int isiout, int idata, const sishrecord& r);
bool flushsish(int isiout, int nrec);
