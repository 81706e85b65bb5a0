// Attribute setters of lines, fills, text and colour indexes.
#include "plot/attributes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plot/colortable.hpp"
#include "plotfixture.hpp"

namespace {

// One integer setter case: the value passed in, the value it must hold after the repair, and a
// piece of the expected warning.
struct IntCase {
  int given;
  int stored;
  const char* warning;  // "" when none
};

class AttributesTest : public PlotTest {
 protected:
  // The setter in mode 1 on the case's value: the value repaired as the case
  // says, with its warning or in silence.
  void expectrepair(void (*setter)(int&, int), const IntCase& c) {
    int v = c.given;
    // The setter writes its repair back through the reference, so the test compares v, not
    // c.given, after the call.
    std::string out = quiet([&] { setter(v, 1); });
    EXPECT_EQ(v, c.stored);
    // An empty warning means the console must stay fully silent, which is why the else branch
    // checks that the output is exactly empty.
    if (*c.warning)
      EXPECT_TRUE(has(out, c.warning)) << out;
    else
      EXPECT_EQ(out, "");
  }
};

// A case for the float setters; warned only says whether the range warning appears, since its text
// is fixed per setter.
struct RealCase {
  float given;
  float stored;
  bool warned;
};

TEST_F(AttributesTest, LineWidthFromTheCallerIsRepairedOutsideItsRange) {
  // The cases close in on both bounds: 0.01 is rejected and 0.011 kept; 1000 is kept and 1000.5
  // rejected. Every rejected value, including -3, becomes 0.02.
  const RealCase cases[] = {{0.01f, 0.02f, true},   {0.011f, 0.011f, false}, {1000, 1000, false},
                            {1000.5f, 0.02f, true}, {-3, 0.02f, true},       {0.3f, 0.3f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    float w = c.given;
    std::string out = quiet([&] { slinewidth(w, 1); });
    // Both the caller's variable and the stored block field must hold the same repaired value.
    EXPECT_EQ(w, c.stored);
    EXPECT_EQ(plt2blk.linewidth, c.stored);
    EXPECT_EQ(has(out, "LINE THICKNESS OUT OF RANGE:"), c.warned) << out;
  }
}

TEST_F(AttributesTest, TextSizeFromTheCallerIsRepairedOutsideItsRange) {
  // Text height rejects 0.02, 0 and 1001, replacing each with 0.5, and keeps 0.021 and 1000.
  const RealCase cases[] = {
      {0.02f, 0.5f, true}, {0.021f, 0.021f, false}, {1000, 1000, false}, {1001, 0.5f, true}, {0, 0.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    float h = c.given;
    std::string out = quiet([&] { stextsize(h, 1); });
    EXPECT_EQ(h, c.stored);
    EXPECT_EQ(plt2blk.txtheight, c.stored);
    EXPECT_EQ(has(out, "TEXT SIZE OUT OF RANGE:"), c.warned) << out;
    // Closed plot: stored, with the warning that the device was not told.
    EXPECT_TRUE(has(out, "===> Value stored but no further call to lib")) << out;
  }
}

TEST_F(AttributesTest, FillStyleRepair) {
  const IntCase cases[] = {
      {0, 0, ""}, {1, 1, ""}, {2, 0, "max style nb"}, {3, 1, "max style nb"}, {-5, 1, "min style nb = 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    expectrepair(sfillstyle, c);
    EXPECT_EQ(plt2blk.fillstyle, c.stored);
  }
}

TEST_F(AttributesTest, TextAlignmentRepair) {
  // Values beyond ±11 reset to -1. The positive values 8 and 4 become 1, while -4, -8 and 0 become
  // -1. The values ±11 and -6 are kept as given.
  const IntCase cases[] = {{12, -1, "justif must be in [-11,11]"},
                           {-12, -1, "justif must be in [-11,11]"},
                           {11, 11, ""},
                           {-11, -11, ""},
                           {8, 1, "just ="},
                           {4, 1, "just ="},
                           {-4, -1, "just ="},
                           {-8, -1, "just ="},
                           {0, -1, "just ="},
                           {-6, -6, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    expectrepair(stextalign, c);
    EXPECT_EQ(plt2blk.justif, c.stored);
  }
}

TEST_F(AttributesTest, AlignmentModeThreeRepairsAStoredZero) {
  int v = 5;
  // Mode 3 reads the stored alignment into v. The value read is found invalid, so both v and the
  // block end at -1 with a RESET notice.
  std::string out = quiet([&] { stextalign(v, 3); });
  EXPECT_EQ(v, -1);
  EXPECT_EQ(plt2blk.justif, -1);
  EXPECT_TRUE(has(out, "===> RESET just =     -1")) << out;
}

TEST_F(AttributesTest, ColourIndexWrapsAroundTheNumberOfColours) {
  // The start-up table is loaded first so that the wrap works against 12 colours. In the cases, 20
  // becomes 7 and 25 becomes 12. The values 13 and 26, along with the negative -3, all become 1.
  quiet([] { scolortable(5); });
  const IntCase cases[] = {{13, 1, "when max color nb      =     12"},
                           {20, 7, "===> RESET color nb    =      7"},
                           {25, 12, "trying to set color nb =     25"},
                           {26, 1, "trying to set color nb =     26"},
                           {-3, 1, "when min color nb      = 0"},
                           {0, 0, ""},
                           {12, 12, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // All three colour setters get the same case, so after the loop each of the three block fields
    // must equal c.stored.
    for (auto setter : {slinecolor, sfillcolor, stextcolor}) expectrepair(setter, c);
    EXPECT_EQ(plt2blk.linecolor, c.stored);
    EXPECT_EQ(plt2blk.fillcolor, c.stored);
    EXPECT_EQ(plt2blk.textcolor, c.stored);
  }
}

// A mode outside 0 to 5 stores nothing; the repair has still been made in
// the caller's variable.
TEST_F(AttributesTest, ModesOutsideZeroToFiveStoreNothing) {
  quiet([] { scolortable(5); });
  // Known values are put in the block beforehand so that a write by an out-of-range mode would
  // show in the checks below.
  plt2blk.linecolor = 3, plt2blk.fillstyle = 0, plt2blk.justif = -6, plt2blk.linewidth = 0.5f;
  plt2blk.txtheight = 0.7f, plt2blk.txtangle = 9;
  int color = 20, style = 7, just = 40;
  float width = 2, height = 2, angle = 45;
  std::string out = quiet([&] {
    slinecolor(color, 6);
    sfillstyle(style, 9);
    stextalign(just, -1);
    slinewidth(width, 7);
    stextsize(height, 8);
    stextangle(angle, 11);
  });
  // The caller's variables are still repaired (20 to 7, 7 to 1, 40 to -1) even though the block
  // keeps its earlier values.
  EXPECT_EQ(color, 7);
  EXPECT_EQ(style, 1);
  EXPECT_EQ(just, -1);
  EXPECT_EQ(plt2blk.linecolor, 3);
  EXPECT_EQ(plt2blk.fillstyle, 0);
  EXPECT_EQ(plt2blk.justif, -6);
  EXPECT_EQ(plt2blk.linewidth, 0.5f);
  EXPECT_EQ(plt2blk.txtheight, 0.7f);
  EXPECT_EQ(plt2blk.txtangle, 9.0f);
  // The refusal notice prints the rejected mode after "inter"; here that is 6 from slinecolor and
  // 11 from stextangle.
  EXPECT_TRUE(has(out, "inter =      6")) << out;
  EXPECT_TRUE(has(out, "inter =     11")) << out;
}

// Each setter refuses a mode outside 0 to 5 in a warning frame of its own
// name, and nothing else: a value in range, called alone.
TEST_F(AttributesTest, AModeRefusedIsReportedUnderTheSettersOwnName) {
  quiet([] { scolortable(5); });
  // The setter called in mode 7 on its own copy of the value.
  auto refusing = [](auto setter, auto value) {
    // The value is captured by copy in a mutable lambda, so the setter's write-back lands in the
    // lambda's own copy.
    return std::function<void()>([=]() mutable { setter(value, 7); });
  };
  const struct {
    const char* nameline;
    std::function<void()> call;
  } cases[] = {
      {"///        subroutine slinewidth        ///", refusing(slinewidth, 0.3f)},
      {"///        subroutine sfillstyle        ///", refusing(sfillstyle, 1)},
      {"///        subroutine stextsize         ///", refusing(stextsize, 0.5f)},
      {"///        subroutine stextangle        ///", refusing(stextangle, 0.0f)},
      {"///        subroutine stextalign        ///", refusing(stextalign, -1)},
      {"///        subroutine slinecolor        ///", refusing(slinecolor, 1)},
      {"///        subroutine sfillcolor        ///", refusing(sfillcolor, 1)},
      {"///        subroutine stextcolor        ///", refusing(stextcolor, 1)},
  };
  // The frame line is a space then 43 slashes. The expected output is matched exactly, so any text
  // beyond the single warning frame fails the test.
  const std::string slashes = " " + std::string(43, '/') + "\n";
  for (const auto& k : cases)
    EXPECT_EQ(quiet(k.call),
              slashes + " " + k.nameline + "\n" + " ///               WARNING               ///\n" + slashes +
                  " inter =      7\n ===> NO ACTION\n ===> HIT RETURN TO CONTINUE\n" + slashes);
}

TEST_F(AttributesTest, ModeThreeReturnsTheStoredValues) {
  // The angle 370 is placed directly in the block; mode 3 must hand it back unchanged, with no
  // range repair on the read.
  plt2blk.linewidth = 0.3f, plt2blk.fillstyle = 0, plt2blk.txtangle = 370, plt2blk.justif = -10;
  plt2blk.ncolor = 12, plt2blk.fillcolor = 9;
  float w = 0, a = 0;
  int s = 1, j = 0, c = 0;
  quiet([&] {
    slinewidth(w, 3);
    sfillstyle(s, 3);
    stextangle(a, 3);
    stextalign(j, 3);
    sfillcolor(c, 3);
  });
  EXPECT_EQ(w, 0.3f);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(a, 370.0f);
  EXPECT_EQ(j, -10);
  EXPECT_EQ(c, 9);
}

// --- transcripts: initialising notices and the dialogs -----------------

TEST_F(AttributesTest, InitialisingNotices) {
  // Mode 5 is called on every setter with a placeholder 9; the whole transcript must match the
  // named golden case.
  golden("plot/library/golden/attribute_notices", [] {
    scolortable(5);
    float w = 9, h = 9, a = 9;
    int s = 9, j = 9, lc = 9, fc = 9, tc = 9;
    slinewidth(w, 5);
    slinecolor(lc, 5);
    stextsize(h, 5);
    stextangle(a, 5);
    stextalign(j, 5);
    stextcolor(tc, 5);
    sfillstyle(s, 5);
    sfillcolor(fc, 5);
  });
}

TEST_F(AttributesTest, DialogsAfterAnOutOfRangeValue) {
  // Mode 0 opens each setter's dialog after an out-of-range value. The answers come from the
  // golden case's input.
  golden("plot/library/golden/attribute_dialogs_out_of_range", [] {
    scolortable(5);
    float w = 0.01f;
    slinewidth(w, 0);
    int s = 2;
    sfillstyle(s, 0);
    float h = 2000;
    stextsize(h, 0);
    float a = -400;
    stextangle(a, 0);
    int j = 4;
    stextalign(j, 0);
    int lc = 20;
    slinecolor(lc, 0);
    int fc = -2;
    sfillcolor(fc, 0);
    int tc = 13;
    stextcolor(tc, 0);
  });
  // Some stored results, such as width 0.01 and height 0.02, are values mode 1 rejects. They
  // therefore come from the dialog answers, not from the automatic repair.
  EXPECT_EQ(plt2blk.linewidth, 0.01f);
  EXPECT_EQ(plt2blk.fillstyle, 0);
  EXPECT_EQ(plt2blk.txtheight, 0.02f);
  EXPECT_EQ(plt2blk.txtangle, -400.0f);
  EXPECT_EQ(plt2blk.justif, 1);
  EXPECT_EQ(plt2blk.linecolor, 7);
  EXPECT_EQ(plt2blk.fillcolor, 12);
  EXPECT_EQ(plt2blk.textcolor, 1);
}

}  // namespace
