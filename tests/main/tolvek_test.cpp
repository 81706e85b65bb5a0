#include "main/tolvek.hpp"

#include <signal.h>
#include <sys/resource.h>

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

// A catalogue read, its stereonet plot (3000) opening the plot, its pages
// of P, B and T nets (3001) on a cleared page, and quit with the plot open.
TEST_F(Tolvek, CatalogueOnStereonetsAndOnPagesOfNets) {
  EXPECT_EQ(session("stereonets_run"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 10);
  EXPECT_FALSE(iocom.lplotfile);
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

// The example catalogues and the first session's command file, as a user
// finds them in examples/, copied into the run's working folder.
void examples(const fs::path& to) {
  for (const char* name : {"mechanisms.fps", "mechanisms.hash", "first-session.cmd"})
    fs::copy_file(fs::path(TOLVEK_SOURCE_DIR) / "examples" / name, to / name);
}

std::string lines(const std::string& text, size_t first, size_t count) {
  size_t a = 0;
  for (size_t i = 0; i < first; ++i) a = text.find('\n', a) + 1;
  size_t b = a;
  for (size_t i = 0; i < count; ++i) b = text.find('\n', b) + 1;
  return text.substr(a, b - a);
}

// The README's first session, run from its own command file: read the HASH
// example through a latitude and longitude box, list, write HASH records and
// the table, quit.
TEST_F(Tolvek, FirstSessionOfTheReadme) {
  examples(workdir());
  int status = -1;
  golden("main/golden/first_session", [&] { status = tolvekrun(); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fpsblk.nfps, 3);
  const std::string hash = read_file(workdir() / "mechanisms.hash");
  EXPECT_EQ(read_file(workdir() / "italy.hash"), lines(hash, 0, 3));
  EXPECT_NE(read_file(workdir() / "italy.tab").find("'Year'\t'Month'"), std::string::npos);
}

// The FPFIT example is written back as it stands.
TEST_F(Tolvek, FpfitExampleIsWrittenBackUnchanged) {
  examples(workdir());
  keyboard("\n1000\n1000\nmechanisms.fps\n1200\n1000\nback.fps\n\n99\n9999\n");
  EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 6);
  EXPECT_EQ(read_file(workdir() / "back.fps"), read_file(workdir() / "mechanisms.fps"));
}

// A name in a command file that cannot be opened (here an output file that
// exists) stops the command file with its notices, and the name is asked at
// the keyboard. Before, the next lines were taken as names: the catalogue went
// into a file named "y" and the rest of the command file ran out of step.
TEST_F(Tolvek, CommandFileStopsAtANameThatCannotBeOpened) {
  examples(workdir());
  write_file(workdir() / "italy.hash", "precious\n");
  int status = -1;
  golden("main/golden/command_file_failed_opening", [&] { status = tolvekrun(); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(workdir() / "italy.hash"), "precious\n");
  EXPECT_FALSE(fs::exists(workdir() / "y"));
  EXPECT_FALSE(fs::exists(workdir() / "italy.tab"));
  EXPECT_EQ(read_file(workdir() / "kept.hash"), lines(read_file(workdir() / "mechanisms.hash"), 0, 3));
}

// An output file that lost data (here a file-size limit, as a full disk
// would) ends the run with status 3, so that scripts notice; the lost write
// is reported on the console as before.
TEST_F(Tolvek, LostOutputEndsTheRunWithStatusThree) {
  struct {
    const char* keys;
    int status;
  } cases[] = {
      // Written, the failure reported, then quit.
      {"\n1000\n1000\nmechanisms.fps\n1200\n1000\nout.fps\n\n99\n9999\n", 3},
      // The same, then the keyboard ends: still 3.
      {"\n1000\n1000\nmechanisms.fps\n1200\n1000\nout.fps\n\n99\n", 3},
      // Nothing lost: 0 and 2 as before.
      {"\n1000\n1000\nmechanisms.fps\n9999\n", 0},
      {"\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    fresh();
    examples(workdir());
    keyboard(c.keys);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit small{200, old.rlim_max};
    const auto oldsignal = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    int status = -1;
    run([&] { status = tolvekrun(); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldsignal);
    EXPECT_EQ(status, c.status);
    const std::string out = output();
    EXPECT_EQ(out.find("WHILE WRITING") != std::string::npos, c.status == 3) << out;
  }
}

}  // namespace
