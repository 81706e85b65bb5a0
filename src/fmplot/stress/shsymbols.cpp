/*
 * Sets up and draws the stress symbols of the seismotectonic map. smapsh2 checks or defaults four
 * parameters according to the mode, offers a menu, and always writes the result to mapshpar.
 * dmapsh2 reads that block once and draws the epicentre symbols. It then scales a unit bar and a
 * unit arrow to a major and a minor size. At each epicentre it stamps a pair of them, first along
 * SHmax and then across it for Shmin. The plot library's symbol size and type are saved before
 * drawing and restored after.
 */
#include "fmplot/stress/shsymbols.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "catalogue/listing.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/dialog/intermode.hpp"
#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/headtail/reports.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/geofigure/geofigure.hpp"
#include "math/geoperator/geoperator.hpp"
#include "plot/plotblocks.hpp"
#include "plot/symbols.hpp"
#include "plot/usbuffer.hpp"

namespace {

constexpr routineid setid{"smapsh2    ", " 1.0", "17-04-2006"};
constexpr routineid drawid{"dmapsh2    ", " 5.0", "23-11-2009"};

// Defaults for modes 4 and 5. The major size of 0.4 cm gives symbols 2 cm long in dmapsh2.
constexpr float defmaj = 0.4f, defmin = 0.13f;
constexpr int defepi = -1, defsha = 0;

const std::string dashes43(43, '-'), dashes30(30, '-');

// A caller's value that cannot be used, and what replaces it.
void resetwarning(std::string_view label, const std::string& before, const std::string& after) {
  warninghead(setid.name, setid.version, setid.date);
  sayline(label, before);
  sayline("==> RESET TO:");
  sayline(label, after);
  warningtail00();
}

// A size that cannot be a length; a NaN is let through.
void repairsize(float& v, std::string_view label, float reset) {
  // Zero or negative sizes are replaced. A NaN passes because every comparison with it is false.
  if (!(v <= 0.0f)) return;
  const std::string before = fw::f(v, 10, 3);
  v = reset;
  resetwarning(label, before, fw::f(v, 10, 3));
}

void repairtype(int& v) {
  if (v >= -2 && v <= 2) return;
  const std::string before = fw::i(v, 6);
  v = defsha;
  resetwarning("isha =", before, fw::i(v, 6));
}

void menu(float sizmaxa, float sizmina, int iepitype, int isha) {
  submenuhead(setid.name, setid.version, setid.date);
  sayline(dashes43);
  sayline("Sh MAP PARAMETERS :");
  sayline(dashes43);
  sayline(dashes30);
  sayline("Major size ................10", fw::f(sizmaxa, 10, 3));
  sayline("Minor size ................20", fw::f(sizmina, 10, 3));
  sayline("Epicenter type ............30", fw::i(iepitype, 6));
  sayline("Sh type ...................40", fw::i(isha, 6));
  sayline(dashes30);
  sayline("EXIT ..........................99");
  menutail();
}

// One pair member per outline, the second turned half a turn about the
// epicentre.
struct outline {
  // Seven slots hold either the rectangle or the arrow; n counts the vertices actually used.
  std::array<float, 7> x{}, y{};
  int n = 0;
};

// o is taken by value, so the caller's outline is left unchanged for the next epicentre. The
// outline is shifted dx along +x from the epicentre, turned about the epicentre by turn and drawn.
// It is then turned a further half turn and drawn again as the opposite member.
void fillpair(outline o, float x0, float y0, float dx, float turn) {
  transl2d1(o.x, o.y, o.x, o.y, o.n, x0 + dx, y0);
  rot2daff(o.x, o.y, o.x, o.y, o.n, x0, y0, turn);
  uspolygon(o.x, o.y, o.n);
  rot2daff(o.x, o.y, o.x, o.y, o.n, x0, y0, anglerad.rad180);
  uspolygon(o.x, o.y, o.n);
}

void badindex(int i, int isv, std::string_view which) {
  warninghead(drawid.name, drawid.version, drawid.date);
  sayline("data nb =", fw::i(i, 4));
  sayline("isv     =", fw::i(isv, 4));
  sayline("isv outside [1,3]");
  sayline(which);
  warningtail00();
}

}  // namespace

void smapsh2(float& sizmaxa, float& sizmina, int& iepitype, int& isha, int inter) {
  if (inter == 2 || inter == 3) {
    sizmaxa = mapshpar.sizmaxa;
    sizmina = mapshpar.sizmina;
    iepitype = mapshpar.iepitype;
    isha = mapshpar.isha;
  } else if (inter == 4 || inter == 5) {
    submenuhead(setid.name, setid.version, setid.date);
    sayline("INITIALIZING Sh MAP PARAMETERS");
    sizmaxa = defmaj;
    sizmina = defmin;
    iepitype = defepi;
    isha = defsha;
  } else {
    repairsize(sizmaxa, "sizmaxa =", defmaj);
    repairsize(sizmina, "sizmina =", 0.2f);
    repairtype(isha);
  }
  if (showsdialog(inter)) {
    for (;;) {
      menu(sizmaxa, sizmina, iepitype, isha);
      int choice = 0, ierr = 0;
      // The sizes are asked between 0 and 100 and the Sh type between -2 and 2. The epicentre code
      // is asked without bounds.
      inintegdef(choice, "your choice", 99, ierr);
      if (choice == 99) break;
      if (choice == 10) {
        inrealvindef(sizmaxa, "Major size", sizmaxa, 0.0f, 100.0f, ierr);
      } else if (choice == 20) {
        inrealvindef(sizmina, "Minor size", sizmina, 0.0f, 100.0f, ierr);
      } else if (choice == 30) {
        sayline(dashes30);
        sayline("epicenter type:");
        sayline("0 => no plot");
        sayline("else = symbol #");
        sayline(dashes30);
        inintegdef(iepitype, "Epicenter type", iepitype, ierr);
      } else if (choice == 40) {
        sayline(dashes30);
        sayline("Sh type:");
        sayline("-2 => Shmin only");
        sayline("-1 => Shmin + Shmax small");
        sayline("0  => Shmin + Shmax");
        sayline("+1 => Shmax + Shmin small");
        sayline("+2 => Shmax only");
        sayline(dashes30);
        inintegvindef(isha, "Sh type", isha, -2, 2, ierr);
      }
    }
  }
  mapshpar = {sizmaxa, sizmina, iepitype, isha};
}

void dmapsh2(std::span<const float> x, std::span<const float> y, std::span<const float> azsh,
             std::span<const std::int32_t> isv, int n) {
  const mapshpar_t p = mapshpar;
  // The count is cut to the shortest span, and a negative n becomes 0.
  n = std::max(0, std::min({n, static_cast<int>(x.size()), static_cast<int>(y.size()),
                            static_cast<int>(azsh.size()), static_cast<int>(isv.size())}));

  float savedsize = 0;
  int savedtype = 0;
  // Mode 3 reads the current setting into the saved pair and mode 1 sets it. The saved pair is
  // written back at the end.
  ssymbolsize(savedsize, 3);
  ssymboltype(savedtype, 3);
  float size = p.sizmaxa;
  int type = p.iepitype;
  ssymbolsize(size, 1);
  ssymboltype(type, 1);
  // An epicentre code of 0 skips only the epicentre symbols; the stress pairs are still drawn.
  if (p.iepitype != 0) ussymbol(x, y, n);

  // The transform as it stands now, whatever conversion was derived before.
  float u = 0;
  lengthcm2us(u, 1.0f);
  // With sizmaxa 0.4 and sizmina 0.13, major symbols are 2 cm long and minor ones 0.65 cm long.
  // The gap is 0.4 cm, which equals sizmaxa whatever the Sh type.
  const float major = 5.0f * p.sizmaxa * u, minor = 5.0f * p.sizmina * u;
  const float gap = 0.2f * major;

  // The arrow has the more vertices: both outlines fit its 7.
  constexpr int ndim = 7;
  outline bar, arrow;
  rectangle1(bar.x, bar.y, bar.n, ndim);
  arrow2d(arrow.x, arrow.y, arrow.n, ndim);
  // The outline is scaled about the origin as a copy, so bar and arrow keep their unit size for
  // the second scale.
  auto scaled = [](outline o, float k) {
    homot02d1(o.x, o.y, o.x, o.y, o.n, k);
    return o;
  };
  const outline majorbar = scaled(bar, major), minorbar = scaled(bar, minor);
  const outline majorarrow = scaled(arrow, major), minorarrow = scaled(arrow, minor);

  auto pick = [&](bool isarrow, bool small) -> const outline& {
    if (isarrow) return small ? minorarrow : majorarrow;
    return small ? minorbar : majorbar;
  };
  // isha -2 draws no SHmax pairs, and isha -1 draws them at the minor size.
  if (p.isha != -2) {
    const bool small = p.isha == -1;
    // pi/2 - azsh converts the azimuth, measured clockwise from +y, into an angle from +x. azsh =
    // 0 gives pi/2, and azsh = pi/2 (East) gives 0.
    for (int i = 0; i < n; ++i) {
      const std::int32_t k = isv[i];
      // Any isv outside 1 to 3, negative ones included, is drawn as a bar after the warning.
      if (k < 1 || k > 3) badindex(i + 1, k, "=> will plot bars for Shmax");
      // Arrow tips and near bar ends at the gap: SHmax arrows point inward.
      fillpair(pick(k == 2 || k == 3, small), x[i], y[i], gap, anglerad.rad90 - azsh[i]);
    }
  }
  // isha 2 draws no Shmin pairs, and isha 1 draws them at the minor size. The turn -azsh is a
  // quarter turn less than the SHmax one, so this pair lies across it.
  if (p.isha != 2) {
    const bool small = p.isha == 1;
    const float s = small ? minor : major;
    for (int i = 0; i < n; ++i) {
      const std::int32_t k = isv[i];
      if (k < 1 || k > 3) badindex(i + 1, k, "=> will plot bars for Shmin");
      // For a major arrow s = 2 cm, so the shift is -2.4 cm instead of +0.4 cm. The gap stays the
      // major one even for minor symbols.
      const bool isarrow = k == 1 || k == 2;
      // An arrow with its tip at the far end: Shmin arrows point outward.
      fillpair(pick(isarrow, small), x[i], y[i], isarrow ? -gap - s : gap, -azsh[i]);
    }
  }

  ssymbolsize(savedsize, 1);
  ssymboltype(savedtype, 1);
}
