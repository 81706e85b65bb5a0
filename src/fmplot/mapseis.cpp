/*
 * Runs the seismotectonic map's menu. Modes 4 and 5 set defaults and initialise the grid,
 * projection, point mapping and SH symbols in that same mode, with no drawing. Other modes loop
 * until 99. settings takes every parameter command; the plot file commands open the file or start
 * a new page, and 1000 hands the kept settings to maprun. mapseiskept holds the plot name and
 * switches between calls. savedsymbol keeps the plot library's symbol size and type as found,
 * because a RUN changes them, and puts them back on exit. sishopen follows whether the Si-Sh file
 * can still take records during one call.
 */
#include "fmplot/mapseis.hpp"

#include <algorithm>
#include <string>

#include "catalogue/seistest.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/runinfolib/runinfo.hpp"
#include "fmplot/maprun.hpp"
#include "fmplot/stress/shsymbols.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/plinit.hpp"
#include "plot/plotparam.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"
#include "projection/grid.hpp"
#include "projection/mappoint.hpp"
#include "projection/sprojll2.hpp"

namespace {

const auto& me = mapseisid;

// Kept between calls; set by the initialisation, changed by the menu.
struct mapseiskept_t {
  std::string plotname = std::string(50, ' ');
  mapsettings s;
};
mapseiskept_t mapseiskept;
// Registers the reset to default settings while static variables are initialised.
const bool mapseiskept_reset = blocks::enrol([] { mapseiskept = mapseiskept_t{}; });

// The plot library's symbol size and type, which a RUN changes, as found.
struct savedsymbol {
  float size = 0;
  int type = 0;
  void save() {
    ssymbolsize(size, 3);
    ssymboltype(type, 3);
  }
  void restore() {
    ssymbolsize(size, 1);
    ssymboltype(type, 1);
  }
};

// Below the heading, the body prints only when console flag iocom.lwito[1] is set; the choice is
// read all the same.
void menu(int ndata, int ndatamax) {
  const mapseiskept_t& k = mapseiskept;
  const mapsettings& s = k.s;
  submenuhead(me.name, me.version, me.date);
  if (!iocom.lwito[1]) return;
  const std::string dashes(43, '-'), short_dashes(32, '-');
  sayline(dashes);
  sayline("SET UP:");
  sayline(short_dashes);
  sayline("PLOT:");
  // Shows only the first 20 of the name's 50 characters.
  sayline("plot file name:", std::string_view(k.plotname).substr(0, 20));
  sayline("open plot file  ..............10");
  sayline("scaling ......................11");
  sayline("plot parameters ..............12");
  sayline("scale to fit grid ............15", fw::l(s.lscalegrid, 1));
  sayline("close file = end plot ........20");
  sayline(short_dashes);
  sayline("MAP:");
  sayline("projection ..................300");
  sayline("Epicenter symbol type .......310");
  sayline("Symbols size + Sh type ......315");
  sayline("lat long grid ...............320");
  sayline("grid bounds from test bounds 330");
  sayline("Plot contours ...............340", fw::l(s.lplotcont, 1));
  sayline("plot epicenters .............341", fw::l(s.lplotepi, 1));
  sayline("plot sh directions ..........342", fw::l(s.lplotsh, 1));
  sayline("plot symbol lat-long ........343", fw::l(s.lplotsymb, 1));
  sayline(short_dashes);
  sayline("DATA:");
  sayline("maximum nb of data =", fw::i(ndatamax, 6));
  sayline("current nb of data =", fw::i(ndata, 6));
  sayline("plunge threshold for isv ....400", fw::f(s.thrpl, 8, 3));
  sayline(dashes);
  sayline("RUN = CREATE MAP ...........1000");
  sayline("EXIT .........................99");
  menutail();
}

void help() {
  const std::string equals(43, '=');
  submenuhead(me.name, me.version, me.date);
  sayline(equals);
  sayline("                HELP DESK:                 ");
  sayline(textfit("  write to tolvek@example.org", 43));
  sayline(equals);
}

// The grid's box becomes the latitude and longitude bounds of the
// selection tests; the rest of the grid stays.
void gridfromtests() {
  // Mode 3 reads the whole grid, so the fields gscseistest leaves alone are written back unchanged
  // by mode 1; the depth bounds it returns are dropped.
  griddegrees g;
  g.setup(3);
  float depthmin = 0, depthmax = 0;
  gscseistest(g.latmin, g.latmax, g.longmin, g.longmax, depthmin, depthmax);
  g.setup(1);
}

// The settings commands; false for any other choice.
bool settings(int choice, int isub) {
  // Returns true for each command it handles, so the caller goes straight back to the menu without
  // reaching the plot file branches.
  mapsettings& s = mapseiskept.s;
  int ierr = 0;
  switch (choice) {
    case 11: {
      ssubplot(isub, 1);
      float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
      // Mode 2 runs the scaling dialogue on subplot isub's transform; the zeros are only places
      // for its values.
      sus2cm1(xcm0, ycm0, xx, xy, yx, yy, 2);
      return true;
    }
    case 12:
      splotparam2(0);
      return true;
    case 15:
      // Each switch is asked with its present value as the default.
      inlogicdef(s.lscalegrid, "scale plot to grid", s.lscalegrid, ierr);
      return true;
    case 300: {
      int iproj = 1;
      sprojll2(iproj, 2);
      return true;
    }
    case 310:
      sayline("choose epicenter symbol");
      ssymboltype(s.iepimap, 0);
      return true;
    case 315: {
      float sizmaxa = 0, sizmina = 0;
      int iepitype = 0, isha = 0;
      smapsh2(sizmaxa, sizmina, iepitype, isha, 2);
      return true;
    }
    case 320:
      // The temporary object only carries the mode 2 dialogue; the grid is kept behind setup, not
      // in the object.
      griddegrees{}.setup(2);
      return true;
    case 330:
      gridfromtests();
      return true;
    case 340:
      inlogicdef(s.lplotcont, "Plot contours", s.lplotcont, ierr);
      return true;
    case 341:
      inlogicdef(s.lplotepi, "Plot epicenters", s.lplotepi, ierr);
      return true;
    case 342:
      inlogicdef(s.lplotsh, "plot sh directions", s.lplotsh, ierr);
      return true;
    case 343:
      inlogicdef(s.lplotsymb, "symbol lat-long", s.lplotsymb, ierr);
      return true;
    case 400:
      // Kept in degrees; mapseis4 converts it to radians for each RUN.
      inrealdef(s.thrpl, "plunge threshold for isv in deg", s.thrpl, ierr);
      return true;
    case 900:
      help();
      return true;
    default:
      return false;
  }
}

}  // namespace

// Takes the shortest of the ten spans, so one short array limits every layer. The cast assumes the
// counts fit in an int.
int maparrays::size() const {
  return static_cast<int>(std::min({xd.size(), yd.size(), rlong.size(), rlat.size(), depth.size(),
                                    date1.size(), time1.size(), azd1.size(), dipd1.size(), rakd1.size()}));
}

void mapseis4(const maparrays& d, int ndata, int ndatamax, int isiout, bool lsiout, int isub, int inter) {
  auto& k = mapseiskept;
  if (inter == 4 || inter == 5) {
    submenuhead(me.name, me.version, me.date);
    sayline("INITIALIZING MAP PARAMETERS");
    k.plotname = textfit("seis.map.ps", 50);
    // In field order: contours, epicentres, SH directions, point mapping and grid scaling all on,
    // plunge threshold 0 degrees, epicentre symbol code -4.
    k.s = {true, true, true, true, true, 0.0f, -4};
    ssubplot(isub, 1);
    float x0 = 10.0f, y0 = 8.0f, xx = 2.5f, xy = 0.0f, yx = 0.0f, yy = 2.5f;
    sus2cm1(x0, y0, xx, xy, yx, yy, 1);
    griddegrees{}.setup(inter);
    int iproj = 0;
    sprojll2(iproj, inter);
    bool useproj = true;
    mappoint(useproj, inter);
    float sizmaxa = 0, sizmina = 0;
    int iepitype = 0, isha = 0;
    smapsh2(sizmaxa, sizmina, iepitype, isha, inter);
    return;
  }

  ssubinfo(std::string(me.name), std::string(me.version), std::string(me.date));
  savedsymbol saved;
  // With no plot file open yet, the symbol state is saved once the file is opened by 10 or 1000.
  // If none is ever opened, nothing is restored on exit.
  if (iocom.lplotfile) saved.save();
  // A RUN whose Si-Sh file refused a line closed it: the later RUNs of this
  // call map as with Si-Sh writing off, rather than report it again.
  bool sishopen = lsiout;
  for (;;) {
    menu(ndata, ndatamax);
    int choice = 0, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    // Handled settings go back to the menu. Unknown choices fall through every branch and show the
    // menu again.
    if (settings(choice, isub)) continue;

    if (choice == 20) {
      plend();
    } else if (iocom.lplotfile && choice == 1000) {
      newpage();
    } else if (iocom.lplotfile && choice == 10) {
      plinit(k.plotname, 2);
    } else if (!iocom.lplotfile && (choice == 10 || choice == 1000)) {
      plinit(k.plotname, 2);
      int istyle = 1;
      sfillstyle(istyle, 5);
      saved.save();
    } else if (choice == 99) {
      // Restores only when a file is open at exit, the only case in which a save was made.
      if (iocom.lplotfile) saved.restore();
      return;
    }
    if (choice == 1000) {
      // Printed only when the file was asked for, a RUN closed it, and the SH layer that writes
      // records is still on.
      if (lsiout && !sishopen && k.s.lplotsh)
        sayline("Si-Sh FILE CLOSED AFTER AN ERROR: NO RECORDS IN THIS RUN");
      // One failed RUN clears sishopen, and every later RUN of this call is passed false, so the
      // closed file is not reported again.
      if (!maprun(d, ndata, isiout, sishopen, isub, k.s, rad(k.s.thrpl))) sishopen = false;
    }
  }
}
