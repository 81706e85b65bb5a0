#include "catalogue/writer.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogue/fpsblk.hpp"
#include "catalogue/listing.hpp"
#include "catalogue/records.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/bounds.hpp"

namespace {

constexpr routineid me{"fpswrite1  ", " 1.0", "01-06-2010"};
constexpr char tab = '\t';

struct field {
  int first, last;  // columns of the record, from 1
};

// The fields of each record in table order; the blank columns are left out.
constexpr std::array<field, 35> fpfitfields{{
    {1, 4},     {5, 6},     {7, 8},     {10, 11},   {12, 13},   {14, 19},   {20, 22},
    {23, 23},   {24, 28},   {29, 32},   {33, 33},   {34, 38},   {39, 45},   {48, 52},
    {53, 55},   {56, 59},   {60, 64},   {65, 69},   {70, 74},   {75, 79},   {82, 82},
    {84, 86},   {88, 89},   {90, 93},   {96, 99},   {101, 103}, {105, 109}, {111, 114},
    {116, 119}, {122, 123}, {125, 126}, {128, 129}, {130, 130}, {131, 131}, {132, 141},
}};
constexpr std::array<field, 21> hashfields{{
    {1, 4},   {6, 7},   {9, 10},  {12, 13},  {15, 16},   {18, 23},   {25, 32},
    {34, 42}, {44, 53}, {55, 61}, {63, 68},  {70, 73},   {75, 77},   {79, 82},
    {84, 86}, {88, 90}, {92, 95}, {97, 101}, {103, 106}, {108, 112}, {114, 114},
}};

constexpr std::array<std::string_view, 35> fpfitnames{
    "Year",    "Month",          "Day",     "Hour",        "mn",
    "seconds", "latitude(\xA1)", "hemis",   "latitude(')", "longitude(\xA1)",
    "hemis",   "longitude(')",   "depth",   "magn",        "#PS",
    "azgap",   "dist",           "RMStt",   "Eh",          "Ev",
    "Magtype", "Dip_dir",        "Dip",     "Rake",        "misfit1",
    "#picks",  "misfit2",        "stndist", "ratio_p",     "Estrike",
    "Edip",    "Erake",          "Cvgc",    "mult",        "ID"};
constexpr std::array<std::string_view, 21> hashnames{
    "Year",     "Month",     "Day",   "Hour",     "mn",     "seconds",    "ID",
    "latitude", "longitude", "depth", "magn",     "Strike", "Dip",        "Rake",
    "RMS_p1",   "RMS_p2",    "#_P",   "misfit_P", "#_S/P",  "misfit_S/P", "qual"};

template <size_t N>
std::string names(const std::array<std::string_view, N>& n) {
  std::string s = " ";
  for (size_t i = 0; i < N; ++i) {
    if (i) s += tab;
    s += '\'';
    s += n[i];
    s += '\'';
  }
  return s;
}

template <size_t N>
constexpr size_t rowlength(const std::array<field, N>& fields) {
  size_t n = N - 1;
  for (const field& f : fields) n += size_t(f.last - f.first + 1);
  return n;
}

// The widest field; each field is copied in one store of this many bytes,
// the bytes past its end overwritten by the next.
constexpr size_t copywidth = 16;

template <size_t N>
constexpr bool narrowfields(const std::array<field, N>& fields) {
  for (const field& f : fields)
    if (size_t(f.last - f.first + 1) > copywidth) return false;
  return true;
}
static_assert(narrowfields(fpfitfields) && narrowfields(hashfields));

// Room for a record or a row and the widest store past its end.
constexpr size_t rowroom = 256;
static_assert(size_t(fpfitfields.back().last) + copywidth <= rowroom);
static_assert(rowlength(fpfitfields) + copywidth <= rowroom);
static_assert(size_t(hashfields.back().last) + copywidth <= rowroom);
static_assert(rowlength(hashfields) + copywidth <= rowroom);

// The fields copied out of the record, a tab between each two.
template <size_t N>
void tabrow(const std::string& record, const std::array<field, N>& fields, std::string& row) {
  const size_t reclen = size_t(fields[N - 1].last);
  const size_t rowlen = rowlength(fields);
  // The record filled with blanks to its last field, with room for the
  // widest store past its end.
  char src[rowroom];
  std::memset(src, ' ', reclen + copywidth);
  std::memcpy(src, record.data(), std::min(record.size(), reclen));
  char dst[rowroom];
  char* out = dst;
  for (size_t i = 0; i < N; ++i) {
    if (i) *out++ = tab;
    std::memcpy(out, src + fields[i].first - 1, copywidth);
    out += size_t(fields[i].last - fields[i].first + 1);
  }
  row.assign(dst, rowlen);
}

// The names of the numeric fields of the record that the layout could not
// hold: the formatter filled them with asterisks. Letters are one column wide
// and may be an asterisk of their own; a number takes at least two.
template <size_t N>
void starfields(const std::string& record, const std::array<field, N>& fields,
                const std::array<std::string_view, N>& names, std::string& out) {
  out.clear();
  for (size_t i = 0; i < N; ++i) {
    const field& f = fields[i];
    if (f.last == f.first || record.size() < size_t(f.last) || record[size_t(f.first - 1)] != '*') continue;
    const std::string_view text(record.data() + f.first - 1, size_t(f.last - f.first + 1));
    if (text.find_first_not_of('*') != std::string_view::npos) continue;
    if (!out.empty()) out += ", ";
    std::string_view name = names[i];
    // The table's degree sign is no console character.
    if (name.ends_with("(\xA1)")) {
      out += name.substr(0, name.size() - 3);
      out += " degrees";
    } else {
      out += name;
    }
  }
}

// The FPFIT table fills month, day, hour and minute with blanks where the
// record writes leading zeros.
void fpfittabrow(std::string& record, std::string& row) {
  for (int c : {4, 6, 9, 11})
    if (record[c] == '0') record[c] = ' ';
  tabrow(record, fpfitfields, row);
}

std::string dashes() {
  return std::string(43, '-');
}

const std::string& outname(int ioutfile) {
  return fiocom.oufnam[ioutfile - 1];
}

void menubody(int ioutfile) {
  sayline(dashes());
  sayline("Maximum nb of stored data= " + fw::i(nfpsmax, 6));
  sayline("Current nb of stored data= " + fw::i(fpsblk.nfps, 6));
  sayline("Current data type        = " + fw::i(fpsblk.idtype, 6));
  sayline("OPEN  DATA OUTPUT FILE .......12 " + outname(ioutfile));
  sayline("CLOSE DATA OUTPUT FILE .......22 " + outname(ioutfile));
  sayline(dashes());
  if (fpsblk.idtype == 1 || fpsblk.idtype == 2) {
    sayline("WRITE DATA TO OUTPUT FILE IN FORMAT:");
    if (fpsblk.idtype == 1) {
      sayline(" FPFIT .....................1000");
      sayline(" Tabulated FPFIT order .....2000");
    } else {
      sayline(" HASH ......................1001");
      sayline(" Tabulated HASH order ......2001");
    }
  } else {
    sayline("CANNOT WRITE THIS DATA TYPE");
  }
  sayline("LIST DATA TO SCREEN ........1100");
  sayline(dashes());
  sayline("HELP ........................900");
  sayline("EXIT .........................99");
}

void nowriting(int choice) {
  warninghead(me.name, me.version, me.date);
  sayline("DATA TYPE ID   = " + fw::i(fpsblk.idtype, 6));
  sayline("FORMAT COMMAND = " + fw::i(choice, 6));
  sayline("NO WRITING PROCEDURE FOR THIS");
  sayline("FORMAT - DATA TYPE COMBINATION");
  sayline("==> NO ACTION");
  sayline("OUTPUT FILE HAS NOT BEEN WRITTEN");
  sayline("====> DATA ARE UNSAVED");
  warningtail00();
}

// A line the file system refused: the run stops, the file is closed and what
// reached it whole stays in it.
void writefailure(int ioutfile, int index) {
  errorhead(me.name, me.version, me.date);
  sayline("  WHILE WRITING " + fw::i(index, 6) + " th DATA");
  sayline("  IN FILE: " + outname(ioutfile));
  if (fiocom.iopou[ioutfile - 1]) {
    sayline("  closing the file");
    int ierr = 0;
    clofou(ioutfile, ierr);
  }
  sayline("FILE " + outname(ioutfile) + " IS CLOSED");
  errortail00();
}

// The line and its end in one write: a catalogue is written line by line.
bool writeline(int unit, std::string& line) {
  line += '\n';
  return units::writeraw(unit, line);
}

// Where each line of a write run that the unit took ends, counted from the
// start of the run (the first entry 0). A run is a table's two header lines
// and at most nfpsmax lines narrower than rowroom: far within 32 bits.
using lineends = std::vector<std::uint32_t>;
static_assert(std::uint64_t(nfpsmax) * rowroom < UINT32_MAX / 2);

// After a refusal: how many lines of the run the file holds whole, the file
// cut back to them, so that no record stands torn at its end. A table's rows
// go with both its header lines or not at all. nullopt when the unit cannot
// tell what reached the file: the file is then left as it is.
std::optional<std::size_t> keepwhole(int unit, const lineends& ends, std::size_t headers) {
  const std::optional<long long> lacking = units::unwritten(unit);
  if (!lacking) return std::nullopt;
  const long long taken = ends.back(), filed = taken - *lacking;
  std::size_t whole = 0;
  if (filed >= 0) whole = std::size_t(std::upper_bound(ends.begin(), ends.end(), filed) - ends.begin()) - 1;
  if (whole < headers) whole = 0;
  units::cutback(unit, taken - ends[whole]);
  return whole;
}

}  // namespace

std::string fpfittabnames() {
  return names(fpfitnames);
}

std::string hashtabnames() {
  return names(hashnames);
}

void formatfpfittab(int k, std::string& row) {
  thread_local std::string record;
  formatfpfit(k, record);
  fpfittabrow(record, row);
}

void formathashtab(int k, std::string& row) {
  thread_local std::string record;
  formathash(k, record);
  tabrow(record, hashfields, row);
}

bool fpswriterun(int ioutfile, fpslayout layout) {
  if (ioutfile < 1 || ioutfile > fiocom_t::maxout)
    mathbounds::outside("fpswriterun", ioutfile, fiocom_t::maxout);
  const int unit = fiocom.iouf[ioutfile - 1];
  submenuhead(me.name, me.version, me.date);
  sayline(dashes());
  sayline("WRITING DATA TO FILE " + outname(ioutfile));
  switch (layout) {
    case fpslayout::fpfit:
      sayline("FPFIT format");
      break;
    case fpslayout::fpfittab:
      sayline("TABULATED FPFIT ORIGINAL ORDER");
      break;
    case fpslayout::hash:
      sayline("HASH format");
      break;
    case fpslayout::hashtab:
      sayline("TABULATED HASH ORIGINAL ORDER");
      break;
  }
  const bool table = layout == fpslayout::fpfittab || layout == fpslayout::hashtab;
  const std::size_t headers = table ? 2 : 0;
  lineends ends;
  ends.reserve(std::size_t(fpsblk.nfps) + headers + 1);
  ends.push_back(0);
  // The first record not whole in the file when the unit refused while
  // writing record `at` (0 for a header line): records buffered but lost
  // are not counted as written.
  auto refused = [&](int at) {
    int first = at;
    if (const std::optional<std::size_t> whole = keepwhole(unit, ends, headers))
      first = std::min(at, *whole < headers ? 0 : int(*whole - headers) + 1);
    writefailure(ioutfile, first);
    return false;
  };
  auto put = [&](std::string& line) {
    if (!writeline(unit, line)) return false;
    ends.push_back(ends.back() + std::uint32_t(line.size()));
    return true;
  };
  if (table) {
    std::string nameline = " '" + outname(ioutfile) + "'";
    std::string names = layout == fpslayout::fpfittab ? fpfittabnames() : hashtabnames();
    if (!put(nameline) || !put(names)) return refused(0);
  }
  const bool fpfit = layout == fpslayout::fpfit || layout == fpslayout::fpfittab;
  std::string record, row, stars;
  record.reserve(256);
  row.reserve(256);
  int nstarred = 0;
  for (int i = 1; i <= fpsblk.nfps; ++i) {
    if (fpfit) {
      formatfpfit(i, record);
      starfields(record, fpfitfields, fpfitnames, stars);
    } else {
      formathash(i, record);
      starfields(record, hashfields, hashnames, stars);
    }
    // A value the reader took but the field cannot hold: the layout's
    // asterisks are written, and the user is told which, without a pause.
    if (!stars.empty()) {
      ++nstarred;
      sayline("DATA " + fw::i(i, 6) + ": TOO WIDE, WRITTEN AS ASTERISKS: " + stars);
    }
    if (layout == fpslayout::fpfittab)
      fpfittabrow(record, row);
    else if (layout == fpslayout::hashtab)
      tabrow(record, hashfields, row);
    if (!put(table ? row : record)) return refused(i);
  }
  // Lines wait in the file's buffer: only a flush tells whether they reached
  // the disk, and "completed" must not be claimed before.
  if (!units::flush(unit)) return refused(fpsblk.nfps);
  if (nstarred == 0) {
    sayline("WRITING COMPLETED");
  } else {
    sayline("WRITING INCOMPLETE: VALUES TOO WIDE FOR THEIR FIELDS");
    sayline("NUMBER OF DATA WITH ASTERISKS = " + fw::i(nstarred, 6));
  }
  sayline("NUMBER OF SAVED DATA = " + fw::i(fpsblk.nfps, 6));
  sayline("FILE " + outname(ioutfile) + " IS STILL OPEN");
  sayline(dashes());
  if (fiocom.iopou[ioutfile - 1]) {
    bool lclose = true;
    int ierr = 0;
    inlogicdef(lclose, "close output file", true, ierr);
    if (lclose) {
      clofou(ioutfile, ierr);
      sayline("output file " + outname(ioutfile) + " closed");
    }
  }
  menutail();
  return true;
}

void fpswrite1(int& ioutfile, int& inter) {
  (void)inter;
  if (ioutfile < 1 || ioutfile > fiocom_t::maxout)
    mathbounds::outside("fpswrite1", ioutfile, fiocom_t::maxout);
  for (;;) {
    submenuhead(me.name, me.version, me.date);
    if (iocom.lwito[1]) {
      menubody(ioutfile);
      menutail();
    }
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);

    if (choice == 900) formathelp(me);

    const bool open = fiocom.iopou[ioutfile - 1];
    if (!open && (choice == 12 || choice == 1000 || choice == 1001 || choice == 2000 || choice == 2001)) {
      std::string expl = choice == 1000   ? "FPFIT output"
                         : choice == 1001 ? "HASH output"
                         : choice == 2000 ? "FPFIT-table output"
                         : choice == 2001 ? "HASH-table output"
                                          : "data output";
      int mode = 0;
      opefou(ioutfile, expl, mode);
    } else if (open && (choice == 22 || choice == 99)) {
      clofou(ioutfile, ierr);
    }

    if (choice == 99) return;
    if (choice == 1100) fpslistwriter(me);

    bool wrote = false;
    if (choice == 1000 && fpsblk.idtype == 1) {
      fpswriterun(ioutfile, fpslayout::fpfit);
      wrote = true;
    } else if (choice == 2000 && fpsblk.idtype == 1) {
      fpswriterun(ioutfile, fpslayout::fpfittab);
      wrote = true;
    } else if (choice == 1001 && fpsblk.idtype == 2) {
      fpswriterun(ioutfile, fpslayout::hash);
      wrote = true;
    } else if (choice == 2001 && fpsblk.idtype == 2) {
      fpswriterun(ioutfile, fpslayout::hashtab);
      wrote = true;
    }
    if (!wrote && (choice == 1000 || choice == 2000 || choice == 3000 || choice == 1001 || choice == 2001 ||
                   choice == 3001))
      nowriting(choice);
  }
}
