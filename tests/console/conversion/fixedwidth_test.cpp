#include "console/conversion/fixedwidth.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

struct IntCase {
  long long v;
  int w, m;
  const char* want;
};

TEST(FixedWidth, Integers) {
  const IntCase cases[] = {
      {4, 12, 0, "           4"},
      {-42, 5, 0, "  -42"},
      {0, 1, 0, "0"},
      {12345, 4, 0, "****"},
      {-100, 3, 0, "***"},
      {7, 0, 0, "7"},
      {-2147483648LL, 0, 0, "-2147483648"},
      {5, 3, 2, " 05"},
      {-5, 4, 3, "-005"},
      {123, 2, 0, "**"},
      {-9223372036854775807LL - 1, 0, 0, "-9223372036854775808"},
      {-9223372036854775807LL - 1, 20, 0, "-9223372036854775808"},
      {9223372036854775807LL, 18, 0, "******************"},
      // Leading zeros stop at 24 characters with the sign.
      {5, 0, 30, "0000000000000000000000005"},
      {-5, 0, 30, "-000000000000000000000005"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::i(c.v, c.w, c.m), c.want) << c.v << " I" << c.w << "." << c.m;
}

struct RealCase {
  double v;
  int w, d;
  const char* want;
};

TEST(FixedWidth, FixedPoint) {
  const RealCase cases[] = {
      {45.0, 4, 0, " 45."},
      {7.0, 2, 0, "7."},
      {3.14159f, 6, 2, "  3.14"},
      {120.0, 15, 6, "     120.000000"},
      {1e9, 15, 6, "***************"},
      {0.5, 6, 3, " 0.500"},
      {-0.5, 4, 1, "-0.5"},
      {-0.5, 3, 1, "-.5"},  // the zero before the point is dropped only to fit
      {0.0, 6, 3, " 0.000"},
      {-0.0, 6, 3, " 0.000"},
      // Exact binary ties round away from zero.
      {2.5, 3, 0, " 3."},
      {-2.5, 3, 0, "-3."},
      {0.125, 5, 2, " 0.13"},
      {-0.125, 5, 2, "-0.13"},
      {0.375, 5, 2, " 0.38"},
      {1.5, 3, 0, " 2."},
      // Not ties: the double nearest to 0.15 lies below it, the float above.
      {0.15, 4, 1, " 0.1"},
      {0.15f, 4, 1, " 0.2"},
      {0.35f, 4, 1, " 0.3"},
      {9.996f, 5, 2, "10.00"},
      {99999.9f, 6, 0, "******"},
      {-1234567.0f, 8, 0, "********"},
      {kNaN, 6, 2, "******"},
      {kInf, 6, 2, "******"},
      {-kInf, 4, 1, "****"},
      // A negative value that rounds to zero keeps its sign.
      {-std::numeric_limits<float>::denorm_min(), 6, 2, " -0.00"},
      {-std::numeric_limits<double>::denorm_min(), 5, 2, "-0.00"},
      {1e-310, 6, 3, " 0.000"},
      {-0.04, 3, 1, "-.0"},
      // With no decimals the optional zero is the whole integer part.
      {0.3, 1, 0, "."},
      {-0.3, 2, 0, "-."},
      {0.5, 2, 0, "1."},
      {9.5, 2, 0, "**"},
      {4503599627370495.5, 20, 0, "   4503599627370496."},
      // Ties whose scaled value a double cannot hold, also away from zero.
      {1125899906842624.25, 20, 1, "  1125899906842624.3"},
      {1125899906842624.75, 20, 1, "  1125899906842624.8"},
      {-1125899906842624.25, 20, 1, " -1125899906842624.3"},
      // Ties beyond 64 bits of scaled digits.
      {35184372088832.0078125, 22, 6, " 35184372088832.007813"},
      {-35184372088832.0078125, 22, 6, "-35184372088832.007813"},
      {4.76837158203125e-07, 23, 20, " 0.00000047683715820313"},
      // Not a tie: the double nearest to 2.675 lies below it.
      {2.675, 5, 2, " 2.67"},
      // At and beyond 64 bits of scaled digits, and many decimals.
      {1e19, 21, 0, "10000000000000000000."},
      {18446744073709551616.0, 22, 0, " 18446744073709551616."},
      {123.456, 30, 19, "       123.4560000000000030695"},
      {0.1, 25, 20, "   0.10000000000000000555"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::f(c.v, c.w, c.d), c.want) << c.v << " F" << c.w << "." << c.d;
}

TEST(FixedWidth, ExponentForm) {
  const RealCase cases[] = {
      {2e-6f, 7, 1, "0.2E-05"},   {2e-6f, 8, 1, " 0.2E-05"},        {12345678.0f, 7, 1, "0.1E+08"},
      {0.0, 10, 3, " 0.000E+00"}, {-1234.5, 12, 6, "-.123450E+04"}, {1.0, 9, 2, " 0.10E+01"},
      {0.96, 8, 1, " 0.1E+01"},   {9.5, 8, 1, " 0.1E+02"},          {2.5, 8, 1, " 0.3E+01"},
      {1e30f, 8, 1, " 0.1E+31"},  {kNaN, 8, 1, "********"},         {1e150, 12, 3, "************"},
      {-2e-6f, 7, 1, "-.2E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::e(c.v, c.w, c.d), c.want) << c.v << " E" << c.w << "." << c.d;
}

TEST(FixedWidth, GeneralLayout) {
  const RealCase cases[] = {
      {5.0, 12, 6, " 5.00000    "},
      {0.1f, 12, 6, "0.100000    "},
      {999999.0, 12, 6, " 999999.    "},
      {1e6, 12, 6, "0.100000E+07"},
      {999999.7f, 12, 6, "0.100000E+07"},  // rounds up to a seventh digit
      {0.05, 12, 6, "0.500000E-01"},
      {-0.5, 12, 6, "-.500000    "},
      {-123.456f, 12, 6, "-123.456    "},
      {0.0, 12, 6, " 0.00000    "},
      {120.0, 12, 5, "  120.00    "},
      {123456.0, 12, 5, " 0.12346E+06"},
      {5.0, 20, 1, "              5.    "},
      {0.5, 20, 1, "             0.5    "},
      {1000.0, 20, 1, "             0.1E+04"},
      {kNaN, 12, 5, "************"},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::g(c.v, c.w, c.d), c.want) << c.v << " G" << c.w << "." << c.d;
}

TEST(FixedWidth, LogicalsAndTexts) {
  EXPECT_EQ(fw::l(true, 2), " T");
  EXPECT_EQ(fw::l(false, 1), "F");
  std::string s = "x";
  fw::text(s, "abc", 5);
  fw::text(s, "abcdef", 2);
  EXPECT_EQ(s, "xabc  ab");
}

TEST(FixedWidth, AppendsWithoutTouchingWhatIsThere) {
  std::string s = "a=";
  fw::integer(s, 3, 4);
  fw::fixed(s, 1.25, 6, 1);
  EXPECT_EQ(s, "a=   3   1.3");
  // Fields wider than any number.
  EXPECT_EQ(fw::i(7, 90), std::string(89, ' ') + "7");
  EXPECT_EQ(fw::f(-1.5, 100, 2), std::string(95, ' ') + "-1.50");
  EXPECT_EQ(fw::f(0.25, 81, 1), std::string(78, ' ') + "0.3");
}

}  // namespace
