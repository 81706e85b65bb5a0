/*
 * Two console menus that show how user units map to centimetres on the plot and let the user
 * change that mapping through the caller's own variables. mus2cm1 handles a general affine map, a
 * 2×2 matrix plus an offset. It prints the formula with the current values when iocom.lwito[1] is
 * set. It then asks for all six values again and again, until they give an invertible matrix or
 * the user declines. mus2cm3 handles a box mapping: user limits, a paper origin and lengths, and
 * the ixy flag. It lists them the same way, then asks once for all nine values.
 */
#include <array>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"

namespace {

// Name, version and date passed to each routine's menu and warning headers.
constexpr routineid mus2cm1id{"mus2cm1    ", " 6.5", "16-03-2009"};
constexpr routineid mus2cm3id{"mus2cm3    ", " 4.4", "16-03-2009"};

// Rules 42 columns wide, the width of the listed panels.
const std::string equals(42, '=');
const std::string dashes(42, '-');

// Asks whether to change the values just shown, with no as the starting answer; the error code is
// not looked at.
bool alter() {
  bool yes = false;
  int ierr = 0;
  inlogicdef(yes, "Do you want to alter this", false, ierr);
  return yes;
}

// The variable's own value is offered as the default, so taking the default leaves it unchanged.
void ask(float& v, std::string_view question) {
  int ierr = 0;
  inrealdef(v, question, v, ierr);
}

// f73 fills the seven-column cells of the formula panel; f93 fills the nine-column cells of the
// limits panel.
std::string f73(float v) {
  return fw::f(v, 7, 3);
}
std::string f93(float v) {
  return fw::f(v, 9, 3);
}

// A matrix with no inverse in floats would stop the plot when it is stored:
// centimetres could not be turned back into user units.
void noinverse(float xx, float xy, float yx, float yy) {
  // Numbers are shown in a 12-column general format, so very small or very large entries still
  // fit.
  const auto g = [](float v) { return fw::g(v, 12, 4); };
  warninghead(mus2cm1id.name, mus2cm1id.version, mus2cm1id.date);
  sayline("MATRIX WITH NO INVERSE IN 32-BIT REALS:");
  sayline("CM COULD NOT BE TURNED BACK INTO USER UNITS");
  sayline(" xx = " + g(xx) + "  xy = " + g(xy));
  sayline(" yx = " + g(yx) + "  yy = " + g(yy));
  // The determinant shows why the matrix was refused; for example, xx=1, xy=2, yx=2, yy=4 gives
  // 1*4 - 2*2 = 0.
  sayline(" xx*yy - xy*yx = " + g(xx * yy - xy * yx));
  sayline("===> NOT TAKEN: ALTER IT AGAIN, OR ANSWER NO");
  sayline("     TO KEEP THE FORMER ONE");
  warningtail00();
}

}  // namespace

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead(mus2cm1id.name, mus2cm1id.version, mus2cm1id.date);
  if (iocom.lwito[1]) {
    sayline(equals);
    sayline("          CONVERSION SET UP               ");
    sayline(equals);
    sayline("|  cm  |                   |user units|");
    sayline("|  on  | <---------------- |   used   |");
    sayline("| plot |                   | in calls |");
    sayline("");
    sayline(" |xcm|                         |xu|");
    sayline(" |   | <---------------------- |  |");
    sayline(" |ycm|                         |yu|");
    sayline("");
    sayline(" |xcm|     |xx   xy|   |xu|   |xcm0|");
    sayline(" |   |  =  |       | * |  | + |    |");
    sayline(" |ycm|     |yx   yy|   |yu|   |ycm0|");
    sayline(equals);
    sayline("            Current set up:");
    sayline(equals);
    sayline("|xcm|   |" + f73(xx) + " " + f73(xy) + "|   |xu|   |" + f73(xcm0) + "|");
    sayline("|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
    sayline("|ycm|   |" + f73(yx) + " " + f73(yy) + "|   |yu|   |" + f73(ycm0) + "|");
    sayline(equals);
  }
  // Snapshot taken before any question, so a refused matrix can be undone when the user gives up.
  const std::array<float, 6> shown{xcm0, ycm0, xx, xy, yx, yy};
  while (alter()) {
    ask(xcm0, "xcm0");
    ask(ycm0, "ycm0");
    ask(xx, "xx");
    ask(xy, "xy");
    ask(yx, "yx");
    ask(yy, "yy");
    // Leaving here keeps the new values; only a matrix accepted by invertible leaves this way.
    if (invertible({{{xx, xy}, {yx, yy}}})) return;
    noinverse(xx, xy, yx, yy);
  }
  // Reached only when the user answers no. At the first question this rewrites the same values.
  // After a refused matrix, it removes that matrix from the caller's variables.
  xcm0 = shown[0], ycm0 = shown[1], xx = shown[2], xy = shown[3], yx = shown[4], yy = shown[5];
}

// A single round of questions with no check between them; only ixy is held to a range, 0 to 1.
void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy) {
  submenuhead(mus2cm3id.name, mus2cm3id.version, mus2cm3id.date);
  if (iocom.lwito[1]) {
    sayline(equals);
    sayline("          CONVERSION SET UP               ");
    sayline(equals);
    sayline("|  cm  |                     |user units|");
    sayline("|  on  | <------------------ |   used   |");
    sayline("| plot |                     | in calls |");
    sayline("");
    sayline(" |xcm|                           |xu|");
    sayline(" |   | <------------------------ |  |");
    sayline(" |ycm|                           |yu|");
    sayline(equals);
    sayline("            Current set up:");
    sayline(equals);
    sayline(dashes);
    sayline("     1 - USER UNITS IN USER SPACE         ");
    sayline(dashes);
    sayline("   _|_________________|_  yumax = " + f93(yumax));
    sayline("    |                 |");
    sayline("    |                 |");
    sayline("   _|_________________|_  yumin = " + f93(yumin));
    sayline("    |                 |");
    sayline("  xumin             xumax");
    sayline("  " + f93(xumin) + std::string(9, ' ') + f93(xumax));
    sayline("");
    sayline(" user limits:          xu,yu in user units");
    sayline(" xumin = " + f93(xumin) + "  yumin = " + f93(yumin));
    sayline(" xumax = " + f93(xumax) + "  yumax = " + f93(yumax));
    sayline(dashes);
    sayline("     2 - CM UNITS ON PLOT                 ");
    sayline(dashes);
    sayline("   _|_________________|_  ");
    sayline("    |                 |  |");
    sayline("    |                 |  | ylcm = " + f93(ylcm));
    sayline("   _|_________________|_ | _ ycm0 = " + f93(ycm0));
    sayline("    |                 |");
    sayline("    <---- xlcm -------> ");
    sayline("    |   " + f93(xlcm));
    sayline("  xcm0 = " + f93(xcm0));
    sayline("");
    sayline(" paper limits:               xcm,ycm in cm");
    sayline(" xlcm  = " + f93(xlcm) + "  ylcm  = " + f93(ylcm));
    sayline(" xcm0  = " + f93(xcm0) + "  ycm0  = " + f93(ycm0));
    sayline(dashes);
    // Values other than 0 and 1 are only warned about here; the listing says they act as 0.
    if (ixy == 1) {
      sayline("X & Y scale imposed equal");
    } else if (ixy == 0) {
      sayline("X & Y scale will adjust xlcm & ylcm");
    } else {
      sayline("WARNING: ixy =  " + fw::i(ixy, 8) + "  neither 0 nor 1");
      sayline("      will have same effect as ixy = 0");
    }
    sayline(dashes);
  }
  // Declining leaves all nine values as listed.
  if (!alter()) return;
  ask(xumin, "xumin");
  ask(xumax, "xumax");
  ask(yumin, "yumin");
  ask(yumax, "yumax");
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  ask(xlcm, "xlcm");
  ask(ylcm, "ylcm");
  int ierr = 0;
  // The current ixy is the default, and the answer is bounded to 0 or 1.
  inintegvindef(ixy, "Whether X scale = Y scale (0/1) ?", ixy, 0, 1, ierr);
}
