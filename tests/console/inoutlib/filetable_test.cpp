/*
 * Checks the table of input and output files: how initfio sizes it and gives units, and how
 * opefin, opefou, clofin and clofou treat file numbers, repeats, missing files and failed writes.
 * File numbers count from 1 while the fiocom arrays count from 0. Input file k gets unit 10+k and
 * output file k unit 20+k. A file number outside the table only lists the table.
 */
#include "console/inoutlib/filetable.hpp"

#include <filesystem>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

class FiletableTest : public ConsoleTest {};

TEST_F(FiletableTest, CreatedWithOneInputAndTwoOutputs) {
  golden("console/inoutlib/golden/filetable_created_one_input_two_outputs", [] { initfio(1, 2); });
  EXPECT_EQ(fiocom.iinf[0], 11);
  EXPECT_EQ(fiocom.iouf[0], 21);
  EXPECT_EQ(fiocom.iouf[1], 22);
}

TEST_F(FiletableTest, CreatedEmptyListsNoBlocksButFillsEveryEntry) {
  // Stale values in the second output entry must be overwritten even when no output file is asked
  // for.
  fiocom.iouf[1] = 99;
  fiocom.iopou[1] = true;
  fiocom.oufnam[1] = "stale";
  run([] { initfio(0, 0); });
  std::string out = output();
  EXPECT_EQ(out.find("FILE INDEX"), std::string::npos) << out;
  EXPECT_NE(out.find(" NUMBER OF  INPUT FILES   =  0\n"), std::string::npos);
  EXPECT_NE(out.find(" NUMBER OF OUTPUT FILES   =  0\n"), std::string::npos);
  EXPECT_EQ(fiocom.iouf[1], 22);
  EXPECT_FALSE(fiocom.iopou[1]);
  // Unused names are 40 blanks.
  EXPECT_EQ(fiocom.oufnam[1], std::string(40, ' '));
}

TEST_F(FiletableTest, CountsOutOfRangeEndTheRunWithTheirBox) {
  // At most one input and two output files; any other count, negative ones too, ends the run with
  // status 1.
  EXPECT_EQ(golden("console/inoutlib/golden/filetable_input_count_out_of_range", [] { initfio(2, 2); }), 1);
  const struct {
    int nin, nout;
    const char* line;
  } cases[] = {
      {-1, 2, "     number of  input files   = -1\n max number of  input files   =  1\n"},
      {1, 3, "     number of output files   =  3\n max number of output files   =  2\n"},
      {1, -1, "     number of output files   = -1\n max number of output files   =  2\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(run([&] { initfio(c.nin, c.nout); }), 1);
    EXPECT_NE(output().find(c.line), std::string::npos) << c.nin << " " << c.nout;
  }
}

TEST_F(FiletableTest, SiShFileOpenedTwiceAndClosedTwice) {
  golden("console/inoutlib/golden/filetable_output2_open_twice_close_twice", [] {
    initfio(1, 2);
    opefou(2, "extracted si-sh output", 0);
    // The second opening keeps the first description, and the second closing finds nothing open.
    opefou(2, "something else", 0);
    clofou(2);
    clofou(2);
  });
  EXPECT_FALSE(fiocom.iopou[1]);
  EXPECT_EQ(fiocom.oufnam[1], "sish.txt" + std::string(32, ' '));
  EXPECT_EQ(fiocom.oufexpl[1], "extracted si-sh output" + std::string(18, ' '));
  EXPECT_TRUE(std::filesystem::exists("sish.txt"));
}

TEST_F(FiletableTest, FileNumbersOutsideTheTableOnlyList) {
  run([] { initfio(1, 2); });
  output();
  // One listing is kept to compare with what each bad call prints.
  listfio();
  const std::string listing = output();
  run([] {
    opefou(3, "x", 0);
    opefou(0, "x", 0);
    opefin(2, "x", 0);
    clofou(3);
    clofin(0);
  });
  std::string expected;
  // Five calls with numbers outside the table, so five listings and nothing else.
  for (int k = 0; k < 5; ++k) expected += listing;
  EXPECT_EQ(output(), expected);
  EXPECT_FALSE(units::isopen(21));
}

TEST_F(FiletableTest, InputOpenedRetriedThenClosedKeepsItsName) {
  write_file("cat.txt", "record\n");
  golden("console/inoutlib/golden/filetable_input_missing_then_opened_then_closed", [] {
    initfio(1, 2);
    opefin(1, "catalogue input", 0);
    clofin(1);
  });
  EXPECT_EQ(fiocom.infnam[0], "cat.txt" + std::string(33, ' '));
  EXPECT_FALSE(units::isopen(11));
}

// During a command file the name kept from the last opening is the default.
TEST_F(FiletableTest, ReopeningDuringACommandFileOffersTheKeptName) {
  write_file("cat.txt", "record\n");
  keyboard("cat.txt\n");
  run([] {
    initfio(1, 2);
    opefin(1, "catalogue input", 0);
    clofin(1);
  });
  // The command file answers with an empty line, so the kept name cat.txt is taken and the file
  // opens again.
  write_file("cmds.txt", "\n");
  ASSERT_TRUE(units::open(15, "cmds.txt", units::Mode::read));
  iocom.isiunit = 15;
  iocom.lcomfile = true;
  iocom.lwito[1] = false;
  output();
  EXPECT_EQ(run([] { opefin(1, "catalogue input", 0); }), std::nullopt);
  EXPECT_TRUE(fiocom.iopin[0]);
  EXPECT_EQ(units::read(11), "record");
}

TEST_F(FiletableTest, LostRecordsAtClosingAreReported) {
  run([] { initfio(1, 2); });
  // Writes to /dev/full fail, so the record is lost and the failure shows when the file is closed.
  ASSERT_TRUE(units::open(21, "/dev/full", units::Mode::write));
  fiocom.iopou[0] = true;
  fiocom.oufnam[0] = "/dev/full" + std::string(31, ' ');
  units::write(21, "a record that cannot be written");
  output();
  // The Return answers the pause after the report.
  keyboard("\n");
  run([] { clofou(1); });
  std::string out = output();
  EXPECT_NE(out.find(" OUTPUT FILE /dev/full"), std::string::npos) << out;
  EXPECT_NE(out.find(" COULD NOT WRITE FILE /dev/full"), std::string::npos) << out;
  EXPECT_NE(out.find(" ==> THE FILE MAY BE INCOMPLETE\n"), std::string::npos) << out;
  EXPECT_FALSE(fiocom.iopou[0]);
}

}  // namespace
