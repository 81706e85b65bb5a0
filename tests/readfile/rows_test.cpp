#include "readfile/rows.hpp"

#include <array>
#include <span>
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/units.hpp"
#include "datafile.hpp"
#include "readfile/readrealsetup.hpp"
#include "support/harness.hpp"

namespace {

constexpr int kRows = 6;

class Rows : public DataFileTest {
 protected:
  // The file open at line 1, one title line and iskip header lines before
  // the data; variable j from file column jf[j] into array column jc[j].
  void setup(const std::string& text, std::initializer_list<int> jf, std::initializer_list<int> jc,
             int iskip = 2) {
    openfile(text);
    auto& s = readrealsetup;
    s.iskip = iskip;
    s.ititle = 1;
    s.nvara = static_cast<int>(jf.size());
    s.nfcol = 0;
    int j = 0;
    for (int f : jf) {
      s.jfcola[j++] = f;
      s.nfcol = std::max(s.nfcol, f);
    }
    j = 0;
    for (int c : jc) s.jcola[j++] = c;
    a.fill(-1.0f);
    b.fill(-1.0f);
    ierr = nlin = ncol = -1;
  }
  void read(int inter = 1) {
    const std::array<std::span<float>, 2> cols{std::span<float>(a), std::span<float>(b)};
    run([&] { getfreal(ierr, nlin, ncol, cols, kRows, 2, kName, kUnit, inter); });
  }
  std::array<float, kRows> a{}, b{};
  int ierr = -1, nlin = -1, ncol = -1;
};

TEST_F(Rows, RowsAsTheFreeFormatReadsMakeThem) {
  // Extra values ignored; a row spread over two lines counts once; blank
  // lines give no row; a row cut by the end of the file is not stored.
  setup("'T'\n'a' 'b'\n1 2 3 4\n\n5\n6\n7,8\n9\n", {1, 2}, {1, 2});
  read();
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(nlin, 3);
  EXPECT_EQ(a, (std::array<float, kRows>{1, 5, 7, -1, -1, -1}));
  EXPECT_EQ(b, (std::array<float, kRows>{2, 6, 8, -1, -1, -1}));
  EXPECT_EQ(ncol, 2);
  EXPECT_FALSE(units::isopen(kUnit));
  EXPECT_NE(output().find(" Stored   2 variables and   3 lines\n"), std::string::npos);
}

TEST_F(Rows, MapOfColumns) {
  struct Case {
    const char* what;
    std::initializer_list<int> jf, jc;
    int ierr, ncol;
    std::array<float, kRows> a, b;
  };
  const std::string file = "'T'\n'p' 'q' 'r'\n1 2 3\n4 5 6\n";
  const Case cases[] = {
      {"swapped", {2, 1}, {1, 2}, 0, 2, {2, 5, -1, -1, -1, -1}, {1, 4, -1, -1, -1, -1}},
      {"one column, two variables: the later wins",
       {1, 3},
       {2, 2},
       0,
       2,
       {-1, -1, -1, -1, -1, -1},
       {3, 6, -1, -1, -1, -1}},
      {"array column beyond the array", {3}, {3}, 2, 2, {-1, -1, -1, -1, -1, -1}, {3, 6, -1, -1, -1, -1}},
      {"array column below 1", {1}, {0}, 2, 2, {-1, -1, -1, -1, -1, -1}, {1, 4, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    fresh();
    setup(file, c.jf, c.jc);
    keyboard("\n");
    read();
    EXPECT_EQ(ierr, c.ierr) << c.what;
    EXPECT_EQ(nlin, 2) << c.what;
    EXPECT_EQ(ncol, c.ncol) << c.what;
    EXPECT_EQ(a, c.a) << c.what;
    EXPECT_EQ(b, c.b) << c.what;
  }
}

TEST_F(Rows, ArrayColumnLoweredIsReportedAndKept) {
  setup("'T'\n'p' 'q' 'r'\n1 2 3\n", {1, 3}, {1, 3});
  golden("readfile/golden/rows_column_lowered", [&] {
    const std::array<std::span<float>, 2> cols{std::span<float>(a), std::span<float>(b)};
    getfreal(ierr, nlin, ncol, cols, kRows, 2, kName, kUnit, 0);
  });
  EXPECT_EQ(ierr, 2);
  EXPECT_EQ(readrealsetup.jcola[1], 2);  // later readings inherit it
  EXPECT_EQ(b[0], 3.0f);
}

// Values that are no 32-bit reals stop the reading: the data row and the
// line of the file are named, the rows before stay, nlin is not set.
TEST_F(Rows, UnreadableValuesAreReadErrorsWithTheirLine) {
  struct Case {
    const char* bad;
  };
  const Case cases[] = {{"x"},    {"nan"},     {"NaN"},   {"inf"}, {"-Infinity"},
                        {"1e39"}, {"-3.5e38"}, {"1.5.2"}, {"0x10"}};
  for (const Case& c : cases) {
    fresh();
    // Data row 3 begins on line 5 and goes on to line 7, past a blank line.
    setup(std::string("'T'\n'a' 'b'\n1 2\n3 4\n5\n\n") + c.bad + "\n7 8\n", {1, 2}, {1, 2});
    keyboard("\n");
    read();
    EXPECT_EQ(ierr, 1) << c.bad;
    EXPECT_EQ(nlin, -1) << c.bad;
    EXPECT_EQ(a[1], 3.0f) << c.bad;
    EXPECT_EQ(a[2], -1.0f) << c.bad;
    const std::string out = output();
    EXPECT_NE(out.find(" WHILE READING   3 th DATA LINE\n UNREADABLE VALUE IN LINE 7 OF THE FILE\n"),
              std::string::npos)
        << c.bad << out;
    EXPECT_TRUE(units::isopen(kUnit)) << c.bad;
    EXPECT_EQ(units::read(kUnit), "'T'") << c.bad;  // rewound
  }
}

TEST_F(Rows, ReadErrorTranscript) {
  setup("'T'\n'a' 'b'\n1 2\n3 4\n5 6\n7 8\n9 1O\n", {1, 2}, {1, 2});
  golden("readfile/golden/rows_read_error", [&] {
    const std::array<std::span<float>, 2> cols{std::span<float>(a), std::span<float>(b)};
    getfreal(ierr, nlin, ncol, cols, kRows, 2, kName, kUnit, 0);
  });
  EXPECT_EQ(ierr, 1);
}

TEST_F(Rows, EndsAndEmptyFiles) {
  struct Case {
    const char* what;
    const char* file;
    std::initializer_list<int> jf, jc;
    int iskip, ierr, nlin;
  };
  const Case cases[] = {
      {"no data line", "'T'\n'a' 'b'\n", {1, 2}, {1, 2}, 2, 0, 0},
      {"only blank lines after the header", "'T'\n'a' 'b'\n\n  \n", {1, 2}, {1, 2}, 2, 0, 0},
      {"fewer lines than the header", "'T'\n", {1, 2}, {1, 2}, 2, 1, -1},
      {"no variable: a row per line", "'T'\n'a'\nx\n\ny\n", {}, {}, 2, 0, 3},
      {"no header line", "'T'\n1 2\n", {1, 2}, {1, 2}, 0, 1, -1},  // the title is no number
  };
  for (const Case& c : cases) {
    fresh();
    setup(c.file, c.jf, c.jc, c.iskip);
    keyboard("\n\n");
    read();
    EXPECT_EQ(ierr, c.ierr) << c.what;
    EXPECT_EQ(nlin, c.nlin) << c.what;
  }
}

// The array full: the warning, even when the file ends right there.
TEST_F(Rows, FullArrayWarnsAndStops) {
  for (int extra : {0, 1}) {
    fresh();
    std::string file = "'T'\n'a' 'b'\n";
    for (int i = 1; i <= kRows + extra; ++i) file += std::to_string(i) + " 0\n";
    setup(file, {1, 2}, {1, 2});
    keyboard("\n");
    read();
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(nlin, kRows);
    EXPECT_EQ(a[kRows - 1], float(kRows));
    EXPECT_NE(output().find(" The array size has been reached\n"), std::string::npos) << extra;
    EXPECT_FALSE(units::isopen(kUnit));
  }
}

}  // namespace
