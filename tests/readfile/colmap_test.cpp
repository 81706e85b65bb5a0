#include "readfile/colmap.hpp"

#include <array>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/units.hpp"
#include "datafile.hpp"
#include "readfile/readrealsetup.hpp"
#include "support/harness.hpp"

namespace {

// A map of up to N variables into an array of M columns, names of 10.
template <int N, int M>
struct Map {
  int ierr = -1, nvar = 0, ncol = -1;
  std::array<int, N> jcol{}, jfcol{};
  std::array<std::string, N> namvar;
  std::array<std::string, M> namrcol;
  Map() {
    namvar.fill(std::string(10, ' '));
    namrcol.fill(std::string(10, ' '));
  }
  void operator()(int imod, int inter) {
    const std::string fname = textfit("data.txt", 40);
    scol2var2(ierr, jcol, jfcol, namvar, nvar, N, namrcol, ncol, M, fname, 12, imod, inter);
  }
};

class ColMapTest : public DataFileTest {
 protected:
  void layout(int ititle, int iheader) {
    readrealsetup.ititle = ititle;
    readrealsetup.iheader = iheader;
  }
};

Map<2, 2> pointmap() {
  Map<2, 2> m;
  m.nvar = 2;
  m.jcol = {1, 2};
  m.jfcol = {1, 2};
  m.namvar = {textfit("X-long", 10), textfit("Y-lat", 10)};
  return m;
}

// Point files: only the file column can change. Variable 1 is taken from
// file column 3, whose name then names array column 1; the array status
// table is asked for.
TEST_F(ColMapTest, PointFileDialog) {
  openfile("'Quakes'\n'longitude_deg' 'lat' 'mag'\n1 2 3\n");
  layout(1, 2);
  auto m = pointmap();
  golden("readfile/golden/colmap_dialog", [&] { m(1, 0); });
  EXPECT_EQ(m.ierr, 0);
  EXPECT_EQ(m.jfcol[0], 3);
  EXPECT_EQ(m.jcol[0], 1);
  EXPECT_EQ(m.namvar[0], "X-long    ");
  EXPECT_EQ(m.namrcol[0], "mag       ");
  EXPECT_EQ(m.namrcol[1], "lat       ");
  EXPECT_EQ(m.ncol, 2);
  EXPECT_EQ(readrealsetup.nfcol, 3);
  EXPECT_EQ(readrealsetup.jfcola[0], 3);
  EXPECT_EQ(readrealsetup.namvara[1], "Y-lat      ");
  EXPECT_EQ(readrealsetup.namfcol[0], "longitude_d");
  EXPECT_EQ(units::read(kUnit), "'Quakes'");  // left rewound
}

// Mode 4 without a file: the notes, then a map of no variable; level 4 sets
// three of them.
TEST_F(ColMapTest, InitialisingDialogSetsTheCount) {
  Map<5, 2> m;
  golden("readfile/golden/colmap_init_mode4", [&] { m(4, 4); });
  EXPECT_EQ(m.ierr, 0);
  ASSERT_EQ(m.nvar, 3);
  EXPECT_EQ(m.jfcol[2], 3);
  EXPECT_EQ(m.jcol[2], 2);
  EXPECT_EQ(m.namvar[2], "Variable.3");
  EXPECT_EQ(m.namvar[4], "Variable.5");
  EXPECT_EQ(m.ncol, 2);
  EXPECT_EQ(readrealsetup.nvara, 3);
  EXPECT_EQ(readrealsetup.nfcol, 3);
  EXPECT_EQ(readrealsetup.namfcol[2], "File.col.3 ");
  EXPECT_EQ(m.namrcol[1], "File.col.3");
}

// Columns beyond the tables, and below 1, are reported and reset alike:
// file columns to 1, array columns to the last one.
TEST_F(ColMapTest, ColumnsOutsideTheTablesAreReset) {
  Map<4, 2> m;
  m.nvar = 4;
  m.jfcol = {120, 0, -3, 2};
  m.jcol = {7, 0, 1, 1};
  golden("readfile/golden/colmap_checks", [&] { m(1, 1); });
  EXPECT_EQ(m.jfcol, (std::array<int, 4>{1, 1, 1, 2}));
  EXPECT_EQ(m.jcol, (std::array<int, 4>{2, 2, 1, 1}));
  EXPECT_EQ(m.ncol, 2);
  EXPECT_EQ(readrealsetup.nfcol, 2);
  // Array column 1 bears the name of the last variable put in it.
  EXPECT_EQ(m.namrcol[0], "File.col.2");
  EXPECT_EQ(m.namrcol[1], "File.col.1");
}

// The count is brought within the limit in every mode: a warning for the
// caller's count, an error frame for the stored one.
TEST_F(ColMapTest, VariableCountLimitInEveryMode) {
  struct Case {
    int inter, nvar, nvara, expect;
    const char* line;
  };
  const Case cases[] = {
      {1, 5, 0, 3, " Trying to set nvar =   5 variables\n"},
      {0, -2, 0, 0, " Trying to set nvar =  -2 variables\n"},
      {3, 0, 150, 3, " Currently set nvar = 150 variables\n"},
      {7, 4, 0, 3, " Trying to set nvar =   4 variables\n"},
  };
  for (const Case& c : cases) {
    fresh();
    Map<3, 2> m;
    m.nvar = c.nvar;
    m.jcol = {1, 2, 2};
    m.jfcol = {1, 2, 3};
    readrealsetup.nvara = c.nvara;
    keyboard("n\n\n\n\n\n\n\n");
    EXPECT_FALSE(run([&] { m(1, c.inter); }).has_value()) << c.inter;
    const std::string out = output();
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
    EXPECT_NE(out.find(" Max nb of variables =   3\n"), std::string::npos) << c.inter;
    EXPECT_EQ(m.nvar, c.expect) << c.inter;
    EXPECT_EQ(readrealsetup.nvara, c.expect) << c.inter;
  }
}

// With 99 variables the answer 99 still leaves the menu.
TEST_F(ColMapTest, NinetyNineVariablesMenuCanBeLeft) {
  Map<99, 2> m;
  m.nvar = 99;
  m.jcol.fill(1);
  m.jfcol.fill(1);
  keyboard("\n\n99\n");  // the pauses of the closed-file warnings, then 99
  EXPECT_FALSE(run([&] { m(1, 0); }).has_value());
  const std::string out = output();
  EXPECT_EQ(out.find("Modifying correspondance"), std::string::npos);
  EXPECT_NE(out.find(" |99|          | 1|File.col.1| 1|File.col.1|99\n"), std::string::npos);
  EXPECT_EQ(readrealsetup.nvara, 99);
}

// Command 200: the defaults go to the new variables and to the last one of
// the old set; 0 leaves no variable and no file column to read.
TEST_F(ColMapTest, CountCommand) {
  openfile("'T'\n'a' 'b' 'c'\n");
  layout(1, 2);
  Map<3, 3> m;
  m.nvar = 2;
  m.jcol = {3, 3, 0};
  m.jfcol = {3, 3, 0};
  keyboard("200\n2\n99\n");
  run([&] { m(4, 0); });
  EXPECT_EQ(m.jcol[0], 3);
  EXPECT_EQ(m.jfcol[0], 3);
  EXPECT_EQ(m.jcol[1], 2);
  EXPECT_EQ(m.jfcol[1], 2);
  EXPECT_EQ(m.namvar[1], "Variable.2");
  output();
  keyboard("200\n0\n99\n");
  run([&] { m(4, 0); });
  EXPECT_EQ(m.nvar, 0);
  EXPECT_EQ(m.ncol, 0);
  EXPECT_EQ(readrealsetup.nfcol, 0);
  EXPECT_EQ(m.namrcol[0], "Nodata.1  ");
  EXPECT_EQ(m.namrcol[2], "Nodata.3  ");
  EXPECT_NE(output().find(" Planning to read     :   0\n"), std::string::npos);
}

// Level 0 shows the map and changes nothing but the listing type.
TEST_F(ColMapTest, LevelZeroOnlyShows) {
  openfile("'T'\n'a' 'b'\n");
  layout(1, 2);
  auto m = pointmap();
  keyboard("1\n99\n");
  run([&] { m(0, 0); });
  const std::string out = output();
  EXPECT_NE(
      out.find(
          " | 1|X-long    | 1|a         | 1|a         |\n | 2|Y-lat     | 2|b         | 2|b         |\n " +
          std::string(43, '-') + "\n"),
      std::string::npos);
  EXPECT_EQ(out.find("Modifying"), std::string::npos);
  EXPECT_EQ(m.jfcol[0], 1);
}

TEST_F(ColMapTest, UnreadableColumnNamesGiveDefaultsAndAFailure) {
  openfile("'T'\n'a'\n");
  layout(1, 2);
  auto m = pointmap();
  keyboard("\n\n99\n");
  run([&] { m(1, 0); });
  const std::string out = output();
  EXPECT_NE(out.find(" COULD NOT READ COLUMN HEADERS\n IN FILE: data.txt\n ===> setting default header\n"),
            std::string::npos);
  EXPECT_EQ(m.ierr, 1);
  EXPECT_EQ(m.namrcol[0], "File.col.1");
  EXPECT_EQ(m.namrcol[1], "File.col.2");
}

}  // namespace
