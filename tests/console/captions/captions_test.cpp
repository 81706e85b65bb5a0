// Run-information captions at their place on a dumped page.
#include "console/runinfolib/captions.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "console/runinfolib/runinfo.hpp"
#include "plot/attributes.hpp"
#include "plot/library/plotfixture.hpp"

namespace {

class CaptionsTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    runinfocom.cmainnam = "tolvek     ";
    runinfocom.cmainver = " 2.0";
    runinfocom.cmaindat = "01-06-2010";
    runinfocom.csubnam = "mapseis4   ";
    runinfocom.csubver = " 4.1";
    runinfocom.csubdat = "12-05-2010";
    runinfocom.csystem = "MacOS1045-PPC7450-1.4GHz ";
    runinfocom.crundate = "2010-06-01";
    runinfocom.cruntime = "12:34:56";
    openplot();
  }
  int px(float cm) const { return static_cast<int>(std::floor(cm * plt1blk.cmtodelen)); }

  // Rows of the page (bottom up) that hold ink between two heights in cm.
  std::vector<int> inkrows(float y0, float y1) const {
    std::vector<int> rows;
    for (int y = px(y0); y <= px(y1); ++y)
      if (inked(0, y, pagewidth() - 1, y) > 0) rows.push_back(y);
    return rows;
  }
  // Runs of consecutive ink rows: each a line of text, as (lowest, highest).
  static std::vector<std::pair<int, int>> runs(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> r;
    for (int y : rows) {
      if (r.empty() || y > r.back().second + 1)
        r.push_back({y, y});
      else
        r.back().second = y;
    }
    return r;
  }
};

// Caption lines of the caller's text ("HH" has no descender, so its ink
// stands on the baseline): half the height in force, one and a half such
// heights apart; the height in force afterwards is the one before.
TEST_F(CaptionsTest, CallersLinesAtHalfHeightAndTheirSpacing) {
  run([] {
    int j = -1;
    stextalign(j, 1);
    cmplotcharinfo0("HH", 1, 2.0f, 20.0f);
    cmplotcharinfo0("HH", 2, 2.0f, 20.0f);
    cmplotcharinfo0("HH", 3, 2.0f, 20.0f);
  });
  EXPECT_EQ(plt2blk.txtheight, 0.5f);
  closeplot();
  auto lines = runs(inkrows(18.5f, 21.0f));
  ASSERT_EQ(lines.size(), 3u);
  const float step = 0.375f * plt1blk.cmtodelen;
  const float cap = lines[2].second - lines[2].first + 1;
  // Lines from the top: line 1 at 20 cm.
  EXPECT_NEAR(lines[2].first, 20.0f * plt1blk.cmtodelen, 1.5f);
  EXPECT_NEAR(lines[1].first, 20.0f * plt1blk.cmtodelen - step, 1.5f);
  EXPECT_NEAR(lines[0].first, 20.0f * plt1blk.cmtodelen - 2 * step, 1.5f);
  // Capitals of a font 0.8 of 0.25 cm.
  float font = 0.8f * 0.25f * plt1blk.cmtodelen;
  EXPECT_GT(cap, 0.55f * font);
  EXPECT_LT(cap, 0.9f * font);
  // Left-aligned at 2 cm.
  Box b = inkbox();
  EXPECT_GE(b.x0, px(2.0f) - 1);
  EXPECT_LE(b.x0, px(2.0f) + 2);
}

// The three run-information lines centred on 10.5 cm below 28 cm, as the
// plotting routines draw them.
TEST_F(CaptionsTest, RunInformationCentredAtTheTopOfThePage) {
  run([] {
    int j = -2;
    stextalign(j, 1);
    cmplotruninfo0(10.5f, 28.0f);
  });
  EXPECT_EQ(plt2blk.txtheight, 0.5f);
  closeplot();
  auto lines = runs(inkrows(26.0f, 29.0f));
  ASSERT_EQ(lines.size(), 3u);
  // Tops of capitals and ascenders, one step apart.
  const float step = 0.375f * plt1blk.cmtodelen;
  EXPECT_NEAR(lines[2].second - lines[1].second, step, 2.0f);
  EXPECT_NEAR(lines[1].second - lines[0].second, step, 2.0f);
  // The first line's letters stand on 28 cm (its descenders go below).
  EXPECT_NEAR(lines[2].second, 28.0f * plt1blk.cmtodelen + 0.75f * 0.2f * plt1blk.cmtodelen, 2.5f);
  Box b = inkbox();
  EXPECT_NEAR((b.x0 + b.x1) / 2.0f, 10.5f * plt1blk.cmtodelen, 4.0f);
  EXPECT_GT(b.x1 - b.x0, 4.0f * plt1blk.cmtodelen);
}

// Half of 0.04 cm is out of range: the setter puts 0.5 cm in its place with
// its warning, the lines are 0.75 cm apart, and 0.04 is set again.
TEST_F(CaptionsTest, HalfHeightOutOfRangeIsReplaced) {
  keyboard("\n\n");
  run([] {
    float h = 0.04f;
    stextsize(h, 1);
    int j = -1;
    stextalign(j, 1);
    cmplotcharinfo0("HH", 1, 2.0f, 20.0f);
    cmplotcharinfo0("HH", 2, 2.0f, 20.0f);
  });
  std::string out = output();
  EXPECT_NE(out.find("TEXT SIZE OUT OF RANGE:"), std::string::npos) << out;
  EXPECT_EQ(plt2blk.txtheight, 0.04f);
  closeplot();
  auto lines = runs(inkrows(17.0f, 21.5f));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[1].first - lines[0].first, 0.75f * plt1blk.cmtodelen, 1.5f);
}

}  // namespace
