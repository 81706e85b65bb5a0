#include "readfile/readreal.hpp"

#include <string>

#include "console/inoutlib/units.hpp"
#include "readcall.hpp"
#include "readfile/readrealsetup.hpp"
#include "support/harness.hpp"

namespace {

class ReadReal : public ConsoleTest {
 protected:
  // A point file: title, column names, then n rows "i  -i/2".
  void points(const std::string& name, int n) {
    std::string s = "'Generated'\n'x' 'y'\n";
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + " " + std::to_string(-i) + ".5\n";
    write_file(workdir() / name, s);
  }
};

TEST_F(ReadReal, PointFileReadThroughEveryDialog) {
  PointRead r;
  golden("readfile/golden/read_points", [&] { r(); });
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 3);
  EXPECT_EQ(r.title, "Epicentres of the Al");
  EXPECT_EQ(r.fname, textfit("pts.txt", 40));
  // A row with a value too many, one with commas, one after a blank line.
  EXPECT_FLOAT_EQ(r.xp[0], 6.5f);
  EXPECT_FLOAT_EQ(r.yp[0], 45.8f);
  EXPECT_FLOAT_EQ(r.xp[1], 7.25f);
  EXPECT_FLOAT_EQ(r.yp[1], 46.0f);
  EXPECT_FLOAT_EQ(r.xp[2], -8.125f);
  EXPECT_FLOAT_EQ(r.yp[2], 47.5f);
  EXPECT_EQ(r.xp[3], 0.0f);
  EXPECT_EQ(r.rvarcolnam[0], "lon       ");
  EXPECT_EQ(r.rvarcolnam[1], "lat       ");
  EXPECT_EQ(r.ncol, 2);
  EXPECT_FALSE(units::isopen(12));
}

// The failure box answered each way after a value that is no number.
TEST_F(ReadReal, FailureBoxTryAgainOnTheRewoundFile) {
  PointRead r;
  golden("readfile/golden/failure_retry_same_file", [&] { r(); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.iskip, 3);
  ASSERT_EQ(r.n, 2);
  EXPECT_FLOAT_EQ(r.xp[1], 7.0f);
  EXPECT_FLOAT_EQ(r.yp[1], 46.1f);
  EXPECT_FALSE(units::isopen(12));
}

TEST_F(ReadReal, FailureBoxNewFileAsksForAnotherName) {
  PointRead r;
  golden("readfile/golden/failure_new_file", [&] { r(); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.fname, textfit("good.txt", 40));
  EXPECT_EQ(r.n, 2);
  EXPECT_FALSE(units::isopen(12));
}

TEST_F(ReadReal, FailureBoxExitReadsNothing) {
  PointRead r;
  golden("readfile/golden/failure_give_up", [&] { r(); });
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.n, -1);  // not set
  EXPECT_FALSE(units::isopen(12));
}

// A file shorter than the display: the end is reported; leaving the header
// menu at once fails the reading, and a shorter display then lets it go on.
TEST_F(ReadReal, FileShorterThanTheDisplayIsReportedNotReadPast) {
  PointRead r;
  golden("readfile/golden/short_file_header", [&] { r(); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ndisp, 3);
  ASSERT_EQ(r.n, 1);
  EXPECT_FLOAT_EQ(r.xp[0], 6.5f);
}

TEST_F(ReadReal, ExitWithoutReadingKeepsTheSetUpChosen) {
  PointRead r;
  golden("readfile/golden/exit_without_reading", [&] { r(); });
  EXPECT_EQ(r.ierr, 1);
  EXPECT_EQ(r.n, -1);
  EXPECT_FALSE(units::isopen(12));
  EXPECT_EQ(readrealsetup.ndisp, 3);
  EXPECT_EQ(readrealsetup.nvara, 2);
  EXPECT_EQ(readrealsetup.jfcola[0], 2);
  EXPECT_EQ(r.jfcol[0], 2);
}

TEST_F(ReadReal, AnswerThatIsNoCommandGivesTheBoxWithoutItsHeader) {
  PointRead r;
  golden("readfile/golden/no_such_command", [&] { r(); });
  EXPECT_EQ(r.ierr, 1);
}

// The buffer holds 1000 rows: a file of exactly 1000 fills it, and the
// warning comes since the end of the file is never reached; the 1001st row
// of a longer file is left unread.
TEST_F(ReadReal, ThousandRowsFillTheBuffer) {
  points("p1000.txt", 1000);
  PointRead r;
  golden("readfile/golden/rows_1000", [&] { r(); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.n, 1000);
  EXPECT_FLOAT_EQ(r.xp[999], 1000.0f);
  EXPECT_FLOAT_EQ(r.yp[999], -1000.5f);
}

TEST_F(ReadReal, ThousandAndOneRowsKeepTheFirstThousand) {
  points("p1001.txt", 1001);
  PointRead r;
  r.fname = textfit("p1001.txt", 40);
  golden("readfile/golden/rows_1001", [&] { r(1); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.n, 1000);
  EXPECT_FLOAT_EQ(r.xp[0], 1.0f);
  EXPECT_FLOAT_EQ(r.xp[999], 1000.0f);
  EXPECT_FLOAT_EQ(r.yp[999], -1000.5f);
  EXPECT_FALSE(units::isopen(12));
}

TEST_F(ReadReal, NineHundredNinetyNineRowsEndAtTheEndOfTheFile) {
  points("p999.txt", 999);
  PointRead r;
  r.fname = textfit("p999.txt", 40);
  EXPECT_FALSE(run([&] { r(1); }).has_value());
  EXPECT_EQ(r.n, 999);
  const std::string out = output();
  EXPECT_EQ(out.find("The array size has been reached"), std::string::npos);
  EXPECT_NE(out.find(" Stored   2 variables and 999 lines\n"), std::string::npos);
}

// Every line end the unit table knows ends a line of a data file, also
// after the rewinds between the reader's steps.
TEST_F(ReadReal, LineEndsOfEveryKind) {
  write_file(workdir() / "cr.txt", "'Old Mac'\r'x' 'y'\r1 2\r3 4\r\n5 6\n");
  PointRead r;
  r.fname = textfit("cr.txt", 40);
  EXPECT_FALSE(run([&] { r(1); }).has_value());
  EXPECT_EQ(r.ierr, 0);
  ASSERT_EQ(r.n, 3);
  EXPECT_EQ(r.title, textfit("Old Mac", 20));
  EXPECT_EQ(r.rvarcolnam[1], textfit("y", 10));
  EXPECT_FLOAT_EQ(r.xp[1], 3.0f);
  EXPECT_FLOAT_EQ(r.yp[2], 6.0f);
}

TEST_F(ReadReal, InitialisingModesOpenNoFile) {
  PointRead r;
  r.ndisp = 7;
  golden("readfile/golden/init_mode5", [&] { r(5); });
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.ndisp, 3);
  EXPECT_EQ(r.nvar, 0);
  EXPECT_EQ(r.rvarcolnam[0], "Nodata.1  ");
  EXPECT_EQ(r.rvarcolnam[1], "Nodata.2  ");
  EXPECT_FALSE(units::isopen(12));
  EXPECT_EQ(readrealsetup.iskip, 2);
  EXPECT_EQ(readrealsetup.namvara[98], "Variable.99");
}

// A mode outside 0 to 5: each routine reports it, and on resume an odd
// value runs without dialogs.
TEST_F(ReadReal, ModeSevenReportedThenRunSilently) {
  write_file(workdir() / "g.txt", "'G'\n'x' 'y'\n1 2\n");
  PointRead r;
  r.fname = textfit("g.txt", 40);
  keyboard("n\n\nn\n\nn\n\n");
  EXPECT_FALSE(run([&] { r(7); }).has_value());
  const std::string out = output();
  EXPECT_NE(out.find("subroutine: readreal6"), std::string::npos);
  EXPECT_NE(out.find("subroutine: sfheader1"), std::string::npos);
  EXPECT_NE(out.find("subroutine: scol2var"), std::string::npos);
  EXPECT_EQ(r.ierr, 0);
  EXPECT_EQ(r.n, 1);
  EXPECT_FLOAT_EQ(r.yp[0], 2.0f);
}

// Arrays smaller than the sizes declared are a fault of the calling code:
// the run ends before anything is written.
TEST_F(ReadReal, ArraysSmallerThanDeclaredEndTheRun) {
  PointRead r;
  std::array<float, 10> x{}, y{};
  const std::array<std::span<float>, 2> cols{std::span<float>(x), std::span<float>(y)};
  EXPECT_EQ(run([&] {
              readreal6(r.ierr, r.title, r.fname, "long-lat data input", 12, r.ndisp, r.iskip, r.ititle,
                        r.iheader, r.jacol, r.jfcol, r.varnam, r.nvar, 2, cols, r.rvarcolnam, r.n, r.ncol, 11,
                        2, 1, 0);
            }),
            1);
  EXPECT_NE(output().find("ARRAY DIMENSIONS DO NOT MATCH"), std::string::npos);
  EXPECT_FALSE(units::isopen(12));
}

}  // namespace
