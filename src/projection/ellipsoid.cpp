/*
 * Lets the user pick one of nine reference ellipsoids from a console menu, prints its radii and
 * derives the eccentricity and meridian-arc coefficients into the shared ellipsoid, which
 * lat2disel then reads. The chosen number is kept between calls, so modes 2 and 3 start from it;
 * it is reset to 0 with the other enrolled blocks. sellipsoid must run before lat2disel, because
 * until then every coefficient is 0 and every arc comes out 0.
 */
#include "projection/ellipsoid.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/bounds.hpp"
#include "projection/projtext.hpp"

using projtext::rule;

namespace {

const projid me{"sellipsoid ", " 3.4", "30-09-2009"};

// Entry k, counting from 1, is ellipsoid number k: sellipsoid reads references[num - 1], so the
// order must match the numbers typed at the end of each menu item.
struct reference {
  std::string_view item, title;
  float a, b;  // metres
};

const std::array<reference, 9> references{{
    {"GRS80    1980 .......................1", "GRS80 1980 ELLIPSOID", 6378137.0f, 6356752.5f},
    {"IUGG     1967 .......................2", "IUGG 1967 ELLIPSOID", 6378160.0f, 6356775.0f},
    {"Hayford  1909 .......................3", "HAYFORD 1909 ELLIPSOID", 6378388.0f, 6356912.0f},
    {"Clarke   1880 .......................4", "CLARKE 1880 ELLIPSOID", 6378249.0f, 6356515.0f},
    {"Clarke   1866 .......................5", "CLARKE 1866 ELLIPSOID", 6378206.5f, 6356584.0f},
    {"Bessel   1841 .......................6", "BESSEL 1841 ELLIPSOID", 6377397.0f, 6356079.0f},
    {"Everest  1830 .......................7", "EVEREST 1830 ELLIPSOID", 6377276.5f, 6356075.5f},
    {"Plessis  1810 .......................8", "PLESSIS 1810 ELLIPSOID", 6376523.0f, 6355863.0f},
    {"Delambre 1810 .......................9", "DELAMBRE 1810 ELLIPSOID", 6376985.0f, 6356323.5f},
}};

// The number of the stored ellipsoid, 0 before the first call.
struct ellipsoidnumber_t {
  int num = 0;
};
ellipsoidnumber_t kept;
const bool kept_reset = blocks::enrol([] { kept = ellipsoidnumber_t{}; });

// The same range as the nine entries of references, which keeps references[num - 1] in bounds.
bool known(int num) {
  return num >= 1 && num <= 9;
}

std::string i3(int v) {
  return fw::i(v, 3);
}

void showmenu(int num) {
  me.menuhead();
  sayline("           ELLIPSOIDS SET UP");
  sayline(rule);
  sayline(" current ellipsoid number:", i3(kept.num));
  sayline(" setting ellipsoid number:", i3(num));
  sayline(rule);
  for (const reference& r : references) sayline(r.item);
  sayline(rule);
  sayline("SET AND EXIT .......................99");
  menutail();
}

// The menu runs while the mode asks for it or the last selection failed;
// any answer clears the failure, as the prompt's status does.
void menu(int& num, int inter, bool& failed) {
  while (showsdialog(inter) || failed) {
    showmenu(num);
    int answer = 99, ierr = 0;
    inintegdef(answer, "Ellipsoid number or 99", 99, ierr);
    // This is set before the answer is looked at, so an unreadable answer keeps the menu showing
    // even in a mode that shows no dialog.
    failed = ierr != 0;
    if (answer == 99) return;
    if (known(answer)) {
      // The loop goes on rather than returning, so the menu is shown again with the new setting
      // number; only 99 leaves it.
      num = answer;
      continue;
    }
    me.warnhead();
    sayline("ANSWER =", i3(answer));
    sayline("NEITHER IN [1,9] NOR = 99");
    sayline("==> BACK TO MENU WITHOUT ACTION");
    warningtail00();
  }
}

std::string radius(float r) {
  return fw::f(r, 10, 1) + " m";
}

// e^2 and its powers, then the meridian-arc series
//   M(phi)/a = cmer0 phi + cmer2 sin 2phi + cmer4 sin 4phi + cmer6 sin 6phi
// with cmer0 = 1 - e^2/4 - 3e^4/64 - 5e^6/256, cmer2 = -(3e^2/8 + 3e^4/32 +
// 45e^6/1024), cmer4 = 15e^4/256 + 45e^6/1024, cmer6 = -35e^6/3072
// (Snyder 1987, eq. 3-21), in single precision.
void derive(float a, float b) {
  ellipsoid_t& e = ellipsoid;
  e.aellip = a;
  e.bellip = b;
  // With GRS80, b/a is about 0.996647, which gives e^2 of about 0.00669.
  e.ecc2 = 1.0f - (b * b) / (a * a);
  e.ecc = std::sqrt(e.ecc2);
  e.ecc4 = e.ecc2 * e.ecc2;
  e.ecc6 = e.ecc2 * e.ecc2 * e.ecc2;
  e.eccp2 = e.ecc2 / (1.0f - e.ecc2);
  // The decimals are the series fractions written out: 0.046875 is 3/64, 0.01953125 is 5/256,
  // 0.0439453125 is 45/1024 and 0.05859375 is 15/256.
  e.cmer0 = 1.0f - 0.25f * e.ecc2 - 0.046875f * e.ecc4 - 0.01953125f * e.ecc6;
  e.cmer2 = -0.375f * e.ecc2 - 0.09375f * e.ecc4 - 0.0439453125f * e.ecc6;
  e.cmer4 = 0.05859375f * e.ecc4 + 0.0439453125f * e.ecc6;
  e.cmer6 = -0.0113932295f * e.ecc6;
}

}  // namespace

void sellipsoid(int& num, int inter) {
  bool failed = false;
  if (inter == 4 || inter == 5) {
    num = 1;
    me.menuhead();
    sayline("INITIALIZING ELLIPSOID");
    sayline("Default ellipsoid = GRS80");
    sayline("ellipsoid number  =", i3(num));
  } else if (inter == 2 || inter == 3) {
    // Before any stored choice this is 0, which fails known, so the loop below forces the menu.
    num = kept.num;
  } else if (!known(num)) {
    me.errhead();
    sayline(" ellipsoid nb =", i3(num));
    sayline("==> NO SUCH ELLIPSOID NB");
    num = 1;
    sayline("==> RESETTING TO:");
    sayline(" ellipsoid nb =", i3(num));
    errortail00();
  }
  // The menu is shown until the number is known; after an unknown number, failed shows it again in
  // any mode.
  for (;;) {
    menu(num, inter, failed);
    if (known(num)) break;
    me.errhead();
    sayline("ellipsoid number =", i3(num));
    sayline("NO SUCH ELLIPSOID AVALAIBLE");
    errortail00();
    failed = true;
  }
  kept.num = num;
  const reference& r = references[num - 1];
  me.menuhead();
  sayline(r.title);
  sayline(rule);
  sayline(" Ellipsoid number  =", i3(num));
  sayline(" Equatorial radius =", radius(r.a));
  sayline(" Polar      radius =", radius(r.b));
  menutail();
  // Runs last, after the number is stored and printed, and overwrites every field of the shared
  // ellipsoid.
  derive(r.a, r.b);
}

void lat2disel(std::span<float> dist, std::span<const float> lat, int n) {
  const ellipsoid_t& e = ellipsoid;
  const int nn = mathbounds::within(n, {dist.size(), lat.size()});
  for (int i = 0; i < nn; ++i) {
    const float p = lat[i];
    // p is read before dist[i] is written, so dist can be the same array as lat.
    const float s2 = std::sin(2.0f * p), s4 = std::sin(4.0f * p), s6 = std::sin(6.0f * p);
    // At pi/2 the three sines are near 0, so the result is about cmer0 times pi/2. For GRS80 that
    // is about 0.998324 times 1.5708, or about 1.56816: the quarter meridian in units of a.
    dist[i] = e.cmer0 * p + e.cmer2 * s2 + e.cmer4 * s4 + e.cmer6 * s6;
  }
  mathbounds::check("lat2disel", n, nn);
}
