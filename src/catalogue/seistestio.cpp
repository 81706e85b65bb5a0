#include "catalogue/seistestio.hpp"

#include <initializer_list>
#include <string>

#include "catalogue/seistest.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/freeform.hpp"
#include "console/conversion/numtext.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"

namespace {

constexpr std::string_view sname = "setseistest", svers = " 6.0", sdate = "01-06-2010";
constexpr int polyunit = 61;

// The name of the last polygon file, offered again while a command file runs.
std::string polyname(40, ' ');
const bool polyname_reset = blocks::enrol([] { polyname.assign(40, ' '); });

// The text and the number in 6 columns.
std::string numtext(std::string_view text, int n) {
  std::string s(text);
  s += ' ';
  fw::integer(s, n, 6);
  return s;
}

// A console line of the text and the number, and a word after it when given.
void numline(std::string_view text, int n, std::string_view word = {}) {
  std::string s = numtext(text, n);
  if (!word.empty()) {
    s += ' ';
    s += word;
  }
  sayline(s);
}

void closedline() {
  sayline("Polygon file " + std::string(textpart(polyname)) + " is closed");
}

// The failed reading, its message lines first: no polygon is left.
void failed(std::initializer_list<std::string> message) {
  warninghead(sname, svers, sdate);
  for (const auto& line : message) sayline(line);
  sayline("=> POLYGON INPUT FAILED");
  seistest2.nvrtx = 0;
  numline("RESETTING # vertices =", 0);
  units::close(polyunit);
  closedline();
  warningtail00();
}

}  // namespace

void readpolygonfile() {
  auto& s = seistest2;
  opef2(polyname, "polygon input", polyunit, "old", 0);
  auto source = [] { return units::read(polyunit); };

  std::int32_t n = 0, mode = 0;
  freeform::Reader head(source);
  if (head.all(n, mode) != freeform::Got::value) {
    failed({"END OF FILE REACHED UNEXPECTEDLY"});
    return;
  }
  // A count below zero describes no polygon: refused like an unreadable one.
  if (n < 0) {
    failed({numtext("Read number of vertices =", n), "NUMBER OF VERTICES BELOW 0"});
    return;
  }
  if (n > nvrtxmax) {
    warninghead(sname, svers, sdate);
    numline("Read number of vertices =", n);
    numline("Max  number of vertices =", nvrtxmax);
    sayline("=> RESETTING:");
    n = nvrtxmax;
    numline("Reset number of vertices =", n);
    warningtail00();
  }
  s.nvrtx = n;
  s.lpolygc = mode == 1;

  for (int k = 0; k < n; ++k) {
    freeform::Reader vertex(source);
    switch (vertex.all(s.vrtxlong[k], s.vrtxlat[k])) {
      case freeform::Got::value:
        continue;
      case freeform::Got::bad:
        failed({numtext("Error while reading data # =", k + 1)});
        return;
      case freeform::Got::end:
        failed({"END OF FILE REACHED UNEXPECTEDLY"});
        return;
    }
  }
  units::close(polyunit);
  submenuhead(sname, svers, sdate);
  closedline();
  numline("Could read up to:", nvrtxmax, "vertices");
  numline("Actually read   :", s.nvrtx, "vertices");
  sayline("- - - - - - - - - - - - - - - - - - - - - -");
}
