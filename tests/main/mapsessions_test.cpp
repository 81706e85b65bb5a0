// Map sessions at the keyboard whose console is the point: a world map
// centred off the prime meridian, an oblique centre given many turns round
// the globe, and central meridians typed past 180 degrees.
#include <optional>
#include <string>

#include "session.hpp"

namespace {

class MapSession : public SessionTest {
 protected:
  using SessionTest::session;
  // The session, and its transcript as expected.
  std::optional<int> session(const std::string& name, std::string& out) {
    const std::optional<int> status = session(name);
    out = read_file(std::string(TOLVEK_TESTS_DIR) + "/main/golden/" + name + "/expected.txt");
    return status;
  }
};

// Mercator with its origin at 10 E and the grid box from -180 to 180: the
// map is scaled to the box, which spans the world from 190 W to 170 E of
// the origin, as it is about 0.
TEST_F(MapSession, WorldMapCentredOffZero) {
  std::string out;
  EXPECT_EQ(session("world_map_centred_off_zero", out), std::nullopt);
  EXPECT_EQ(out.find("ONTO A LINE"), std::string::npos);
  EXPECT_EQ(out.find("MAP SCALE UNCHANGED"), std::string::npos);
}

// The oblique gnomonic centred at longitude 1000000 (80 W, 2778 turns
// east): its rotation is built from the centre brought within a turn, so
// that the default grid and every point project without a frame about a
// rotation that is not one.
TEST_F(MapSession, ObliqueCentreManyTurnsRound) {
  std::string out;
  EXPECT_EQ(session("oblique_centre_far_round", out), std::nullopt);
  EXPECT_EQ(out.find("not unitary"), std::string::npos);
  EXPECT_NE(out.find("PLOTTING LAT LONG GRID"), std::string::npos);
}

// Mollweide about 370 lists (20 E, 30 N) at x = 0.191, as about 10, inside
// the default box; Van der Grinten about -1000000 (80 E) scales the map to
// the default box as about 80, not onto a line. The dialogs show the
// centres as typed.
TEST_F(MapSession, CentralMeridiansTypedPastHalfATurn) {
  std::string out;
  EXPECT_EQ(session("centre_typed_past_180", out), std::nullopt);
  EXPECT_NE(out.find(" central longitude .....1  370.000\n"), std::string::npos);
  EXPECT_NE(out.find(" |  1|   0.191|  -0.188|\n"), std::string::npos);
  EXPECT_EQ(out.find("ONTO A LINE"), std::string::npos);
  EXPECT_EQ(out.find("MAP SCALE UNCHANGED"), std::string::npos);
}

}  // namespace
