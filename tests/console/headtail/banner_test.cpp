/*
 * Checks the start and closing banners against a fixed host, whose machine queries and clock the
 * tests set. The start banner waits for one line and discards it. The closing banner picks its
 * picture from the last digit of the seconds. Each picture is also drawn alone and measured, row
 * by row, between blank lines.
 */
#include "console/headtail/banner.hpp"

#include <functional>
#include <memory>
#include <vector>

#include "console/inoutlib/iocom.hpp"
#include "console/system/host.hpp"
#include "support/harness.hpp"

namespace {

class BannerTest : public ConsoleTest {
 protected:
  // Shared with the host layer through install, so changing a field here changes what the banners
  // read.
  std::shared_ptr<host::FixedHost> h = std::make_shared<host::FixedHost>();
  void SetUp() override {
    ConsoleTest::SetUp();
    host::install(h);
  }
};

TEST_F(BannerTest, StartBannerShowsTheRunAndDiscardsTheLineTyped) {
  std::optional<std::string> next;
  golden("console/headtail/golden/start_banner_waits_for_return", [&] {
    progheadau("tolvek     ", " 2.0", "01-06-2010");
    // The start banner discarded the line typed at its pause, so readanswer gets the line after
    // it.
    next = readanswer();
  });
  EXPECT_EQ(next, "1000");
}

TEST_F(BannerTest, StartBannerWithFailedMachineQueries) {
  // With the system and clock-rate queries failing and the processor query giving 0 and 1, the
  // banner fills the gaps with question marks.
  h->system.err = host::unknown_selector;
  h->processor = {0, 1};
  h->rate.err = host::unknown_selector;
  run([] { progheadau("  tolvek   ", " 2.0", "01-06-2010"); });
  std::string out = output();
  EXPECT_NE(out.find(" @ On system: MacOS?-CPU???"
                     "?-?MHz\n"),
            std::string::npos)
      << out;
  // The leading blanks of the program name are dropped in this line.
  EXPECT_NE(out.find(" @       MAIN PROGRAM: tolvek\n"), std::string::npos) << out;
}

TEST_F(BannerTest, EndOfKeyboardAtTheStartBannerEndsTheRun) {
  EXPECT_EQ(run([] { progheadau("tolvek     ", " 2.0", "01-06-2010"); }), 2);
}

// Every picture once, in the order of the last digit of the seconds: the
// transcript is the place to review the drawings.
TEST_F(BannerTest, ClosingBannerPictureChosenBySeconds) {
  golden("console/headtail/golden/closing_banner_each_second_digit", [&] {
    // Seconds 50 to 59 run the last digit from 0 to 9, once each.
    for (int s = 0; s < 10; ++s) {
      h->settime(18, 30, 50 + s);
      maintail("tolvek     ", " 2.0", "01-06-2010");
    }
  });
}

// Splits on newlines; text after the last newline is dropped.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> v;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    v.push_back(text.substr(start, nl - start));
  return v;
}

// Columns as the console shows them: one per character, not per byte.
std::size_t columns(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TEST_F(BannerTest, PicturesHaveTheirSizesBetweenBlankLines) {
  const struct {
    void (*draw)();
    std::size_t rows, cols, indent;
  } cases[] = {{happyface, 18, 36, 4},    {sorryface, 18, 36, 4},    {tetrakis, 6, 28, 1},
               {tetratemple1, 13, 32, 1}, {tetratemple2, 18, 36, 1}, {endfun1, 8, 44, 1},
               {carmag33, 7, 27, 1},      {offsetnf, 10, 43, 1},     {offsetrf, 10, 43, 1},
               {sator, 5, 26, 1}};
  for (const auto& c : cases) {
    c.draw();
    // output() returns only what was written since it was last called, so each picture is measured
    // alone.
    auto v = lines(output());
    // Two more lines than rows: the blank line before the picture and the one after it.
    ASSERT_EQ(v.size(), c.rows + 2);
    EXPECT_EQ(v.front().find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(v.back().find_first_not_of(' '), std::string::npos);
    for (std::size_t r = 1; r <= c.rows; ++r) {
      EXPECT_EQ(columns(v[r]), c.indent + c.cols) << v[r];
      EXPECT_EQ(v[r].substr(0, c.indent), std::string(c.indent, ' ')) << v[r];
    }
  }
}

TEST_F(BannerTest, PicturesCarryTheirTexts) {
  sator();
  std::string s = output();
  for (const char* row : {"S A T O R", "A R E P O", "T E N E T", "O P E R A", "R O T A S"})
    EXPECT_NE(s.find(std::string(18, ' ') + row + "\n"), std::string::npos) << row;
  endfun1();
  EXPECT_NE(output().find("THAT'S ALL FOLKS !"), std::string::npos);
  carmag33();
  s = output();
  for (const char* row : {"| 8 | 1 | 6 |", "| 3 | 5 | 7 |", "| 4 | 9 | 2 |"})
    EXPECT_NE(s.find(std::string(15, ' ') + row + "\n"), std::string::npos) << row;
  tetrakis();
  s = output();
  EXPECT_EQ(std::count(s.begin(), s.end(), 'O'), 10);
}

TEST_F(BannerTest, SecondsEndingInNineShowTheSamePictureAsFour) {
  h->settime(1, 2, 4);
  maintail("tolvek     ", " 2.0", "01-06-2010");
  std::string four = output();
  h->settime(1, 2, 9);
  maintail("tolvek     ", " 2.0", "01-06-2010");
  std::string nine = output();
  // Only the clock text differs between the two banners; it is made equal before they are
  // compared.
  four.replace(four.find("01:02:04"), 8, "01:02:09");
  EXPECT_EQ(four, nine);
  tetrakis();
  // The picture shown for seconds ending in 9 is tetrakis.
  EXPECT_NE(nine.find(output()), std::string::npos);
}

}  // namespace
