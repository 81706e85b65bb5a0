// The level parameter of a curve family: completion by calculation type,
// its reports, its menu and the texts it stores.
#include <limits>
#include <string>
#include <vector>

#include "curve/plevblock.hpp"
#include "support/harness.hpp"

namespace {

class Level : public ConsoleTest {};

// Each row holds the type, bounds, increment and given count, then the wanted count, type,
// increment with its tolerance, the expected lines and the input.
struct LevelCase {
  int itype;
  float levi, levf, levd;
  int nlev;
  int wantn, wanttype;
  float wantd, tol;
  std::vector<std::string> shown;  // lines expected; none means a silent call
  const char* pauses;
};

// Increments exact where kept or set to 1, to one float step where derived.
TEST_F(Level, ByCalculationType) {
  // Type 0 with 5 levels from 2 to -2 derives (-2 - 2) / 4 = -1 silently and keeps type 0. Type 1
  // with one level, or with a count of 0 after a report, ends with increment 1. Type 3 by 1 over
  // 0..0.5 gives one level silently, and 5 to 5 by 1 also gives one. Type 4 forces the count to 1
  // and keeps the increment. Unknown or negative types are reset to type 2 and completed by
  // increment.
  const LevelCase cases[] = {
      {1, 0, 1, 9, 11, 11, 1, 0.1f, 0, {}, ""},
      {0, 2, -2, 9, 5, 5, 0, -1, 0, {}, ""},
      {1, 0, 1, 9, 1, 1, 1, 1, 0, {}, ""},
      {1,
       0,
       1,
       9,
       0,
       1,
       1,
       1,
       0,
       {" Computing increment from nb of curves", "  Calculation type =    1", "  nb of curves =    0",
        " ==> NEED nb > 0", " ==> RESET nb =    1"},
       "\n"},
      {2,
       0,
       1,
       0.3f,
       0,
       4,
       2,
       1.0f / 3,
       1e-7f,
       {" Levels computed from increment:", "  Calculation type    =    2", "  nb of levels        =    4",
        "  initial             =    0.000", "  final               =    1.000",
        "  increment           =    0.300", "  remainder/increment =    0.333", " ==> large remainder",
        " ==> RECOMPUTED:", "  increment =    0.333"},
       "\n"},
      {3, 0, 1, 0.3f, 0, 4, 3, 0.3f, 0, {" ==> final level not reached"}, "\n"},
      {2, 0, 1.00003f, 0.1f, 0, 11, 2, 0.100003f, 1e-7f, {}, ""},
      {3, 0, 1.00003f, 0.1f, 0, 11, 3, 0.1f, 0, {}, ""},
      {2, 0, 0.9999f, 0.1f, 0, 11, 2, 0.1f, 0, {}, ""},
      {2, 1, 0, -0.25f, 0, 5, 2, -0.25f, 0, {}, ""},
      {2, 5, 5, 1, 0, 1, 2, 1, 0, {}, ""},
      {3, 0, 0.5f, 1, 7, 1, 3, 1, 0, {}, ""},
      // Inconsistent runs fall back on one level of type 1.
      {2,
       5,
       5,
       -1,
       3,
       1,
       1,
       1,
       0,
       {" ==> INCONSISTENT LOOP", " ==> NEED TO CORRECT IT", " ==> SETTING SINGLE LEVEL",
        "  Nb of levels        =    1", "  Calculation type    =    1"},
       "\n"},
      {3, 0, 1, 0, 3, 1, 1, 1, 0, {" ==> INCONSISTENT LOOP"}, "\n"},
      {2, 0, 1, std::numeric_limits<float>::quiet_NaN(), 3, 1, 1, 1, 0, {" ==> INCONSISTENT LOOP"}, "\n"},
      // A count beyond the integers cannot be run either.
      {2, 0, 1e30f, 1e-10f, 3, 1, 1, 1, 0, {" ==> INCONSISTENT LOOP"}, "\n"},
      {3, 0, std::numeric_limits<float>::infinity(), 1, 3, 1, 1, 1, 0, {" ==> INCONSISTENT LOOP"}, "\n"},
      {4,
       2,
       7,
       0.5f,
       3,
       1,
       4,
       0.5f,
       0,
       {" Single level:", "  Calculation type    =    4", "  nb of levels        =    3",
        " ==> RESETTING:", "  Nb of levels        =    1"},
       "\n"},
      {4, 2, 7, 0.5f, 1, 1, 4, 0.5f, 0, {}, ""},
      {7,
       0,
       1,
       0.25f,
       0,
       5,
       2,
       0.25f,
       0,
       {" Calculation type =    7", " ==> Unknown", " ==> RESETTING TYPE TO USE INCREMENT",
        " Calculation type =    2"},
       "\n"},
      {-1, 0, 1, 0.25f, 0, 5, 2, 0.25f, 0, {" Calculation type =   -1"}, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.itype << " " << c.levi << " to " << c.levf << " by "
                                    << c.levd << ", " << c.nlev << " levels");
    // sclevel2 writes back through these variables, so each case starts from fresh copies of its
    // row.
    float levi = c.levi, levf = c.levf, levd = c.levd;
    int nlev = c.nlev, itype = c.itype;
    std::string name = "depth";
    keyboard(c.pauses);
    EXPECT_EQ(run([&] { sclevel2(levi, levf, levd, nlev, itype, name, 1); }), std::nullopt);
    EXPECT_EQ(nlev, c.wantn);
    EXPECT_EQ(itype, c.wanttype);
    EXPECT_NEAR(levd, c.wantd, c.tol);
    // Completion never moves the bounds in any of these cases.
    EXPECT_EQ(levi, c.levi);
    EXPECT_EQ(levf, c.levf);
    // The block must hold the same count and increment that were handed back to the caller.
    EXPECT_EQ(plevblock.nlev, nlev);
    EXPECT_EQ(plevblock.levd, levd);
    const std::string out = output();
    if (c.shown.empty()) {
      EXPECT_EQ(out, "");
    }
    for (const auto& line : c.shown)
      EXPECT_NE(out.find(line + "\n"), std::string::npos) << line << "\n" << out;
  }
}

TEST_F(Level, DefaultsAndTextsInModeFive) {
  // Mode 5 ignores the given values and writes the defaults back: 0 to 1 by 0.1, 11 levels, type
  // 1.
  float levi = 7, levf = 8, levd = 9;
  int nlev = 3, itype = 3;
  std::string name(35, 'x');
  sclevel2(levi, levf, levd, nlev, itype, name, 5);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(levi, 0.0f);
  EXPECT_EQ(levf, 1.0f);
  EXPECT_EQ(levd, 0.1f);
  EXPECT_EQ(nlev, 11);
  EXPECT_EQ(itype, 1);
  EXPECT_EQ(name, "level" + std::string(30, ' '));
  EXPECT_EQ(plevblock.levname, "level");
  const std::string values = " init = 0.000 final = 1.000 inc = 0.100";
  // levvalues is padded to 51 columns, and levlabel is the five-column name followed by it, 56 in
  // all.
  EXPECT_EQ(plevblock.levvalues, values + std::string(51 - values.size(), ' '));
  EXPECT_EQ(plevblock.levlabel, "level" + plevblock.levvalues);
}

TEST_F(Level, NamesAndTextsAreCutToTheirWidths) {
  // Type 1 with 3 levels over -0.25..12.5 derives (12.5 + 0.25) / 2 = 6.375. The name is cut to
  // five characters.
  float levi = -0.25f, levf = 12.5f, levd = 0;
  int nlev = 3, itype = 1;
  std::string name = "altitude";
  sclevel2(levi, levf, levd, nlev, itype, name, 1);
  EXPECT_EQ(plevblock.levname, "altit");
  EXPECT_EQ(plevblock.levlabel.substr(0, 43), "altit init = -0.250 final = 12.500 inc = 6.");
  EXPECT_EQ(plevblock.levlabel.size(), 56u);

  // The widest values fill levvalues exactly.
  levi = -99999.5f, levf = -99999.5f, levd = -99999.5f;
  nlev = 1, itype = 4;
  name = "     ";
  sclevel2(levi, levf, levd, nlev, itype, name, 1);
  EXPECT_EQ(plevblock.levvalues, " init = -99999.50 final = -99999.50 inc = -99999.50");
  // A blank name contributes a single space before the values, and the label is then padded to 56.
  EXPECT_EQ(plevblock.levlabel, " " + plevblock.levvalues + "    ");

  // Mode 3 returns the stored values and name, padded to the caller's length.
  name = "zzzzzzz";
  // The stored name is blank, so the caller's seven characters come back as seven spaces.
  sclevel2(levi, levf, levd, nlev, itype, name, 3);
  EXPECT_EQ(name, "       ");
  EXPECT_EQ(nlev, 1);
}

TEST_F(Level, ModeTwoOnAnEmptyBlockEndsWithOneLevel) {
  // Starting from an empty block, type 1 has a count of 0 and type 2 an increment of 0. Each is
  // reported, the Return passes the report and 99 leaves the menu, ending with one level,
  // increment 1 and levi 0.
  for (int type : {1, 2}) {
    plevblock = plevblock_t{};
    float levi = 5, levf = 6, levd = 7;
    int nlev = 8, itype = type;
    std::string name(10, ' ');
    keyboard("\n99\n");
    EXPECT_EQ(run([&] { sclevel2(levi, levf, levd, nlev, itype, name, 2); }), std::nullopt);
    const std::string out = output();
    EXPECT_NE(out.find(type == 1 ? " ==> NEED nb > 0\n" : " ==> INCONSISTENT LOOP\n"), std::string::npos)
        << out;
    EXPECT_EQ(nlev, 1);
    EXPECT_EQ(levd, 1.0f);
    EXPECT_EQ(levi, 0.0f);
  }
}

TEST_F(Level, MenuRefusesZeroIncrementAndCountAndSetsASingleLevel) {
  float levi = 0, levf = 1, levd = 0.25f;
  int nlev = 5, itype = 2;
  std::string name = "level";
  golden("curve/level/golden/menu_increment_count_single_level",
         [&] { sclevel2(levi, levf, levd, nlev, itype, name, 0); });
  // The session sets both bounds to 2.5 and a single level of type 4, with increment 1.
  EXPECT_EQ(levi, 2.5f);
  EXPECT_EQ(levf, 2.5f);
  EXPECT_EQ(levd, 1.0f);
  EXPECT_EQ(nlev, 1);
  EXPECT_EQ(itype, 4);
  EXPECT_EQ(plevblock.levi, 2.5f);
}

TEST_F(Level, MenuInitFinalAndCountRecalculates) {
  float levi = 0, levf = 1, levd = 0.1f;
  int nlev = 11, itype = 1;
  std::string name = "level";
  golden("curve/level/golden/menu_init_final_count",
         [&] { sclevel2(levi, levf, levd, nlev, itype, name, 4); });
  // A run from 10 to 20 with 3 levels gives (20 - 10) / 2 = 5.
  EXPECT_EQ(levi, 10.0f);
  EXPECT_EQ(levf, 20.0f);
  EXPECT_EQ(nlev, 3);
  EXPECT_EQ(levd, 5.0f);
  EXPECT_EQ(itype, 1);
}

}  // namespace
