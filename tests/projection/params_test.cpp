// The parameter setters and the oblique centre: menus and refusals as
// transcripts, the stored radians, the frame change of the oblique centre.
#include "projection/params.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "math/coordchge/coordchge.hpp"
#include "projection/projlln.hpp"
#include "projfixture.hpp"

namespace {

class ParamsTest : public ProjTest {
 protected:
  std::string golddir(const std::string& name) { return "projection/golden/" + name; }
};

// Mode 5 of every setter: the default stored, its notice, no menu.
TEST_F(ParamsTest, InitialisationNotices) {
  float v[5] = {9, 9, 9, 9, 9};
  float clong = 9, clat = 9;
  EXPECT_EQ(golden(golddir("setters_mode5"),
                   [&] {
                     slong1(v[0], 5);
                     slong2(v[1], 5);
                     slat1(v[2], 5);
                     slat2(v[3], 5);
                     sangle1(v[4], 5);
                     soblique(clong, clat, 5);
                   }),
            std::nullopt);
  EXPECT_EQ(v[0], 0.0f);
  EXPECT_EQ(v[1], 0.0f);
  EXPECT_EQ(v[2], 30.0f);
  EXPECT_EQ(v[3], 60.0f);
  EXPECT_EQ(v[4], 180.0f);
  EXPECT_EQ(clong, 0.0f);
  EXPECT_EQ(clat, 45.0f);
  EXPECT_EQ(llpparam.lat1, rad(30));
  EXPECT_EQ(llpparam.lat2, rad(60));
  EXPECT_EQ(llpparam.angle1, rad(180));
}

// Each setter's menu from the stored value (mode 2): an unknown choice shows
// the menu again without a message, 1 asks the value, an empty answer is 99.
TEST_F(ParamsTest, SetterMenus) {
  struct Case {
    const char* dir;
    void (*setter)(float&, int);
    float stored, typed;
  };
  const Case cases[] = {
      {"slong1_menu", slong1, 10, 25.5f}, {"slong2_menu", slong2, 2, -3},      {"slat1_menu", slat1, 30, 120},
      {"slat2_menu", slat2, 60, 44},      {"sangle1_menu", sangle1, 180, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    fresh();
    float v = c.stored;
    c.setter(v, 1);
    v = 0;
    EXPECT_EQ(golden(golddir(c.dir), [&] { c.setter(v, 2); }), std::nullopt);
    // Any value is taken as it stands, a latitude of 120 degrees included.
    EXPECT_EQ(v, c.typed);
    // Mode 3 gives it back as typed, not through radians and back.
    float back = 0;
    c.setter(back, 3);
    EXPECT_EQ(back, c.typed);
    EXPECT_EQ(output(), "");
  }
}

TEST_F(ParamsTest, ObliqueCentreMenu) {
  float clong = 0, clat = 0;
  EXPECT_EQ(golden(golddir("soblique_menu"), [&] { soblique(clong, clat, 4); }), std::nullopt);
  EXPECT_EQ(clong, 10.0f);
  EXPECT_EQ(clat, -20.0f);
  clong = clat = 0;
  soblique(clong, clat, 3);
  EXPECT_EQ(clong, 10.0f);
  EXPECT_EQ(clat, -20.0f);
  EXPECT_EQ(output(), "");
}

// The rows of the frame change are the directions south along the centre's
// meridian, east, and the centre: at the north pole the identity to
// rounding; at 45 degrees the centre goes to the new pole.
TEST_F(ParamsTest, ObliqueFrameChange) {
  const auto row = [](int i) {
    const auto& ab = a2b.ab;
    return std::array<float, 3>{ab[i], ab[3 + i], ab[6 + i]};
  };
  oblique(0, 90);
  const std::array<std::array<float, 3>, 3> id{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(row(i)[j], id[i][j], 1e-7f) << i << j;
  oblique(0, 45);
  const float h = std::sqrt(0.5f);
  const std::array<std::array<float, 3>, 3> r45{{{h, 0, -h}, {0, 1, 0}, {h, 0, h}}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(row(i)[j], r45[i][j], 1e-7f) << i << j;
  float lon = 0, lat = rad(45);
  lla2llb({&lon, 1}, {&lat, 1}, {&lon, 1}, {&lat, 1}, 1);
  EXPECT_NEAR(lat, anglerad.rad90, 5e-4f);
  // Mode 3 rebuilds the matrix from the kept centre, silently.
  a2b.ab = {};
  float clong = 0, clat = 0;
  soblique(clong, clat, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(row(i)[j], r45[i][j], 1e-7f);
  EXPECT_EQ(output(), "");
}

// An angle of view of 0 puts the viewpoint at infinity: the perspective is
// then the orthographic projection, polar (11) as the polar orthographic
// kernel uncapped, oblique (12) as the oblique one, point for point to
// rounding. The dialog takes the angle as typed.
TEST_F(ParamsTest, AngleOfViewZeroIsTheOrthographic) {
  ellipse(1);
  projtype.iproj = 12;
  params(0, 30, 60, 60);
  float a = 90;
  EXPECT_EQ(golden(golddir("sangle1_view_angle_0"), [&] { sangle1(a, 2); }), std::nullopt);
  EXPECT_EQ(a, 0.0f);
  const float points[][2] = {{0, 90},     {0, 0},    {90, 0},   {45, 30},
                             {-120, -60}, {180, 10}, {30, -45}, {-75, 89}};
  struct {
    int iproj;
    float clong, clat;
  } cases[] = {{11, 0, 90}, {12, 0, 90}, {12, 20, 40}, {12, -150, -35}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.iproj) + " centre " + std::to_string(k.clong) + ", " +
                 std::to_string(k.clat));
    fresh();
    ellipse(1);
    projtype.iproj = k.iproj;
    params(0, 30, 60, 0);
    oblique(k.clong, k.clat);
    use(k.iproj, k.clong, k.clat);
    EXPECT_EQ(output(), "");
    EXPECT_EQ(llpparam.angle1, 0.0f);
    for (const auto& p : points) {
      SCOPED_TRACE(std::to_string(p[0]) + ", " + std::to_string(p[1]));
      const auto [x, y] = projected(p[0], p[1]);
      float ox = 0, oy = 0, lo = rad(p[0]), la = rad(p[1]);
      if (k.iproj == 11) {
        orthogpsll({&ox, 1}, {&oy, 1}, {&lo, 1}, {&la, 1}, 1, anglerad.rad180, llorig.xoffset,
                   llorig.yoffset);
      } else {
        orthobl2({&ox, 1}, {&oy, 1}, {&lo, 1}, {&la, 1}, 1);
      }
      EXPECT_NEAR(x, ox, 1e-6f);
      EXPECT_NEAR(y, oy, 1e-6f);
    }
  }
}

// A centre given many turns round the globe builds the rotation of the
// same centre within a turn: rows of unit length at right angles, as from
// (-80, 45) for a longitude of 1000000 (2778 turns east of it) and from
// (10, 80) for a latitude of 440.
TEST_F(ParamsTest, ObliqueCentreManyTurnsRound) {
  const auto rows = [] {
    const auto& ab = a2b.ab;
    return std::array<std::array<float, 3>, 3>{
        {{ab[0], ab[3], ab[6]}, {ab[1], ab[4], ab[7]}, {ab[2], ab[5], ab[8]}}};
  };
  struct {
    float clong, clat, samelong, samelat;
  } cases[] = {{1000000, 45, -80, 45}, {-1000000, 45, 80, 45}, {10, 440, 10, 80}, {3.6e7f, -30, 0, -30}};
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.clong) + ", " + std::to_string(k.clat));
    oblique(k.samelong, k.samelat);
    const auto want = rows();
    oblique(k.clong, k.clat);
    const auto got = rows();
    for (int i = 0; i < 3; ++i) {
      float dot = 0, len = 0;
      for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(got[i][j], want[i][j], 1e-6f) << i << j;
        len += got[i][j] * got[i][j];
        dot += got[i][j] * got[(i + 1) % 3][j];
      }
      EXPECT_NEAR(len, 1, 1e-6f) << i;
      EXPECT_NEAR(dot, 0, 1e-6f) << i;
    }
  }
  EXPECT_EQ(output(), "");
}

// Values that leave the current projection without a map are refused with
// an error frame and asked again, whatever the mode; the same values are
// taken where the projection can use them.
TEST_F(ParamsTest, Refusals) {
  struct Case {
    const char* dir;
    int iproj;
    float lat1, lat2, angle1;  // stored first, silently, with no projection
    void (*setter)(float&, int);
    float value;
    int mode;
    float final;
  };
  const Case cases[] = {
      // Lambert conformal conic: opposite standard parallels, then 45.
      {"slat2_opposite_parallels", 3, 30, 60, 180, slat2, -30, 1, 45},
      // Both on the equator: no cone either.
      {"slat2_both_on_equator", 3, 0, 60, 180, slat2, 0, 1, 10},
      // A standard parallel at a pole: no cone.
      {"slat1_parallel_at_pole", 3, 30, 60, 180, slat1, 90, 1, 30},
      {"slat2_parallel_at_pole", 4, 30, 90, 180, slat2, 0, 3, 80},
      // IMW: equal bounding parallels.
      {"slat2_equal_imw_parallels", 14, 40, 60, 180, slat2, 40, 1, 44},
      // Perspective seen from the globe, then 0 (from infinity), taken.
      {"sangle1_view_angle_180", 11, 30, 60, 180, sangle1, 0, 3, 0},
      // The azimuthal equal-area capped at no angle, then at a negative one.
      {"sangle1_azimuthal_cap_0", 6, 30, 60, 180, sangle1, 0, 1, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    fresh();
    ellipse(1);
    params(0, c.lat1, c.lat2, c.angle1);
    projtype.iproj = c.iproj;
    float v = c.value;
    EXPECT_EQ(golden(golddir(c.dir), [&] { c.setter(v, c.mode); }), std::nullopt);
    EXPECT_EQ(v, c.final);
  }
  // Every angle of view that puts the viewpoint on the globe, however it is
  // written; those that put it at infinity stand.
  for (float a : {-180.0f, 540.0f, 900.0f}) {
    SCOPED_TRACE(a);
    fresh();
    projtype.iproj = 12;
    keyboard("\n1\n90\n99\n");
    EXPECT_EQ(run([&] { sangle1(a, 1); }), std::nullopt);
    EXPECT_NE(output().find("==> VIEWPOINT ON THE GLOBE"), std::string::npos);
    EXPECT_EQ(a, 90.0f);
  }
  for (float a : {0.0f, 360.0f, 720.0f, -360.0f}) {
    SCOPED_TRACE(a);
    fresh();
    projtype.iproj = 12;
    EXPECT_EQ(run([&] { sangle1(a, 1); }), std::nullopt);
    EXPECT_EQ(output(), "");
    EXPECT_EQ(llpparam.angle1, rad(a));
  }
  // Where the projection does not divide by them, the same values stand.
  fresh();
  params(0, 30, -30, 0);
  for (int ip : {1, 10, 13, 15, 19, 25}) {
    projtype.iproj = ip;
    float lat2 = -30, angle = 0, equal = 30;
    slat2(lat2, 1);
    sangle1(angle, 1);
    if (ip != 3 && ip != 4) slat2(equal, 1);
  }
  EXPECT_EQ(output(), "");
}

}  // namespace
