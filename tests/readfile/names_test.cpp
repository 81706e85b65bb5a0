#include "readfile/names.hpp"

#include <array>
#include <string>
#include <vector>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/units.hpp"
#include "datafile.hpp"
#include "support/harness.hpp"

namespace {

class Names : public DataFileTest {};

TEST_F(Names, TitleCases) {
  struct Case {
    const char* file;
    int ititle;
    int ierr;
    const char* title;  // 20 characters
  };
  const Case cases[] = {
      {"  'Title of the data set'\n'a'\n", 1, 0, "Title of the data se"},
      {"'h'\n\n  \n'Second try' 3\n", 2, 0, "Second try          "},
      {"'T' 'x' 'y'\n1 2\n", 1, 0, "T                   "},
      {"'h'\nAlps survey\n", 2, 0, "Alps                "},
      {"'h'\n", 3, 2, "Untitled            "},         // the file ends before the title line
      {"'h'\n\n\n", 2, 1, "Untitled            "},     // blank lines up to the end
      {"'h'\n, 'x'\n", 2, 1, "Untitled            "},  // an empty value
  };
  for (const Case& c : cases) {
    fresh();
    openfile(c.file);
    int ierr = -1;
    std::string title(20, '?');
    keyboard("\n");
    run([&] { getftitle1(ierr, title, kName, kUnit, c.ititle, 1); });
    EXPECT_EQ(ierr, c.ierr) << c.file;
    EXPECT_EQ(title, c.title) << c.file;
    expectrewound(std::string(c.file).substr(0, std::string(c.file).find('\n')));
  }
}

TEST_F(Names, ColumnNameCases) {
  struct Case {
    const char* file;
    int iheader, nfcol;
    int ierr;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"'T'\n'lon' 'lat'\n", 2, 2, 0, {"lon", "lat"}},
      {"'T'\n'a'\n'b' 'c'\n", 2, 3, 0, {"a", "b", "c"}},  // the read goes on to the next line
      {"'T'\n'a much longer name' 'b' 'c'\n", 2, 2, 0, {"a much long", "b"}},
      {"'T' 'x' 'y'\n", 1, 3, 0, {"T", "x", "y"}},  // title and names on one line
      {"'T'\n'a' 'b'\n", 2, 0, 0, {}},
      {"'T'\n", 3, 2, 2, {"File.col.1", "File.col.2"}},
      {"'T'\n'a' 'b'\n", 2, 3, 1, {"a", "b", "File.col.3"}},  // names read before the end stay
  };
  for (const Case& c : cases) {
    fresh();
    openfile(c.file);
    std::array<std::string, 99> names;
    names.fill(std::string(11, '?'));
    int ierr = -1;
    keyboard("\n");
    run([&] { getfnamcol(ierr, names, 99, c.nfcol, kName, kUnit, c.iheader, 1); });
    EXPECT_EQ(ierr, c.ierr) << c.file;
    for (std::size_t k = 0; k < c.names.size(); ++k) EXPECT_EQ(names[k], textfit(c.names[k], 11)) << c.file;
    EXPECT_EQ(names[c.names.size()], std::string(11, '?')) << c.file;
    expectrewound(std::string(c.file).substr(0, std::string(c.file).find('\n')));
  }
}

// The reports: no title line, no column-name line, and a column-name line
// that the file does not reach. Lines below 1 leave the file untouched.
TEST_F(Names, Reports) {
  openfile("'T'\n'a' 'b'\n1 2\n");
  std::string title(20, ' ');
  std::array<std::string, 99> names;
  int ierr1 = -1, ierr2 = -1, ierr3 = -1, ierr4 = -1;
  golden("readfile/golden/names_reports", [&] {
    getftitle1(ierr1, title, kName, kUnit, 0, 0);
    getfnamcol(ierr2, names, 99, 3, kName, kUnit, -1, 0);
    getftitle1(ierr3, title, kName, kUnit, 1, 0);
    getfnamcol(ierr4, names, 99, 2, kName, kUnit, 5, 0);
  });
  EXPECT_EQ(ierr1, 0);
  EXPECT_EQ(ierr2, 0);
  EXPECT_EQ(ierr3, 0);
  EXPECT_EQ(ierr4, 2);
  EXPECT_EQ(names[2], "File.col.3 ");
  expectrewound("'T'");
}

}  // namespace
