/*
 * Drives the seistest menu through setseistest6: call 5 sets the defaults without output, and call
 * 2 then opens the interactive menu. Golden files hold the keyboard answers and the expected
 * screen. After each run the tests check what the menu left in seistest2, including polygons read
 * from a file and the use selectfps makes of one. trigoset runs before any menu call, in SetUp and
 * again after each fresh().
 */
#include <filesystem>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "catalogue/seistest.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "math/anglelib/anglelib.hpp"
#include "support/harness.hpp"

namespace {

class SeistestMenuTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    trigoset();
    // Drains what the base setup printed, so captured output starts empty.
    output();
  }
  // The reader's start-up call, then the menu as its command 100 opens it.
  void menu(const std::string& name) {
    auto status = golden("catalogue/seistest/golden/" + name, [] {
      setseistest6(5);
      setseistest6(2);
    });
    // A status means the run did not end normally, for instance when the keyboard answers ran out.
    EXPECT_EQ(status, std::nullopt) << name;
  }
};

TEST_F(SeistestMenuTest, StartUpSetsTheDefaultsSilently) {
  // The preset values show that call 5 overwrites earlier settings rather than only filling
  // blanks.
  seistest2.ltestall = true;
  seistest2.nvrtx = 0;
  golden("catalogue/seistest/golden/init_mode5_sets_defaults_silently", [] { setseistest6(5); });
  EXPECT_FALSE(seistest2.ltestall);
  EXPECT_EQ(seistest2.nvrtx, 3);
  // The default triangle's great-circle normals: vertex 1 is (1, 0, 0).
  EXPECT_EQ(seistest2.vrtx1[0][0], 1.0f);
  EXPECT_LT(seistest2.vnrm1[0][1], 0.0f);
  EXPECT_EQ(seistest2.vnrm1[0][2], 0.0f);
}

TEST_F(SeistestMenuTest, Menus) {
  // SCOPED_TRACE names the golden case that fails.
  for (const char* name : {"menu_defaults_then_exit_on_empty_answer", "menu_every_test_switched_on",
                           "menu_vertex_count_and_vertex_edit", "menu_unknown_choice_and_letters"}) {
    SCOPED_TRACE(name);
    menu(name);
  }
}

TEST_F(SeistestMenuTest, EverySwitchAndBoundIsStored) {
  menu("menu_every_test_switched_on");
  const auto& s = seistest2;
  EXPECT_TRUE(s.ltestall && s.ltestlat && s.ltestlong && s.ltestdepth && s.lrakeboth && s.ltestfroh);
  // The golden answers switch on every test except the polygon, and rake interval 2 stays off.
  EXPECT_FALSE(s.ltestpoly);
  EXPECT_EQ(s.rlatmin, -45.5f);
  EXPECT_EQ(s.rlatmax, 45.25f);
  EXPECT_EQ(s.rlongmin, -10.0f);
  EXPECT_EQ(s.rlongmax, 170.0f);
  EXPECT_EQ(s.depthmin, 0.0f);
  EXPECT_EQ(s.depthmax, 700.0f);
  EXPECT_EQ(s.ltestrake, (std::array<bool, 3>{true, false, true}));
  EXPECT_EQ(s.rakemax[0], 90.0f);
  EXPECT_EQ(s.rakemin[2], -180.0f);
  EXPECT_EQ(s.rakemax[2], -90.0f);
  EXPECT_EQ(s.fclvdmax, 0.3f);
  EXPECT_EQ(s.errmijmax, 0.15f);
  EXPECT_EQ(s.nfreemijmin, 4);
}

TEST_F(SeistestMenuTest, AnInconsistentPolygonSendsTheUserBackToTheMenu) {
  menu("menu_inconsistent_polygon_back_to_menu");
  // After the menu is shown again, the inconsistent polygon is kept as entered: four vertices, the
  // fourth at longitude 30.
  EXPECT_EQ(seistest2.nvrtx, 4);
  EXPECT_EQ(seistest2.vrtxlong[3], 30.0f);
}

TEST_F(SeistestMenuTest, AnInconsistentPolygonLetsACommandFileProceed) {
  auto status = golden("catalogue/seistest/golden/command_file_inconsistent_polygon_proceeds", [] {
    setseistest6(5);
    ASSERT_TRUE(units::open(units::commandfile, "cmd.txt", units::Mode::read));
    iocom.isiunit = units::commandfile;
    iocom.lcomfile = true;
    // Reading from a command file with lwito[1] false, the same inconsistency does not block the
    // run: the polygon test stays on with four vertices.
    iocom.lwito[1] = false;
    setseistest6(2);
  });
  EXPECT_EQ(status, std::nullopt);
  EXPECT_TRUE(seistest2.ltestpoly);
  EXPECT_EQ(seistest2.nvrtx, 4);
}

TEST_F(SeistestMenuTest, PolygonFiles) {
  struct {
    const char* name;
    int nvrtx;
    bool lpolygc;
  } cases[] = {
      {"polyfile_five_vertices_straight_sides", 5, false},
      {"polyfile_twelve_vertices_cut_to_nine", 9, true},
      {"polyfile_negative_count_leaves_no_polygon", 0, true},
      {"polyfile_empty_leaves_no_polygon", 0, true},
      {"polyfile_ends_after_four_of_five", 0, true},
      {"polyfile_letters_in_vertex_three", 0, true},
      {"polyfile_zero_vertices", 0, true},
      {"polyfile_side_mode_zero_gives_straight_sides", 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Removed so that no case reads a poly.txt left by the one before.
    std::filesystem::remove(workdir() / "poly.txt");
    menu(c.name);
    EXPECT_EQ(seistest2.nvrtx, c.nvrtx);
    EXPECT_EQ(seistest2.lpolygc, c.lpolygc);
    // Unit 61 must be closed after every case, whether or not the file was read.
    EXPECT_FALSE(units::isopen(61));
  }
}

TEST_F(SeistestMenuTest, APolygonFileIsUsedByTheSelection) {
  menu("polyfile_five_vertices_straight_sides");
  seistest2.ltestall = true;
  auto& b = fpsblk;
  const struct {
    float lat, lon;
    bool in;
  } points[] = {{5, 5, true}, {12, 5, true}, {15, 5, true}, {16, 5, false}, {5, 11, false}, {0, 0, true}};
  for (const auto& p : points) {
    b.rlat1[0] = p.lat;
    b.rlong1[0] = p.lon;
    EXPECT_EQ(selectfps(1), p.in) << p.lat << " " << p.lon;
  }
}

// A polygon file that yields no polygon must not leave the polygon test on
// with fewer than 3 vertices, where every epicentre would pass: leaving the
// menu is refused until the test is switched off (the golden cases of the
// failed files show the same).
TEST_F(SeistestMenuTest, FewerThanThreeVerticesCannotBeLeftSwitchedOn) {
  struct {
    const char* file;
    const char* pause;  // the Return of the warning of a failed file
  } cases[] = {{"0 1\n", ""}, {"2 1\n0 0\n10 10\n", ""}, {"5 1\n0 0\n", "\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    fresh();
    trigoset();
    write_file("poly.txt", c.file);
    // 250 y switches the polygon test on and 252 reads poly.txt. The empty answers then try to
    // leave, which is refused, and 250 n switches the test off before the final empty answer
    // leaves.
    keyboard(std::string("250\ny\n252\npoly.txt\n") + c.pause + "\n\n250\nn\n\n");
    EXPECT_EQ(run([] {
                setseistest6(5);
                setseistest6(2);
              }),
              std::nullopt);
    const std::string out = output();
    const auto first = out.find(" NEED TO FIX POLYGON CONTOUR\n");
    ASSERT_NE(first, std::string::npos) << out;
    // The refusal appears exactly once per case.
    EXPECT_EQ(out.find(" NEED TO FIX POLYGON CONTOUR\n", first + 1), std::string::npos);
    EXPECT_FALSE(seistest2.ltestpoly);
    EXPECT_LT(seistest2.nvrtx, 3);
  }
}

}  // namespace
