#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/prompts.hpp"
#include "console/dialog/yesno.hpp"
#include "console/headtail/frames.hpp"
#include "plot/plotlines.hpp"
#include "plot/subplot.hpp"

using plotlines::put;

namespace {

const std::string equals(42, '=');
const std::string dashes(42, '-');

bool alter() {
  bool yes = false;
  int ierr = 0;
  inlogicdef(yes, "Do you want to alter this", false, ierr);
  return yes;
}

void ask(float& v, std::string_view question) {
  int ierr = 0;
  inrealdef(v, question, v, ierr);
}

std::string f73(float v) {
  return fw::f(v, 7, 3);
}
std::string f93(float v) {
  return fw::f(v, 9, 3);
}

}  // namespace

void mus2cm1(float& xcm0, float& ycm0, float& xx, float& xy, float& yx, float& yy) {
  submenuhead("mus2cm1", " 6.5", "16-03-2009");
  if (iocom.lwito[1]) {
    put(equals);
    put("          CONVERSION SET UP               ");
    put(equals);
    put("|  cm  |                   |user units|");
    put("|  on  | <---------------- |   used   |");
    put("| plot |                   | in calls |");
    put("");
    put(" |xcm|                         |xu|");
    put(" |   | <---------------------- |  |");
    put(" |ycm|                         |yu|");
    put("");
    put(" |xcm|     |xx   xy|   |xu|   |xcm0|");
    put(" |   |  =  |       | * |  | + |    |");
    put(" |ycm|     |yx   yy|   |yu|   |ycm0|");
    put(equals);
    put("            Current set up:");
    put(equals);
    put("|xcm|   |" + f73(xx) + " " + f73(xy) + "|   |xu|   |" + f73(xcm0) + "|");
    put("|   | = |" + std::string(15, ' ') + "| * |  | + |" + std::string(7, ' ') + "|");
    put("|ycm|   |" + f73(yx) + " " + f73(yy) + "|   |yu|   |" + f73(ycm0) + "|");
    put(equals);
  }
  if (!alter()) return;
  ask(xcm0, "xcm0");
  ask(ycm0, "ycm0");
  ask(xx, "xx");
  ask(xy, "xy");
  ask(yx, "yx");
  ask(yy, "yy");
}

void mus2cm3(float& xcm0, float& ycm0, float& xlcm, float& ylcm, float& xumin, float& xumax, float& yumin,
             float& yumax, int& ixy) {
  submenuhead("mus2cm3", " 4.4", "16-03-2009");
  if (iocom.lwito[1]) {
    put(equals);
    put("          CONVERSION SET UP               ");
    put(equals);
    put("|  cm  |                     |user units|");
    put("|  on  | <------------------ |   used   |");
    put("| plot |                     | in calls |");
    put("");
    put(" |xcm|                           |xu|");
    put(" |   | <------------------------ |  |");
    put(" |ycm|                           |yu|");
    put(equals);
    put("            Current set up:");
    put(equals);
    put(dashes);
    put("     1 - USER UNITS IN USER SPACE         ");
    put(dashes);
    put("   _|_________________|_  yumax = " + f93(yumax));
    put("    |                 |");
    put("    |                 |");
    put("   _|_________________|_  yumin = " + f93(yumin));
    put("    |                 |");
    put("  xumin             xumax");
    put("  " + f93(xumin) + std::string(9, ' ') + f93(xumax));
    put("");
    put(" user limits:          xu,yu in user units");
    put(" xumin = " + f93(xumin) + "  yumin = " + f93(yumin));
    put(" xumax = " + f93(xumax) + "  yumax = " + f93(yumax));
    put(dashes);
    put("     2 - CM UNITS ON PLOT                 ");
    put(dashes);
    put("   _|_________________|_  ");
    put("    |                 |  |");
    put("    |                 |  | ylcm = " + f93(ylcm));
    put("   _|_________________|_ | _ ycm0 = " + f93(ycm0));
    put("    |                 |");
    put("    <---- xlcm -------> ");
    put("    |   " + f93(xlcm));
    put("  xcm0 = " + f93(xcm0));
    put("");
    put(" paper limits:               xcm,ycm in cm");
    put(" xlcm  = " + f93(xlcm) + "  ylcm  = " + f93(ylcm));
    put(" xcm0  = " + f93(xcm0) + "  ycm0  = " + f93(ycm0));
    put(dashes);
    if (ixy == 1) {
      put("X & Y scale imposed equal");
    } else if (ixy == 0) {
      put("X & Y scale will adjust xlcm & ylcm");
    } else {
      put("WARNING: ixy =  " + fw::i(ixy, 8) + "  neither 0 nor 1");
      put("      will have same effect as ixy = 0");
    }
    put(dashes);
  }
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
  inintegvindef(ixy, "Whether X scale = Y scale (0/1) ?", ixy, 0, 1, ierr);
}
