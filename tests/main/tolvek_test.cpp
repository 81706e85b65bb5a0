#include "main/tolvek.hpp"

#include <filesystem>
#include <memory>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "catalogue/records.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/system/host.hpp"
#include "support/harness.hpp"

namespace fs = std::filesystem;

namespace {

class Tolvek : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    host::install(std::make_shared<host::FixedHost>());
  }
  void TearDown() override {
    host::install(nullptr);
    ConsoleTest::TearDown();
  }
  std::optional<int> session(const std::string& name) { return golden("main/golden/" + name, tolvek); }
};

TEST_F(Tolvek, StartListBeforeReadingHelpAndQuit) {
  EXPECT_EQ(session("start_list_help_quit"), std::nullopt);
}

// The plot opened, its attribute menu, closed, opened again and left open at
// quit: quitting closes it (waiting for Return) before the closing banner.
TEST_F(Tolvek, PlotOpenAttributesCloseAndQuitWithThePlotOpen) {
  EXPECT_EQ(session("plot_open_attributes_close_quit"), std::nullopt);
  EXPECT_FALSE(iocom.lplotfile);
}

TEST_F(Tolvek, FpfitReadWithoutTestsListedAndWrittenAsRecordsAndTable) {
  EXPECT_EQ(session("fpfit_read_list_write"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "out.fps"));
  EXPECT_NE(read_file(workdir() / "out.tab").find("'Dip_dir'"), std::string::npos);
}

TEST_F(Tolvek, FpfitReadWithTestsSetThroughTheMenu) {
  EXPECT_EQ(session("fpfit_read_with_tests"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 5);
}

TEST_F(Tolvek, HashReadWrittenAsRecordsAndTable) {
  EXPECT_EQ(session("hash_read_write"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "three.hash"), read_file(workdir() / "back.hash"));
}

TEST_F(Tolvek, ReadErrorAnsweredBothWays) {
  EXPECT_EQ(session("read_error_both_ways"), std::nullopt);
}

TEST_F(Tolvek, WritingWithTheWrongDataType) {
  EXPECT_EQ(session("write_wrong_data_type"), std::nullopt);
}

TEST_F(Tolvek, SiShSwitchOpenAndClose) {
  EXPECT_EQ(session("sish_switch_open_close"), std::nullopt);
  EXPECT_TRUE(fs::exists(workdir() / "sish.txt"));
}

TEST_F(Tolvek, CommandFileDrivesAReadListWriteSession) {
  EXPECT_EQ(session("command_file_session"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "cmd_out.fps"));
}

TEST_F(Tolvek, CommandFileEndAndQuitEndsLikeQuit) {
  EXPECT_EQ(session("command_file_quit"), std::nullopt);
}

// Catalogues at the capacity and one record over it, written by the program.
void bigcatalogue(const fs::path& p, int n) {
  std::string all, line;
  fpsblk.iyear1[0] = 2010, fpsblk.imonth1[0] = 6, fpsblk.iday1[0] = 1;
  fpsblk.rlat1[0] = 38.5f, fpsblk.rlong1[0] = -122.25f, fpsblk.depth1[0] = 8;
  fpsblk.dip1[0][0] = 60, fpsblk.rake1[0][0] = -90;
  for (int k = 1; k <= n; ++k) {
    fpsblk.id1[0] = k;
    formatfpfit(1, line);
    all += line;
    all += '\n';
  }
  write_file(p, all);
}

TEST_F(Tolvek, CapacityWarningAtExactly60000) {
  bigcatalogue(workdir() / "full.fps", nfpsmax);
  EXPECT_EQ(session("capacity_60000"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
}

TEST_F(Tolvek, CapacityWarningAt60001AndTheLastRecordNeverStored) {
  bigcatalogue(workdir() / "over.fps", nfpsmax + 1);
  EXPECT_EQ(session("capacity_60001"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
  EXPECT_EQ(fpsblk.id1[nfpsmax - 1], nfpsmax);
}

TEST_F(Tolvek, EndOfInputAtTheMainMenuClosesTheOutputFiles) {
  EXPECT_EQ(session("end_of_input_main_menu"), 2);
  EXPECT_FALSE(units::isopen(22));
  EXPECT_TRUE(fs::exists(workdir() / "sish.txt"));
}

// The keyboard ends at the writer's menu while its output file is open: the
// run ends with status 2 and the file holds every record written.
TEST_F(Tolvek, EndOfInputInTheWriterMenuLeavesTheOutputFileComplete) {
  EXPECT_EQ(session("end_of_input_writer_menu"), 2);
  EXPECT_FALSE(units::isopen(21));
  EXPECT_FALSE(fiocom.iopou[0]);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "out.fps"));
}

}  // namespace
