#include "catalogue/reader.hpp"

#include <cmath>
#include <filesystem>
#include <string>

#include "../fpsfill.hpp"
#include "catalogue/records.hpp"
#include "catalogue/seistest.hpp"
#include "catalogue/writer.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "math/anglelib/anglelib.hpp"
#include "support/harness.hpp"

namespace fs = std::filesystem;

namespace {

void run1000() {
  int ifile = 1, inter = 0;
  fpsreadex1(ifile, inter);
}

template <size_t N>
std::string text(const std::array<char, N>& t) {
  return std::string(t.data(), t.size());
}

class Reader : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    trigoset();
    initfio(1, 2);
    int ifile = 1, inter = 5;
    fpsreadex1(ifile, inter);
    output();
  }
  // A catalogue of n FPFIT records written by the program itself, then the
  // extra lines given.
  void catalogue(const std::string& name, int n, const std::string& extra = "") {
    std::string all, line;
    for (int k = 1; k <= n; ++k) {
      fpsentry e;
      e.id = k;
      fpsput(1, e);
      formatfpfit(1, line);
      all += line;
      all += '\n';
    }
    write_file(workdir() / name, all + extra);
  }
};

TEST_F(Reader, InitialisingCallClearsTheStoreAndShowsNoMenu) {
  fpsblk.nfps = 5;
  fpsblk.idtype = 1;
  golden("catalogue/reader/golden/init_mode5", [] {
    int ifile = 1, inter = 5;
    fpsreadex1(ifile, inter);
  });
  EXPECT_EQ(fpsblk.nfps, 0);
  EXPECT_EQ(fpsblk.idtype, 0);
}

TEST_F(Reader, FpfitWithoutTestsKeepsEveryRecordAndReturns) {
  golden("catalogue/reader/golden/fpfit_no_tests", run1000);
  EXPECT_EQ(fpsnread(), 10);
  EXPECT_EQ(fpsblk.nfps, 10);
  EXPECT_EQ(fpsblk.idtype, 1);
  EXPECT_FALSE(fiocom.iopin[0]);
  EXPECT_EQ(text(fpsblk.cdate1[3]), "2009-03-04");
  EXPECT_EQ(text(fpsblk.ctime1[3]), "03:15");
  EXPECT_EQ(text(fpsblk.fpslabel[3]), "2009-03-04 03:15");
  EXPECT_FLOAT_EQ(fpsblk.strike1[0][0], -90);  // dip direction 0
  EXPECT_FLOAT_EQ(fpsblk.strike1[0][9], 0);    // dip direction 90
  // The auxiliary plane is derived for every record kept.
  for (int i = 0; i < 10; ++i) EXPECT_GT(fpsblk.dip1[1][i], 0) << "slot " << i + 1;
}

TEST_F(Reader, TestsListingsAndFrohlichWarning) {
  auto& t = seistest2;
  t.ltestall = t.ltestlat = t.ltestdepth = true;
  t.rlatmin = 30, t.rlatmax = 40, t.depthmin = 0, t.depthmax = 15;
  t.ltestrake = {true, false, true};  // interval 3 is tested but not shown
  t.rakemin = {-180, 0, 100};
  t.rakemax = {0, 90, 180};
  t.ltestfroh = true;
  golden("catalogue/reader/golden/fpfit_tests_listing", run1000);
  EXPECT_EQ(fpsnread(), 10);
  // Latitude and depth keep records 2, 5, 7 and 8; record 7 (rake 45) stays
  // only through interval 3, its auxiliary plane's rake being near 141.
  ASSERT_EQ(fpsblk.nfps, 4);
  EXPECT_EQ(fpsblk.id1[0], 101);
  EXPECT_EQ(fpsblk.id1[1], 104);
  EXPECT_EQ(fpsblk.id1[2], 106);
  EXPECT_EQ(fpsblk.id1[3], 107);
  EXPECT_NEAR(fpsblk.rake1[1][2], 140.77f, 0.01f);
}

TEST_F(Reader, ReadErrorAnsweredBothWaysEmptiesTheStore) {
  golden("catalogue/reader/golden/read_error_rewind_then_close", run1000);
  EXPECT_EQ(fpsblk.nfps, 0);
  EXPECT_EQ(fpsblk.idtype, 0);
  EXPECT_EQ(fpsnread(), 0);
  EXPECT_FALSE(fiocom.iopin[0]);
}

TEST_F(Reader, RewoundFileIsReadAgainWithoutAskingForIt) {
  write_file(workdir() / "c.fps", "2009x505 0420\n");
  keyboard("1000\nc.fps\n\n1\n");
  EXPECT_EQ(run(run1000), 2);  // the keyboard ends at the menu
  EXPECT_TRUE(fiocom.iopin[0]);
  // The file is mended while the reader holds it rewound.
  write_file(workdir() / "c.fps", "20090305 0420\n");
  output();
  keyboard("1000\n");
  EXPECT_FALSE(run(run1000).has_value());
  EXPECT_EQ(output().find("OPENING"), std::string::npos);
  EXPECT_EQ(fpsblk.nfps, 1);
  EXPECT_EQ(fpsblk.imonth1[0], 3);
  EXPECT_FALSE(fiocom.iopin[0]);
}

TEST_F(Reader, EmptyFileShowsTheStartValues) {
  golden("catalogue/reader/golden/empty_file", run1000);
  EXPECT_EQ(fpsblk.nfps, 0);
  EXPECT_EQ(fpsblk.idtype, 2);
}

TEST_F(Reader, HashRecordsKeepSignedDegrees) {
  golden("catalogue/reader/golden/hash_read", run1000);
  ASSERT_EQ(fpsblk.nfps, 3);
  EXPECT_EQ(fpsblk.idtype, 2);
  EXPECT_FLOAT_EQ(fpsblk.rlat1[1], -33.50867f);
  EXPECT_FLOAT_EQ(fpsblk.rlong1[1], 116.793f);
  EXPECT_FLOAT_EQ(fpsblk.strike1[0][2], -134);
  EXPECT_EQ(text(fpsblk.fpslabel[1]), "2018-01-11 01:34");
  EXPECT_EQ(fpsblk.cflag1[1], 'C');
}

TEST_F(Reader, OpenAndCloseChoicesActOnlyWhenTheyChangeSomething) {
  catalogue("a.fps", 2);
  keyboard("21\n11\na.fps\n11\n99\n");
  run(run1000);
  const std::string out = output();
  EXPECT_EQ(out.find("ALREADY"), std::string::npos);
  size_t opens = 0;
  for (size_t p = 0; (p = out.find("OPENING  INPUT FILE", p)) != std::string::npos; ++p) ++opens;
  EXPECT_EQ(opens, 1u);
  EXPECT_NE(out.find("INPUT FILE a.fps"), std::string::npos);  // closed by 99
  EXPECT_FALSE(fiocom.iopin[0]);
}

// A wholly blank line (blanks or tabs only, one stray line end at the end of
// a file) is no event at 0, 0 dated "0-00": it is passed over and counted.
TEST_F(Reader, BlankLinesAreSkippedAndCounted) {
  catalogue("b.fps", 3, "\n");
  keyboard("1000\nb.fps\n");
  run(run1000);
  EXPECT_EQ(fpsnread(), 3);
  EXPECT_EQ(fpsblk.nfps, 3);

  fresh();
  catalogue("c.fps", 2);
  std::string text = read_file(workdir() / "c.fps");
  text.insert(text.find('\n') + 1, " \t \n\n");
  write_file(workdir() / "c.fps", text + "\t\n");
  auto status = golden("catalogue/reader/golden/blank_lines_skipped", run1000);
  EXPECT_EQ(status, std::nullopt);
  EXPECT_EQ(fpsnread(), 2);
  ASSERT_EQ(fpsblk.nfps, 2);
  EXPECT_EQ(fpsblk.id1[1], 2);
}

// Every way of ending lines reads every record: old Mac files end them with
// CR alone, and were read as one record with the rest dropped.
TEST_F(Reader, CrLfAndCrLfLineEndsReadEveryRecord) {
  for (const char* end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    fresh();
    catalogue("m.fps", 4);
    std::string text = read_file(workdir() / "m.fps"), converted;
    for (char c : text) c == '\n' ? converted += end : converted += c;
    write_file(workdir() / "m.fps", converted);
    keyboard("1000\nm.fps\n");
    EXPECT_EQ(run(run1000), std::nullopt);
    EXPECT_EQ(fpsnread(), 4);
    ASSERT_EQ(fpsblk.nfps, 4);
    EXPECT_EQ(fpsblk.id1[3], 4);
    EXPECT_EQ(fpsblk.cflag2[3], '*');  // the last column, no line end left in it
  }
}

// A read that fails after a successful one leaves an empty store: neither
// the old count nor the old number read beside a data type of 0.
TEST_F(Reader, FailedReadAfterASuccessfulOneEmptiesTheStore) {
  catalogue("good.fps", 5);
  write_file(workdir() / "bad.fps", "2009x505 0420\n");
  keyboard("1000\ngood.fps\n");
  ASSERT_EQ(run(run1000), std::nullopt);
  ASSERT_EQ(fpsblk.nfps, 5);
  ASSERT_EQ(fpsnread(), 5);
  ASSERT_EQ(fpsblk.idtype, 1);
  keyboard("1000\nbad.fps\n\n2\n99\n");
  EXPECT_EQ(run(run1000), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 0);
  EXPECT_EQ(fpsnread(), 0);
  EXPECT_EQ(fpsblk.idtype, 0);
}

TEST_F(Reader, DateTimeAndLabelTexts) {
  struct Case {
    int year, month, day, hour, minute;
    const char* label;
  } cases[] = {
      {2009, 3, 5, 7, 4, "2009-03-05 07:04"},
      {850, 12, 31, 23, 59, " 850-12-31 23:59"},  // blanks, not zeros, before a short year
      {2020, 0, 0, 0, 0, "2020-00-00 00:00"},
  };
  std::string all, line;
  for (const auto& c : cases) {
    fpsentry e;
    e.year = c.year, e.month = c.month, e.day = c.day, e.hour = c.hour, e.minute = c.minute;
    fpsput(1, e);
    formatfpfit(1, line);
    all += line + "\n";
  }
  write_file(workdir() / "d.fps", all);
  keyboard("1000\nd.fps\n");
  run(run1000);
  ASSERT_EQ(fpsblk.nfps, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text(fpsblk.fpslabel[i]), cases[i].label);
    EXPECT_EQ(text(fpsblk.cdate1[i]), std::string(cases[i].label, 10));
    EXPECT_EQ(text(fpsblk.ctime1[i]), std::string(cases[i].label + 11, 5));
  }
}

// Exactly the capacity, and one record more: reading stops at the last slot
// and never looks at the next line, here one that could not be read.
TEST_F(Reader, CapacityOf60000) {
  catalogue("full.fps", nfpsmax);
  golden("catalogue/reader/golden/capacity_60000", run1000);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
  EXPECT_EQ(fpsnread(), nfpsmax);
}

TEST_F(Reader, CapacityOf60001NeverStoresTheLastRecord) {
  catalogue("over.fps", nfpsmax, "2009x505 0420\n");
  golden("catalogue/reader/golden/capacity_60001", run1000);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
  EXPECT_EQ(fpsnread(), nfpsmax);
  EXPECT_EQ(fpsblk.idtype, 1);
}

// The public files read, written back by the program and read again give
// the same mechanisms.
TEST_F(Reader, RealFilesReadAndWrittenBack) {
  const std::string data = shared_data_dir();
  if (data.empty()) GTEST_SKIP() << "no shared data folder";
  struct File {
    const char* name;
    int idtype;
    int records;
  } files[] = {{"example_hinv.fps", 1, 6},
               {"example_h71.fps", 1, 4},
               {"example_ell.fps", 1, 3},
               {"campi_flegrei_2025.fps", 1, 2},
               {"scedc_2018.hash", 2, 6091}};
  for (const auto& f : files) {
    const fs::path in = fs::path(data) / f.name;
    if (!fs::exists(in)) continue;
    // Hemisphere-letter warnings each wait for Return.
    keyboard(std::string(40, '\n'));
    units::open(fiocom.iinf[0], in.string(), units::Mode::read);
    fiocom.iopin[0] = true;
    ASSERT_FALSE(run([&] { ASSERT_TRUE(fpsreadrun(1, f.idtype)); }).has_value()) << f.name;
    ASSERT_EQ(fpsblk.nfps, f.records) << f.name;
    const fpsblk_t* before = new fpsblk_t(fpsblk);

    const fs::path out = workdir() / (std::string("back_") + f.name);
    units::open(fiocom.iouf[0], out.string(), units::Mode::write);
    fiocom.iopou[0] = true;
    keyboard("y\n");
    ASSERT_FALSE(run([&] {
                   EXPECT_TRUE(fpswriterun(1, f.idtype == 1 ? fpslayout::fpfit : fpslayout::hash));
                 }).has_value());
    EXPECT_FALSE(fiocom.iopou[0]);

    units::open(fiocom.iinf[0], out.string(), units::Mode::read);
    fiocom.iopin[0] = true;
    ASSERT_FALSE(run([&] { ASSERT_TRUE(fpsreadrun(1, f.idtype)); }).has_value());
    ASSERT_EQ(fpsblk.nfps, f.records) << f.name;
    for (int i = 0; i < f.records; ++i) {
      SCOPED_TRACE(std::string(f.name) + " record " + std::to_string(i + 1));
      EXPECT_EQ(fpsblk.id1[i], before->id1[i]);
      EXPECT_EQ(text(fpsblk.fpslabel[i]), text(before->fpslabel[i]));
      // Minutes are written with 2 decimals: 0.005 minutes of arc.
      EXPECT_NEAR(fpsblk.rlat1[i], before->rlat1[i], 1e-4);
      EXPECT_NEAR(fpsblk.rlong1[i], before->rlong1[i], 1e-4);
      EXPECT_NEAR(fpsblk.depth1[i], before->depth1[i], 1e-3);
      EXPECT_NEAR(fpsblk.strike1[0][i], std::round(before->strike1[0][i]), 1e-3);
      EXPECT_NEAR(fpsblk.dip1[0][i], std::round(before->dip1[0][i]), 1e-3);
      EXPECT_NEAR(fpsblk.rake1[0][i], std::round(before->rake1[0][i]), 1e-3);
    }
    delete before;
    output();
  }
}

}  // namespace
