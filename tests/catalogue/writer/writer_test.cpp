#include "catalogue/writer.hpp"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../fpsfill.hpp"
#include "catalogue/records.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "support/filelimit.hpp"
#include "support/harness.hpp"

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> v;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      v.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  v.push_back(cur);
  return v;
}

std::vector<std::string> lines(const std::string& s) {
  auto v = split(s, '\n');
  if (!v.empty() && v.back().empty()) v.pop_back();
  return v;
}

void run1200() {
  int ofile = 1, inter = 0;
  fpswrite1(ofile, inter);
}

class Writer : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    initfio(1, 2);
    output();
  }
  // Output file 1 open on a file of our own, as if the dialog had chosen it.
  void openon(std::shared_ptr<units::Channel> ch, const std::string& name) {
    units::bind(fiocom.iouf[0], std::move(ch), name);
    fiocom.iopou[0] = true;
    fiocom.oufnam[0] = name;
    fiocom.oufnam[0].resize(40, ' ');
  }
};

TEST_F(Writer, FpfitTableRowTakesTheRecordFieldsWithBlankFilledDates) {
  fpsentry e;
  e.month = 5, e.day = 7, e.hour = 0, e.minute = 9;
  e.lat = -33.75f, e.lon = -118.5f, e.strike = 300, e.rake = 12.5f;
  fpsput(1, e);
  std::string row, record;
  formatfpfittab(1, row);
  formatfpfit(1, record);
  auto c = split(row, '\t');
  ASSERT_EQ(c.size(), 35u);
  EXPECT_EQ(c[0], "2009");
  EXPECT_EQ(c[1], " 5");
  EXPECT_EQ(c[2], " 7");
  EXPECT_EQ(c[3], " 0");
  EXPECT_EQ(c[4], " 9");
  EXPECT_EQ(c[6], " 33");
  EXPECT_EQ(c[7], "S");
  EXPECT_EQ(c[8], "45.00");
  EXPECT_EQ(c[9], " 118");
  EXPECT_EQ(c[10], " ");
  EXPECT_EQ(c[11], "30.00");
  EXPECT_EQ(c[21], "390");  // dip direction, not brought into 0-360
  EXPECT_EQ(c[23], "  13");
  EXPECT_EQ(c[29], "13");  // Estrike 12.5
  EXPECT_EQ(c[30], " 7");  // Edip 7.4
  EXPECT_EQ(c[32], "B");
  EXPECT_EQ(c[33], "*");
  EXPECT_EQ(c[34], "       123");
  // Apart from the dates, the row is the record without its blank columns.
  std::string joined;
  for (size_t i = 5; i < c.size(); ++i) joined += c[i];
  std::string fields;
  for (int col = 14; col <= 141; ++col)
    if (col != 46 && col != 47 && !(col >= 80 && col <= 81) && col != 83 && col != 87 && col != 94 &&
        col != 95 && col != 100 && col != 104 && col != 110 && col != 115 && col != 120 && col != 121 &&
        col != 124 && col != 127)
      fields += record[col - 1];
  EXPECT_EQ(joined, fields);
}

TEST_F(Writer, FpfitTableEdgeValues) {
  struct Case {
    float lat, lon, depth, strike;
    int col;
    const char* want;
  } cases[] = {
      {0, 0, 1, 0, 9, "   0"},           // longitude 0: east, 0 degrees
      {0, 0, 1, 0, 10, "E"},             //
      {0, 0, 1, 0, 11, " 0.00"},         //
      {10.99995f, 0, 1, 0, 6, " 10"},    // minutes round up to 60.00
      {10.99995f, 0, 1, 0, 8, "60.00"},  //
      {-0.2f, 0, 1, 0, 7, "S"},          //
      {-0.2f, 0, 1, 0, 8, "12.00"},      //
      {0, 0, 10000, 0, 12, "*******"},   // depth too wide for its field
      {0, 0, 1, -45, 21, " 45"},         //
  };
  std::string row;
  for (const auto& t : cases) {
    fpsentry e;
    e.lat = t.lat, e.lon = t.lon, e.depth = t.depth, e.strike = t.strike;
    fpsput(1, e);
    formatfpfittab(1, row);
    auto c = split(row, '\t');
    ASSERT_EQ(c.size(), 35u);
    EXPECT_EQ(c[t.col], t.want) << "column " << t.col + 1 << " lat " << t.lat << " depth " << t.depth;
  }
}

TEST_F(Writer, HashTableRowIsTheHashRecordFieldByField) {
  fpsentry e;
  e.lat = 34.0345f, e.lon = -117.59866f, e.strike = 136.4f, e.dip = 81, e.rake = -177.5f, e.id = 37844239;
  fpsput(1, e);
  std::string row, record;
  formathashtab(1, row);
  formathash(1, record);
  auto c = split(row, '\t');
  ASSERT_EQ(c.size(), 21u);
  EXPECT_EQ(c[1], " 3");
  EXPECT_EQ(c[6], "37844239");
  EXPECT_EQ(c[7], " 34.03450");
  EXPECT_EQ(c[8], "-117.59866");
  EXPECT_EQ(c[11], " 136");
  EXPECT_EQ(c[13], "-178");
  EXPECT_EQ(c[20], "B");
  std::string joined;
  for (auto& f : c) joined += f + ' ';
  joined.pop_back();
  EXPECT_EQ(joined, record);
}

TEST_F(Writer, ColumnNameLinesQuoteEveryNameAndCarryTheDegreeByte) {
  const std::string f = fpfittabnames();
  EXPECT_EQ(f.substr(0, 24), " 'Year'\t'Month'\t'Day'\t'H");
  EXPECT_NE(f.find("\t'latitude(\xA1)'\t'hemis'\t'latitude(')'\t'longitude(\xA1)'\t"), std::string::npos);
  EXPECT_EQ(f.substr(f.size() - 5), "\t'ID'");
  EXPECT_EQ(split(f, '\t').size(), 35u);
  EXPECT_EQ(hashtabnames(),
            " 'Year'\t'Month'\t'Day'\t'Hour'\t'mn'\t'seconds'\t'ID'\t'latitude'\t'longitude'\t'depth'\t"
            "'magn'\t'Strike'\t'Dip'\t'Rake'\t'RMS_p1'\t'RMS_p2'\t'#_P'\t'misfit_P'\t'#_S/P'\t"
            "'misfit_S/P'\t'qual'");
}

TEST_F(Writer, NoDataTypeOpensTheFileThenRefusesToWrite) {
  golden("catalogue/writer/golden/no_data_type_refuses", run1200);
  EXPECT_EQ(read_file(workdir() / "out.txt"), "");
  EXPECT_FALSE(fiocom.iopou[0]);
}

TEST_F(Writer, FpfitRecordsThenTableAppendToOneFile) {
  fpsblk.idtype = 1;
  fpsblk.nfps = 2;
  fpsput(1, fpsentry{});
  fpsentry e;
  e.lat = -12.5f, e.lon = 122.5f, e.id = 77;
  fpsput(2, e);
  golden("catalogue/writer/golden/fpfit_records_then_table", run1200);
  auto got = lines(read_file(workdir() / "cat.txt"));
  ASSERT_EQ(got.size(), 6u);
  std::string r1, r2, t1;
  formatfpfit(1, r1);
  formatfpfit(2, r2);
  formatfpfittab(1, t1);
  EXPECT_EQ(got[0], r1);
  EXPECT_EQ(got[1], r2);
  EXPECT_EQ(got[2], " 'cat.txt" + std::string(33, ' ') + "'");
  EXPECT_EQ(got[3], fpfittabnames());
  EXPECT_EQ(got[4], t1);
}

TEST_F(Writer, HashTableWithNothingRetainedWritesOnlyTheHeaderLines) {
  fpsblk.idtype = 2;
  fpsblk.nfps = 0;
  golden("catalogue/writer/golden/hash_table_empty_catalogue", run1200);
  auto got = lines(read_file(workdir() / "h.tab"));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], hashtabnames());
}

TEST_F(Writer, LayoutOfTheOtherDataTypeAndThe3000sAreRefused) {
  fpsblk.idtype = 2;
  fpsblk.nfps = 1;
  fpsput(1, fpsentry{});
  golden("catalogue/writer/golden/wrong_layout_refused", run1200);
  EXPECT_EQ(read_file(workdir() / "x.txt"), "");
}

TEST_F(Writer, HelpListAndEmptyAnswerLeave) {
  fpsblk.idtype = 1;
  fpsblk.nfps = 1;
  fpsput(1, fpsentry{});
  golden("catalogue/writer/golden/help_list_exit", run1200);
}

// A disk that is full: the lines wait in the buffer and the flush fails, so
// the run is reported failed and "completed" is never printed.
TEST_F(Writer, FullDiskIsReportedAndNeverCompleted) {
  if (!units::open(21, "/dev/full", units::Mode::write)) GTEST_SKIP() << "no /dev/full";
  fiocom.iopou[0] = true;
  fiocom.oufnam[0] = "/dev/full";
  fiocom.oufnam[0].resize(40, ' ');
  fpsblk.idtype = 1;
  fpsblk.nfps = 2;
  fpsput(1, fpsentry{});
  fpsput(2, fpsentry{});
  golden("catalogue/writer/golden/full_disk_small", run1200);
}

TEST_F(Writer, FullDiskDuringALongRunStopsAtTheFailingRecord) {
  if (!units::open(21, "/dev/full", units::Mode::write)) GTEST_SKIP() << "no /dev/full";
  fiocom.iopou[0] = true;
  fiocom.oufnam[0] = std::string("/dev/full").append(31, ' ');
  fpsblk.idtype = 1;
  fpsblk.nfps = 5000;
  for (int k = 1; k <= fpsblk.nfps; ++k) fpsput(k, fpsentry{});
  keyboard("2000\n\n\n99\n");
  run(run1200);
  const std::string out = output();
  EXPECT_EQ(out.find("WRITING COMPLETED"), std::string::npos);
  auto at = out.find("  WHILE WRITING ");
  ASSERT_NE(at, std::string::npos);
  const int index = std::stoi(out.substr(at + 16, 6));
  EXPECT_GT(index, 0);
  EXPECT_LT(index, 5000);  // found while the buffer filled, not at the end
  EXPECT_NE(out.find("FILE /dev/full" + std::string(31, ' ') + " IS CLOSED"), std::string::npos);
  EXPECT_FALSE(fiocom.iopou[0]);
}

// Refuses the nth line and every line after it.
class FailingChannel : public units::Channel {
 public:
  explicit FailingChannel(int failat, std::string* sink) : failat_(failat), sink_(sink) {}
  std::optional<std::string> readline() override { return std::nullopt; }
  bool write(std::string_view text) override {
    if (failed_ || done_ + 1 >= failat_) {
      failed_ = true;
      return false;
    }
    sink_->append(text);
    for (char c : text) done_ += c == '\n';
    return true;
  }
  bool flush() override { return !failed_; }
  bool close() override { return !failed_; }

 private:
  int failat_, done_ = 0;
  bool failed_ = false;
  std::string* sink_;
};

TEST_F(Writer, RefusedRecordFiveKeepsRecordsOneToFour) {
  std::string file;
  openon(std::make_shared<FailingChannel>(5, &file), "five.txt");
  fpsblk.idtype = 1;
  fpsblk.nfps = 8;
  for (int k = 1; k <= 8; ++k) {
    fpsentry e;
    e.id = k;
    fpsput(k, e);
  }
  golden("catalogue/writer/golden/record_five_refused", run1200);
  std::string want;
  for (int k = 1; k <= 4; ++k) {
    std::string r;
    formatfpfit(k, r);
    want += r + '\n';
  }
  EXPECT_EQ(file, want);
}

// Each layout's command and the formatter of its records or rows.
struct layoutway {
  const char* command;
  void (*format)(int, std::string&);
  bool table;
};

layoutway way(fpslayout layout) {
  switch (layout) {
    case fpslayout::fpfit:
      return {"1000", formatfpfit, false};
    case fpslayout::fpfittab:
      return {"2000", formatfpfittab, true};
    case fpslayout::hash:
      return {"1001", formathash, false};
    case fpslayout::hashtab:
      return {"2001", formathashtab, true};
  }
  return {};
}

// The whole text of a write run of the n stored mechanisms into out.txt.
std::string runtext(fpslayout layout, int n) {
  std::string all, line;
  if (way(layout).table) {
    all = " 'out.txt" + std::string(33, ' ') + "'\n";
    all += (layout == fpslayout::fpfittab ? fpfittabnames() : hashtabnames()) + '\n';
  }
  for (int k = 1; k <= n; ++k) {
    way(layout).format(k, line);
    all += line + '\n';
  }
  return all;
}

// A file-size limit (standing for a full disk) met while writing: the
// records that waited in the buffer and never reached the file are not
// counted as written. The error names the first record not whole in the
// file, and the file is cut back to whole records, after a table's two
// header lines (count 0 when these are not whole, and nothing of the table
// is kept). Runs before the refused one, in the same open file, stay whole.
TEST_F(Writer, ARefusedRunCountsAndKeepsOnlyWholeRecords) {
  using L = fpslayout;
  constexpr int n = 2000;
  struct {
    const char* what;
    int idtype;
    std::vector<L> runs;  // all but the last written whole, the file kept open
    long long limit;      // bytes past the end of the runs before the last
  } cases[] = {
      {"FPFIT records, 100 KiB", 1, {L::fpfit}, 100 * 1024},
      {"FPFIT records, the limit at a record's end", 1, {L::fpfit}, 500 * 142},
      {"FPFIT records, the last lost at the closing flush", 1, {L::fpfit}, n * 142 - 100},
      {"HASH records, 100 KiB", 2, {L::hash}, 100 * 1024},
      {"FPFIT table, 64 KiB", 1, {L::fpfittab}, 64 * 1024},
      {"HASH table, 64 KiB", 2, {L::hashtab}, 64 * 1024},
      {"HASH table, its header lines refused", 2, {L::hashtab}, 20},
      {"HASH table, no row whole", 2, {L::hashtab}, 300},
      {"HASH records after HASH records", 2, {L::hash, L::hash}, 70000},
      {"a HASH table after HASH records", 2, {L::hash, L::hashtab}, 70000},
      {"an FPFIT table after one, its header lines lost", 1, {L::fpfittab, L::fpfittab}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    fpsblk.idtype = c.idtype;
    fpsblk.nfps = n;
    for (int k = 1; k <= n; ++k) {
      fpsentry e;
      e.id = k;
      e.strike = float(k % 360);
      fpsput(k, e);
    }
    std::string before, keys = std::string(way(c.runs[0]).command) + "\nout.txt\n";
    for (std::size_t r = 0; r + 1 < c.runs.size(); ++r) {
      before += runtext(c.runs[r], n);
      keys += std::string("n\n") + way(c.runs[r + 1]).command + "\n";
    }
    keys += "\n\n99\n";
    // The lines of the refused run that fit whole under the limit.
    const bool table = way(c.runs.back()).table;
    const std::string text = runtext(c.runs.back(), n);
    std::size_t kept = 0, whole = 0;
    for (std::size_t e; (e = text.find('\n', kept)) != std::string::npos && e + 1 <= std::size_t(c.limit);
         kept = e + 1)
      ++whole;
    if (table && whole < 2) kept = whole = 0;
    const int first = table ? (whole == 0 ? 0 : int(whole) - 1) : int(whole) + 1;
    ASSERT_LE(first, n);
    keyboard(keys);
    {
      const filesizelimit full(rlim_t(before.size()) + rlim_t(c.limit));
      ASSERT_TRUE(full.ok());
      EXPECT_EQ(run(run1200), std::nullopt);
    }
    const std::string out = output();
    EXPECT_NE(out.find("   WHILE WRITING " + fw::i(first, 6) + " th DATA\n"), std::string::npos) << out;
    const std::string file = read_file(workdir() / "out.txt");
    EXPECT_EQ(file.size(), before.size() + kept);
    EXPECT_TRUE(file == before + text.substr(0, kept));
    EXPECT_FALSE(fiocom.iopou[0]);
    EXPECT_TRUE(units::lostdata());
  }
}

// Only the flush fails: every line was accepted into the buffer.
class FlushFailChannel : public units::Channel {
 public:
  std::optional<std::string> readline() override { return std::nullopt; }
  bool write(std::string_view) override { return true; }
  bool flush() override { return false; }
  bool close() override { return false; }
};

TEST_F(Writer, FailedFlushIsAWriteFailure) {
  openon(std::make_shared<FlushFailChannel>(), "flush.txt");
  fpsblk.idtype = 2;
  fpsblk.nfps = 3;
  for (int k = 1; k <= 3; ++k) fpsput(k, fpsentry{});
  keyboard("1001\n\n\n99\n");
  run(run1200);
  const std::string out = output();
  EXPECT_EQ(out.find("COMPLETED"), std::string::npos);
  EXPECT_NE(out.find("   WHILE WRITING      3 th DATA"), std::string::npos);
  EXPECT_FALSE(fiocom.iopou[0]);
}

// Values the reader takes but the writer's fields cannot hold (a full-width
// magnitude "99999" reads as 999.99, seconds "587820" as 5878.20, a depth
// written with an exponent) are written as the layout's asterisks: each such
// record is named on the console with its fields, without a pause, and the
// run ends with their count instead of a plain success.
TEST_F(Writer, ValuesTooWideForTheirFieldsAreNamedAndCounted) {
  fpsblk.idtype = 1;
  fpsblk.nfps = 4;
  for (int k = 1; k <= 4; ++k) fpsput(k, fpsentry{});  // flag '*' in column 131 is a letter
  fpsblk.rmag1[1] = 999.99f;
  fpsblk.sec1[2] = 5878.2f;
  fpsblk.depth1[2] = 1.0e10f;
  fpsblk.rlat1[3] = -1234.5f;
  golden("catalogue/writer/golden/values_too_wide_named_and_counted", run1200);
  const auto file = lines(read_file(workdir() / "wide.fps"));
  ASSERT_EQ(file.size(), 4u);
  EXPECT_EQ(file[1].substr(47, 5), "*****");
  EXPECT_EQ(file[2].substr(13, 6), "******");

  // The same in the HASH layout and in a table.
  fresh();
  fpsblk.idtype = 2;
  fpsblk.nfps = 2;
  fpsput(1, fpsentry{});
  fpsput(2, fpsentry{});
  fpsblk.rmag1[0] = 12345.0f;
  keyboard("2001\nwide.tab\n\n99\n");
  EXPECT_EQ(run(run1200), std::nullopt);
  const std::string out = output();
  EXPECT_NE(out.find(" DATA      1: TOO WIDE, WRITTEN AS ASTERISKS: magn\n"), std::string::npos) << out;
  EXPECT_EQ(out.find(" DATA      2:"), std::string::npos) << out;
  EXPECT_NE(out.find(" NUMBER OF DATA WITH ASTERISKS =      1\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("WRITING COMPLETED"), std::string::npos);
}

TEST_F(Writer, OutputFileNumberOutsideTheTableEndsTheRun) {
  for (int bad : {0, 3}) {
    EXPECT_EQ(run([&] {
                int ofile = bad, inter = 0;
                fpswrite1(ofile, inter);
              }),
              1);
    EXPECT_NE(output().find("ARRAY INDEX OUT OF BOUNDS in subroutine fpswrite1"), std::string::npos);
  }
}

}  // namespace
