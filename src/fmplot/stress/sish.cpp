#include "fmplot/stress/sish.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "catalogue/listing.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/bounds.hpp"
#include "math/fault/fault.hpp"

namespace {

constexpr routineid me{"writesish  ", " 1.0", "01-06-2010"};

// ---- SH table ----

constexpr std::array<std::string_view, 7> tablenames{"azshmax",  "azim.S1", "plung.S1", "azim.S2",
                                                     "plung.S2", "azim.S3", "plung.S3"};

// ---- Si-Sh file ----

struct headfield {
  std::string_view word;
  std::size_t width;
};
constexpr std::array<headfield, 16> headfields{{{"Date", 10},
                                                {"Time", 10},
                                                {"Latitude", 6},
                                                {"Longitude", 7},
                                                {"Depth", 5},
                                                {"Strike", 5},
                                                {"Dip", 4},
                                                {"Rake", 5},
                                                {"S1_azi", 6},
                                                {"S1_plg", 5},
                                                {"S2_azi", 6},
                                                {"S2_plg", 5},
                                                {"S3_azi", 6},
                                                {"S3_plg", 5},
                                                {"Sv", 2},
                                                {"AzSHmx", 6}}};

std::string makeheader() {
  std::string h;
  for (const auto& f : headfields) {
    h += ' ';
    h += textright(f.word, f.width);
  }
  return h;
}

std::string_view filename(int isiout) {
  return textpart(fiocom.oufnam[static_cast<std::size_t>(isiout - 1)]);
}

// The entry is fixed by the caller's code, not by the user: one outside the
// table is a fault of the program.
int unitof(int isiout) {
  if (isiout < 1 || isiout > fiocom_t::maxout) mathbounds::outside("writesish", isiout, fiocom_t::maxout);
  return fiocom.iouf[static_cast<std::size_t>(isiout - 1)];
}

bool fileopen(int isiout) {
  if (fiocom.iopou[static_cast<std::size_t>(isiout - 1)] && units::isopen(unitof(isiout))) return true;
  errorhead(me.name, me.version, me.date);
  sayline("Si-Sh OUTPUT FILE IS NOT OPEN: OUTPUT FILE " + fw::i(isiout, 2));
  sayline("==> NOTHING WRITTEN");
  errortail00();
  return false;
}

// The records of this RUN that are whole in the file, when `lines` lines of
// it (its header first) were taken by the unit before the refusal: the file
// lacks what the unit took but could not write, from its end. Every line has
// the same length. The file is cut back to them, so that no record stands
// torn at its end. Unknown when the unit cannot tell what reached the file:
// then at most those taken, and the file is left as it is.
std::string keepwhole(int isiout, long long lines) {
  constexpr long long linelen = sishwidth + 1;
  const int unit = unitof(isiout);
  const std::optional<long long> lacking = units::unwritten(unit);
  if (!lacking) return "AT MOST " + fw::i(std::max(lines - 1, 0LL), 0);
  const long long whole = std::clamp((lines * linelen - *lacking) / linelen, 0LL, lines + 1);
  if (whole <= lines) units::cutback(unit, (lines - whole) * linelen);
  return fw::i(std::max(whole - 1, 0LL), 0);
}

// A line or a flush the file system refused: what follows would leave a
// hole in the file, so it is closed with what reached it whole. The reader
// of the file is told how many records of this RUN it holds.
bool lost(int isiout, std::string_view what, long long lines) {
  errorhead(me.name, me.version, me.date);
  sayline("WHILE WRITING " + std::string(what));
  sayline("IN FILE: " + std::string(filename(isiout)));
  // A refused header line is cut back too, but has no records to count.
  const std::string whole = keepwhole(isiout, lines);
  if (lines > 0) sayline("WHOLE RECORDS OF THIS RUN IN THE FILE: " + whole);
  sayline("==> THE Si-Sh FILE IS INCOMPLETE AND WILL BE CLOSED");
  errortail00();
  if (fiocom.iopou[static_cast<std::size_t>(isiout - 1)]) clofou(isiout);
  return false;
}

bool writeline(int isiout, std::string& line) {
  line += '\n';
  return units::writeraw(unitof(isiout), line);
}

}  // namespace

planestress stressofplane(float strike, float dip, float rake, float thr) {
  planestress s;
  // fsadr2steff keeps the azimuth it is given for an axis it cannot place.
  s.az.fill(std::numeric_limits<float>::quiet_NaN());
  fsadr2steff(s.az, s.pl, rad(strike), rad(dip), rad(rake), 0.0f);
  siap2sv({&s.azsh, 1}, {&s.isv, 1}, {&s.az[0], 1}, {&s.pl[0], 1}, {&s.az[1], 1}, {&s.pl[1], 1},
          {&s.az[2], 1}, {&s.pl[2], 1}, thr, 1);
  return s;
}

void writepbsv(std::span<const float> azsh, std::span<const std::int32_t> isv, std::span<const float> az1,
               std::span<const float> pl1, std::span<const float> az2, std::span<const float> pl2,
               std::span<const float> az3, std::span<const float> pl3, int n, int iunit) {
  const bool console = iunit == units::console;
  const char sep = console ? '|' : '\t';
  const std::string dashes = " " + std::string(74, '-');
  if (console) units::write(iunit, dashes);
  std::string line = " data nb";
  line += sep;
  line += "isv";
  for (auto name : tablenames) {
    line += sep;
    line += textright(name, 8);
  }
  units::write(iunit, line);
  if (console) units::write(iunit, dashes);

  n = mathbounds::within(
      n, {azsh.size(), isv.size(), az1.size(), pl1.size(), az2.size(), pl2.size(), az3.size(), pl3.size()});
  for (int i = 0; i < n; ++i) {
    if (isv[i] >= 1 && isv[i] <= 3) continue;
    line = " ";
    fw::integer(line, i + 1, 7);
    line += sep;
    fw::integer(line, isv[i], 3);
    for (float v : {azsh[i], az1[i], pl1[i], az2[i], pl2[i], az3[i], pl3[i]}) {
      line += sep;
      fw::fixed(line, deg(v), 8, 1);
    }
    units::write(iunit, line);
  }
}

void writepbsv(const planestress& s, int iunit) {
  writepbsv({&s.azsh, 1}, {&s.isv, 1}, {&s.az[0], 1}, {&s.pl[0], 1}, {&s.az[1], 1}, {&s.pl[1], 1},
            {&s.az[2], 1}, {&s.pl[2], 1}, 1, iunit);
}

const std::string& sishheader() {
  static const std::string h = makeheader();
  return h;
}

void formatsish(std::string& line, const sishrecord& r) {
  std::array<char, sishwidth> b;
  char* p = b.data();
  *p++ = ' ';
  p = std::copy(r.date.begin(), r.date.end(), p);
  *p++ = ' ';
  p = std::fill_n(p, 5, ' ');
  p = std::copy(r.time.begin(), r.time.end(), p);
  *p++ = ' ';
  p = fw::fixed(p, r.rlat, 6, 2);
  *p++ = ' ';
  p = fw::fixed(p, r.rlong, 7, 2);
  *p++ = ' ';
  p = fw::fixed(p, r.depth, 5, 1);
  *p++ = ' ';
  p = fw::fixed(p, r.strike, 5, 0);
  *p++ = ' ';
  p = fw::fixed(p, r.dip, 4, 0);
  *p++ = ' ';
  p = fw::fixed(p, r.rake, 5, 0);
  const planestress& s = r.stress;
  for (int k = 0; k < 3; ++k) {
    *p++ = ' ';
    p = fw::fixed(p, deg(s.az[k]), 6, 1);
    *p++ = ' ';
    p = fw::fixed(p, deg(s.pl[k]), 5, 1);
  }
  *p++ = ' ';
  // isv 0 (no steepest axis) is no index: asterisks, as for any value the
  // field cannot give.
  const std::int32_t k = s.isv < 0 ? -s.isv : s.isv;
  *p++ = k >= 1 && k <= 3 ? static_cast<char>('0' + k) : '*';
  *p++ = ' ';
  *p++ = ' ';
  // Only the line of SHmax is known, not its sense: an azimuth modulo 180
  // degrees. A NaN (no SHmax) stays NaN and is written as asterisks.
  char* sh = p;
  p = fw::fixed(p, std::fmod(deg(s.azsh), 180.0f), 6, 1);
  // Just below 180 rounds to 180.0, the same line as 0.0: the field keeps
  // to [0, 180).
  if (std::string_view(sh, 6) == " 180.0") std::memcpy(sh, "   0.0", 6);
  line.assign(b.data(), static_cast<std::size_t>(p - b.data()));
}

bool writesishhead(int isiout) {
  if (!fileopen(isiout)) return false;
  std::string line = sishheader();
  return writeline(isiout, line) || lost(isiout, "THE Si-Sh HEADER LINE", 0);
}

bool writesishrec(int isiout, int idata, const sishrecord& r) {
  if (!fileopen(isiout)) return false;
  thread_local std::string line;
  formatsish(line, r);
  return writeline(isiout, line) || lost(isiout, "THE Si-Sh RECORDS", idata);
}

bool flushsish(int isiout, int nrec) {
  if (!fileopen(isiout)) return false;
  // Lines wait in the file's buffer: only the flush tells that they reached
  // the file.
  return units::flush(unitof(isiout)) || lost(isiout, "THE LAST Si-Sh RECORDS", nrec + 1LL);
}
