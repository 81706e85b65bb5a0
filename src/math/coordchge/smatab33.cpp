/*
 * Fills the frame-change matrix from the stored a2b.ab for modes 2 and 3, the identity for modes 4
 * and 5, or the caller's aba otherwise. When showsdialog(inter) is true, it lets the user edit
 * single elements through a menu. It then copies the result into a2b.ab, so aba and a2b.ab agree
 * on return. The menu numbers elements row by row while the spans hold them column by column, so
 * element and label turn a menu number into a storage index and a "(row,column)" tag.
 */
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/coordchge/coordchge.hpp"
#include "math/identity.hpp"

namespace {

constexpr std::string_view name = "smatab33   ";

// Menu item k (1..9) is element (row, column) of the matrix, row by row.
int element(int k) {
  // Example: k = 2 is row 1, column 2, and (1 % 3) * 3 + 1 / 3 = 3 is the first value of the
  // second column.
  return (k - 1) % 3 * 3 + (k - 1) / 3;
}

std::string label(int k) {
  return "(" + std::to_string((k - 1) / 3 + 1) + "," + std::to_string((k - 1) % 3 + 1) + ")";
}

void showmenu(std::span<const float, 9> aba) {
  submenuhead(name, mathid::version, mathid::date);
  const std::string rule(43, '-');
  sayline(rule);
  sayline("Ab MATRIX SET UP");
  sayline(rule);
  for (int k = 1; k <= 9; ++k)
    sayline("Ab" + label(k) + "....." + std::to_string(k), fw::f(aba[element(k)], 8, 3));
  sayline(rule);
  sayline("UPDATE & EXIT ........99");
  menutail();
}

void dialog(std::span<float, 9> aba) {
  for (;;) {
    showmenu(aba);
    int choice = 99, ierr = 0;
    inintegdef(choice, "your choice", 99, ierr);
    // Choosing 99 leaves the loop and keeps every edit already made to aba.
    if (choice == 99) return;
    if (choice >= 1 && choice <= 9) {
      float& v = aba[element(choice)];
      // The element's present value is offered as the default and is overwritten in place.
      inrealdef(v, "aba" + label(choice), v, ierr);
    } else {
      warninghead(name, mathid::version, mathid::date);
      sayline("UNKNOWN ANSWER !");
      sayline("==> BACK TO MENU WITHOUT ACTION");
      warningtail00();
    }
  }
}

}  // namespace

void smatab33(std::span<float, 9> aba, int inter) {
  if (inter == 2 || inter == 3) {
    for (int e = 0; e < 9; ++e) aba[e] = a2b.ab[e];
  } else if (inter == 4 || inter == 5) {
    for (int e = 0; e < 9; ++e) aba[e] = e % 4 == 0 ? 1.0f : 0.0f;
    submenuhead(name, mathid::version, mathid::date);
    sayline("INITIALIZING Ab matrix: Ab = Identity");
  }
  // The dialog starts from the matrix the mode has just set up. The copy below runs in every mode,
  // so for a mode other than 2 to 5, a2b.ab takes the caller's aba as it stands.
  if (showsdialog(inter)) dialog(aba);
  for (int e = 0; e < 9; ++e) a2b.ab[e] = aba[e];
}
