/*
 * Plots point symbols on the map from a menu: either the one point kept in `kept`, or a set read
 * from a file into `cc2dbuff`. `mappoint` saves the plot library's attributes and imposes the kept
 * symbol settings. It then loops over menu choices until 99 restores the saved attributes.
 * `singlepoint` and `filepoints` fill the buffer and both end in `plot`, which optionally converts
 * and projects the points in place, draws them and lists them. `kept` outlives each call and is
 * reset by modes 4 and 5 or through `blocks`.
 */
#include "projection/mappoint.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "curve/ptblock.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/symbols.hpp"
#include "projection/projlln.hpp"
#include "projection/projtext.hpp"
#include "readfile/readreal.hpp"

using projtext::f83;
using projtext::rule;

namespace {

const projid me{"mappoint   ", " 2.3", "16-04-2010"};
const std::string equals(22, '=');

// Kept between calls; set by modes 4 and 5, changed by the menu.
struct mappointkept_t {
  bool lscreen = true;  // list the plotted coordinates
  float xlong = 0;      // the single point: longitude in degrees, or x
  float ylat = 0;       // latitude in degrees, or y
  int isymbpt = -5;     // filled pentagon
  float sizept = 0.3f;  // cm
  int ilcolpt = 1;      // outline colour
  int ifcolpt = 1;      // fill colour
};
mappointkept_t kept;
// The lambda handed to `blocks::enrol` puts every kept setting back to its default; the bool
// exists only so the enrolment runs at static initialisation.
const bool kept_reset = blocks::enrol([] { kept = mappointkept_t{}; });

// The plot library's attributes that the menu makes its own.
struct symbolattributes {
  int linecolor = 0, fillcolor = 0, symboltype = 0;
  float symbolsize = 0;

  // `mappoint` calls `save` before it imposes the kept settings with mode 1, and calls `restore`
  // only on choice 99, so the attributes in force before the call come back on leaving.
  void save() {
    slinecolor(linecolor, 3);
    sfillcolor(fillcolor, 3);
    ssymboltype(symboltype, 3);
    ssymbolsize(symbolsize, 3);
  }
  void restore() {
    slinecolor(linecolor, 1);
    sfillcolor(fillcolor, 1);
    ssymboltype(symboltype, 1);
    ssymbolsize(symbolsize, 1);
  }
};

// The work texts of one call: the reader's title and file name, and the
// names it gives to the two array columns, listed in the second header.
struct worktexts {
  std::string title = std::string(20, ' ');
  std::string fname = std::string(40, ' ');
  std::array<std::string, 2> rvarcolnam{std::string(10, ' '), std::string(10, ' ')};
};

const std::array<std::string, 2> varnam{textfit("X-long", 10), textfit("Y-lat", 10)};

void announce(std::string_view what) {
  sayline(equals);
  sayline(what);
  sayline(equals);
}

void projecting(bool useproj) {
  if (useproj) {
    sayline(equals);
    sayline("PROJECTING LOCATIONS");
    sayline("LONG, LAT (input) --> X, Y");
  } else {
    sayline(equals);
    sayline("NO PROJECTION");
    sayline("X, Y = input ");
    sayline(equals);
  }
}

// One table row: a 3-wide field and two 8-wide fields, each closed by a bar, as in the header rows
// and the point rows.
std::string cells(std::string_view nb, std::string_view x, std::string_view y) {
  std::string s("|");
  fw::text(s, nb, 3);
  s += '|';
  fw::text(s, x, 8);
  s += '|';
  fw::text(s, y, 8);
  s += '|';
  return s;
}

// The plotted coordinates: map units after projection, the input otherwise.
void listing(int n, const worktexts& w) {
  auto& b = cc2dbuff;
  announce("Plotted coordinates:");
  sayline(cells(" nb", varnam[0], varnam[1]));
  sayline(cells(" nb", w.rvarcolnam[0], w.rvarcolnam[1]));
  // `ptblock.ipt` is the loop counter, so it is left at n + 1 after the listing; `i` is its
  // zero-based index into the buffer.
  for (ptblock.ipt = 1; ptblock.ipt <= n; ++ptblock.ipt) {
    const int i = ptblock.ipt - 1;
    sayline(cells(fw::i(ptblock.ipt, 3), f83(b.xp[i]), f83(b.yp[i])));
  }
  sayline(equals);
}

// The n points of the buffer, degrees when projecting, drawn and listed.
void plot(bool useproj, int n, const worktexts& w) {
  auto& b = cc2dbuff;
  projecting(useproj);
  // Conversion and projection overwrite `xp` and `yp` in place, so the listing shows map units;
  // the input degrees are gone from the buffer, though `kept.xlong` and `kept.ylat` are untouched.
  if (useproj) {
    deg2rad(b.xp, b.xp, n);
    deg2rad(b.yp, b.yp, n);
    projlln(b.xp, b.yp, b.xp, b.yp, n);
  }
  announce("PLOTTING LOCATION");
  ussymbol(b.xp, b.yp, n);
  if (kept.lscreen) listing(n, w);
}

void singlepoint(bool useproj, const worktexts& w) {
  cc2dbuff.xp[0] = kept.xlong;
  cc2dbuff.yp[0] = kept.ylat;
  plot(useproj, 1, w);
}

void filepoints(bool useproj, worktexts& w) {
  // The reader's dialogs start from the same layout every time.
  int ierr = 0, n = 0, ncol = 0, ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2;
  std::array<int, 2> jacol{1, 2}, jfcol{1, 2};
  std::array<std::string, 2> names = varnam;
  const std::array<std::span<float>, 2> buf{std::span<float>(cc2dbuff.xp), std::span<float>(cc2dbuff.yp)};
  // `mp` bounds the number of points read, matching the buffer's capacity; `n` comes back as the
  // count actually read.
  readreal6(ierr, w.title, w.fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader, jacol, jfcol,
            names, nvar, 2, buf, w.rvarcolnam, n, ncol, mp, 2, 1, 0);
  // Any nonzero `ierr` skips plotting entirely, and the buffer is neither drawn nor listed.
  if (ierr != 0) {
    me.warnhead();
    sayline("INPUT FILE HAS NOT BEEN READ");
    sayline("====> NO DATA");
    sayline("====> SKIPPING PLOT");
    warningtail00();
    return;
  }
  sayline("INPUT FILE HAS BEEN READ");
  sayline("NB OF DATA =", fw::i(n, 6));
  sayline("====> GOING TO PLOT");
  plot(useproj, n, w);
}

void menu(bool useproj) {
  me.menuhead();
  sayline(rule);
  sayline("MAPPING POINTS");
  sayline(rule);
  sayline("use projection .............13", fw::l(useproj, 1));
  sayline("screen listing .............14", fw::l(kept.lscreen, 1));
  sayline("line color .................51", fw::i(kept.ilcolpt, 6));
  sayline("fill color .................52", fw::i(kept.ifcolpt, 6));
  sayline("symbol type ................53", fw::i(kept.isymbpt, 6));
  sayline("symbol size ................54", f83(kept.sizept));
  sayline("X or longitude .............10", f83(kept.xlong));
  sayline("Y or latitude ..............20", f83(kept.ylat));
  sayline(rule);
  sayline("Plot single point (x,y ) ..100");
  sayline("Plot set of point (file) ..200");
  sayline(rule);
  sayline("RETURN TO MAIN .............99");
  menutail();
}

}  // namespace

void mappoint(bool& useproj, int inter) {
  // Modes 4 and 5 only reset the kept settings and return: no menu is shown, no attributes are
  // touched, and `useproj` keeps its value.
  if (inter == 4 || inter == 5) {
    me.menuhead();
    sayline(textfit("INITIALIZING PARAMETERS", 43));
    kept = mappointkept_t{};
    return;
  }
  symbolattributes saved;
  saved.save();
  slinecolor(kept.ilcolpt, 1);
  sfillcolor(kept.ifcolpt, 1);
  ssymboltype(kept.isymbpt, 1);
  ssymbolsize(kept.sizept, 1);
  // `w` lives across all choices of one call, so column names read from a file still head the
  // listing of a later single point.
  worktexts w;
  int ierr = 0;
  for (;;) {
    menu(useproj);
    int choice = 0;
    // `choice` starts at 0 on every turn and `ierr` is not checked; a choice left at 0 falls to
    // `default` and the menu is shown again.
    ininteg1(choice, "your choice", ierr);
    switch (choice) {
      case 10:
        inrealdef(kept.xlong, "X or long-deg", kept.xlong, ierr);
        break;
      case 20:
        inrealdef(kept.ylat, "Y or lat-deg", kept.ylat, ierr);
        break;
      case 13:
        inlogicdef(useproj, "project coordinates ?", useproj, ierr);
        break;
      case 14:
        inlogicdef(kept.lscreen, "coord on sreen ?", kept.lscreen, ierr);
        break;
      case 51:
        slinecolor(kept.ilcolpt, 0);
        break;
      case 52:
        sfillcolor(kept.ifcolpt, 0);
        break;
      case 53:
        ssymboltype(kept.isymbpt, 0);
        break;
      case 54:
        ssymbolsize(kept.sizept, 0);
        break;
      // The only way out of the loop; the plot library's attributes return to what they were on
      // entry.
      case 99:
        saved.restore();
        return;
      case 100:
        singlepoint(useproj, w);
        break;
      case 200:
        filepoints(useproj, w);
        break;
      default:
        break;
    }
  }
}
