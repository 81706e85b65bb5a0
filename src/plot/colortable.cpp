/*
 * Keeps the colour table, with its percentages, number of drawing colours and colour flag in
 * plt2blk and its names in pltcharblk, and runs the console menus that change it. scolortable
 * loads the defaults and runs the top menu. That menu hands off to scolornb for the count, to
 * scolorrgb for one entry, and to a file reader that passes each record through scolorrgb in mode
 * 1. Every entry write ends in storeentry. The count has to be set before the entries, because
 * scolorrgb reduces an index above ncolor modulo ncolor+1.
 */
#include "plot/colortable.hpp"

#include <array>
#include <string>
#include <string_view>

#include "console/check/checks.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/freeform.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "console/system/opef2.hpp"
#include "plot/attributes.hpp"
#include "plot/plotblocks.hpp"

namespace {

// Separator line printed between the blocks of each menu.
const std::string hyphens(43, '-');

// The unit readcolorfile passes to opef2, units::read and units::close; all three must get the
// same number.
constexpr int colorfileunit = 20;
// Width of the blank buffer handed to opef2 for the file name.
constexpr size_t colorfilenamelen = 25;
// Width each name read from the file is fitted to; it is also the blank name buffer of the entry
// menu, which becomes scolorrgb's namelen.
constexpr size_t colorrecordnamelen = 35;

constexpr routineid scolornbid{"scolornb   ", " 2.0", "20-03-2009"};
constexpr routineid scolorrgbid{"scolorrgb  ", " 2.0", "20-03-2009"};
constexpr routineid scolortableid{"scolortable", " 3.0", "20-03-2009"};

// One entry of the default table: a name and red, green and blue percentages.
struct defaultcolor {
  const char* name;
  float r, g, b;
};
// The array position is the colour index. scolortable loads it in modes 4 and 5 entry by entry
// through scolorrgb mode 1, so every value passes that routine's checks.
constexpr std::array<defaultcolor, maxcolorindex + 1> defaulttable{{
    {"White-bkg", 100, 100, 100},
    {"Black", 0, 0, 0},
    {"Red", 50, 0, 0},
    {"Green", 0, 50, 0},
    {"Blue", 0, 0, 50},
    {"Cyan", 0, 50, 50},
    {"Magenta", 50, 0, 50},
    {"Yellow", 50, 50, 0},
    {"Grey20", 80, 80, 80},
    {"Grey30", 70, 70, 70},
    {"Grey40", 60, 60, 60},
    {"Grey50", 50, 50, 50},
    {"Grey70", 30, 30, 30},
}};

// Writes entry i without checking i, so callers bring it into 0..maxcolorindex first. The name is
// fitted to the width pltcharblk holds.
void storeentry(int i, std::string_view name, float r, float g, float b) {
  plt2blk.red[i] = r;
  plt2blk.green[i] = g;
  plt2blk.blue[i] = b;
  pltcharblk.colornam[i] = textfit(name, pltcharblk_t::colornamlen);
}

// A percentage 6 columns wide with one decimal.
std::string pct(float v) {
  return fw::f(v, 6, 1);
}

// One row of the percentages table: the label right-aligned in 7 columns,
// then each value in a cell closed by a bar.
std::string rgbrow(std::string_view label, float r, float g, float b) {
  // A label longer than 7 gets no padding and is not cut: "new" gets four spaces, "current" none.
  std::string s(label.size() < 7 ? 7 - label.size() : 0, ' ');
  s += label;
  s += '|';
  for (float v : {r, g, b}) s += ' ' + pct(v) + " |";
  return s;
}

void colorlisting() {
  sayline("|index|      name| " + std::string("  red%") + " | green% |  blue% |");
  // Rows run from entry 0, the background, to ncolor, but never past the table even if ncolor is
  // larger.
  for (int i = 0; i <= plt2blk.ncolor && i <= maxcolorindex; ++i) {
    std::string s = "| " + fw::i(i, 3) + " |  " + pltcharblk.colornam[i] + "|";
    for (float v : {plt2blk.red[i], plt2blk.green[i], plt2blk.blue[i]}) s += ' ' + pct(v) + " |";
    sayline(s);
  }
}

void closednotice(const std::string& fname) {
  sayline("Input file " + std::string(textpart(fname)) + " is closed");
}

// Error frame for a record that did not yield a value. The end-of-file line is added only when the
// reader hit the end, and the unit is closed before the notice.
void readfailure(freeform::Got got, int line, const std::string& fname) {
  errorhead(scolortableid.name, scolortableid.version, scolortableid.date);
  if (got == freeform::Got::end) sayline("END OF FILE REACHED UNEXPECTEDLY");
  sayline("WHILE READING LINE NUMBER " + fw::i(line, 4));
  units::close(colorfileunit);
  closednotice(fname);
  errortail00();
}

// Reads a file whose first line is the number of colours, followed by ncolor+1 records of index,
// red, green, blue and name. On a read failure the records already stored stay in the table and
// the new count stays set.
void readcolorfile() {
  std::string fname(colorfilenamelen, ' ');
  opef2(fname, "color table input", colorfileunit, "old ", 0);
  auto source = [] { return units::read(colorfileunit); };
  int line = 1;
  int nb = 0;
  {
    // Scoped so the count's reader is gone before the record readers, which draw on the same unit,
    // are built.
    freeform::Reader r(source);
    freeform::Got got = r.get(nb);
    if (got != freeform::Got::value) {
      readfailure(got, line, fname);
      return;
    }
  }
  // Mode 1 takes the file's count but clamps it to 1..maxcolorindex with a warning. It also sets
  // the colour flag and revisits the three colour indexes when the count falls.
  scolornb(nb, 1);
  // Counted after clamping and including entry 0. With maxcolorindex 12, a count of 20 becomes 12
  // and 13 records are read; a count of 0 becomes 1 and 2 records are read.
  int records = plt2blk.ncolor + 1;
  for (int k = 0; k < records; ++k) {
    ++line;
    int icolor = 0;
    float r = 0, g = 0, b = 0;
    std::string name(colorrecordnamelen, ' ');
    freeform::Reader rd(source);
    // Anything other than Got::value, including a short record, stops the whole read.
    freeform::Got got = rd.all(icolor, r, g, b, name);
    if (got != freeform::Got::value) {
      readfailure(got, line, fname);
      return;
    }
    name = textfit(name, colorrecordnamelen);
    // Mode 1 checks the file's index and percentages as a caller's values, so an index above
    // ncolor is wrapped, not rejected.
    scolorrgb(icolor, name, r, g, b, 1);
  }
  units::close(colorfileunit);
  // Success report: the count limit and the count actually kept.
  submenuhead(scolortableid.name, scolortableid.version, scolortableid.date);
  closednotice(fname);
  sayline("Could read up to: " + fw::i(maxcolorindex, 4) + " DATA");
  sayline("Actually read   : " + fw::i(plt2blk.ncolor, 4) + " DATA");
  menutail();
}

}  // namespace

// Modes 2 and 3 start from the stored count, and 4 and 5 reset it to 4. Every other mode,
// including any outside 0..5, clamps the caller's nb to 1..maxcolorindex with a warning. The value
// is stored at the end unless the menu is cancelled.
void scolornb(int& nb, int inter) {
  if (inter == 2 || inter == 3) {
    nb = plt2blk.ncolor;
  } else if (inter == 4 || inter == 5) {
    nb = 4;
    // Stored here already in modes 4 and 5, so a cancel in mode 4 still leaves 4 colours and the
    // colour flag set.
    plt2blk.ncolor = 4;
    plt2blk.icolorplot = 1;
    submenuhead(scolornbid.name, scolornbid.version, scolornbid.date);
    sayline("INITIALIZING NUMBER OF COLORS TO: " + fw::i(nb, 3));
  } else if (nb > maxcolorindex) {
    warninghead(scolornbid.name, scolornbid.version, scolornbid.date);
    sayline("trying to set nb of color  = " + fw::i(nb, 3));
    sayline("max nb of color  = " + fw::i(maxcolorindex, 3));
    nb = maxcolorindex;
    sayline("===> RESET nb of color = " + fw::i(nb, 3));
    warningtail00();
  } else if (nb < 1) {
    warninghead(scolornbid.name, scolornbid.version, scolornbid.date);
    sayline("trying to set nb of color  = " + fw::i(nb, 3));
    sayline("min nb of color  = 1");
    nb = 1;
    sayline("===> RESET nb of color = " + fw::i(nb, 3));
    warningtail00();
  }
  // Choice 10 edits nb within 1..maxcolorindex, and 98 returns before anything below runs. Any
  // choice other than 10, 98 or 99 redraws the menu.
  if (showsdialog(inter)) {
    for (;;) {
      submenuhead(scolornbid.name, scolornbid.version, scolornbid.date);
      sayline("SETTING THE NUMBER OF COLORS:");
      sayline(hyphens);
      sayline("max nb of colors ................ " + fw::i(maxcolorindex, 3));
      sayline("current nb of colors ............ " + fw::i(plt2blk.ncolor, 3));
      sayline("new nb of colors to apply .....10 " + fw::i(nb, 3));
      sayline(hyphens);
      sayline("CANCEL AND EXIT ...............98");
      sayline("UPDATE AND EXIT ...............99");
      menutail();
      int choice = 99, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 10) inintegvindef(nb, "new nb of colors", nb, 1, maxcolorindex, ierr);
      if (choice == 98) return;
      if (choice == 99) break;
    }
  }
  // Exactly one colour means a black and white plot.
  plt2blk.icolorplot = nb == 1 ? 0 : 1;
  if (showsdialog(inter) || inter == 5)
    sayline("NB of colors = " + fw::i(nb, 3) +
            (plt2blk.icolorplot == 0 ? " ==> Black & White plot" : " ==> Color plot"));
  // previous is read before the store so a fall can be seen. ncolor must hold the new count before
  // the setters below run.
  int previous = plt2blk.ncolor;
  plt2blk.ncolor = nb;
  if (nb < previous) {
    sayline("The nb of colors has been reduced");
    sayline("==> checking current set up versus new max");
    int ic = 0;
    // Mode 3 starts each setter from its stored index rather than from ic, so the value of ic does
    // not matter here.
    slinecolor(ic, 3);
    sfillcolor(ic, 3);
    stextcolor(ic, 3);
    sayline("==> checking done");
  }
}

void scolorrgb(int& icolor, std::string& colname, float& rperc, float& gperc, float& bperc, int inter) {
  // The caller's colname length is kept: names loaded from the table and names typed in the menu
  // are fitted to it.
  const size_t namelen = colname.size();
  // Writes this routine's own defaults: white background, then black if ncolor is at least 1, then
  // full red, green and blue at 2 to 4 only if ncolor is at least 4.
  if (inter == 4 || inter == 5) {
    submenuhead(scolorrgbid.name, scolorrgbid.version, scolorrgbid.date);
    sayline("INITIALIZING RGB: 4 COLORS + BKG");
    storeentry(0, "White-bkg", 100, 100, 100);
    if (plt2blk.ncolor >= 1) storeentry(1, "Black", 0, 0, 0);
    if (plt2blk.ncolor >= 4) {
      storeentry(2, "Red", 100, 0, 0);
      storeentry(3, "Green", 0, 100, 0);
      storeentry(4, "Blue", 0, 0, 100);
    }
  }
  // The initialising modes take the caller's index as it is; one beyond the
  // table is still brought into range.
  if (!(inter == 4 || inter == 5) || icolor < 0 || icolor > maxcolorindex) {
    // An index above ncolor wraps: with ncolor 4, index 7 becomes 7 % 5 = 2. A negative index
    // becomes 1.
    if (icolor > plt2blk.ncolor) {
      warninghead(scolorrgbid.name, scolorrgbid.version, scolorrgbid.date);
      sayline("trying to set color nb = " + fw::i(icolor, 3));
      sayline("when nb of color  = " + fw::i(plt2blk.ncolor, 3));
      icolor %= plt2blk.ncolor + 1;
      sayline("===> RESET nb of color = " + fw::i(icolor, 3));
      warningtail00();
    } else if (icolor < 0) {
      warninghead(scolorrgbid.name, scolorrgbid.version, scolorrgbid.date);
      sayline("trying to set nb of color  = " + fw::i(icolor, 3));
      sayline("min nb of color  = 0");
      icolor = 1;
      sayline("===> RESET nb of color = " + fw::i(icolor, 3));
      warningtail00();
    }
  }
  // Modes 2 to 5 load the stored entry, so in modes 4 and 5 an index from 0 to 4 gets the defaults
  // just written. Every other mode, including any outside 0..5, passes the caller's percentages to
  // crevin2 with bounds 0 and 100 and keeps the caller's name.
  if (inter >= 2 && inter <= 5) {
    rperc = plt2blk.red[icolor];
    gperc = plt2blk.green[icolor];
    bperc = plt2blk.blue[icolor];
    colname = textfit(pltcharblk.colornam[icolor], namelen);
  } else {
    int ierr = 0;
    crevin2("red (%)", rperc, 0, 100, scolorrgbid.name, 0, ierr);
    crevin2("green (%)", gperc, 0, 100, scolorrgbid.name, 0, ierr);
    crevin2("blue (%)", bperc, 0, 100, scolorrgbid.name, 0, ierr);
  }
  // Choice 10 picks another index within 1..ncolor but keeps the new name and percentages, so they
  // are stored under that index. Choice 98 returns without storing, though the caller's variables
  // keep any edits; unknown choices redraw.
  if (showsdialog(inter)) {
    for (;;) {
      submenuhead(scolorrgbid.name, scolorrgbid.version, scolorrgbid.date);
      sayline("SETTING RGB COLORS:");
      sayline(hyphens);
      sayline("max nb of colors ................ " + fw::i(maxcolorindex, 3));
      sayline("current nb of colors ............ " + fw::i(plt2blk.ncolor, 3));
      sayline("color index ...................10 " + fw::i(icolor, 3));
      sayline("current color name .............. " + pltcharblk.colornam[icolor]);
      sayline("new    color  name ............20 " + colname);
      sayline(hyphens);
      sayline("       |   red% | green% |  blue% |");
      sayline(rgbrow("current", plt2blk.red[icolor], plt2blk.green[icolor], plt2blk.blue[icolor]));
      sayline(rgbrow("new", rperc, gperc, bperc));
      sayline(hyphens);
      sayline("modify rgb setting ............30");
      sayline("CANCEL AND EXIT ...............98");
      sayline("UPDATE AND EXIT ...............99");
      menutail();
      int choice = 99, ierr = 0;
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 10) {
        inintegvindef(icolor, "new color index", icolor, 1, plt2blk.ncolor, ierr);
      } else if (choice == 20) {
        std::string def = colname;
        inchardef(colname, "new color name", def, ierr);
        // Refitted so colname keeps the caller's length.
        colname = textfit(colname, namelen);
      } else if (choice == 30) {
        inrealvindef(rperc, "red component (%)", rperc, 0, 100, ierr);
        inrealvindef(gperc, "green component (%)", gperc, 0, 100, ierr);
        inrealvindef(bperc, "blue component (%)", bperc, 0, 100, ierr);
      } else if (choice == 98) {
        return;
      } else if (choice == 99) {
        break;
      }
    }
  }
  // Reached after choice 99 or when no menu is shown.
  storeentry(icolor, colname, rperc, gperc, bperc);
}

// Modes 4 and 5 load the default table. Only modes for which showsdialog holds then run the menu,
// which loops until choice 99.
void scolortable(int inter) {
  if (inter == 4 || inter == 5) {
    submenuhead(scolortableid.name, scolortableid.version, scolortableid.date);
    sayline("INITIALIZING COLOR TABLE:");
    sayline("0   -> BKG = WHITE");
    sayline("1   -> FRG = BLACK");
    sayline("2-4 -> RGB COLORS");
    sayline("5-7 -> CMY COLORS");
    int nb = maxcolorindex;
    // Mode 1 raises ncolor to the full table first. Were ncolor still 4, scolorrgb would wrap
    // entry 7 to 7 % 5 = 2.
    scolornb(nb, 1);
    for (int i = 0; i <= maxcolorindex; ++i) {
      int ic = i;
      std::string name(defaulttable[i].name);
      float r = defaulttable[i].r, g = defaulttable[i].g, b = defaulttable[i].b;
      scolorrgb(ic, name, r, g, b, 1);
    }
  }
  if (!showsdialog(inter)) return;
  for (;;) {
    submenuhead(scolortableid.name, scolortableid.version, scolortableid.date);
    sayline("SETTING COLOR TABLE");
    sayline(hyphens);
    sayline("Current nb of colors: " + fw::i(plt2blk.ncolor, 4));
    sayline(hyphens);
    colorlisting();
    sayline(hyphens);
    sayline("modify nb of colors ..........100");
    sayline("modify rgb color content .....200");
    sayline("read color table from file ...300");
    sayline(hyphens);
    sayline("EXIT ..........................99");
    menutail();
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    if (choice == 99) return;
    if (choice == 100) {
      int nb = plt2blk.ncolor;
      // Mode 2 opens the count menu from the stored count.
      scolornb(nb, 2);
    } else if (choice == 200) {
      int ic = 0;
      // Allows 0..ncolor, so the background can be chosen here, unlike scolorrgb's own choice 10.
      inintegvin1(ic, "index of color to modify", 0, plt2blk.ncolor, ierr);
      // This blank buffer's length becomes the name length scolorrgb keeps; mode 2 then loads the
      // stored entry into it.
      std::string name(colorrecordnamelen, ' ');
      float r = 0, g = 0, b = 0;
      scolorrgb(ic, name, r, g, b, 2);
    } else if (choice == 300) {
      readcolorfile();
    }
  }
}
