// Centres typed past 180 degrees: a central meridian or origin c and the
// same meridian typed c + 360 k give the same map, with or without a grid
// box, on every projection; the value typed is what the dialogs show, and
// passing them again with Return keeps it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "projection/boxlong.hpp"
#include "projection/grid.hpp"
#include "projection/sprojll2.hpp"
#include "projfixture.hpp"

namespace {

class CentreTest : public ProjTest {
 public:
  void SetUp() override {
    ProjTest::SetUp();
    ellipse(1);
  }
  // Projection ip with its central meridian, second longitude, oblique
  // centre and origin all on the meridian `centre`, typed as given.
  static void set(int ip, float centre) {
    params(centre, ip == 14 ? 40 : 30, ip == 14 ? 44 : 60, 120, centre + 2);
    oblique(centre, 40);
    use(ip, centre, ip == 14 ? 42 : 20);
  }
  // The stored grid: latitudes -60 to 60, longitudes as given.
  static void grid(float west, float east, float inc) {
    griddegrees{-60, 60, west, east, 20, inc, 6, 1, 2, 1, 1}.setup(1);
  }
};

// Bit for bit, NaN as NaN.
bool same(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
}

// How the points are taken: with no box, inside the default box, inside
// the world box as the map turns it about the centre, and inside a box
// written from 250 to 350 as a user counting from 0 to 360 writes it.
enum class boxed { none, plain, world, east };

// The points of the listings on the projection as it is set up.
std::vector<std::pair<float, float>> points(boxed how) {
  std::vector<std::pair<float, float>> out;
  const auto each = [&] {
    for (float lon = -200.3f; lon <= 560; lon += 23.7f)
      for (float lat = -70.5f; lat <= 80; lat += 18.5f) out.push_back(ProjTest::projected(lon, lat));
  };
  switch (how) {
    case boxed::none:
      each();
      break;
    case boxed::plain:
      CentreTest::grid(-80, 80, 10);
      break;
    case boxed::world:
      CentreTest::grid(-180, 180, 30);
      break;
    case boxed::east:
      CentreTest::grid(250, 350, 10);
      break;
  }
  if (how != boxed::none) {
    const boxspan b = drawnbox();
    const boxlongitudes box(b.west, b.east);
    each();
  }
  return out;
}

std::vector<std::pair<float, float>> listing(int ip, float centre, boxed how) {
  CentreTest::set(ip, centre);
  return points(how);
}

// How many of the two listings' points differ, bit for bit.
int differing(const std::vector<std::pair<float, float>>& got,
              const std::vector<std::pair<float, float>>& want) {
  EXPECT_EQ(got.size(), want.size());
  int differ = 0;
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
    differ += !same(got[i].first, want[i].first) || !same(got[i].second, want[i].second);
  return differ;
}

// Every projection, every way of taking the points: the listing of c + 360
// and of c - 720 is that of c. The centres include the antimeridian and
// the middle of the box written from 250 to 350 (-60 = 300).
TEST_F(CentreTest, SameListingForEveryTurnOfTheCentre) {
  for (int ip = 1; ip <= 25; ++ip) {
    for (boxed how : {boxed::none, boxed::plain, boxed::world, boxed::east}) {
      for (float c : {10.0f, -150.0f, 180.0f, -60.0f}) {
        const auto want = listing(ip, c, how);
        for (float typed : {c + 360, c - 720}) {
          SCOPED_TRACE("projection " + std::to_string(ip) + ", box " + std::to_string(int(how)) +
                       ", centre " + std::to_string(typed));
          EXPECT_EQ(differing(listing(ip, typed, how), want), 0);
        }
      }
    }
  }
  EXPECT_EQ(output(), "");
}

// The points of the listings as a user sees them: (20 E, 30 N) inside the
// default box on Mollweide about 370 lies at x = 0.191 as about 10, not
// 350 degrees west of the centre outside the ellipse; the ellipsoidal
// transverse Mercator, the Lambert conics, the polyconics and Van der
// Grinten alike; a box from 250 to 350 about a centre of -60 is the box
// about 300.
TEST_F(CentreTest, PointsOfTheListings) {
  struct {
    int ip;
    float typed, centre;
    float west, east, lon, lat;
  } cases[] = {
      {24, 370, 10, -80, 80, 20, 30},     {2, 370, 10, -80, 80, 20, 30},
      {3, 370, 10, -80, 80, 20, 30},      {4, -350, 10, -80, 80, 20, 30},
      {13, 730, 10, -80, 80, 20, 30},     {14, 370, 10, -80, 80, 20, 42},
      {25, -1e6f, 80, -80, 80, 20, 30},   {24, -60, 300, 250, 350, 290, 30},
      {25, -60, 300, 250, 350, 340, -30}, {15, -60, 300, 250, 350, 260, 10},
      {23, 420, 60, -80, 80, -70, 10},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.ip) + " about " + std::to_string(k.typed));
    const auto inbox = [&](float centre) {
      set(k.ip, centre);
      const boxlongitudes box(rad(k.west), rad(k.east));
      return projected(k.lon, k.lat);
    };
    const auto [wx, wy] = inbox(k.centre);
    const auto [x, y] = inbox(k.typed);
    EXPECT_NEAR(x, wx, 1e-5f);
    EXPECT_NEAR(y, wy, 1e-5f);
    // Within what the projection can give: a world map spans about 2 pi
    // across, most of them less.
    EXPECT_LT(std::fabs(x), 3.2f);
  }
  params(370);
  use(24, 0, 45);
  const boxlongitudes box(rad(-80), rad(80));
  EXPECT_TRUE(asprinted(projected(20, 30).first, "0.191"));
}

// Van der Grinten about -1000000 (80 E, 2778 turns west): the default box
// spans the map it spans about 80, not a line.
TEST_F(CentreTest, ManyTurnsRoundSpanTheMapOfTheSameMeridian) {
  grid(-80, 80, 10);
  float want[4] = {}, got[4] = {};
  set(25, 80);
  extrllgrid(want[0], want[1], want[2], want[3]);
  set(25, -1e6f);
  extrllgrid(got[0], got[1], got[2], got[3]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], want[i]) << i;
  EXPECT_GT(got[2] - got[0], 0.5f);
}

// The dialogs show the centre as typed; only the kernels take it within a
// turn.
TEST_F(CentreTest, TheCentreIsShownAsTyped) {
  set(24, 370);
  float v = 0, olong = 0, olat = 0;
  slong1(v, 3);
  sllorig(olong, olat, 3);
  EXPECT_TRUE(asprinted(v, "370.000"));
  EXPECT_TRUE(asprinted(olong, "370.000"));
  EXPECT_EQ(output(), "");
}

// A centre opposite the box's middle stays where it is typed, to within
// the hair the box's bounds give way by: Mollweide about 30 (origin at its
// default) with a box from 180 to 240 lists (200, 30) 170 degrees east of
// the centre, not a turn away at -1.663.
TEST_F(CentreTest, ACentreOppositeTheBoxStays) {
  params(30);
  use(24);
  const boxlongitudes box(rad(180), rad(240));
  EXPECT_TRUE(asprinted(projected(200, 30).first, "1.997"));
}

// The projection menu, as the map's menu runs it, with the centres typed
// into the dialogs and then passed again with Return at every question (and
// silently, in mode 3): each pass keeps the typed centre and its meridian
// within a turn bit for bit, so that the listings do not drift, and they
// are those of the same meridian typed within a turn. The IMW sheet takes
// its true-scale meridian 2 degrees east of the central one, which from
// 2^25 on a float of the centre cannot hold.
TEST_F(CentreTest, ReturnKeepsTheCentreTyped) {
  // The answers that choose the projection and type the centre @ into its
  // central meridian or oblique centre and into the origin, Return at the
  // other questions; how many questions a pass asks.
  struct {
    int ip;
    std::string typing;
    int questions;
  } projections[] = {
      {15, "15\n\n1\n@\n\n", 2},                  // Mercator: the origin
      {24, "24\n\n1\n@\n\n1\n@\n\n", 3},          // Mollweide: central meridian
      {8, "8\n\n\n1\n@\n\n1\n@\n\n", 4},          // stereographic, oblique centre
      {14, "14\n\n\n1\n@\n\n\n\n\n1\n@\n\n", 7},  // IMW: central and second longitude
  };
  struct {
    std::string typed, within;
  } centres[] = {{"36010", "10"}, {"1000090", "10"}, {"1e30", "120"}, {"33554532", "12"}, {"-1e6", "80"}};
  // Without a box and inside the world box.
  const auto listed = [] {
    auto all = points(boxed::none);
    const auto world = points(boxed::world);
    all.insert(all.end(), world.begin(), world.end());
    return all;
  };
  int ip = 0;
  run([&] { sprojll2(ip, 5); });
  for (const auto& p : projections) {
    for (const auto& c : centres) {
      SCOPED_TRACE("projection " + std::to_string(p.ip) + " about " + c.typed);
      const auto typedin = [&](const std::string& centre) {
        std::string answers = p.typing;
        for (size_t at = answers.find('@'); at != std::string::npos; at = answers.find('@'))
          answers.replace(at, 1, centre);
        keyboard(answers);
        EXPECT_EQ(run([&] { sprojll2(ip, 2); }), std::nullopt);
        EXPECT_EQ(projtype.iproj, p.ip);
      };
      typedin(c.within);
      const auto want = listed();
      typedin(c.typed);
      const auto first = listed();
      EXPECT_EQ(differing(first, want), 0);
      for (int pass = 1; pass <= 3; ++pass) {
        keyboard(std::string(p.questions, '\n'));
        EXPECT_EQ(run([&] { sprojll2(ip, 2); }), std::nullopt);
        EXPECT_EQ(differing(listed(), first), 0) << "pass " << pass;
        run([&] { sprojll2(ip, 3); });
        EXPECT_EQ(differing(listed(), first), 0) << "silent pass " << pass;
      }
      output();
    }
  }
}

}  // namespace
