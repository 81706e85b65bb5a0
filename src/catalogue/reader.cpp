/*
 * Reads a FPFIT or HASH catalogue file record by record into fpsblk and keeps only the records
 * that pass selectfps. Each record is read into the next free slot k, and k advances only when the
 * record is retained. A rejected record is therefore overwritten by the next, and the kept ones
 * stay packed in slots 1..nfps. A run prints the read and retained extents and then closes the
 * file; a bad record hands over to readerror, which drops the whole catalogue. fpsreadex1 is the
 * menu around this, and readstate holds its listing switches between calls.
 */
#include "catalogue/reader.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "catalogue/fpsblk.hpp"
#include "catalogue/listing.hpp"
#include "catalogue/records.hpp"
#include "catalogue/seistest.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/bounds.hpp"

namespace {

constexpr routineid me{"fpsreadex1 ", " 1.0", "01-06-2010"};

// The reader's own values between calls.
struct readstate_t {
  int nread = 0;           // records read by the last read run
  int nblank = 0;          // blank lines it passed over
  bool lwriteall = false;  // list every record read
  bool lwritesel = false;  // list every record retained
};
// Enrolled so that a blocks reset returns it to its defaults along with the other blocks.
readstate_t readstate;
const bool readstate_reset = blocks::enrol([] { readstate = readstate_t{}; });

std::string dashes(int n = 43) {
  return std::string(n, '-');
}

const std::string& inname(int ifile) {
  return fiocom.infnam[ifile - 1];
}

// Smallest and largest latitude, longitude and depth of a set of records.
struct extent {
  // These are sentinels: the first add replaces both ends of each pair. With no record added, they
  // are printed as they stand.
  float latmin = 10000.0f, latmax = -10000.0f;
  float longmin = 10000.0f, longmax = -10000.0f;
  float depthmin = 10000.0f, depthmax = -10000.0f;
  void add(int k) {
    const int i = k - 1;
    widen(latmin, latmax, fpsblk.rlat1[i]);
    widen(longmin, longmax, fpsblk.rlong1[i]);
    widen(depthmin, depthmax, fpsblk.depth1[i]);
  }
  static void widen(float& lo, float& hi, float v) {
    // The two tests are separate so that a single value sets both the minimum and the maximum.
    if (v > hi) hi = v;
    if (v < lo) lo = v;
  }
};

// Table cells: right-aligned in 10 columns between bars.
std::string cell(std::string_view text) {
  // The overload is chosen by argument type, and every cell is 10 wide: text right-aligned, floats
  // with 3 decimals, integers plain.
  return textright(text, 10);
}
std::string cell(float v) {
  return fw::f(v, 10, 3);
}
std::string cell(int v) {
  return fw::i(v, 10);
}
template <class A, class B, class C>
void tablerow(const A& a, const B& b, const C& c) {
  sayline("| " + cell(a) + " | " + cell(b) + " | " + cell(c) + " |");
}

void listingrow(int irec, int k) {
  sayline("| " + fw::i(irec, 7) + " | " + fw::i(k, 7) + " |");
}

void menubody(int ifile) {
  sayline(dashes());
  sayline("READ AND EXTRACT CMT DATA");
  sayline(dashes());
  sayline("PARAMETERS:");
  sayline("Maximum nb of stored data= " + fw::i(nfpsmax, 6));
  sayline("Current nb of stored data= " + fw::i(fpsblk.nfps, 6));
  sayline("Current data type        = " + fw::i(fpsblk.idtype, 6));
  sayline("WRITE ALL READ DATA TO SCREEN .4 " + fw::l(readstate.lwriteall, 1));
  sayline("WRITE SELECTED DATA TO SCREEN .5 " + fw::l(readstate.lwritesel, 1));
  sayline("OPEN  INPUT FILE .............11 " + inname(ifile));
  sayline("CLOSE INPUT FILE .............21 " + inname(ifile));
  sayline("EXTRACTION CRITERIA .........100 " + fw::l(seistest2.ltestall, 1));
  sayline(dashes());
  sayline("READ, EXTRACT, AND EXIT:");
  sayline(" FPFIT format file .........1000");
  sayline(" HASH  format file .........1001");
  sayline(dashes());
  sayline("HELP ........................900");
  sayline("EXIT .........................99");
}

void testtable() {
  const seistest2_t& t = seistest2;
  sayline(dashes());
  tablerow("Test on:", "Mini", "Maxi");
  sayline(dashes());
  if (t.ltestpoly) {
    tablerow("Polygon", 1, t.nvrtx);
    if (t.lpolygc)
      tablerow("Bounds", "great", "circles");
    else
      tablerow("Bounds", "straight", "lines");
  }
  if (t.ltestlat) tablerow("Latitude ", t.rlatmin, t.rlatmax);
  if (t.ltestlong) tablerow("Longitude", t.rlongmin, t.rlongmax);
  if (t.ltestdepth) tablerow("Depth    ", t.depthmin, t.depthmax);
  // Intervals 2 and 3 are shown only behind the ones before them, although
  // the test itself takes interval 3 without interval 2.
  if (t.ltestrake[0]) {
    tablerow("Rake test", "Planes", t.lrakeboth ? "1 AND 2" : "1 OR 2");
    tablerow("Rake int1", t.rakemin[0], t.rakemax[0]);
    if (t.ltestrake[1]) {
      tablerow("Rake int2", t.rakemin[1], t.rakemax[1]);
      if (t.ltestrake[2]) tablerow("Rake int3", t.rakemin[2], t.rakemax[2]);
    }
  }
}

void summary(int ifile, const extent& read, const extent& kept) {
  sayline(dashes());
  sayline("Input file: " + inname(ifile));
  sayline("Could store up to : " + fw::i(nfpsmax, 6) + " data");
  sayline("Data type ID      = " + fw::i(fpsblk.idtype, 6));
  if (seistest2.ltestall)
    testtable();
  else
    sayline("No test => retain all data");
  sayline(dashes());
  tablerow("Parameter", "Read", "Retained");
  sayline(dashes());
  tablerow("Nb of data", readstate.nread, fpsblk.nfps);
  tablerow("Long  maxi", read.longmax, kept.longmax);
  tablerow("Long  mini", read.longmin, kept.longmin);
  tablerow("Lat   maxi", read.latmax, kept.latmax);
  tablerow("Lat   mini", read.latmin, kept.latmin);
  tablerow("Depth maxi", read.depthmax, kept.depthmax);
  tablerow("Depth mini", read.depthmin, kept.depthmin);
  if (readstate.nblank > 0) sayline("Blank lines skipped (not data):" + fw::i(readstate.nblank, 6));
}

// Two digits with a leading zero; the formatter takes what does not fit.
void twodigits(char* out, int v) {
  // Values from 0 to 99 are written directly: 7 gives "07" and 42 gives "42".
  if (v >= 0 && v <= 99) {
    out[0] = char('0' + v / 10);
    out[1] = char('0' + v % 10);
    return;
  }
  thread_local std::string s;
  s.clear();
  fw::integer(s, v, 2, 2);
  // Only the first two characters of the formatted value are copied into the field.
  std::copy_n(s.data(), 2, out);
}

// Date, time and label texts of slot k: yyyy-mm-dd, hh:mm, and the two
// joined by a blank. The year is right-aligned with blanks, not zeros.
void buildtexts(int k) {
  // For example, year 2018, month 1, day 5, hour 9 and minute 3 give "2018-01-05", "09:03" and the
  // label "2018-01-05 09:03". The texts are built only for retained records, in their final slot.
  const int i = k - 1;
  char* date = fpsblk.cdate1[i].data();
  thread_local std::string year;
  year.clear();
  fw::integer(year, fpsblk.iyear1[i], 4);
  std::copy_n(year.data(), 4, date);
  date[4] = '-';
  twodigits(date + 5, fpsblk.imonth1[i]);
  date[7] = '-';
  twodigits(date + 8, fpsblk.iday1[i]);
  char* time = fpsblk.ctime1[i].data();
  twodigits(time, fpsblk.ihour1[i]);
  time[2] = ':';
  twodigits(time + 3, fpsblk.imn1[i]);
  char* label = fpsblk.fpslabel[i].data();
  // The label copies the date and time written just above, so those must be built first.
  std::copy_n(date, 10, label);
  label[10] = ' ';
  std::copy_n(time, 5, label + 11);
}

// A record that cannot be read: the user rewinds the file or closes it, and
// whatever the run had stored is dropped.
void readerror(int ifile, int irec) {
  errorhead(me.name, me.version, me.date);
  sayline("  WHILE READING " + fw::i(irec, 6) + " th DATA");
  sayline("  IN FILE: " + inname(ifile));
  sayline(dashes(32));
  sayline("  Try again on same file ......1");
  sayline("  close that file .............2");
  errortail00();
  int choice = 2, ierr = 0;
  // Any answer other than 1 closes the file.
  inintegdefnp(choice, "your choice", 2, ierr);
  if (choice == 1) {
    const int unit = fiocom.iinf[ifile - 1];
    const std::string path = units::name(unit);
    // Reopening the unit under its own name starts the file over from its beginning.
    if (units::open(unit, path, units::Mode::read)) {
      sayline("input file " + inname(ifile) + " rewound");
    } else {
      sayline("input file " + inname(ifile) + " cannot be rewound");
      clofin(ifile, ierr);
    }
  } else {
    clofin(ifile, ierr);
  }
  // Whatever happens to the file, the catalogue is emptied and its type cleared, so no partial
  // read is left behind.
  readstate.nread = 0;
  fpsblk.nfps = 0;
  fpsblk.idtype = 0;
}

}  // namespace

int fpsnread() {
  return readstate.nread;
}

bool fpsreadrun(int ifile, int idtype) {
  // The check comes before fiocom is indexed with ifile - 1.
  if (ifile < 1 || ifile > fiocom_t::maxin) mathbounds::outside("fpsreadrun", ifile, fiocom_t::maxin);
  const int unit = fiocom.iinf[ifile - 1];
  // The type is set before reading so that the warning and the summary show it. It stays set until
  // readerror clears it on a failed read.
  fpsblk.idtype = idtype;
  // The Frohlich test only produces a warning here; reading goes on without it.
  if (seistest2.ltestfroh) {
    warninghead(me.name, me.version, me.date);
    sayline("Data type ID = " + fw::i(fpsblk.idtype, 6));
    sayline("NO FROHLICH TESTS WITH THESE DATA");
    warningtail00();
  }
  extent read, kept;
  // The switches are copied once, so the header and the rows agree throughout the run.
  const bool lwriteall = readstate.lwriteall, lwritesel = readstate.lwritesel;
  if (lwriteall || lwritesel) {
    sayline(dashes());
    sayline((idtype == 1 ? "READING IN FPFIT FILE: " : "READING IN HASH FILE: ") + inname(ifile));
    sayline("---------------------");
    sayline("|      data nb      |");
    sayline("|-------------------|");
    sayline("| reading | storing |");
    sayline("|-------------------|");
  }
  // irec numbers the non-blank records read, and k is the next free slot; both start at 1.
  int irec = 1, k = 1;
  readstate.nblank = 0;
  recerror err;
  // Reading stops once the last slot is filled: a further record is never
  // read, so nothing is stored beyond the capacity.
  while (k <= nfpsmax) {
    const recread r = idtype == 1 ? readfpfit(unit, k, err) : readhash(unit, k, err);
    // End of file ends the loop normally, and the records stored so far are kept.
    if (r == recread::eof) break;
    // A blank line (one left at the end of a file) is no event at 0, 0.
    if (r == recread::blank) {
      ++readstate.nblank;
      // Neither counter moves, so a blank line takes no record number and no slot.
      continue;
    }
    if (r == recread::error) {
      readerror(ifile, irec);
      return false;
    }
    // When every record is listed, the retained ones are not listed a second time below.
    if (lwriteall) listingrow(irec, k);
    // Every record read widens the read extent before selection, including one that is later
    // overwritten.
    read.add(k);
    if (selectfps(k)) {
      if (lwritesel && !lwriteall) listingrow(irec, k);
      kept.add(k);
      buildtexts(k);
      ++k;
    }
    ++irec;
  }
  // irec ends one past the last record number: 100 records read leave irec at 101 and nread at
  // 100.
  readstate.nread = irec - 1;
  fpsblk.nfps = k - 1;
  summary(ifile, read, kept);
  // A full catalogue stops the loop before another record is read. So 60000 kept records raise
  // this warning even when the file held no more.
  if (fpsblk.nfps == nfpsmax) {
    warninghead(me.name, me.version, me.date);
    sayline("data may not have been fully read");
    warningtail00();
  }
  int ierr = 0;
  // The file is closed after a successful run, so a caller must reopen it for another one.
  clofin(ifile, ierr);
  return true;
}

void fpsreadex1(int& ifile, int& inter) {
  // Commands 4 and 5 reset the catalogue, the reader's switches and the selection tests, passing
  // the command on to setseistest6. No menu is shown.
  if (inter == 4 || inter == 5) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING INPUT PARAMETERS");
    fpsblk.idtype = 0;
    fpsblk.nfps = 0;
    readstate = readstate_t{};
    setseistest6(inter);
    return;
  }
  if (ifile < 1 || ifile > fiocom_t::maxin) mathbounds::outside("fpsreadex1", ifile, fiocom_t::maxin);
  for (;;) {
    submenuhead(me.name, me.version, me.date);
    // The menu text is printed only when iocom.lwito[1] is set; the prompt is always asked.
    if (iocom.lwito[1]) {
      menubody(ifile);
      menutail();
    }
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);

    if (choice == 900) {
      formathelp(me);
    } else if (choice == 4) {
      inlogicdef(readstate.lwriteall, "write data sorting to screen", readstate.lwriteall, ierr);
    } else if (choice == 5) {
      inlogicdef(readstate.lwritesel, "write extracted data to screen", readstate.lwritesel, ierr);
    } else if (choice == 100) {
      setseistest6(2);
    }

    // The open flag is read after the choice's own action. Choosing 1000 or 1001 on a closed file
    // therefore goes through opefin first and is read in the same pass.
    const bool open = fiocom.iopin[ifile - 1];
    if (!open && (choice == 11 || choice == 1000 || choice == 1001)) {
      std::string expl = choice == 1000   ? "FPFIT input"
                         : choice == 1001 ? "HASH input"
                                          : "unknown data input";
      int mode = 0;
      opefin(ifile, expl, mode);
    } else if (open && (choice == 21 || choice == 99)) {
      clofin(ifile, ierr);
    }

    if (choice == 99) return;
    if (choice == 1000 || choice == 1001) {
      // A successful read leaves the menu. A failed one, whose file readerror has rewound or
      // closed, shows the menu again.
      if (fpsreadrun(ifile, choice == 1000 ? 1 : 2)) return;
    }
  }
}
