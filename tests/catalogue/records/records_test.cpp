#include "catalogue/records.hpp"

#include <cmath>
#include <filesystem>
#include <new>
#include <sstream>
#include <string>

#include "catalogue/fpsblk.hpp"
#include "console/inoutlib/blocks.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

// A record of blanks with fields placed right-aligned in their columns.
class Line {
 public:
  explicit Line(int len) : s_(static_cast<std::size_t>(len), ' ') {}
  Line& at(int first, int last, std::string_view text) {
    const auto w = static_cast<std::size_t>(last - first + 1);
    std::string f(w > text.size() ? w - text.size() : 0, ' ');
    f += text;
    s_.replace(static_cast<std::size_t>(first - 1), w, f.substr(0, w));
    return *this;
  }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

// The FPFIT record of the distribution's first example.
const std::string fpfit1 =
    "19970101  224  6.90 36 30.64 121  4.92   5.53   1.40 22  79  0.0 0.05  0.3  0.7  C 135 45   0  0.02  16 "
    " "
    "0.37 0.54 0.06  30 43 50    30124752";
const std::string hash1 =
    "2018  1  1  0  1 50.560 37844239  34.03450 -117.59866   4.080  0.930  136  81  177  35  36   15  0.15   "
    " "
    "8  0.00 C";

// Rebuilt in place: the store is too large for a temporary on the stack.
void clearstore() {
  ::new (&fpsblk) fpsblk_t();
}

class RecordsTest : public ConsoleTest {
 protected:
  recerror err;
  std::string out;

  recread fpfit(const std::string& line, int k = 1) { return parsefpfit(line, k, err); }
  recread hash(const std::string& line, int k = 1) { return parsehash(line, k, err); }
  std::string fpfitback(int k = 1) {
    formatfpfit(k, out);
    return out;
  }
  std::string hashback(int k = 1) {
    formathash(k, out);
    return out;
  }
};

TEST_F(RecordsTest, FpfitFieldsGoToTheirArrays) {
  ASSERT_EQ(fpfit(fpfit1, 7), recread::ok);
  const auto& b = fpsblk;
  const int i = 6;
  EXPECT_EQ(b.iyear1[i], 1997);
  EXPECT_EQ(b.imonth1[i], 1);
  EXPECT_EQ(b.iday1[i], 1);
  EXPECT_EQ(b.ihour1[i], 2);
  EXPECT_EQ(b.imn1[i], 24);
  EXPECT_FLOAT_EQ(b.sec1[i], 6.90f);
  EXPECT_FLOAT_EQ(b.rlat1[i], 36.0f + 30.64f / 60.0f);
  EXPECT_FLOAT_EQ(b.rlong1[i], -(121.0f + 4.92f / 60.0f));
  EXPECT_FLOAT_EQ(b.depth1[i], 5.53f);
  EXPECT_FLOAT_EQ(b.rmag1[i], 1.40f);
  EXPECT_EQ(b.isp1[i], 22);
  EXPECT_FLOAT_EQ(b.azgap1[i], 79);
  EXPECT_FLOAT_EQ(b.dnst1[i], 0);
  EXPECT_FLOAT_EQ(b.rmstt[i], 0.05f);
  EXPECT_FLOAT_EQ(b.exy1[i], 0.3f);
  EXPECT_FLOAT_EQ(b.ez1[i], 0.7f);
  EXPECT_EQ(b.cmtyp1[i], 'C');
  EXPECT_FLOAT_EQ(b.strike1[0][i], 45);
  EXPECT_FLOAT_EQ(b.dip1[0][i], 45);
  EXPECT_FLOAT_EQ(b.rake1[0][i], 0);
  EXPECT_FLOAT_EQ(b.qual1[i], 0.02f);
  EXPECT_EQ(b.ipick1[i], 16);
  EXPECT_FLOAT_EQ(b.qual2[i], 0.37f);
  EXPECT_FLOAT_EQ(b.qual3[i], 0.54f);
  EXPECT_FLOAT_EQ(b.ratio1[i], 0.06f);
  EXPECT_FLOAT_EQ(b.estrike1[i], 30);
  EXPECT_FLOAT_EQ(b.edip1[i], 43);
  EXPECT_FLOAT_EQ(b.erake1[i], 50);
  EXPECT_EQ(b.cflag1[i], ' ');
  EXPECT_EQ(b.cflag2[i], ' ');
  EXPECT_EQ(b.id1[i], 30124752);
  EXPECT_EQ(output(), "");
}

TEST_F(RecordsTest, HashFieldsGoToTheirArrays) {
  fpsblk.isp1[0] = 77;  // an FPFIT-only array keeps what an earlier read left
  ASSERT_EQ(hash(hash1), recread::ok);
  const auto& b = fpsblk;
  EXPECT_EQ(b.iyear1[0], 2018);
  EXPECT_EQ(b.imonth1[0], 1);
  EXPECT_EQ(b.imn1[0], 1);
  EXPECT_FLOAT_EQ(b.sec1[0], 50.56f);
  EXPECT_EQ(b.id1[0], 37844239);
  EXPECT_FLOAT_EQ(b.rlat1[0], 34.0345f);
  EXPECT_FLOAT_EQ(b.rlong1[0], -117.59866f);
  EXPECT_FLOAT_EQ(b.depth1[0], 4.08f);
  EXPECT_FLOAT_EQ(b.rmag1[0], 0.93f);
  EXPECT_FLOAT_EQ(b.strike1[0][0], 136);
  EXPECT_FLOAT_EQ(b.dip1[0][0], 81);
  EXPECT_FLOAT_EQ(b.rake1[0][0], 177);
  EXPECT_FLOAT_EQ(b.qual1[0], 35);
  EXPECT_FLOAT_EQ(b.qual2[0], 36);
  EXPECT_EQ(b.ipick1[0], 15);
  EXPECT_FLOAT_EQ(b.qual3[0], 0.15f);
  EXPECT_EQ(b.ipick2[0], 8);
  EXPECT_FLOAT_EQ(b.ratio1[0], 0);
  EXPECT_EQ(b.cflag1[0], 'C');
  EXPECT_EQ(b.isp1[0], 77);
}

// Reading one FPFIT field: implied decimals, reals in the integer-written
// columns, the dip direction turned into a strike with no wrapping.
TEST_F(RecordsTest, FpfitConversions) {
  auto& b = fpsblk;
  struct {
    int first, last;
    const char* text;
    const float* value;
    float expected;
  } cases[] = {
      {14, 19, "1234", &b.sec1[0], 12.34f},       // implied decimals
      {14, 19, "12.3", &b.sec1[0], 12.3f},        // a written point wins
      {14, 19, "1.2E1", &b.sec1[0], 12.0f},       // exponent
      {14, 19, "1 2 3", &b.sec1[0], 1.23f},       // inner blanks ignored
      {84, 86, "45", &b.strike1[0][0], -45.0f},   // not 315
      {84, 86, "300", &b.strike1[0][0], 210.0f},  //
      {84, 86, "5", &b.strike1[0][0], -85.0f},    //
      {84, 86, "0", &b.strike1[0][0], -90.0f},    //
      {84, 86, "360", &b.strike1[0][0], 270.0f},  //
      {90, 93, "12.5", &b.rake1[0][0], 12.5f},    // a fraction is kept
      {56, 59, "7.5", &b.azgap1[0], 7.5f},        //
      {60, 64, "12", &b.dnst1[0], 1.2f},          // one implied decimal
      {96, 99, "-.5", &b.qual1[0], -0.5f},        //
      {122, 123, "", &b.estrike1[0], 0.0f},       // all blank
  };
  for (const auto& c : cases) {
    Line l(141);
    l.at(c.first, c.last, c.text);
    ASSERT_EQ(fpfit(l.str()), recread::ok) << c.text;
    EXPECT_FLOAT_EQ(*c.value, c.expected) << "columns " << c.first << "-" << c.last << " '" << c.text << "'";
  }
}

// Only "S" or blank and "E" or blank pass without a warning. A letter that
// names a hemisphere in either case is taken as it says (HYPO71 files write
// "w": California must not come back at 121 E); any other character keeps
// north and east.
TEST_F(RecordsTest, FpfitHemisphereLettersAndSigns) {
  struct {
    const char *latdeg, *hemis, *longdeg, *dir;
    float lat, lon;
    const char* assumed;  // the last line of each warning, in order; "" for none
  } cases[] = {
      {"12", "S", "122", " ", -12.5f, -122.5f, ""},
      {"12", " ", "122", "E", 12.5f, 122.5f, ""},
      {"-12", " ", "122", "E", -11.5f, 122.5f, ""},  // the sign comes after the sum
      {"12", "N", "122", "E", 12.5f, 122.5f, "North"},
      {"12", "n", "122", "E", 12.5f, 122.5f, "North"},
      {"12", "s", "122", "E", -12.5f, 122.5f, "South"},
      {"12", "S", "122", "W", -12.5f, -122.5f, "West"},
      {"36", " ", "121", "w", 36.5f, -121.5f, "West"},
      {"12", " ", "122", "e", 12.5f, 122.5f, "East"},
      {"12", "7", "122", "*", 12.5f, 122.5f, "NorthEast"},
      {"12", "*", "122", "3", 12.5f, 122.5f, "NorthEast"},
  };
  for (const auto& c : cases) {
    Line l(141);
    l.at(20, 22, c.latdeg).at(23, 23, c.hemis).at(24, 28, "3000");
    l.at(29, 32, c.longdeg).at(33, 33, c.dir).at(34, 38, "30.00");
    ASSERT_EQ(fpfit(l.str()), recread::ok);
    EXPECT_FLOAT_EQ(fpsblk.rlat1[0], c.lat) << c.latdeg << c.hemis;
    EXPECT_FLOAT_EQ(fpsblk.rlong1[0], c.lon) << c.longdeg << c.dir;
    std::string assumed;
    std::istringstream out(output());
    for (std::string line; std::getline(out, line);)
      if (line.starts_with(" => Assuming = ")) assumed += line.substr(15);
    EXPECT_EQ(assumed, c.assumed) << "'" << c.hemis << "' '" << c.dir << "'";
  }
}

TEST_F(RecordsTest, BothLettersWrongGiveTwoWarningsLatitudeFirst) {
  Line l(141);
  l.at(20, 22, "12")
      .at(23, 23, "N")
      .at(24, 28, "30.00")
      .at(29, 32, "122")
      .at(33, 33, "W")
      .at(34, 38, "30.00");
  golden("catalogue/records/golden/hemisphere_letters_N_and_W",
         [&] { ASSERT_EQ(fpfit(l.str()), recread::ok); });
  EXPECT_FLOAT_EQ(fpsblk.rlong1[0], -122.5f);
}

TEST_F(RecordsTest, ShortAndBlankLinesReadAsZerosAndBlanks) {
  auto& b = fpsblk;
  b.cflag1[0] = b.cflag2[0] = 'X';
  b.id1[0] = b.ipick1[0] = 5;
  ASSERT_EQ(fpfit(fpfit1.substr(0, 99)), recread::ok);
  EXPECT_FLOAT_EQ(b.qual1[0], 0.02f);
  EXPECT_EQ(b.ipick1[0], 0);
  EXPECT_FLOAT_EQ(b.qual2[0], 0);
  EXPECT_FLOAT_EQ(b.qual3[0], 0);
  EXPECT_FLOAT_EQ(b.ratio1[0], 0);
  EXPECT_FLOAT_EQ(b.erake1[0], 0);
  EXPECT_EQ(b.cflag1[0], ' ');
  EXPECT_EQ(b.cflag2[0], ' ');
  EXPECT_EQ(b.id1[0], 0);

  ASSERT_EQ(fpfit(""), recread::ok);
  EXPECT_EQ(b.rlat1[0], 0.0f);
  EXPECT_EQ(b.rlong1[0], 0.0f);
  EXPECT_TRUE(std::signbit(b.rlong1[0]));  // a blank letter is west
  EXPECT_EQ(b.strike1[0][0], -90.0f);
  EXPECT_EQ(b.dip1[0][0], 0.0f);
  EXPECT_EQ(b.cmtyp1[0], ' ');

  ASSERT_EQ(hash(""), recread::ok);
  EXPECT_EQ(b.cflag1[0], ' ');
  EXPECT_EQ(b.strike1[0][0], 0.0f);
  // Characters past the layout are ignored.
  ASSERT_EQ(hash(hash1 + " 99 trailing text"), recread::ok);
  EXPECT_EQ(b.cflag1[0], 'C');
}

// A field that cannot be read stops the record at that field: earlier fields
// are in the slot, the bad field's array is untouched, and the error names it.
TEST_F(RecordsTest, BadFieldsAreReadErrorsThatNameTheField) {
  struct {
    bool isfpfit;
    int first, last;
    const char* text;
    const char* field;
  } cases[] = {
      {true, 5, 6, "0X", "Month"},          {true, 132, 141, "9999999999", "ID"},  // beyond 32 bits
      {true, 132, 141, "2147483648", "ID"}, {true, 39, 45, "9E99", "depth"},       // beyond a float
      {true, 39, 45, "nan", "depth"},       {true, 39, 45, "inf", "depth"},
      {true, 14, 19, "1.2.3", "seconds"},   {false, 70, 73, "12.5", "Strike"},  // integers in both directions
      {false, 84, 86, "3.5", "RMS_p1"},     {false, 25, 32, "x7", "ID"},
  };
  for (const auto& c : cases) {
    clearstore();
    std::string line = c.isfpfit ? fpfit1 : hash1;
    line.replace(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.last - c.first + 1),
                 std::string(static_cast<std::size_t>(c.last - c.first + 1), ' '));
    std::string t = c.text;
    line.replace(static_cast<std::size_t>(c.last) - t.size(), t.size(), t);
    err = recerror{};
    EXPECT_EQ(c.isfpfit ? fpfit(line) : hash(line), recread::error) << c.text;
    EXPECT_EQ(err.field, c.field) << c.text;
    EXPECT_EQ(err.first, c.first);
    EXPECT_EQ(err.last, c.last);
    EXPECT_NE(err.text.find(c.text), std::string::npos) << err.text;
    EXPECT_FALSE(err.reason.empty());
    EXPECT_EQ(fpsblk.iyear1[0], c.isfpfit ? 1997 : 2018) << "fields before the bad one are in";
    EXPECT_EQ(fpsblk.id1[0], c.isfpfit || c.first <= 25 ? 0 : 37844239);
    const bool depthread = c.first > (c.isfpfit ? 39 : 55);
    EXPECT_EQ(fpsblk.depth1[0], depthread ? (c.isfpfit ? 5.53f : 4.08f) : 0.0f)
        << "the bad field and those after it are untouched";
  }
}

TEST_F(RecordsTest, FpfitWritingConversions) {
  auto& b = fpsblk;
  struct {
    float lat, lon;
    const char *latcols, *longcols;  // columns 20-28 and 29-38
  } cases[] = {
      {-12.5f, -122.5f, " 12S30.00", " 122 30.00"},
      {12.5f, 0.0f, " 12 30.00", "   0E 0.00"},
      {-0.2f, 179.99f, "  0S12.00", " 179E59.40"},
      {10.99995f, -0.5f, " 10 60.00", "   0 30.00"},
  };
  for (const auto& c : cases) {
    b.rlat1[0] = c.lat;
    b.rlong1[0] = c.lon;
    std::string s = fpfitback();
    ASSERT_EQ(s.size(), 141u);
    EXPECT_EQ(s.substr(19, 9), c.latcols) << c.lat;
    EXPECT_EQ(s.substr(28, 10), c.longcols) << c.lon;
  }
  // 10.99995 comes back as 11.
  ASSERT_EQ(fpfit(std::string(19, ' ') + " 10 60.00"), recread::ok);
  EXPECT_FLOAT_EQ(b.rlat1[0], 11.0f);

  b.imonth1[0] = 5;
  b.iday1[0] = 7;
  b.ihour1[0] = 0;
  b.imn1[0] = 4;
  b.strike1[0][0] = -85;
  b.dip1[0][0] = 44.5f;
  b.rake1[0][0] = -12.5f;
  b.azgap1[0] = 2.5f;
  b.qual1[0] = 0.5f;
  b.depth1[0] = 123456.0f;  // too wide
  std::string s = fpfitback();
  EXPECT_EQ(s.substr(4, 4), "0507");
  EXPECT_EQ(s.substr(9, 4), "0004");
  EXPECT_EQ(s.substr(83, 3), "  5");
  EXPECT_EQ(s.substr(87, 2), "45");
  EXPECT_EQ(s.substr(89, 4), " -13");
  EXPECT_EQ(s.substr(55, 4), "   3");
  EXPECT_EQ(s.substr(95, 4), "0.50");
  EXPECT_EQ(s.substr(38, 7), "*******");
  EXPECT_EQ(s.size(), 141u);
}

TEST_F(RecordsTest, HashWritingConversions) {
  ASSERT_EQ(hash(hash1), recread::ok);
  auto& b = fpsblk;
  b.imonth1[0] = 5;
  b.strike1[0][0] = 12.5f;
  b.rake1[0][0] = -12.5f;
  b.qual2[0] = 2.4f;
  b.id1[0] = 123456789;  // nine digits in eight columns
  std::string s = hashback();
  ASSERT_EQ(s.size(), 114u);
  EXPECT_EQ(s.substr(5, 2), " 5");
  EXPECT_EQ(s.substr(69, 4), "  13");
  EXPECT_EQ(s.substr(78, 4), " -13");
  EXPECT_EQ(s.substr(87, 3), "  2");
  EXPECT_EQ(s.substr(24, 8), "********");
}

TEST_F(RecordsTest, RecordsSurviveAReadAndAWrite) {
  ASSERT_EQ(hash(hash1), recread::ok);
  EXPECT_EQ(hashback(), hash1);
  // FPFIT: the hour and minute gain their leading zeros, nothing else moves.
  ASSERT_EQ(fpfit(fpfit1), recread::ok);
  std::string expected = fpfit1;
  expected.replace(9, 4, "0224");
  EXPECT_EQ(fpfitback(), expected);
  ASSERT_EQ(fpfit(expected), recread::ok);
  EXPECT_EQ(fpfitback(), expected);
}

// What changes when an FPFIT record is read and written: leading zeros for
// the month, day, hour and minute, nearest integers for the reals read in
// columns written as integers, the accepted letters for the others.
TEST_F(RecordsTest, FpfitFieldsThatChangeOnTheWayBack) {
  struct {
    int first, last;
    const char *in, *out;
  } cases[] = {
      {1, 13, "1970 1 7 1229", "19700107 1229"},  //
      {90, 93, "12.5", "  13"},                   // rake
      {90, 93, "-0.5", "  -1"},                   //
      {84, 86, "5", "  5"},                       // dip direction, through strike -85
      {84, 86, "4.5", "  5"},                     // 4.5 - 90 + 90, rounded
      {88, 89, ".5", " 1"},                       // dip
      {56, 59, "12.5", "  13"},                   // azimuthal gap
      {122, 123, "2.", " 2"},                     // strike uncertainty
      {60, 64, ".0", "  0.0"},                    // a leading zero is written
      {23, 23, "n", " "},                         // after its warning, north
      {33, 33, "w", "E"},                         // after its warning, east
  };
  for (const auto& c : cases) {
    Line in(141);
    in.at(33, 33, "E").at(c.first, c.last, c.in);
    keyboard("\n");
    ASSERT_EQ(fpfit(in.str()), recread::ok) << c.in;
    output();
    std::string s = fpfitback();
    EXPECT_EQ(s.substr(static_cast<std::size_t>(c.first - 1), static_cast<std::size_t>(c.last - c.first + 1)),
              c.out)
        << "'" << c.in << "' in columns " << c.first << "-" << c.last;
  }
}

TEST_F(RecordsTest, TheStoreStartsEmptyAndResetsInPlace) {
  fpsblk.nfps = 3;
  fpsblk.idtype = 2;
  fpsblk.rlat1[nfpsmax - 1] = 5;
  fpsblk.fpslabel[0][15] = 'x';
  blocks::resetall();
  EXPECT_EQ(fpsblk.nfps, 0);
  EXPECT_EQ(fpsblk.idtype, 0);
  EXPECT_EQ(fpsblk.rlat1[nfpsmax - 1], 0.0f);
  EXPECT_EQ(fpsblk.fpslabel[0][15], '\0');
}

TEST_F(RecordsTest, UnitsGiveOneRecordPerLineAndDropCarriageReturns) {
  write_file("cat.hash", hash1 + "\r\n" + hash1 + "\n");
  ASSERT_TRUE(units::open(11, "cat.hash", units::Mode::read));
  EXPECT_EQ(readhash(11, 1, err), recread::ok);
  EXPECT_EQ(fpsblk.cflag1[0], 'C');
  EXPECT_EQ(readhash(11, 2, err), recread::ok);
  EXPECT_EQ(readhash(11, 3, err), recread::eof);  // the final newline is no record
  units::close(11);

  ASSERT_TRUE(units::open(21, "out.fps", units::Mode::write));
  ASSERT_EQ(fpfit(fpfit1), recread::ok);
  EXPECT_TRUE(writefpfit(21, 1));
  EXPECT_TRUE(writehash(21, 2));
  EXPECT_TRUE(units::close(21));
  std::string text = read_file("out.fps");
  EXPECT_EQ(text.size(), 141u + 1 + 114 + 1);
  EXPECT_EQ(text.substr(141 + 1), hash1 + "\n");
}

// Files that no one here wrote.
class RealFilesTest : public RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    dir_ = shared_data_dir();
    if (dir_.empty()) GTEST_SKIP() << "no shared data folder";
  }
  // Reads every record of the file; the number read, with failures counted.
  int readall(const std::string& name, bool isfpfit, int& bad) {
    EXPECT_TRUE(units::open(11, dir_ + "/" + name, units::Mode::read)) << name;
    int k = 0;
    bad = 0;
    for (;;) {
      recread r = isfpfit ? readfpfit(11, k + 1, err) : readhash(11, k + 1, err);
      if (r == recread::eof) break;
      if (r == recread::error) ++bad;
      ++k;
    }
    units::close(11);
    return k;
  }
  std::string dir_;
};

TEST_F(RealFilesTest, HashCatalogueIsWrittenBackByteForByte) {
  int bad = 0;
  ASSERT_EQ(readall("scedc_2018.hash", false, bad), 6091);
  EXPECT_EQ(bad, 0) << err.field << " '" << err.text << "'";
  ASSERT_TRUE(units::open(21, "back.hash", units::Mode::write));
  for (int k = 1; k <= 6091; ++k) writehash(21, k);
  ASSERT_TRUE(units::close(21));
  const std::string back = read_file("back.hash"), orig = read_file(dir_ + "/scedc_2018.hash");
  if (back != orig) {
    std::size_t p = 0;
    while (p < back.size() && p < orig.size() && back[p] == orig[p]) ++p;
    const std::size_t start = orig.rfind('\n', p) + 1;
    ADD_FAILURE() << "first difference at byte " << p << "\n"
                  << orig.substr(start, 115) << back.substr(start, 115);
  }
}

TEST_F(RealFilesTest, FpfitFilesReadWithTheirLetterWarnings) {
  struct {
    const char* name;
    int records, warnings;
    float lat1, lon1;  // the first record
  } cases[] = {
      {"example_hinv.fps", 6, 0, 36.0f + 30.64f / 60, -(121.0f + 4.92f / 60)},
      // lower-case n and w: warned about, and taken as north and west
      {"example_h71.fps", 4, 8, 36.0f + 46.46f / 60, -(121.0f + 16.28f / 60)},
      // N in column 23, a digit in column 33
      {"example_ell.fps", 3, 6, 58.0f + 41.51f / 60, 155.0f + 11.28f / 60},
      // an east longitude written with a blank letter reads as west
      {"campi_flegrei_2025.fps", 2, 0, 40.0f + 49.52f / 60, -(14.0f + 6.86f / 60)},
  };
  for (const auto& c : cases) {
    clearstore();
    int bad = 0;
    keyboard(std::string(static_cast<std::size_t>(c.warnings), '\n'));
    EXPECT_EQ(readall(c.name, true, bad), c.records) << c.name;
    EXPECT_EQ(bad, 0) << c.name << ": " << err.field;
    std::string text = output();
    std::size_t n = 0;
    for (auto p = text.find("WARNING"); p != std::string::npos; p = text.find("WARNING", p + 1)) ++n;
    EXPECT_EQ(n, static_cast<std::size_t>(c.warnings)) << c.name;
    EXPECT_FLOAT_EQ(fpsblk.rlat1[0], c.lat1) << c.name;
    EXPECT_FLOAT_EQ(fpsblk.rlong1[0], c.lon1) << c.name;
  }
}

}  // namespace
