/*
 * Checks that smaininfo and ssubinfo fill the shared runinfocom record with the main program's and
 * the plotting routine's name, version and date, each cut or blank-padded to its field. Only
 * smaininfo also records the run's start date and time, user and system, all taken from the
 * installed host.
 */
#include "console/runinfolib/runinfo.hpp"

#include <memory>

#include "console/system/host.hpp"
#include "support/harness.hpp"

namespace {

class RuninfoTest : public ConsoleTest {};

TEST_F(RuninfoTest, MainInfoRecordsIdentityAndTheRunAtItsStart) {
  auto h = std::make_shared<host::FixedHost>();
  h->settime(23, 59, 58);
  host::install(h);
  smaininfo("tolvek     ", " 2.0", "01-06-2010");
  EXPECT_EQ(runinfocom.cmainnam, "tolvek     ");
  EXPECT_EQ(runinfocom.cmainver, " 2.0");
  EXPECT_EQ(runinfocom.cmaindat, "01-06-2010");
  EXPECT_EQ(runinfocom.crundate, "2010-06-01");
  EXPECT_EQ(runinfocom.cruntime, "23:59:58");
  EXPECT_EQ(runinfocom.cuser, "Mac user  ");
  EXPECT_EQ(runinfocom.csystem, "MacOS1045-PPC7450-1.4GHz ");
  // The plotting routine's fields are left alone, and later clock changes do
  // not move the recorded start.
  EXPECT_EQ(runinfocom.csubnam, std::string(11, ' '));
  h->settime(0, 0, 1);
  // "2010-01-01x" has eleven characters and is cut to the ten of its field; "mapseis4" is padded
  // with three blanks to eleven.
  ssubinfo("mapseis4", " 4.1", "2010-01-01x", 1);
  EXPECT_EQ(runinfocom.csubnam, "mapseis4   ");
  EXPECT_EQ(runinfocom.csubver, " 4.1");
  EXPECT_EQ(runinfocom.csubdat, "2010-01-01");
  EXPECT_EQ(runinfocom.cruntime, "23:59:58");
  EXPECT_EQ(output(), "");
}

TEST_F(RuninfoTest, LongTextsAreCutToTheirFields) {
  host::install(std::make_shared<host::FixedHost>());
  // The fields hold 11, 4 and 10 characters, so "12345" loses its last digit and the date loses
  // "-extra".
  smaininfo("a-very-long-program-name", "12345", "01-06-2010-extra");
  EXPECT_EQ(runinfocom.cmainnam, "a-very-long");
  EXPECT_EQ(runinfocom.cmainver, "1234");
  EXPECT_EQ(runinfocom.cmaindat, "01-06-2010");
}

}  // namespace
