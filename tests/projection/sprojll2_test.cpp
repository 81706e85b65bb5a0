// The projection choice menu: the working number against the stored one,
// the description and set-up of each projection, the IMW true-scale
// meridian, the refusals of a number outside 1 to 25.
#include "projection/sprojll2.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "projection/contours1.hpp"
#include "projfixture.hpp"

namespace {

class Sprojll2Test : public ProjTest {
 protected:
  // The start-up of the map module, silently.
  void initialised() {
    int ip = 0;
    run([&] { sprojll2(ip, 5); });
    output();
  }
  static std::string dir(const std::string& name) { return "projection/golden/" + name; }
};

// Mode 2: 0 and 26 are refused with a warning, 7 then 3 only change the
// working number; 99 stores 3 and sets up the Lambert conformal conic with
// the dialogs of its setters and of the origin.
TEST_F(Sprojll2Test, MenuChoiceStoredOnExit) {
  initialised();
  int ip = 1;
  EXPECT_EQ(golden(dir("sprojll2_menu_lambert"), [&] { sprojll2(ip, 2); }), std::nullopt);
  EXPECT_EQ(ip, 3);
  EXPECT_EQ(projtype.iproj, 3);
  // The cone through 30 and 60 degrees, the origin (0, 45) at (0, 0).
  EXPECT_TRUE(asprinted(llpparam.pconst[0], "0.7155668"));
  EXPECT_EQ(projected(0, 45), std::make_pair(0.0f, 0.0f));
}

// Every projection set up in mode 1: its description, the ellipsoid's
// summary for the ellipsoidal ones, no dialog; the origin brought to (0, 0).
TEST_F(Sprojll2Test, DescriptionsOfTheTwentyFive) {
  initialised();
  float a = 120;
  sangle1(a, 1);
  EXPECT_EQ(golden(dir("sprojll2_descriptions"),
                   [&] {
                     for (int k = 1; k <= 25; ++k) {
                       int ip = k;
                       sprojll2(ip, 1);
                       EXPECT_EQ(ip, k);
                       EXPECT_EQ(projtype.iproj, k);
                       EXPECT_EQ(projected(0, 45), std::make_pair(0.0f, 0.0f)) << k;
                     }
                   }),
            std::nullopt);
}

// IMW: the true-scale meridian goes back to 2 degrees east of the central
// one, silently in mode 3 (whatever was stored), offered in mode 2.
TEST_F(Sprojll2Test, ImwTrueScaleMeridian) {
  initialised();
  params(10, 40, 44, 180, -7);
  int ip = 14;
  EXPECT_EQ(golden(dir("sprojll2_mode1_imw"), [&] { sprojll2(ip, 1); }), std::nullopt);
  EXPECT_FLOAT_EQ(llpparam.long2, rad(12));
  float v = -7;
  slong2(v, 1);
  run([&] { sprojll2(ip, 3); });
  EXPECT_FLOAT_EQ(llpparam.long2, rad(12));
  output();
  // The dialog of the second longitude starts from 12: an empty answer keeps it.
  keyboard("\n\n\n\n\n\n\n\n");
  run([&] { sprojll2(ip, 2); });
  const std::string out = output();
  EXPECT_NE(out.find("central longitude .....1   12.000"), std::string::npos);
  EXPECT_FLOAT_EQ(llpparam.long2, rad(12));
  // The bounding parallels in either order give one sheet.
  const auto north = projected(10, 44);
  params(10, 44, 40, 180, 12);
  use(14, 0, 45);
  const auto other = projected(10, 44);
  EXPECT_NEAR(other.first, north.first, 1e-6f);
  EXPECT_NEAR(other.second, north.second, 1e-6f);
}

// The numbers outside 1 to 25: a caller's 30 becomes 15 with an error frame
// (mode 1, set up silently); a stored 0 left at once with 99 (mode 2 before
// any initialisation) is reported and nothing is set up.
TEST_F(Sprojll2Test, NumbersOutsideTheTable) {
  initialised();
  int ip = 30;
  EXPECT_EQ(golden(dir("sprojll2_mode1_no_such_number"), [&] { sprojll2(ip, 1); }), std::nullopt);
  EXPECT_EQ(ip, 15);
  EXPECT_EQ(projtype.iproj, 15);

  fresh();
  ip = 7;
  EXPECT_EQ(golden(dir("sprojll2_mode2_never_set_up"), [&] { sprojll2(ip, 2); }), std::nullopt);
  EXPECT_EQ(ip, 0);
  EXPECT_EQ(projtype.iproj, 0);
  EXPECT_EQ(llorig.origlat, 0.0f);
}

// Mode 5 initialises the line plotter too.
TEST_F(Sprojll2Test, InitialisesTheLinePlotter) {
  EXPECT_EQ(contourset.ptsperdeg, 0.0f);
  EXPECT_FALSE(contourset.lclip);
  initialised();
  EXPECT_EQ(contourset.ptsperdeg, 10.0f);
  EXPECT_TRUE(contourset.lclip);
}

}  // namespace
