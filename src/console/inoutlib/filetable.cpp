/*
 * Keeps the fiocom file table and prints it. initfio checks both counts, sets every slot to closed
 * with a blank name and its fixed unit, then lists the table. Each open or close routine checks
 * the 1-based index against the count in use and acts through a Side view of the input or output
 * arrays. It then lists the table whatever happened; an index out of range is passed over without
 * a message. Every public routine is bracketed by subhead and subtail, which print only at maximum
 * output.
 */
#include "console/inoutlib/filetable.hpp"

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"

namespace {

constexpr std::string_view kVersion = " 1.0", kDate = "01-06-2010";

const std::string dashes(43, '-');

// A 36-column error box reporting a requested file count and its limit, both in two-digit fields.
void countbox(std::string_view kind, int count, int max) {
  const std::string stars(36, '*');
  sayline(stars);
  sayline("***           ERROR              ***");
  sayline(stars);
  sayline("    number of " + std::string(kind) + " files   = " + fw::i(count, 2));
  sayline("max number of " + std::string(kind) + " files   = " + fw::i(max, 2));
  sayline(stars);
}

// One table entry, with the explanation and name cut or filled to 40 columns.
void fileblock(int i, const std::string& expl, const std::string& name, bool open, int unit) {
  sayline("FILE INDEX   = " + fw::i(i, 2));
  sayline(" explanation : " + textfit(expl, 40));
  sayline("    filename = " + textfit(name, 40));
  sayline("      opened : " + std::string(open ? "T" : "F"));
  sayline("        unit = " + fw::i(unit, 2));
  sayline(std::string(14, '-'));
}

// The parts of the table that differ between input and output files.
struct Side {
  std::string_view kind;    // " INPUT" or "OUTPUT"
  std::string_view status;  // what the file opening is asked for
  int* unit;
  bool* open;
  std::string* name;
  std::string* expl;
};

Side inputs(int i) {
  // Index i is 1-based and is not checked here; callers call inrange first.
  const std::size_t k = static_cast<std::size_t>(i - 1);
  return {" INPUT", "old", &fiocom.iinf[k], &fiocom.iopin[k], &fiocom.infnam[k], &fiocom.infexpl[k]};
}

Side outputs(int i) {
  const std::size_t k = static_cast<std::size_t>(i - 1);
  return {"OUTPUT", "new", &fiocom.iouf[k], &fiocom.iopou[k], &fiocom.oufnam[k], &fiocom.oufexpl[k]};
}

bool inrange(int i, int count) {
  return i >= 1 && i <= count;
}

// "INPUT FILE" and "OUTPUT FILE", without the column that aligns the openings.
std::string filelabel(std::string_view kind) {
  // " INPUT" becomes "INPUT FILE". The leading blank is kept elsewhere so that "OPENING  INPUT
  // FILE" lines up with "OPENING OUTPUT FILE".
  return std::string(kind.substr(kind.find_first_not_of(' '))) + " FILE";
}

void openfile(const Side& s, int i, std::string_view expl, int inter) {
  // A file already open keeps its explanation and name; only a notice is printed.
  if (*s.open) {
    sayline(dashes);
    sayline(filelabel(s.kind) + " " + fw::i(i, 2) + " ALREADY OPENED !");
    sayline(dashes);
    return;
  }
  *s.expl = textfit(expl, 40);
  sayline(dashes);
  sayline("OPENING " + std::string(s.kind) + " FILE " + fw::i(i, 2));
  sayline(dashes);
  // The status is "old" for input and "new" for output, taken from the Side; the open flag is set
  // only after opef2 returns.
  opef2(*s.name, *s.expl, *s.unit, s.status, inter);
  *s.open = true;
}

void closefile(const Side& s, std::string_view name) {
  if (!*s.open) {
    sayline(dashes);
    sayline(filelabel(s.kind) + " " + *s.name + " ALREADY CLOSED !");
    sayline(dashes);
    return;
  }
  // units::close reports false when any earlier write to the unit, or the close itself, failed.
  // The slot is still marked closed below.
  const bool written = units::close(*s.unit);
  sayline(dashes);
  sayline(filelabel(s.kind) + " " + *s.name + " CLOSED");
  sayline(dashes);
  *s.open = false;
  // A file whose last records could not be written is not reported as
  // closed in good order.
  if (!written) {
    // The warning frame names the calling routine, clofin or clofou.
    warninghead(name, kVersion, kDate);
    sayline("COULD NOT WRITE FILE " + *s.name);
    sayline("==> THE FILE MAY BE INCOMPLETE");
    warningtail00();
  }
}

}  // namespace

void initfio(int ninf, int nouf, int) {
  subhead("initfio    ", kVersion, kDate);
  submenuhead("initfio    ", kVersion, kDate);
  sayline(dashes);
  sayline("       INITIALIZING I/O FILES");
  sayline(dashes);
  // Each count must lie in 0..maxin or 0..maxout; endrun throws RunEnd, so an out-of-range count
  // stores nothing.
  if (ninf < 0 || ninf > fiocom_t::maxin) {
    countbox(" input", ninf, fiocom_t::maxin);
    endrun(1);
  }
  fiocom.ninf = ninf;
  if (nouf < 0 || nouf > fiocom_t::maxout) {
    countbox("output", nouf, fiocom_t::maxout);
    endrun(1);
  }
  fiocom.nouf = nouf;
  // All slots are reset, not only those in use; units run 11 for the input and 21, 22 for the
  // outputs.
  for (int i = 0; i < fiocom_t::maxin; ++i) {
    fiocom.iopin[i] = false;
    fiocom.infnam[i] = fiocom.infexpl[i] = fiocom_t::blank40;
    fiocom.iinf[i] = 10 + i + 1;
  }
  for (int i = 0; i < fiocom_t::maxout; ++i) {
    fiocom.iopou[i] = false;
    fiocom.oufnam[i] = fiocom.oufexpl[i] = fiocom_t::blank40;
    fiocom.iouf[i] = 20 + i + 1;
  }
  listfio();
  subtail("initfio    ", kVersion, kDate);
}

void listfio(int) {
  subhead("listfio    ", kVersion, kDate);
  sayline(dashes);
  sayline("             I/O FILES STATUS");
  sayline(dashes);
  sayline("NUMBER OF  INPUT FILES   = " + fw::i(fiocom.ninf, 2));
  sayline(dashes);
  // Only the slots in use are listed; with a count of 0, just the headings appear.
  for (int i = 1; i <= fiocom.ninf; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    fileblock(i, fiocom.infexpl[k], fiocom.infnam[k], fiocom.iopin[k], fiocom.iinf[k]);
  }
  sayline(dashes);
  sayline("NUMBER OF OUTPUT FILES   = " + fw::i(fiocom.nouf, 2));
  sayline(dashes);
  for (int i = 1; i <= fiocom.nouf; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    fileblock(i, fiocom.oufexpl[k], fiocom.oufnam[k], fiocom.iopou[k], fiocom.iouf[k]);
  }
  subtail("listfio    ", kVersion, kDate);
}

void opefin(int i, std::string_view expl, int inter) {
  subhead("opefin     ", kVersion, kDate);
  if (inrange(i, fiocom.ninf)) openfile(inputs(i), i, expl, inter);
  listfio();
  subtail("opefin     ", kVersion, kDate);
}

void opefou(int i, std::string_view expl, int inter) {
  subhead("opefou     ", kVersion, kDate);
  if (inrange(i, fiocom.nouf)) openfile(outputs(i), i, expl, inter);
  listfio();
  subtail("opefou     ", kVersion, kDate);
}

void clofin(int i, int) {
  subhead("clofin     ", kVersion, kDate);
  if (inrange(i, fiocom.ninf)) closefile(inputs(i), "clofin     ");
  listfio();
  subtail("clofin     ", kVersion, kDate);
}

void clofou(int i, int) {
  subhead("clofou     ", kVersion, kDate);
  if (inrange(i, fiocom.nouf)) closefile(outputs(i), "clofou     ");
  listfio();
  subtail("clofou     ", kVersion, kDate);
}
