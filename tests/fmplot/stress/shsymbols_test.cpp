// The SH symbols: their parameters' set-up and menu, and the bars and arrows
// on a dumped page.
#include "fmplot/stress/shsymbols.hpp"

#include <cstdlib>
#include <limits>
#include <string>

#include "console/conversion/fixedwidth.hpp"
#include "console/inoutlib/iocom.hpp"
#include "fmplot/stress/sish.hpp"
#include "plot/symbols.hpp"
#include "shfixture.hpp"

namespace {

class ShSymbols : public ShTest {
 protected:
  // The four parameters through the set-up in mode inter, from (and back
  // into) the given values.
  mapshpar_t setup(mapshpar_t v, int inter) {
    run([&] { smapsh2(v.sizmaxa, v.sizmina, v.iepitype, v.isha, inter); });
    return v;
  }
  static void expectpar(const mapshpar_t& v, float maj, float min, int epi, int sha) {
    EXPECT_FLOAT_EQ(v.sizmaxa, maj);
    EXPECT_FLOAT_EQ(v.sizmina, min);
    EXPECT_EQ(v.iepitype, epi);
    EXPECT_EQ(v.isha, sha);
  }

  // What a member of a pair looks like, probed at four points of its half
  // of the page along its own azimuth (cm from the epicentre, cm across):
  // a bar is 0.43 cm wide from 0.4 to 2.4 cm; an arrow's head is 0.86 cm
  // wide, its tip a point and its tail 0.43 cm wide.
  enum class member { bar, inward, outward };
  void expectmember(float ex, float ey, float azdeg, member m) const {
    struct probe {
      float along, across;
      bool bar, inward, outward;
    };
    static constexpr probe probes[] = {
        {0.5f, 0.15f, true, false, true},    // the tail of an outward arrow
        {1.15f, 0.32f, false, true, false},  // the head of an inward arrow
        {1.65f, 0.32f, false, false, true},  // the head of an outward arrow
        {2.3f, 0.15f, true, true, false},    // the tail of an inward arrow
        {1.4f, 0.0f, true, true, true},      // the axis
        {2.6f, 0.0f, false, false, false},   // beyond the end
        {0.31f, 0.0f, false, false, false},  // the gap after the epicentre
    };
    for (float side : {1.0f, -1.0f})
      for (const auto& p : probes) {
        const bool ink = m == member::bar ? p.bar : m == member::inward ? p.inward : p.outward;
        SCOPED_TRACE("azimuth " + std::to_string(azdeg) + " along " + std::to_string(side * p.along) +
                     " across " + std::to_string(p.across));
        EXPECT_EQ(inkat(ex, ey, azdeg, side * p.along, p.across, 0) > 0, ink);
      }
  }
};

// The defaults at start-up, and what each mode does with the caller's
// values, bad ones included.
TEST_F(ShSymbols, ModesAndRepairs) {
  expectpar(mapshpar, 0.4f, 0.13f, -1, 0);

  const mapshpar_t bad{-1, 0, 7, 3};
  keyboard("\n\n\n");
  expectpar(setup(bad, 1), 0.4f, 0.2f, 7, 0);  // not the default minor size
  std::string out = output();
  EXPECT_EQ(count(out, "WARNING"), 3);
  EXPECT_NE(out.find(" sizmaxa =     -1.000\n ==> RESET TO:\n sizmaxa =      0.400\n"), std::string::npos);
  EXPECT_NE(out.find(" sizmina =      0.000\n ==> RESET TO:\n sizmina =      0.200\n"), std::string::npos);
  EXPECT_NE(out.find(" isha =      3\n ==> RESET TO:\n isha =      0\n"), std::string::npos);
  EXPECT_EQ(out.find("your choice"), std::string::npos);
  expectpar(mapshpar, 0.4f, 0.2f, 7, 0);

  // A NaN size is not repaired; a mode outside 0 to 5 repairs like 1.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  keyboard("\n");
  const mapshpar_t odd = setup({nan, 0.3f, 2, -5}, 9);
  EXPECT_TRUE(std::isnan(odd.sizmaxa));
  EXPECT_EQ(odd.isha, 0);
  EXPECT_EQ(count(output(), "WARNING"), 1);

  // Mode 3 returns the stored values, mode 5 the defaults with a notice.
  mapshpar = {0.5f, 0.25f, 3, 1};
  expectpar(setup({}, 3), 0.5f, 0.25f, 3, 1);
  EXPECT_EQ(output(), "");
  expectpar(setup({1, 1, 1, 1}, 5), 0.4f, 0.13f, -1, 0);
  EXPECT_EQ(output(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine smapsh2    \n"
            " @==========================================\n"
            " INITIALIZING Sh MAP PARAMETERS\n");
  expectpar(mapshpar, 0.4f, 0.13f, -1, 0);
}

// Mode 2 from the stored values: each item, an answer out of range, an
// unknown command, and a size of 0 taken as it is.
TEST_F(ShSymbols, MenuTranscript) {
  mapshpar_t v{};
  EXPECT_EQ(golden("fmplot/stress/golden/smapsh2_menu",
                   [&] { smapsh2(v.sizmaxa, v.sizmina, v.iepitype, v.isha, 2); }),
            std::nullopt);
  expectpar(v, 0.6f, 0.0f, -4, -1);
  expectpar(mapshpar, 0.6f, 0.0f, -4, -1);
}

// Mode 0: the caller's bad values repaired first, then the menu; at the
// lower output level of a command file the menu is still shown whole.
TEST_F(ShSymbols, RepairsThenMenuAtLessOutput) {
  iocom.lwito[1] = false;
  mapshpar_t v{0, -2, 5, -3};
  EXPECT_EQ(golden("fmplot/stress/golden/smapsh2_repair_less_output",
                   [&] { smapsh2(v.sizmaxa, v.sizmina, v.iepitype, v.isha, 0); }),
            std::nullopt);
  expectpar(mapshpar, 0.4f, 0.2f, 5, 0);
}

// Mode 4: the defaults, then the menu.
TEST_F(ShSymbols, DefaultsThenMenu) {
  mapshpar = {1, 1, 1, 1};
  keyboard("\n");
  mapshpar_t v = setup({2, 2, 2, 2}, 4);
  const std::string out = output();
  EXPECT_NE(out.find("INITIALIZING Sh MAP PARAMETERS"), std::string::npos);
  EXPECT_NE(out.find(" Major size ................10      0.400\n"), std::string::npos);
  expectpar(v, 0.4f, 0.13f, -1, 0);
  expectpar(mapshpar, 0.4f, 0.13f, -1, 0);
}

// The shapes of each steepest axis at several azimuths: the pairs along
// the SHmax azimuth, clockwise from the page's up, and across it.
TEST_F(ShSymbols, ShapesAlongTheAzimuth) {
  struct shapes {
    std::int32_t isv;
    member shmax, shmin;
  } cases[] = {{1, member::bar, member::outward},
               {2, member::inward, member::outward},
               {3, member::inward, member::bar}};
  const float azimuths[] = {0, 30, 90, 135, 200, 301};
  for (const auto& c : cases) {
    SCOPED_TRACE("isv " + std::to_string(c.isv));
    fresh();
    openmap();
    // Two columns of three, 3 user units (6 cm) apart.
    for (int k = 0; k < 6; ++k)
      draw(k % 2 == 0 ? -1.5f : 1.5f, 3.0f - 3.0f * static_cast<float>(k / 2), azimuths[k], c.isv);
    EXPECT_EQ(output(), "");
    closeplot();
    for (int k = 0; k < 6; ++k) {
      const float ex = xc + (k % 2 == 0 ? -3.0f : 3.0f), ey = yc + 6.0f - 6.0f * static_cast<float>(k / 2);
      expectmember(ex, ey, azimuths[k], c.shmax);
      expectmember(ex, ey, azimuths[k] + 90, c.shmin);
      // The epicentre symbol, filled, 0.4 cm wide; nothing between the pairs.
      EXPECT_GT(inkat(ex, ey, 0, 0, 0), 0);
      EXPECT_GT(inkat(ex, ey, 0, 0.15f, 0, 0), 0);
      EXPECT_EQ(inkat(ex, ey, azimuths[k] + 45, 1.4f, 0, 2), 0);
      EXPECT_EQ(inkat(ex, ey, azimuths[k] - 45, 1.4f, 0, 2), 0);
    }
  }
}

// Faults striking North as the map derives and draws them: a thrust
// (SHmax East-West, arrows pointing in; Shmin bars), a normal fault (SHmax
// bars North-South; Shmin arrows pointing out East-West) and a vertical
// strike-slip fault (SHmax arrows pointing in at N135E, Shmin arrows
// pointing out).
TEST_F(ShSymbols, FaultsStrikingNorth) {
  struct {
    float rake, dip, shmax;
    member shmaxm, shminm;
  } faults[] = {{90, 45, 90, member::inward, member::bar},
                {-90, 45, 0, member::bar, member::outward},
                {0, 90, 135, member::inward, member::outward}};
  openmap();
  for (int k = 0; k < 3; ++k) {
    run([&] {
      planestress s = stressofplane(0, faults[k].dip, faults[k].rake, 0);
      s.isv = std::abs(s.isv);
      const std::array<float, 1> x{-3.0f + 3.0f * static_cast<float>(k)}, y{0};
      dmapsh2(x, y, {&s.azsh, 1}, {&s.isv, 1}, 1);
    });
  }
  EXPECT_EQ(output(), "");
  closeplot();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const float ex = xc - 6 + 6 * static_cast<float>(k);
    expectmember(ex, yc, faults[k].shmax, faults[k].shmaxm);
    expectmember(ex, yc, faults[k].shmax + 90, faults[k].shminm);
  }
}

// The Sh types: which pair is drawn, and which at the minor size (0.65 cm
// from 0.4 cm out); no epicentre symbol with code 0.
TEST_F(ShSymbols, ShTypesAndNoEpicentreSymbol) {
  struct {
    int isha;
    float shmaxend, shminend;  // cm from the epicentre; 0 none
  } cases[] = {{-2, 0, 2.4f}, {-1, 1.05f, 2.4f}, {0, 2.4f, 2.4f}, {1, 2.4f, 1.05f}, {2, 2.4f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("isha " + std::to_string(c.isha));
    fresh();
    mapshpar.isha = c.isha;
    mapshpar.iepitype = 0;
    openmap();
    draw(0, 0, 60, 1);
    closeplot();
    auto reach = [&](float az, float end) {
      for (float side : {1.0f, -1.0f}) {
        EXPECT_EQ(inkat(xc, yc, az, side * 0.7f, 0, 0) > 0, end > 0);
        EXPECT_EQ(inkat(xc, yc, az, side * (end - 0.1f), 0, 0) > 0, end > 0);
        EXPECT_EQ(inkat(xc, yc, az, side * (end + 0.15f), 0, 1), 0);
      }
    };
    reach(60, c.shmaxend);
    reach(150, c.shminend);
    EXPECT_EQ(inkat(xc, yc, 0, 0, 0, 4), 0);
  }
}

// The sizes follow the subplot's transform as it stands when the symbols
// are drawn, even when the conversion back from cm was left from another:
// here 0.5 cm per user unit, and a stale conversion of 1 user unit per cm.
TEST_F(ShSymbols, SizesFromTheTransformInForce) {
  openmap();
  run([] { subplotaffine(1, {xc, yc, 0.5f, 0, 0, 0.5f}); });
  plt1blk.cmtous[1] = {{{1, 0}, {0, 1}}};
  plt1blk.cm0tous[1] = {0, 0};
  draw(2, 0, 90, 1);  // 1 cm right of the page centre
  closeplot();
  const float ex = xc + 1;
  expectmember(ex, yc, 90, member::bar);
  expectmember(ex, yc, 180, member::outward);
}

// Steepest-axis indexes outside 1 to 3 draw bars in both pairs, each pair
// after its warning; the plot library's symbol size and type are left as
// they were.
TEST_F(ShSymbols, IndexOutsideOneToThreeDrawsBars) {
  for (std::int32_t isv : {0, 4}) {
    SCOPED_TRACE(isv);
    fresh();
    openmap();
    keyboard("\n\n");
    run([] {
      float size = 0.7f;
      int type = 13;
      ssymbolsize(size, 1);
      ssymboltype(type, 1);
    });
    draw(0, 0, 20, isv);
    const std::string out = output();
    EXPECT_EQ(count(out, " data nb =    1\n isv     =" + fw::i(isv, 5) + "\n isv outside [1,3]\n"), 2);
    EXPECT_LT(out.find("=> will plot bars for Shmax"), out.find("=> will plot bars for Shmin"));
    EXPECT_FLOAT_EQ(plt2blk.symbsize, 0.7f);
    EXPECT_EQ(plt2blk.symbtype, 13);
    closeplot();
    expectmember(xc, yc, 20, member::bar);
    expectmember(xc, yc, 110, member::bar);
  }
}

// An epicentre the projection has no image of (NaN) draws nothing; an
// undefined SHmax azimuth draws the epicentre symbol only.
TEST_F(ShSymbols, NonFiniteValuesDrawNothingOfThem) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  openmap();
  draw(nan, 0, 30, 1);
  draw(2, 2, nan, 1);
  EXPECT_EQ(output(), "");
  closeplot();
  const Box b = inkbox();
  ASSERT_FALSE(b.empty());
  EXPECT_LE(b.x1 - b.x0, px(0.5f));
  EXPECT_NEAR((b.x0 + b.x1) / 2.0, px(xc + 4), 2);
  EXPECT_NEAR((b.y0 + b.y1) / 2.0, px(yc + 4), 2);
}

}  // namespace
