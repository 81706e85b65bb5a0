/*
 * Checks the routines that build a 25-column machine description (system version, processor and
 * clock rate joined by hyphens), the time, the date and the user name from a host interface. The
 * fixture installs a FixedHost, and each test changes its fields before calling hostname or a part
 * formatter. Each formatter takes an error code first and prints a '?' fallback when that code is
 * nonzero. The last test installs a null host and checks only the shape of each text.
 */
#include "console/system/sysinfo.hpp"

#include <memory>

#include "console/system/host.hpp"
#include "support/harness.hpp"

namespace {

class SysinfoTest : public ConsoleTest {
 protected:
  // Tests change fields through h after install and expect hostname to see the change, so the
  // installed host is this same object.
  std::shared_ptr<host::FixedHost> h = std::make_shared<host::FixedHost>();
  void SetUp() override {
    ConsoleTest::SetUp();
    host::install(h);
  }
};

TEST_F(SysinfoTest, FixedMachineFillsTheDescriptionExactly) {
  std::string text;
  hostname(text);
  EXPECT_EQ(text, "MacOS1045-PPC7450-1.4GHz ");
  // With error 0, code 266 maps to PPC604ev and 999999 Hz truncates to 0MHz. That gives MacOS9999
  // (9) + 1 + 8 + 1 + 4 = 23 characters, padded with two spaces to 25.
  h->processor = {0, 266};
  h->system = {0, 0x9999};
  h->rate = {0, 999999};
  hostname(text);
  EXPECT_EQ(text, "MacOS9999-PPC604ev-0MHz  ");
}

TEST_F(SysinfoTest, FailedQueriesShowTheirFallbacksAndTheOthersStillAsked) {
  // Each part fails on its own: a nonzero err prints MacOS?, CPU? or ?MHz, and the parts whose
  // queries succeed still print their values.
  h->system.err = host::unknown_selector;
  h->rate.err = -1;
  std::string text;
  hostname(text);
  EXPECT_EQ(text, "MacOS?-PPC7450-?MHz      ");
  h->system.err = 0;
  h->processor.err = 1;
  h->rate.err = 0;
  hostname(text);
  EXPECT_EQ(text, "MacOS1045-CPU?-1.4GHz    ");
}

// Clock rates in hertz: single-precision division, truncated in MHz,
// one decimal in GHz (1.45e9 / 1e9 is just above 1.45 in floats), asterisks when four columns are too few.
TEST(ClockPart, Table) {
  const struct {
    std::int32_t hz;
    const char* text;
  } cases[] = {
      {999999999, "1000MHz"},
      {1000000000, "1.0GHz"},
      {2147483647, "2.1GHz"},
      {1449000000, "1.4GHz"},
      {1450000000, "1.5GHz"},
      {400000000, "400MHz"},
      {999999, "0MHz"},
      {0, "0MHz"},
      {-999000000, "-999MHz"},
      {-1000000000, "****MHz"},
      {-2147483647 - 1, "****MHz"},
  };
  // 999999999 stays in MHz because it is below 1e9, yet its float division gives 1000, so it
  // prints 1000MHz. Counts needing more than four columns print asterisks.
  for (const auto& c : cases) EXPECT_EQ(pclkpart(0, c.hz), c.text) << c.hz;
  EXPECT_EQ(pclkpart(1, 1000000000), "?MHz");
}

TEST(ProcessorPart, Table) {
  const struct {
    std::int32_t code;
    const char* text;
  } cases[] = {{0, "M68000"},     {2, "M68020"},    {3, "M68030"},    {4, "M68040"},
               {257, "PPC601"},   {259, "PPC603"},  {260, "PPC604"},  {262, "PPC603e"},
               {263, "PPC603ev"}, {264, "PPC750"},  {265, "PPC604e"}, {266, "PPC604ev"},
               {268, "PPC7400"},  {272, "PPC7450"}, {273, "PPC7455"}, {host::cpu_i586, "i86"},
               {1, "CPU????"},    {258, "CPU????"}, {-1, "CPU????"}};
  for (const auto& c : cases) EXPECT_EQ(cputpart(0, c.code), c.text) << c.code;
  EXPECT_EQ(cputpart(-1, 272), "CPU?");
}

TEST(SystemPart, HexadecimalInFourColumns) {
  // The version is printed in hex without leading zeros, so 0x618 gives 618; values beyond four
  // hex digits, and negative ones, give asterisks.
  EXPECT_EQ(sysvpart(0, 0x1045), "MacOS1045");
  EXPECT_EQ(sysvpart(0, 0x618), "MacOS618");
  EXPECT_EQ(sysvpart(0, 0), "MacOS0");
  EXPECT_EQ(sysvpart(0, 0x10000), "MacOS****");
  EXPECT_EQ(sysvpart(0, -1), "MacOS****");
  EXPECT_EQ(sysvpart(2, 0x1045), "MacOS?");
}

TEST_F(SysinfoTest, DateTimeAndUserFromTheHost) {
  h->settime(7, 5, 9);
  std::string t, d, u;
  c8time(t);
  c10date(d);
  username(u);
  EXPECT_EQ(t, "07:05:09");
  EXPECT_EQ(d, "2010-06-01");
  EXPECT_EQ(u, "Mac user  ");
  h->username = "a much longer name";
  username(u);
  EXPECT_EQ(u, "a much lon");
}

TEST_F(SysinfoTest, TheMachineItselfGivesAWellFormedDescription) {
  host::install(nullptr);
  std::string text, t, d, u;
  hostname(text);
  c8time(t);
  c10date(d);
  username(u);
  // Only the layout is checked here: 25 columns, the MacOS prefix, two hyphens, and the separator
  // positions in time and date.
  EXPECT_EQ(text.size(), 25u);
  EXPECT_TRUE(text.starts_with("MacOS")) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '-'), 2) << text;
  EXPECT_EQ(u, "Mac user  ");
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[2], ':');
  EXPECT_EQ(t[5], ':');
  ASSERT_EQ(d.size(), 10u);
  EXPECT_EQ(d[4], '-');
  EXPECT_EQ(d[7], '-');
}

}  // namespace
