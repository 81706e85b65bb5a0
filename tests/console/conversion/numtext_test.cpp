/*
 * Tests the text helpers: locating the non-blank part of a text, padding and cutting to a width,
 * counting the characters of an integer, and writing integers and reals into fixed-size character
 * buffers. For values that do not fit, the buffers are filled with nines, asterisks or X, and the
 * output tests look for the printed messages. Buffers start as '#' so every character written
 * shows.
 */
#include "console/conversion/numtext.hpp"

#include <limits>
#include <string>

#include "support/harness.hpp"

namespace {

class NumText : public ConsoleTest {};

TEST_F(NumText, TextlenAndIntegLen) {
  int f = 0, l = 0;
  textlen(f, l, "  ab c  ");
  // First and last non-blank positions, counted from 1, are packed as f*10+l: "  ab c  " gives 3
  // and 6, so 36.
  EXPECT_EQ(f * 10 + l, 36);
  // An all-blank text of 5 gives 5 for both positions, and an empty text gives 1 and 0.
  textlen(f, l, "     ");
  EXPECT_EQ(f * 10 + l, 55);
  textlen(f, l, "");
  EXPECT_EQ(f * 10 + l, 10);
  EXPECT_EQ(textpart("  ab c  "), "ab c");
  EXPECT_EQ(textpart("   "), "");
  EXPECT_EQ(textpart("x"), "x");
  // textspan keeps the one blank that textlen leaves of an all-blank text.
  EXPECT_EQ(textspan("  ab c  "), "ab c");
  EXPECT_EQ(textspan("   "), " ");
  EXPECT_EQ(textspan(""), "");
  EXPECT_EQ(textfit("abc", 5), "abc  ");
  EXPECT_EQ(textfit("abcdef", 4), "abcd");
  EXPECT_EQ(textfit("ab", 0), "");
  // textright pads on the left but, like textfit, cuts from the right, so "abcdef" in 4 keeps
  // "abcd".
  EXPECT_EQ(textright("abc", 5), "  abc");
  EXPECT_EQ(textright("abcdef", 4), "abcd");
  EXPECT_EQ(textright("abcd", 4), "abcd");
  EXPECT_EQ(textright("ab", 0), "");

  // The count includes a minus sign: -100 gives 4, and the smallest int gives 10 digits plus the
  // sign, 11.
  const std::pair<int, int> lens[] = {{0, 1},      {99, 2}, {-100, 4},        {1000, 4},
                                      {123456, 6}, {-1, 2}, {2147483647, 10}, {-2147483647 - 1, 11}};
  for (auto [v, want] : lens) {
    int n = 0;
    integlen(n, v);
    EXPECT_EQ(n, want) << v;
  }
}

TEST_F(NumText, Intg2Char) {
  std::string t(10, '#');
  int n = 0;
  // The digits are left-aligned, the rest of the buffer is blanked, and n gets the digit count.
  intg2char(t, n, 10, -42);
  EXPECT_EQ(t, "-42       ");
  EXPECT_EQ(n, 3);
  carinm2(t, n, 10, 0);
  EXPECT_EQ(t, "0         ");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(output(), "");

  t = "abcdef";
  // 12345 needs 5 digits but nmax is 3, so nines fill the 3 characters and a message reports the
  // value and width.
  intg2char(t, n, 3, 12345);
  EXPECT_EQ(t, "999def") << "only the first nmax characters are touched";
  EXPECT_EQ(n, 3);
  std::string out = output();
  EXPECT_NE(out.find("       subroutine intg2char"), std::string::npos);
  EXPECT_NE(out.find(" Cannot write integer =                12345\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" with only                     3 digits\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" ==> fill with 9 and set nchar =                    3\n"), std::string::npos) << out;
}

TEST_F(NumText, Real2CharF1) {
  struct Case {
    float v;
    int ndec, nmax;
    const char* want;
    int nchar;
  };
  // The value is rounded to ndec decimals. 9.996 becomes "10.00", taking 5 characters. When the
  // decimals do not fit in nmax, fewer are written: 123.456 in 6 becomes " 123.5". When even the
  // integer part is too long, nines are written and the value is reported: 123456 in 5 becomes
  // "99999".
  const Case cases[] = {
      {3.14159f, 2, 10, "3.14      ", 4}, {9.996f, 2, 10, "10.00     ", 5}, {-0.5f, 1, 10, "-0.5      ", 4},
      {-12.34f, 1, 10, "-12.3     ", 5},  {0.0f, 3, 10, "0.000     ", 5},   {7.0f, 0, 10, "7.        ", 2},
      {9.991f, 2, 10, " 9.99     ", 5},   {123.456f, 3, 6, " 123.5", 6},    {123456.0f, 0, 5, "99999", 5},
  };
  for (const auto& c : cases) {
    std::string t(static_cast<std::size_t>(c.nmax), '#');
    int n = 0;
    real2charf1(t, n, c.ndec, c.nmax, c.v);
    EXPECT_EQ(t, c.want) << c.v;
    EXPECT_EQ(n, c.nchar) << c.v;
  }
  std::string out = output();
  EXPECT_NE(out.find(" Cannot write real =                   123456.00000\n"), std::string::npos) << out;
}

TEST_F(NumText, Real2CharF1ReportsNaN) {
  std::string t(12, '#');
  int n = 0;
  // NaN is written as 7 asterisks with nchar 7, and a warning is printed.
  real2charf1(t, n, 2, 12, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(n, 7);
  EXPECT_EQ(t, "*******     ");
  std::string out = output();
  EXPECT_NE(out.find(" Watch for NaN or +/-Inf in output ?\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" set nchar =                    7\n"), std::string::npos) << out;
}

TEST_F(NumText, Caream) {
  struct Case {
    int m;
    float v;
    const char* want;
  };
  // m = 8 gives fixed form with as many decimals as fit: 0.5 becomes " 0.50000". Tiny values and
  // values of more than 7 digits use exponent form: 2e-6 becomes " 0.2E-05", and 12345678 becomes
  // " 0.1E+08". A value that fits neither way gets asterisks: -1234567 needs 9 characters.
  const Case cases[] = {
      {8, 0.0f, " 0.00000"},        {8, 123.456f, " 123.456"},
      {8, 0.5f, " 0.50000"},        {8, 0.05f, " 0.05000"},
      {8, 0.000002f, " 0.2E-05"},   {8, 1234567.0f, "1234567."},
      {8, -1234567.0f, "********"}, {8, 12345678.0f, " 0.1E+08"},
      {6, 99999.9f, "******"},      {8, std::numeric_limits<float>::infinity(), "********"},
  };
  for (const auto& c : cases) {
    std::string t(static_cast<std::size_t>(c.m), '#');
    caream(t, c.m, c.v);
    EXPECT_EQ(t, c.want) << c.m << " " << c.v;
  }
  EXPECT_EQ(output(), "");
}

TEST_F(NumText, CareamBoxFillsWithX) {
  std::string t(5, '#');
  // A value too large for a 5-character box fills it with X and prints a framed error.
  caream(t, 5, 1000000.0f);
  EXPECT_EQ(t, "XXXXX");
  EXPECT_EQ(output(),
            " ***************************\n"
            " *** ERROR in carem      ***\n"
            " *** m = 5 1+log10(x) > 7\n"
            " *** => fill with X      ***\n"
            " ***************************\n");
}

TEST_F(NumText, InvalidFormatsFillWithX) {
  std::string t(5, '#');
  // Five decimals leave no room in 5 characters, so the format is rejected and the buffer filled
  // with X.
  careafmpn(t, 5, 5, 1.0f);
  EXPECT_EQ(t, "XXXXX");
  std::string out = output();
  EXPECT_NE(out.find(" m =          5 n =          5\n fm.n is not a valid format\n  ===> fill with X\n"),
            std::string::npos)
      << out;
  t.assign(10, '#');
  // "-0.100E+01" shows that 10 characters hold sign, "0.", 3 digits and a 4-character exponent.
  // With n = 4, 11 characters would be needed, so the format is rejected.
  careaempn(t, 10, 4, 1.0f);
  EXPECT_EQ(t, "XXXXXXXXXX");
  EXPECT_NE(output().find(" em.n is not a valid format\n"), std::string::npos);
  careaempn(t, 10, 3, -1.0f);
  EXPECT_EQ(t, "-0.100E+01");
}

}  // namespace
