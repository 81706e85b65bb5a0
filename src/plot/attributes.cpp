/*
 * Setters of plot attributes kept in plt2blk. Each takes the caller's value and a mode inter.
 * Modes 0 and 1 check the value against a range, modes 2 and 3 take the stored value, and modes 4
 * and 5 take a default that mode 5 also announces. The order is always set-up, an optional menu
 * when setterdialog(inter) is true, then the store. Only modes 0 to 5 store; any other mode ends
 * with a NO ACTION warning after the menu step. The three colour setters share scolorindex, which
 * reads and writes the plt2blk field named in a colorsetter.
 */
#include "plot/attributes.hpp"

#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plot/plotblocks.hpp"
#include "plotdevice/device.hpp"

namespace {

// Each routineid holds the name padded to 11 characters, a version and a date, as printed in the
// frames.
constexpr routineid slinewidthid{"slinewidth ", " 3.0", "17-03-2009"};
constexpr routineid sfillstyleid{"sfillstyle ", " 2.0", "17-03-2009"};
constexpr routineid stextsizeid{"stextsize  ", " 4.0", "18-03-2009"};
constexpr routineid stextangleid{"stextangle ", " 2.0", "18-03-2009"};
constexpr routineid stextalignid{"stextalign ", " 3.0", "18-03-2009"};

const std::string hyphens(43, '-');

bool storemode(int inter) {
  return inter >= 0 && inter <= 5;
}

void noaction(const routineid& id, int inter) {
  warninghead(id.name, id.version, id.date);
  sayline("inter = " + fw::i(inter, 6));
  sayline("===> NO ACTION");
  warningtail00();
}

std::string f83(float v) {
  return fw::f(v, 8, 3);
}
// Two decimals in 6 columns, wider when the value needs more.
std::string f62(float v) {
  std::string s = fw::f(v, 6, 2);
  // fw::f marks a value too wide for its field with '*', so the width grows one column at a time
  // up to 16. Example: 1000.0 needs "1000.00", 7 columns.
  for (int w = 7; w <= 16 && s.find('*') != std::string::npos; ++w) s = fw::f(v, w, 2);
  return s;
}

}  // namespace

void slinewidth(float& width, int inter) {
  const float wmin = 0.01f, wmax = 1000.0f, wdef = 0.02f;
  if (inter == 0 || inter == 1) {
    // The negated test also catches NaN and the minimum itself. The accepted range is (0.01,
    // 1000], so 0.01 is reset to 0.02.
    if (!(width > wmin) || width > wmax) {
      warninghead(slinewidthid.name, slinewidthid.version, slinewidthid.date);
      sayline("LINE THICKNESS OUT OF RANGE:");
      sayline(" line thickness (cm) = " + f83(width));
      sayline(" min = " + f83(wmin));
      sayline(" max = " + f83(wmax));
      width = wdef;
      sayline("==> RESET line thickness = " + f83(width));
      warningtail00();
    }
  } else if (inter == 2 || inter == 3) {
    width = plt2blk.linewidth;
  } else if (inter == 4 || inter == 5) {
    width = wdef;
    if (inter == 5) {
      submenuhead(slinewidthid.name, slinewidthid.version, slinewidthid.date);
      sayline("INITIALISING LINE THICKNESS TO: " + f83(width) + " cm");
    }
  }
  if (setterdialog(inter)) {
    submenuhead(slinewidthid.name, slinewidthid.version, slinewidthid.date);
    sayline(hyphens);
    sayline("          LINE THICKNESS");
    sayline(hyphens);
    sayline("present value in cm .......  " + f83(width));
    menutail();
    int ierr = 0;
    // The menu takes a new width only within [wmin, wmax], with the present one as the default.
    inrealvindef(width, "line thickness in cm", width, wmin, wmax, ierr);
  }
  if (!storemode(inter)) {
    noaction(slinewidthid, inter);
    return;
  }
  plt2blk.linewidth = width;
  // Without a window there is no device to tell; the next opening sets it again.
  if (iocom.lplotfile) {
    float pixels = 0;
    // The width in cm goes through lengthcm2de before the device call.
    lengthcm2de(pixels, width);
    intslinewidth(pixels);
  }
}

void sfillstyle(int& istyle, int inter) {
  if (inter == 2 || inter == 3) {
    istyle = plt2blk.fillstyle;
  } else if (inter == 4 || inter == 5) {
    istyle = 1;
    if (inter == 5) {
      submenuhead(sfillstyleid.name, sfillstyleid.version, sfillstyleid.date);
      sayline("INITIALISING FILL STYLE TO: filled");
    }
  } else if (istyle > 1) {
    warninghead(sfillstyleid.name, sfillstyleid.version, sfillstyleid.date);
    sayline("trying to set style nb = " + fw::i(istyle, 6));
    sayline("max style nb = " + fw::i(1, 6));
    istyle %= 2;
    sayline("===> RESET style nb = " + fw::i(istyle, 6));
    warningtail00();
  } else if (istyle < 0) {
    warninghead(sfillstyleid.name, sfillstyleid.version, sfillstyleid.date);
    sayline("trying to set nb of style  = " + fw::i(istyle, 6));
    sayline("min style nb = 0");
    // A negative style is reset to 1, not folded like large ones.
    istyle = 1;
    sayline("===> RESET style nb = " + fw::i(istyle, 6));
    warningtail00();
  }
  if (setterdialog(inter)) {
    submenuhead(sfillstyleid.name, sfillstyleid.version, sfillstyleid.date);
    sayline(hyphens);
    sayline("     POLYGON FILL STYLES");
    sayline(hyphens);
    // The menu shows the stored style next to the one about to be stored, so the user sees both
    // before choosing.
    sayline("currently stored   : " + fw::i(plt2blk.fillstyle, 6));
    sayline("suggested new value: " + fw::i(istyle, 6));
    sayline("hollow ....................0");
    sayline("filled ....................1");
    menutail();
    int ierr = 0;
    inintegvindef(istyle, "your choice", istyle, 0, 1, ierr);
  }
  if (!storemode(inter)) {
    noaction(sfillstyleid, inter);
    return;
  }
  plt2blk.fillstyle = istyle;
}

void stextsize(float& height, int inter) {
  const float hmin = 0.02f, hmax = 1000.0f, hdef = 0.5f;
  if (inter == 0 || inter == 1) {
    // The same test as for line width, with the range (0.02, 1000].
    if (!(height > hmin) || height > hmax) {
      warninghead(stextsizeid.name, stextsizeid.version, stextsizeid.date);
      sayline("TEXT SIZE OUT OF RANGE:");
      sayline(" txtheight = " + f62(height));
      sayline(" min = " + f62(hmin));
      sayline(" max = " + f62(hmax));
      height = hdef;
      sayline("==> RESET txtheight = " + f62(height));
      warningtail00();
    }
  } else if (inter == 2 || inter == 3) {
    height = plt2blk.txtheight;
  } else if (inter == 4 || inter == 5) {
    height = hdef;
    if (inter == 5) {
      submenuhead(stextsizeid.name, stextsizeid.version, stextsizeid.date);
      sayline("INITIALISING TEXT SIZE TO: " + f62(height) + " cm");
    }
  }
  if (setterdialog(inter)) {
    submenuhead(stextsizeid.name, stextsizeid.version, stextsizeid.date);
    sayline(hyphens);
    sayline("                TEXT SIZE");
    sayline(hyphens);
    sayline("present value in cm ..........  " + f62(height));
    menutail();
    int ierr = 0;
    inrealvindef(height, "text height in cm", height, hmin, hmax, ierr);
  }
  if (!storemode(inter)) {
    noaction(stextsizeid, inter);
    return;
  }
  plt2blk.txtheight = height;
  // Unlike line width, a closed plot file draws a warning here, but the height is stored either
  // way.
  if (iocom.lplotfile) {
    intstextsize(height);
  } else {
    warninghead(stextsizeid.name, stextsizeid.version, stextsizeid.date);
    sayline("inter = " + fw::i(inter, 6));
    sayline("Attempting to set textsize with");
    sayline("a closed plot file");
    sayline("===> Value stored but no further call to lib");
    warningtail00();
  }
}

// The angle in degrees has no range check in any mode.
void stextangle(float& angle, int inter) {
  if (inter == 2 || inter == 3) {
    angle = plt2blk.txtangle;
  } else if (inter == 4 || inter == 5) {
    angle = 0;
    if (inter == 5) {
      submenuhead(stextangleid.name, stextangleid.version, stextangleid.date);
      sayline("INITIALISING TEXT ANGLE TO: 0.0");
    }
  }
  if (setterdialog(inter)) {
    submenuhead(stextangleid.name, stextangleid.version, stextangleid.date);
    sayline(hyphens);
    sayline("         TEXT ANGLE (degrees)");
    sayline(hyphens);
    sayline("currently stored   : " + f83(plt2blk.txtangle));
    sayline("suggested new value: " + f83(angle));
    menutail();
    int ierr = 0;
    inrealdef(angle, "text angle in degrees", angle, ierr);
  }
  if (!storemode(inter)) {
    noaction(stextangleid, inter);
    return;
  }
  plt2blk.txtangle = angle;
}

void stextalign(int& just, int inter) {
  if (inter == 2 || inter == 3) {
    just = plt2blk.justif;
  } else if (inter == 4 || inter == 5) {
    just = -1;
    if (inter == 5) {
      submenuhead(stextalignid.name, stextalignid.version, stextalignid.date);
      sayline("INITIALISING TEXT ALIGNMENT TO: -1");
      sayline("=====> left-bottom trimmed");
    }
  } else if (just < -11 || just > 11) {
    warninghead(stextalignid.name, stextalignid.version, stextalignid.date);
    sayline("trying to set justif = " + fw::i(just, 6));
    sayline("justif must be in [-11,11]");
    just = -1;
    sayline("===> RESET justif = " + fw::i(just, 6));
    warningtail00();
  }
  if (setterdialog(inter)) {
    static const char* const help[] = {" |just| indicates where the x,y point",
                                       "      is relative to the textstring",
                                       " if just < 0 leading and trailing blanks",
                                       "      will be ignored",
                                       "",
                                       "   9              10              11",
                                       "   |---------------|---------------|",
                                       "   5<==textstring==6==============>7",
                                       "   |---------------|---------------|",
                                       "   1               2               3",
                                       ""};
    submenuhead(stextalignid.name, stextalignid.version, stextalignid.date);
    sayline(hyphens);
    sayline("          SETTING TEXT ALIGNMENT");
    sayline(hyphens);
    // textfit brings each help line to 43 columns, the width of the hyphen rules.
    for (const char* h : help) sayline(textfit(h, 43));
    sayline(hyphens);
    sayline("currently stored   : " + fw::i(plt2blk.justif, 6));
    sayline("suggested new value: " + fw::i(just, 6));
    menutail();
    int ierr = 0;
    inintegvindef(just, "value of just", just, -11, 11, ierr);
  }
  if (!storemode(inter)) {
    noaction(stextalignid, inter);
    return;
  }
  // The device has no anchor for the middle rows 4 and 8, nor for 0.
  if (just == 0 || just == -4 || just == -8 || just == 4 || just == 8) {
    warninghead(stextalignid.name, stextalignid.version, stextalignid.date);
    sayline("just = " + fw::i(just, 6));
    // Only the sign is kept: 4 and 8 become 1, while -4, -8 and 0 become -1.
    just = just > 0 ? 1 : -1;
    sayline("===> RESET just = " + fw::i(just, 6));
    warningtail00();
  }
  plt2blk.justif = just;
}

namespace {

struct colorsetter {
  routineid id;
  // A pointer to member picks which plt2blk colour field the shared setter reads and writes.
  int plt2blk_t::*field;
  int def;
  const char* note;
  const char* title;
};

void scolorindex(const colorsetter& c, int& icolor, int inter) {
  if (inter == 2 || inter == 3) {
    icolor = plt2blk.*c.field;
  } else if (inter == 4 || inter == 5) {
    icolor = c.def;
    if (inter == 5) {
      submenuhead(c.id.name, c.id.version, c.id.date);
      // The default indexes colornam directly, so it must lie within the names list.
      sayline(std::string(c.note) + " " + pltcharblk.colornam[icolor]);
    }
  }
  // Unlike the other setters, this check runs in every mode, including stored and default values.
  // Example: with ncolor = 7, 12 becomes 12 % 8 = 4 and 8 becomes 0, then 1.
  if (icolor > plt2blk.ncolor) {
    warninghead(c.id.name, c.id.version, c.id.date);
    sayline("trying to set color nb = " + fw::i(icolor, 6));
    sayline("when max color nb      = " + fw::i(plt2blk.ncolor, 6));
    icolor %= plt2blk.ncolor + 1;
    if (icolor == 0) icolor = 1;
    sayline("===> RESET color nb    = " + fw::i(icolor, 6));
    warningtail00();
  } else if (icolor < 0) {
    warninghead(c.id.name, c.id.version, c.id.date);
    sayline("trying to set color nb = " + fw::i(icolor, 6));
    sayline("when min color nb      = 0");
    icolor = 1;
    sayline("===> RESET color nb    = " + fw::i(icolor, 6));
    warningtail00();
  }
  if (setterdialog(inter)) {
    submenuhead(c.id.name, c.id.version, c.id.date);
    sayline(hyphens);
    sayline(c.title);
    sayline(hyphens);
    sayline("current value: " + fw::i(plt2blk.*c.field, 6));
    sayline("new     value: " + fw::i(icolor, 6));
    // The list stops at the smaller of ncolor and maxcolorindex.
    for (int k = 0; k <= plt2blk.ncolor && k <= maxcolorindex; ++k)
      sayline(pltcharblk.colornam[k] + "................." + fw::i(k, 3));
    menutail();
    int ierr = 0;
    // The menu accepts 0..ncolor, the range the checks above enforce.
    inintegvindef(icolor, "your choice", icolor, 0, plt2blk.ncolor, ierr);
  }
  if (!storemode(inter)) {
    noaction(c.id, inter);
    return;
  }
  plt2blk.*c.field = icolor;
}

// Lines and text default to colour 1 and fills to colour 8.
const colorsetter linecolorsetter{{"slinecolor ", " 2.0", "19-03-2009"},
                                  &plt2blk_t::linecolor,
                                  1,
                                  "INITIALISING LINE COLOR TO:",
                                  "     LINE COLOR"};
const colorsetter fillcolorsetter{{"sfillcolor ", " 2.0", "19-03-2009"},
                                  &plt2blk_t::fillcolor,
                                  8,
                                  "INITIALISING FILL COLOR TO:",
                                  "     FILL COLOR"};
const colorsetter textcolorsetter{{"stextcolor ", " 2.0", "19-03-2009"},
                                  &plt2blk_t::textcolor,
                                  1,
                                  "INITIALISING TEXT COLOR TO:",
                                  "TEXT COLOR                                 "};

}  // namespace

// Each public setter only binds its colorsetter to the shared routine.
void slinecolor(int& icolor, int inter) {
  scolorindex(linecolorsetter, icolor, inter);
}
void sfillcolor(int& icolor, int inter) {
  scolorindex(fillcolorsetter, icolor, inter);
}
void stextcolor(int& icolor, int inter) {
  scolorindex(textcolorsetter, icolor, inter);
}
