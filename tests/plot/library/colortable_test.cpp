// The colour table, its menus and the colour table file.
#include "plot/colortable.hpp"

#include <gtest/gtest.h>

#include <string>

#include "plot/attributes.hpp"
#include "plotfixture.hpp"

namespace {

class ColorTableTest : public PlotTest {
 protected:
  // The table menu on the start-up table, answered from the case's input.
  void tablemenu(const std::string& casedir) {
    golden(casedir, [] {
      scolortable(5);
      scolortable(0);
    });
  }
};

TEST_F(ColorTableTest, StartUpTableHoldsTheThirteenDefaults) {
  quiet([] { scolortable(5); });
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(plt2blk.icolorplot, 1);
  EXPECT_EQ(pltcharblk.colornam[0], "White-bk");
  EXPECT_EQ(pltcharblk.colornam[6], "Magenta ");
  EXPECT_EQ(pltcharblk.colornam[12], "Grey70  ");
  EXPECT_EQ(plt2blk.red[2], 50.0f);
  EXPECT_EQ(plt2blk.green[2], 0.0f);
  EXPECT_EQ(plt2blk.blue[4], 50.0f);
  EXPECT_EQ(plt2blk.red[8], 80.0f);
  EXPECT_EQ(plt2blk.blue[12], 30.0f);
}

TEST_F(ColorTableTest, NumberOfColoursIsBroughtIntoOneToTwelve) {
  quiet([] { scolortable(5); });
  int nb = 0;
  std::string out = quiet([&] { scolornb(nb, 1); });
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(plt2blk.ncolor, 1);
  EXPECT_EQ(plt2blk.icolorplot, 0);
  EXPECT_TRUE(has(out, "min nb of color  = 1")) << out;
  nb = 13;
  out = quiet([&] { scolornb(nb, 1); });
  EXPECT_EQ(nb, 12);
  EXPECT_EQ(plt2blk.icolorplot, 1);
  EXPECT_TRUE(has(out, "max nb of color  =  12")) << out;
}

// The fill colour 8 does not survive a fall to 4 colours: 8 mod 5 = 3.
TEST_F(ColorTableTest, FewerColoursRetestTheColourIndexes) {
  quiet([] { scolortable(5); });
  plt2blk.linecolor = 1, plt2blk.fillcolor = 8, plt2blk.textcolor = 1;
  int nb = 4;
  std::string out = quiet([&] { scolornb(nb, 1); });
  EXPECT_EQ(plt2blk.fillcolor, 3);
  EXPECT_EQ(plt2blk.linecolor, 1);
  EXPECT_EQ(plt2blk.textcolor, 1);
  EXPECT_TRUE(has(out, "The nb of colors has been reduced")) << out;
  EXPECT_TRUE(has(out, "subroutine sfillcolor")) << out;
  EXPECT_FALSE(has(out, "subroutine slinecolor")) << out;
  // Entries above the number of colours are kept.
  EXPECT_EQ(pltcharblk.colornam[12], "Grey70  ");
}

TEST_F(ColorTableTest, OneEntryFromTheCaller) {
  quiet([] { scolortable(5); });
  int ic = 13;
  std::string name = "Orange";
  float r = 120, g = 50, b = -1;
  std::string out = quiet([&] { scolorrgb(ic, name, r, g, b, 1); });
  // 13 wraps to the background entry; the percentages are clamped.
  EXPECT_EQ(ic, 0);
  EXPECT_EQ(r, 100.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(pltcharblk.colornam[0], "Orange  ");
  EXPECT_EQ(plt2blk.red[0], 100.0f);
  EXPECT_EQ(plt2blk.green[0], 50.0f);
  EXPECT_TRUE(has(out, "trying to set color nb =  13")) << out;
  ic = 5;
  name = "AVeryLongName";
  r = 10, g = 20, b = 30;
  quiet([&] { scolorrgb(ic, name, r, g, b, 1); });
  EXPECT_EQ(pltcharblk.colornam[5], "AVeryLon");
  EXPECT_EQ(plt2blk.blue[5], 30.0f);
}

// The initialising modes take the caller's index untested, but one beyond
// the table is brought into range rather than written past it.
TEST_F(ColorTableTest, InitialisingModesWithAnIndexBeyondTheTable) {
  int ic = 20;
  std::string name(35, ' ');
  float r = 0, g = 0, b = 0;
  std::string out = quiet([&] { scolorrgb(ic, name, r, g, b, 5); });
  EXPECT_EQ(ic, 7);
  EXPECT_EQ(name.substr(0, 8), "Yellow  ");
  EXPECT_EQ(plt2blk.red[2], 100.0f);
  EXPECT_EQ(plt2blk.red[5], 0.0f);
  EXPECT_TRUE(has(out, "INITIALIZING RGB: 4 COLORS + BKG")) << out;
  EXPECT_TRUE(has(out, "trying to set color nb =  20")) << out;
}

TEST_F(ColorTableTest, ModeThreeReadsAnEntryPaddedToTheCallersLength) {
  quiet([] { scolortable(5); });
  int ic = 7;
  std::string name(35, 'x');
  float r = 0, g = 0, b = 0;
  quiet([&] { scolorrgb(ic, name, r, g, b, 3); });
  EXPECT_EQ(name, "Yellow" + std::string(29, ' '));
  EXPECT_EQ(r, 50.0f);
  EXPECT_EQ(g, 50.0f);
  EXPECT_EQ(b, 0.0f);
}

// --- transcripts ---------------------------------------------------------

// 100: one colour only (black and white), then back to 12; 200: entry 2
// renamed and made orange; 99.
TEST_F(ColorTableTest, ColourTableMenus) {
  tablemenu("plot/library/golden/color_table_menus");
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(plt2blk.icolorplot, 1);
  EXPECT_EQ(pltcharblk.colornam[2], "Orange  ");
  EXPECT_EQ(plt2blk.red[2], 100.0f);
  EXPECT_EQ(plt2blk.green[2], 65.0f);
}

// The number of colours says 3 but two records follow: the end of the file
// is reported at line 4; 3 colours and the two entries read are kept.
TEST_F(ColorTableTest, ColourFileWithTooFewRecords) {
  tablemenu("plot/library/golden/color_file_too_few_records");
  EXPECT_EQ(plt2blk.ncolor, 3);
  EXPECT_EQ(pltcharblk.colornam[0], "Paper   ");
  EXPECT_EQ(pltcharblk.colornam[1], "Dark gre");
  EXPECT_EQ(plt2blk.green[1], 40.0f);
  EXPECT_EQ(pltcharblk.colornam[2], "Red     ");
}

// A whole file: names as words (the rest of the line ignored), in quotes,
// records spread over two lines, an index out of range.
TEST_F(ColorTableTest, ColourFileRead) {
  tablemenu("plot/library/golden/color_file_read");
  EXPECT_EQ(plt2blk.ncolor, 2);
  EXPECT_EQ(plt2blk.icolorplot, 1);
  EXPECT_EQ(pltcharblk.colornam[0], "White   ");
  EXPECT_EQ(pltcharblk.colornam[1], "Navy    ");
  EXPECT_EQ(plt2blk.blue[1], 60.0f);
  EXPECT_EQ(pltcharblk.colornam[2], "Sea blue");
  EXPECT_EQ(plt2blk.red[2], 100.0f);
}

TEST_F(ColorTableTest, ColourFileWithAnUnreadableRecord) {
  tablemenu("plot/library/golden/color_file_bad_record");
  EXPECT_EQ(plt2blk.ncolor, 12);
  EXPECT_EQ(pltcharblk.colornam[1], "Black   ");
}

TEST_F(ColorTableTest, CancelLeavesTheEntryAsItWas) {
  keyboard("30\n10\n10\n10\n98\n");
  run([] {
    scolortable(5);
    int ic = 3;
    std::string name(35, ' ');
    float r = 0, g = 0, b = 0;
    scolorrgb(ic, name, r, g, b, 2);
  });
  EXPECT_EQ(plt2blk.red[3], 0.0f);
  EXPECT_EQ(plt2blk.green[3], 50.0f);
  keyboard("10\n2\n98\n");
  run([] {
    int nb = 0;
    scolornb(nb, 4);
  });
  // Mode 4 stored 4 colours before the menu; the cancel keeps them.
  EXPECT_EQ(plt2blk.ncolor, 4);
}

}  // namespace
