/*
 * Tests the free-form and fixed-column readers. Free-form reads values separated by blanks, tabs
 * or commas from one text or from lines pulled on demand from a source, such as an open unit. It
 * returns false, or Got::end when lines run out, instead of a value. Fixed-column reads a field
 * given by first column and width, ignoring every blank inside it, and may scale reals by implied
 * decimals. A failed read is expected to leave the variable unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <string>

#include "console/conversion/fixedcol.hpp"
#include "console/conversion/freeform.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

using freeform::Got;
using freeform::Reader;

TEST(FreeForm, IntegersFromOneText) {
  struct Case {
    const char* text;
    bool ok;
    std::int32_t want;
  };
  // Only the first value is read: "900 1100" gives 900. A trailing comma is allowed. Anything
  // outside 32 bits fails, as do a fraction, an exponent, hex, a lone sign, a leading comma, a
  // slash or an empty text.
  const Case cases[] = {
      {"900", true, 900},
      {"900 1100", true, 900},
      {"  -17,", true, -17},
      {"+5", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"99999999999999999999", false, 0},
      {"2.5", false, 0},
      {"1e3", false, 0},
      {"0x1A", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {",5", false, 0},
      {"/", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    std::int32_t v = 0;
    EXPECT_EQ(freeform::readtext(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(v, c.want) << c.text;
    }
  }
}

TEST(FreeForm, RealsFromOneText) {
  struct Case {
    const char* text;
    bool ok;
    float want;
  };
  // A D exponent is accepted: "2.5D-1" gives 0.25. Underflow reads as 0: "1e-50" gives 0. Values
  // beyond the float maximum fail, as do nan, inf and hex. "1.0+5" also fails, unlike fixed
  // columns, where "1.5+2" reads as 150.
  const Case cases[] = {
      {"5", true, 5.0f},       {"5.", true, 5.0f},      {".5", true, 0.5f},        {"-1.5e2", true, -150.0f},
      {"2.5D-1", true, 0.25f}, {"1E+3", true, 1000.0f}, {"3.4e38", true, 3.4e38f}, {"1e-50", true, 0.0f},
      {"3.5e38", false, 0},    {"1e400", false, 0},     {"nan", false, 0},         {"inf", false, 0},
      {"-Infinity", false, 0}, {"0x1p3", false, 0},     {"1.2.3", false, 0},       {"1e", false, 0},
      {".", false, 0},         {"1.0+5", false, 0},
  };
  for (const auto& c : cases) {
    float v = -7.0f;
    EXPECT_EQ(freeform::readtext(c.text, v), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.ok ? c.want : -7.0f) << "a failed read leaves the variable: " << c.text;
  }
}

TEST(FreeForm, SeparatorsAndNullValues) {
  std::int32_t a = 0, b = 0, c = 0;
  // Blanks around a comma make a single separator, tabs separate too, and a trailing comma is
  // allowed.
  EXPECT_TRUE(freeform::readtext("1,2 , 3", a, b, c));
  EXPECT_EQ(a * 100 + b * 10 + c, 123);
  EXPECT_TRUE(freeform::readtext("4\t5,6,", a, b, c));
  EXPECT_EQ(a * 100 + b * 10 + c, 456);
  // An empty value between two commas fails the read, as does a text that ends, or reaches a
  // slash, before all three values are read.
  EXPECT_FALSE(freeform::readtext("1,,3", a, b, c));
  EXPECT_FALSE(freeform::readtext("1 2", a, b, c)) << "values missing at the end of the text";
  EXPECT_FALSE(freeform::readtext("1 2/", a, b, c));
}

TEST(FreeForm, ReadsOnToFurtherLinesWhileValuesAreMissing) {
  // The source returns one line per call and nullopt once none are left.
  std::deque<std::string> lines{"", "  1", "", "2, 3 4 5", "6"};
  auto source = [&]() -> std::optional<std::string> {
    if (lines.empty()) return std::nullopt;
    std::string l = lines.front();
    lines.pop_front();
    return l;
  };
  Reader r(source);
  std::int32_t a = 0, b = 0, c = 0;
  // Blank lines are skipped, and values are gathered over as many lines as needed: 1, then 2 and
  // 3.
  EXPECT_EQ(r.all(a, b, c), Got::value);
  EXPECT_EQ(a * 100 + b * 10 + c, 123);
  // The rest of the line ("4 5") is dropped with the read.
  Reader r2(source);
  EXPECT_EQ(r2.all(a), Got::value);
  EXPECT_EQ(a, 6);
  Reader r3(source);
  // The source is exhausted, so the read reports end instead of a value.
  EXPECT_EQ(r3.all(a), Got::end);
}

class FreeFormFile : public ConsoleTest {};

TEST_F(FreeFormFile, ReadsTheLinesOfAUnit) {
  write_file("values.txt", "1.5 2\n\n 3\n");
  // Unit 11 must be open before unitlines draws lines from it.
  ASSERT_TRUE(units::open(11, "values.txt", units::Mode::read));
  float a = 0, b = 0, c = 0;
  Reader r(freeform::unitlines(11));
  EXPECT_EQ(r.all(a, b, c), Got::value);
  // 1.5 + 2 from the first line and 3 after the blank line give 6.5.
  EXPECT_EQ(a + b + c, 6.5f);
  Reader r2(freeform::unitlines(11));
  // No lines remain after the three values, so the read reports end.
  EXPECT_EQ(r2.all(a), Got::end);
  units::close(11);
}

TEST(FreeForm, Texts) {
  std::string s, t;
  std::int32_t n = 0;
  // A quoted text may hold blanks. Inside double quotes, a doubled quote reads as one. An unquoted
  // text ends at a blank and keeps its slashes, as in "data/x.txt". An unclosed quote reads to the
  // end.
  EXPECT_TRUE(freeform::readtext("'a b',7", s, n));
  EXPECT_EQ(s, "a b");
  EXPECT_EQ(n, 7);
  EXPECT_TRUE(freeform::readtext("\"it\"\"s\" data/x.txt", s, t));
  EXPECT_EQ(s, "it\"s");
  EXPECT_EQ(t, "data/x.txt");
  EXPECT_TRUE(freeform::readtext("'unclosed text", s));
  EXPECT_EQ(s, "unclosed text");
}

TEST(FixedColumns, Integers) {
  struct Case {
    const char* line;
    int first, width;
    bool ok;
    std::int32_t want;
  };
  // first counts from 1, and blanks anywhere in the field are dropped: "1 2" gives 12, " - 5"
  // gives -5. An all-blank field, or one starting past the line's end, reads 0. A field running
  // past the end reads what is there. A sign after the digits, as in "5-", fails.
  const Case cases[] = {
      {"  12  34", 1, 4, true, 12},
      {"  12  34", 5, 4, true, 34},
      {"  12  34", 3, 4, true, 12},
      {"    ", 1, 4, true, 0},
      {"12", 1, 6, true, 12},
      {"12", 5, 3, true, 0},
      {" - 5", 1, 4, true, -5},
      {"1 2", 1, 3, true, 12},
      {"  1a", 1, 4, false, 0},
      {" 2.5", 1, 4, false, 0},
      {"  -", 1, 3, false, 0},
      {"9999999999", 1, 10, false, 0},
      {"-2147483648", 1, 11, true, -2147483647 - 1},
      {"-2147483649", 1, 11, false, 0},
      // The largest value: one more is an error, not a wrap to the smallest.
      {"2147483647", 1, 10, true, 2147483647},
      {" +2147483647", 1, 12, true, 2147483647},
      {"2147483648", 1, 10, false, 0},
      {"5-", 1, 2, false, 0},
  };
  for (const auto& c : cases) {
    std::int32_t v = 77;
    EXPECT_EQ(fixedcol::readint(c.line, c.first, c.width, v), c.ok) << '"' << c.line << '"' << c.first;
    // 77 survives only when the read fails.
    EXPECT_EQ(v, c.ok ? c.want : 77) << '"' << c.line << '"' << c.first;
  }
}

TEST(FixedColumns, Reals) {
  struct Case {
    const char* line;
    int first, width, dec;
    bool ok;
    float want;
  };
  // Implied decimals apply only when the field has no point: "  1234" with 2 gives 12.34, and "
  // 5" with 1 gives 0.5. They also apply before an exponent: "15E2" with 1 gives 150. A negative
  // count scales up: "25" with -11 gives 2.5e12. The exponent letter may be left out before its
  // sign: "1.5+2" gives 150.
  const Case cases[] = {
      {"  1234", 1, 6, 2, true, 12.34f},
      {" 12.34", 1, 6, 2, true, 12.34f},
      {"  -45.", 1, 6, 3, true, -45.0f},
      {"      ", 1, 6, 2, true, 0.0f},
      {"  5", 1, 8, 1, true, 0.5f},
      {"1.5E3 ", 1, 6, 2, true, 1500.0f},
      {"15E2", 1, 4, 1, true, 150.0f},
      {"1.5D-1", 1, 6, 0, true, 0.15f},
      {"1.5+2", 1, 5, 0, true, 150.0f},
      {" 1 2.5", 1, 6, 0, true, 12.5f},
      {"1e39", 1, 4, 0, false, 0},
      {"abc", 1, 3, 0, false, 0},
      {"nan", 1, 3, 0, false, 0},
      {"1.5E", 1, 4, 0, false, 0},
      {"1.2.3", 1, 5, 0, false, 0},
      {"-", 1, 1, 0, false, 0},
      // Beyond the digits or powers of ten read directly.
      {"16777217", 1, 8, 0, true, 16777216.0f},
      {"123456789", 1, 9, 2, true, 1234567.89f},
      {"1", 1, 1, 12, true, 1e-12f},
      {"25", 1, 2, -11, true, 2.5e12f},
      {"-0.00", 1, 5, 2, true, -0.0f},
      {"-  000", 1, 6, 2, true, -0.0f},
      {"+.5", 1, 3, 0, true, 0.5f},
      {".", 1, 1, 0, false, 0},
      {" - ", 1, 3, 0, false, 0},
      {"5.-", 1, 3, 0, false, 0},
  };
  for (const auto& c : cases) {
    float v = 77.0f;
    EXPECT_EQ(fixedcol::readreal(c.line, c.first, c.width, c.dec, v), c.ok) << '"' << c.line << '"';
    EXPECT_EQ(v, c.ok ? c.want : 77.0f) << '"' << c.line << '"';
    if (c.ok) {
      // EXPECT_EQ cannot tell -0.0 from 0.0, so the sign bit shows that "-0.00" keeps its minus
      // sign.
      EXPECT_EQ(std::signbit(v), std::signbit(c.want)) << '"' << c.line << '"';
    }
  }
  // More than 128 characters besides blanks is a read error, blanks are not counted.
  float v = 77.0f;
  EXPECT_FALSE(fixedcol::readreal(std::string(128, '0') + "1", 1, 129, 0, v));
  EXPECT_TRUE(fixedcol::readreal(std::string(127, '0') + "1", 1, 128, 0, v));
  EXPECT_EQ(v, 1.0f);
  EXPECT_TRUE(fixedcol::readreal(std::string(140, ' ') + "1", 1, 141, 0, v));
  EXPECT_EQ(v, 1.0f);
}

TEST(FixedColumns, TextsArePaddedToTheirWidth) {
  std::string s;
  // The text is padded with blanks to the field width, and columns past the line's end read as
  // blanks: from column 9 of "ab", 3 blanks.
  fixedcol::readtext("ab", 1, 4, s);
  EXPECT_EQ(s, "ab  ");
  fixedcol::readtext("abcdef", 3, 2, s);
  EXPECT_EQ(s, "cd");
  fixedcol::readtext("ab", 9, 3, s);
  EXPECT_EQ(s, "   ");
}

}  // namespace
