/*
 * Sets up the plot library's parameters together and offers a console menu for the colour table
 * and drawing attributes. splotparam2 runs initialise for modes 4 to 9, which resets angle
 * constants, subplot transforms, colour table and attributes as far as the mode asks. For modes
 * that showsdialog accepts, it then loops in menu, which passes each numbered choice to one setter
 * in mode 2 (stored values) or 4 (defaults). Attribute choices act only while iocom.lplotfile is
 * set.
 */
#include "plot/plotparam.hpp"

#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "plot/attributes.hpp"
#include "plot/colortable.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"
#include "plot/usbuffer.hpp"
#include "plotdevice/device.hpp"

namespace {

const std::string hyphens(43, '-');

constexpr routineid splotparam2id{"splotparam2", " 4.0", "20-03-2009"};

// Each setter gets 4 or 6 when this mode shows dialogs, else 5 or 7, so odd modes reset without
// asking. Modes 4, 5, 8 and 9 give every subplot default transforms; 6 and 7 keep each
// user-to-centimetre form.
void initialise(int inter) {
  const bool dialog = showsdialog(inter);
  const int sub45 = dialog ? 4 : 5, sub67 = dialog ? 6 : 7;
  const bool full = inter == 4 || inter == 5 || inter == 8 || inter == 9;
  const bool open = iocom.lplotfile;
  if (full) trigoset();
  submenuhead(splotparam2id.name, splotparam2id.version, splotparam2id.date);
  sayline("INITIALIZING PLOT PARAMETERS");
  sayline("INITIALIZING SUBPLOT SCALING");
  // CM to DE needs the plot window, so it is derived only while a plot file is open; the US to DE
  // derivations below build on it.
  if (open) {
    sayline(" 1: CM <-> DE");
    scm2de();
  } else {
    sayline(" 1: CM <-> DE: untouched (plot file closed)");
  }
  if (full) {
    sayline(" 2: US <-> CM");
    sayline(open ? "    US <-> DE" : "    US <-> DE: untouched (plot file closed)");
    // In modes 6 and 7, ssubplot makes subplot 1 current and sus2cm1 stores the default affine
    // form on all 35 subplots, deriving their other transforms if the plot is open.
    int isub = 1;
    ssubplot(isub, sub67);
    float xcm0 = 0, ycm0 = 0, xx = 0, xy = 0, yx = 0, yy = 0;
    sus2cm1(xcm0, ycm0, xx, xy, yx, yy, sub67);
  } else {
    sayline(" 2: US <-> CM unchanged");
    if (open) {
      sayline("    US <-> DE");
      // Mode 1 makes subplot k current without a dialog, because subplotreopen works only on the
      // current subplot.
      for (int k = 1; k <= maxsubplot; ++k) {
        int isub = k;
        ssubplot(isub, 1);
        // The inverse too, so that lengths in user units follow a transform
        // stored while the plot was closed.
        subplotreopen();
      }
    } else {
      sayline("    US <-> DE: untouched (plot file closed)");
    }
    // The loop leaves subplot 35 current; modes 4 and 5 of ssubplot set subplot 1 current again.
    int isub = 1;
    ssubplot(isub, sub45);
  }
  if (full) scolortable(sub45);
  // Modes 8 and 9 skip this block and keep the stored attributes; with the plot closed, no
  // attribute is touched.
  if (inter >= 4 && inter <= 7 && open) {
    float width = 0, height = 0, angle = 0, size = 0;
    int style = 0, lcolor = 0, font = 0, just = 0, tcolor = 0, fstyle = 0, fcolor = 0, stype = 0;
    slinewidth(width, sub45);
    slinestyle(style, sub45);
    slinecolor(lcolor, sub45);
    stextsize(height, sub45);
    stextfont(font, sub45);
    stextangle(angle, sub45);
    stextalign(just, sub45);
    stextcolor(tcolor, sub45);
    sfillstyle(fstyle, sub45);
    sfillcolor(fcolor, sub45);
    ssymbolsize(size, sub45);
    ssymboltype(stype, sub45);
  }
}

// Command 51: the table of colours, then one entry edited.
void onecolor(int mode) {
  int n = 0, ierr = 0;
  scolornb(n, 3);
  sayline(hyphens);
  sayline("|index|      name|   red% | green% |  blue% |");
  // Indexes run from 0 to n, so the table has n + 1 rows.
  for (int i = 0; i <= n; ++i) {
    int ic = i;
    std::string name(35, ' ');
    float r = 0, g = 0, b = 0;
    scolorrgb(ic, name, r, g, b, 3);
    std::string row = "| " + fw::i(i, 3) + " |" + name.substr(0, 10) + "|";
    for (float v : {r, g, b}) row += ' ' + fw::f(v, 6, 1) + " |";
    sayline(row);
  }
  sayline(hyphens);
  int ic = 1;
  // Only indexes 1 to n can be chosen, so entry 0 is listed but never edited here; the dialog then
  // starts from stored (mode 2) or default (mode 4) values.
  inintegvin1(ic, "index of color to modify", 1, n, ierr);
  std::string name(35, ' ');
  float r = 0, g = 0, b = 0;
  scolorrgb(ic, name, r, g, b, mode);
}

// current fixes the starting point of every setter until choice 1 flips it: true gives mode 2, the
// stored values; false gives mode 4, the defaults.
void menu(bool current) {
  for (;;) {
    const bool open = iocom.lplotfile;
    submenuhead(splotparam2id.name, splotparam2id.version, splotparam2id.date);
    if (iocom.lwito[1]) {
      sayline(hyphens);
      sayline("         SETTING PLOT ATTRIBUTES");
      sayline(hyphens);
      sayline("GET SETTINGS");
      sayline(std::string(" from currently stored..... 1 ") + (current ? "T" : "F"));
      sayline(std::string(" from initialisation....... 1 ") + (current ? "F" : "T"));
      sayline(hyphens);
      sayline("COLOR TABLE:");
      sayline(" nb of color ..............50");
      sayline(" rgb values ...............51");
      sayline(" color table ..............52");
      if (open) {
        sayline("LINE ATTRIBUTES:");
        sayline(" thickness ................10");
        sayline(" style ....................11");
        sayline(" color ....................12");
        sayline("POLYGON FILL ATTRIBUTES:");
        sayline(" interior style ...........20");
        sayline(" interior color ...........21");
        sayline("TEXT ATTRIBUTES:");
        sayline(" font .....................30");
        sayline(" size .....................31");
        sayline(" justification ............32");
        sayline(" angle ....................33");
        sayline(" color ....................34");
        sayline("SYMBOL ATTRIBUTES:");
        sayline(" type .....................40");
        sayline(" size .....................41");
      } else {
        sayline("THE PLOT IS CLOSED:");
        sayline(" => OTHER SETTINGS WILL BE RESET");
        sayline("    UPON PLOT OPENING");
      }
      sayline(hyphens);
      sayline("EXIT THIS SET UP  .........99");
      menutail();
    }
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    const int mode = current ? 2 : 4;
    int iv = 0;
    float rv = 0;
    switch (choice) {
      case 99:
        return;
      case 1:
        inlogicdef(current, "whether to use current(1) or initial(0) parameters", current, ierr);
        continue;
      case 50:
        scolornb(iv, mode);
        continue;
      case 51:
        onecolor(mode);
        continue;
      case 52:
        scolortable(mode);
        continue;
      default:
        break;
    }
    // With the plot closed, attribute choices and unknown numbers only show the menu again.
    if (!open) continue;
    switch (choice) {
      case 10:
        slinewidth(rv, mode);
        break;
      case 11:
        slinestyle(iv, mode);
        break;
      case 12:
        slinecolor(iv, mode);
        break;
      case 20:
        sfillstyle(iv, mode);
        break;
      case 21:
        sfillcolor(iv, mode);
        break;
      case 30:
        stextfont(iv, mode);
        break;
      case 31:
        stextsize(rv, mode);
        break;
      case 32:
        stextalign(iv, mode);
        break;
      case 33:
        stextangle(rv, mode);
        break;
      case 34:
        stextcolor(iv, mode);
        break;
      case 40:
        ssymboltype(iv, mode);
        break;
      case 41:
        ssymbolsize(rv, mode);
        break;
      default:
        break;
    }
  }
}

}  // namespace

// After initialisation in mode 4, 6 or 8, the menu starts with current false, so each setter
// proposes its defaults again rather than what was just stored.
void splotparam2(int inter) {
  if (inter >= 4 && inter <= 9) initialise(inter);
  if (!showsdialog(inter)) return;
  menu(inter >= 0 && inter <= 3);
}
