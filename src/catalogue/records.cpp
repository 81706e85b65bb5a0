/*
 * Moves catalogue records between fixed-column text lines and slot k of the fpsblk store, in an
 * FPFIT and a HASH layout. The parse functions read each field through a Fields reader, which
 * stops at the first unreadable field and describes it in the caller's recerror. The FPFIT parser
 * then combines degrees, minutes and letters into a signed latitude and longitude and turns the
 * file's dip direction into a strike. The format functions undo those conversions, writing each
 * field in place into a fixed buffer through helpers that return the next free position. The read
 * and write functions wrap the parsers and formatters around one line of an I/O unit.
 */
#include "catalogue/records.hpp"
#include "console/conversion/numtext.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "catalogue/fpsblk.hpp"
#include "console/conversion/fixedcol.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/safeint.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/bounds.hpp"

namespace {

// The hemisphere warnings belong to the catalogue reader's dialog.
constexpr std::string_view rname = "fpsreadex1 ", rvers = " 1.0", rdate = "01-06-2010";

// Characters that may appear in a written number, blanks included; they are used only to choose
// the reason text for a failed field.
bool numberchar(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ' ' || c == 'e' || c == 'E' ||
         c == 'd' || c == 'D';
}

// Reads the fields of one record in order; the first that fails is described
// in err and every later read is skipped.
class Fields {
 public:
  // Holds references only, so line and err must outlive the reader. Columns are counted from 1 and
  // first..last is inclusive: the columns 5 to 6 are a field of width 2.
  Fields(std::string_view line, recerror& err) : line_(line), err_(err) {}

  void integer(const char* name, int first, int last, int& v) {
    if (failed_) return;
    std::int32_t x = 0;
    // The value is stored only on success, so a failed field leaves the slot's earlier value in
    // place.
    if (fixedcol::readint(line_, first, last - first + 1, x))
      v = x;
    else
      fail(name, first, last, true);
  }
  void real(const char* name, int first, int last, int decimals, float& v) {
    if (failed_) return;
    if (!fixedcol::readreal(line_, first, last - first + 1, decimals, v)) fail(name, first, last, false);
  }
  // An integer column stored as a real (the HASH angles and RMS values).
  void integer(const char* name, int first, int last, float& v) {
    if (failed_) return;
    int x = 0;
    // Goes through the int overload, so the integer failure reasons (such as a decimal point)
    // apply; v is written only after success.
    integer(name, first, last, x);
    if (!failed_) v = static_cast<float>(x);
  }
  void letter(int col, char& c) {
    if (failed_) return;
    // A column past the end of a short line reads as a blank, which the FPFIT parser takes as the
    // default hemisphere or direction.
    c = col <= static_cast<int>(line_.size()) ? line_[col - 1] : ' ';
  }
  bool ok() const { return !failed_; }

 private:
  void fail(const char* name, int first, int last, bool isint) {
    // Only the first failure is recorded, because every later read returns at once.
    failed_ = true;
    err_.field = name;
    err_.first = first;
    err_.last = last;
    // The raw text of the failed columns is kept so that the error dialog can show it.
    fixedcol::readtext(line_, first, last - first + 1, err_.text);
    bool chars = true, point = false;
    for (char c : err_.text) {
      if (!numberchar(c)) chars = false;
      if (c == '.') point = true;
    }
    // The reasons are tried in order: a foreign character first, then a decimal point in an
    // integer field, else a number the reader still refused. For example, "1.5" in the Month
    // columns gives the decimal point reason and "1x" gives the foreign character reason.
    if (!chars)
      err_.reason = "a character that cannot belong to a number";
    else if (isint && point)
      err_.reason = "a decimal point in an integer field";
    else
      err_.reason = "not a number, or beyond the range of the field";
  }

  std::string_view line_;
  recerror& err_;
  bool failed_ = false;
};

// One labelled line per value, the number 12 wide with 3 decimals.
void valueline(std::string_view label, float v) {
  sayline(label, fw::f(v, 12, 3));
}

void letterline(std::string_view label, char c) {
  // The letter is shown as a one-character string after its label.
  sayline(label, std::string_view(&c, 1));
}

// The frame that asks for a wrong hemisphere or direction letter to be
// corrected; its last line says which way the value was taken.
void letterwarning(float latdeg, float latmin, char hemis, float longdeg, float longmin, char dir,
                   bool latitude, std::string_view assumed) {
  // The frame carries the reader's name and version, not those of this file's parsers.
  warninghead(rname, rvers, rdate);
  valueline("latitude  degrees   =", latdeg);
  valueline("latitude  minutes   =", latmin);
  letterline("latitude hemisphere =", hemis);
  valueline("longitude degrees   =", longdeg);
  valueline("longitude minutes   =", longmin);
  letterline("longitude direction =", dir);
  sayline("---------------------------");
  if (latitude) {
    sayline("latitude hemisphere");
    sayline("should be S or blank");
    sayline("=> LATITUDE NEEDS TO BE CORRECTED");
  } else {
    sayline("longitude direction");
    sayline("should be E or blank");
    sayline("=> LONGITUDE NEEDS TO BE CORRECTED");
  }
  sayline("=> Assuming =", assumed);
  warningtail00();
}

// Turns a 1-based slot number into an array index. A k outside 1..nfpsmax is handed to
// mathbounds::outside with the routine's name before the index is formed.
std::size_t slot(std::string_view routine, int k) {
  if (k < 1 || k > nfpsmax) mathbounds::outside(routine, k, nfpsmax);
  return static_cast<std::size_t>(k - 1);
}

// Records are built in one buffer, each field written in place: a record
// is longest in the FPFIT layout, 141 columns.
constexpr std::size_t recordroom = 160;

// A real field. A negative zero (a file's "-0.000") is written with its sign,
// so that the record comes back as it was read.
char* real(char* p, float v, int w, int d) {
  // Negative zero is replaced by the smallest negative float. That value rounds to zero digits at
  // every width used here but keeps its minus sign.
  const double x = v == 0 && std::signbit(v) ? -std::numeric_limits<float>::denorm_min() : v;
  return fw::fixed(p, x, w, d);
}

char* blanks(char* p, int n) {
  std::memset(p, ' ', static_cast<std::size_t>(n));
  return p + n;
}

// A null character, as in a slot that was never filled, is written as a blank so that the record
// keeps its width.
char* letter(char* p, char c) {
  *p = c == '\0' ? ' ' : c;
  return p + 1;
}

// Asterisks fill the whole field, so the columns after it stay where the parser expects them.
char* stars(char* p, int w) {
  std::memset(p, '*', static_cast<std::size_t>(w));
  return p + w;
}

// The nearest integer, halves away from zero; asterisks when there is none.
char* nint(char* p, float v, int w) {
  if (auto n = safeint::nint(v)) return fw::integer(p, *n, w);
  return stars(p, w);
}

// FPFIT degrees and minutes of an angle: the whole degrees truncated, the
// rest in minutes.
char* degmin(char* p, float v, int wdeg, char sign) {
  // Works on the magnitude; the sign is carried by the letter the caller passes. Example: -11.5
  // writes 11 in wdeg columns, then the letter, then 30.00 in five columns, matching the columns
  // the parser reads.
  float a = std::fabs(v);
  float whole = std::trunc(a);
  float minutes = (a - whole) * 60.0f;
  // When safeint::trunc gives no value the degrees become asterisks; the minutes are still
  // written.
  if (auto d = safeint::trunc(a))
    p = fw::integer(p, *d, wdeg);
  else
    p = stars(p, wdeg);
  *p++ = sign;
  return fw::fixed(p, minutes, 5, 2);
}

}  // namespace

// Fills slot k field by field from the FPFIT columns. The position's degrees, minutes and letters
// go to locals first and reach rlat1 and rlong1 only when every field has been read. On error the
// fields before the failed one are already in the slot, while the position and the strike shift
// are not applied.
recread parsefpfit(std::string_view line, int k, recerror& err) {
  auto& b = fpsblk;
  const auto i = slot("parsefpfit", k);
  float latdeg = 0, latmin = 0, longdeg = 0, longmin = 0;
  char hemis = ' ', dir = ' ';
  Fields f(line, err);
  f.integer("Year", 1, 4, b.iyear1[i]);
  f.integer("Month", 5, 6, b.imonth1[i]);
  f.integer("Day", 7, 8, b.iday1[i]);
  f.integer("Hour", 10, 11, b.ihour1[i]);
  f.integer("mn", 12, 13, b.imn1[i]);
  f.real("seconds", 14, 19, 2, b.sec1[i]);
  f.real("latitude degrees", 20, 22, 0, latdeg);
  f.letter(23, hemis);
  f.real("latitude(')", 24, 28, 2, latmin);
  f.real("longitude degrees", 29, 32, 0, longdeg);
  f.letter(33, dir);
  f.real("longitude(')", 34, 38, 2, longmin);
  f.real("depth", 39, 45, 2, b.depth1[i]);
  f.real("magn", 48, 52, 2, b.rmag1[i]);
  f.integer("#PS", 53, 55, b.isp1[i]);
  f.real("azgap", 56, 59, 0, b.azgap1[i]);
  f.real("dist", 60, 64, 1, b.dnst1[i]);
  f.real("RMStt", 65, 69, 2, b.rmstt[i]);
  f.real("Eh", 70, 74, 1, b.exy1[i]);
  f.real("Ev", 75, 79, 1, b.ez1[i]);
  f.letter(82, b.cmtyp1[i]);
  // The file's plane goes into plane 0 of the store; selectfps derives plane 1 from it.
  f.real("Dip_dir", 84, 86, 0, b.strike1[0][i]);
  f.real("Dip", 88, 89, 0, b.dip1[0][i]);
  f.real("Rake", 90, 93, 0, b.rake1[0][i]);
  f.real("misfit1", 96, 99, 2, b.qual1[i]);
  f.integer("#picks", 101, 103, b.ipick1[i]);
  f.real("misfit2", 105, 109, 2, b.qual2[i]);
  f.real("stndist", 111, 114, 2, b.qual3[i]);
  f.real("ratio_p", 116, 119, 2, b.ratio1[i]);
  f.real("Estrike", 122, 123, 0, b.estrike1[i]);
  f.real("Edip", 125, 126, 0, b.edip1[i]);
  f.real("Erake", 128, 129, 0, b.erake1[i]);
  f.letter(130, b.cflag1[i]);
  f.letter(131, b.cflag2[i]);
  f.integer("ID", 132, 141, b.id1[i]);
  // Returning here also skips the letter checks, so a record that failed shows no hemisphere
  // warning.
  if (!f.ok()) return recread::error;

  // The sign comes after the sum: degrees -12 and 30 minutes give -11.5.
  // Only "S" or blank and "E" or blank are taken without a word; any other
  // letter that names a hemisphere, in either case, is taken as it says
  // (files of other programs write "N", "w"), and the rest as north or east.
  float lat = latdeg + latmin / 60.0f;
  if (hemis == 'S') {
    lat = -lat;
  } else if (hemis != ' ') {
    const bool south = hemis == 's';
    if (south) lat = -lat;
    letterwarning(latdeg, latmin, hemis, longdeg, longmin, dir, true, south ? "South" : "North");
  }
  float lon = longdeg + longmin / 60.0f;
  // In this layout a blank direction means west, so the longitude is negated. Example: 120 degrees
  // and 30 minutes with a blank give -120.5.
  if (dir == ' ') {
    lon = -lon;
  } else if (dir != 'E') {
    const bool west = dir == 'W' || dir == 'w';
    if (west) lon = -lon;
    letterwarning(latdeg, latmin, hemis, longdeg, longmin, dir, false, west ? "West" : "East");
  }
  b.rlat1[i] = lat;
  b.rlong1[i] = lon;
  // The file holds the dip direction; the store the strike, unwrapped.
  b.strike1[0][i] -= 90.0f;
  return recread::ok;
}

// The HASH layout holds signed decimal degrees with no letters, and the strike as it stands, so no
// conversion follows the reads. On error the fields before the failed one remain in the slot.
recread parsehash(std::string_view line, int k, recerror& err) {
  auto& b = fpsblk;
  const auto i = slot("parsehash", k);
  Fields f(line, err);
  f.integer("Year", 1, 4, b.iyear1[i]);
  f.integer("Month", 6, 7, b.imonth1[i]);
  f.integer("Day", 9, 10, b.iday1[i]);
  f.integer("Hour", 12, 13, b.ihour1[i]);
  f.integer("mn", 15, 16, b.imn1[i]);
  f.real("seconds", 18, 23, 3, b.sec1[i]);
  f.integer("ID", 25, 32, b.id1[i]);
  f.real("latitude", 34, 42, 5, b.rlat1[i]);
  f.real("longitude", 44, 53, 5, b.rlong1[i]);
  f.real("depth", 55, 61, 3, b.depth1[i]);
  f.real("magn", 63, 68, 3, b.rmag1[i]);
  // The angles and RMS values go through the float overload of integer, so "12.5" here fails as a
  // decimal point in an integer field.
  f.integer("Strike", 70, 73, b.strike1[0][i]);
  f.integer("Dip", 75, 77, b.dip1[0][i]);
  f.integer("Rake", 79, 82, b.rake1[0][i]);
  f.integer("RMS_p1", 84, 86, b.qual1[i]);
  f.integer("RMS_p2", 88, 90, b.qual2[i]);
  f.integer("#_P", 92, 95, b.ipick1[i]);
  f.real("misfit_P", 97, 101, 2, b.qual3[i]);
  f.integer("#_S/P", 103, 106, b.ipick2[i]);
  f.real("misfit_S/P", 108, 112, 2, b.ratio1[i]);
  f.letter(114, b.cflag1[i]);
  return f.ok() ? recread::ok : recread::error;
}

recread readfpfit(int unit, int k, recerror& err) {
  // units::read gives no value at the end of the file; the slot is then left untouched.
  auto line = units::read(unit);
  if (!line) return recread::eof;
  if (blankline(*line)) return recread::blank;
  return parsefpfit(*line, k, err);
}

recread readhash(int unit, int k, recerror& err) {
  auto line = units::read(unit);
  if (!line) return recread::eof;
  if (blankline(*line)) return recread::blank;
  return parsehash(*line, k, err);
}

// Writes the fields in the order and widths that the FPFIT parser reads, with blanks over the
// skipped columns, so a parsed record formats back to the same columns. The signs of latitude and
// longitude become the S and E letters, and 90 is added back to the strike to give the dip
// direction: a stored strike of 30 is written as 120.
void formatfpfit(int k, std::string& s) {
  const auto& b = fpsblk;
  const auto i = slot("formatfpfit", k);
  char buf[recordroom];
  char* p = buf;
  p = fw::integer(p, b.iyear1[i], 4);
  p = fw::integer(p, b.imonth1[i], 2, 2);
  p = fw::integer(p, b.iday1[i], 2, 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.ihour1[i], 2, 2);
  p = fw::integer(p, b.imn1[i], 2, 2);
  p = real(p, b.sec1[i], 6, 2);
  // A latitude of exactly 0 gets a blank letter and a longitude of 0 gets E; both read back as the
  // same value.
  p = degmin(p, b.rlat1[i], 3, b.rlat1[i] < 0 ? 'S' : ' ');
  p = degmin(p, b.rlong1[i], 4, b.rlong1[i] < 0 ? ' ' : 'E');
  p = real(p, b.depth1[i], 7, 2);
  p = blanks(p, 2);
  p = real(p, b.rmag1[i], 5, 2);
  p = fw::integer(p, b.isp1[i], 3);
  // The azimuthal gap, the fault angles and their errors are rounded to whole numbers, because
  // their columns have no decimals.
  p = nint(p, b.azgap1[i], 4);
  p = real(p, b.dnst1[i], 5, 1);
  p = real(p, b.rmstt[i], 5, 2);
  p = real(p, b.exy1[i], 5, 1);
  p = real(p, b.ez1[i], 5, 1);
  p = blanks(p, 2);
  p = letter(p, b.cmtyp1[i]);
  p = blanks(p, 1);
  p = nint(p, b.strike1[0][i] + 90.0f, 3);
  p = blanks(p, 1);
  p = nint(p, b.dip1[0][i], 2);
  p = nint(p, b.rake1[0][i], 4);
  p = blanks(p, 2);
  p = real(p, b.qual1[i], 4, 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.ipick1[i], 3);
  p = blanks(p, 1);
  p = real(p, b.qual2[i], 5, 2);
  p = blanks(p, 1);
  p = real(p, b.qual3[i], 4, 2);
  p = blanks(p, 1);
  p = real(p, b.ratio1[i], 4, 2);
  p = blanks(p, 2);
  p = nint(p, b.estrike1[i], 2);
  p = blanks(p, 1);
  p = nint(p, b.edip1[i], 2);
  p = blanks(p, 1);
  p = nint(p, b.erake1[i], 2);
  p = letter(p, b.cflag1[i]);
  p = letter(p, b.cflag2[i]);
  p = fw::integer(p, b.id1[i], 10);
  // The string receives exactly the characters written; the unused tail of buf is never copied.
  s.assign(buf, static_cast<std::size_t>(p - buf));
}

// Writes the HASH columns with one blank between fields. The angles and the two RMS values are
// rounded to integers, and the position is written as the signed decimal degrees it was read as.
void formathash(int k, std::string& s) {
  const auto& b = fpsblk;
  const auto i = slot("formathash", k);
  char buf[recordroom];
  char* p = buf;
  p = fw::integer(p, b.iyear1[i], 4);
  p = blanks(p, 1);
  p = fw::integer(p, b.imonth1[i], 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.iday1[i], 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.ihour1[i], 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.imn1[i], 2);
  p = blanks(p, 1);
  p = real(p, b.sec1[i], 6, 3);
  p = blanks(p, 1);
  p = fw::integer(p, b.id1[i], 8);
  p = blanks(p, 1);
  p = real(p, b.rlat1[i], 9, 5);
  p = blanks(p, 1);
  p = real(p, b.rlong1[i], 10, 5);
  p = blanks(p, 1);
  p = real(p, b.depth1[i], 7, 3);
  p = blanks(p, 1);
  p = real(p, b.rmag1[i], 6, 3);
  p = blanks(p, 1);
  p = nint(p, b.strike1[0][i], 4);
  p = blanks(p, 1);
  p = nint(p, b.dip1[0][i], 3);
  p = blanks(p, 1);
  p = nint(p, b.rake1[0][i], 4);
  p = blanks(p, 1);
  p = nint(p, b.qual1[i], 3);
  p = blanks(p, 1);
  p = nint(p, b.qual2[i], 3);
  p = blanks(p, 1);
  p = fw::integer(p, b.ipick1[i], 4);
  p = blanks(p, 1);
  p = real(p, b.qual3[i], 5, 2);
  p = blanks(p, 1);
  p = fw::integer(p, b.ipick2[i], 4);
  p = blanks(p, 1);
  p = real(p, b.ratio1[i], 5, 2);
  p = blanks(p, 1);
  p = letter(p, b.cflag1[i]);
  s.assign(buf, static_cast<std::size_t>(p - buf));
}

bool writefpfit(int unit, int k) {
  // The static string keeps its capacity from one call to the next; the line is rebuilt in full on
  // each call.
  static std::string line;
  formatfpfit(k, line);
  return units::write(unit, line);
}

bool writehash(int unit, int k) {
  static std::string line;
  formathash(k, line);
  return units::write(unit, line);
}
