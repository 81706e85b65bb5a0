// The fixed parameters of a curve family: the count, one slot's name, type
// and value, the derivation of the other forms from the primary one.
#include <limits>
#include <string>

#include "curve/pfixblock.hpp"
#include "support/harness.hpp"

namespace {

class Fixed : public ConsoleTest {
 protected:
  // The caller's side of a slot, with the text lengths of the curve-family menu.
  std::string name = std::string(10, ' ');
  std::string value = std::string(35, ' ');
  int type = 0, integer = 0;
  float real = 0;

  void use(int count) {
    int n = count;
    scparfixnb(n, 1);
  }
  void set(int slot, int t, float r, int i, std::string_view nm, int inter = 1) {
    name = std::string(10, ' ');
    name.replace(0, std::min<size_t>(nm.size(), 10), nm.substr(0, 10));
    type = t, real = r, integer = i;
    scparfix1(name, type, real, integer, value, slot, inter);
  }
  static std::string pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
  }
};

struct DeriveCase {
  int type;
  float real;
  int integer;
  const char* text;  // value text given (type 3)
  float wantreal;
  int wantint;
  const char* wantvalue;  // first 12 characters stored
  const char* wantinfo;   // first 17 characters of the summary
};

TEST_F(Fixed, OtherFormsFollowFromThePrimaryOne) {
  const DeriveCase cases[] = {
      {1, 2.7f, 9, "", 2.7f, 2, " 2.700000", "dip = 2.700000"},
      {1, -2.7f, 9, "", -2.7f, -2, "-2.700000", "dip = -2.700000"},
      {1, 0, 9, "", 0, 0, " 0.000000", "dip = 0.000000"},
      // A real beyond the integers has no integer form.
      {1, 3e9f, 9, "", 3e9f, 0, " 0.30E+10", "dip = 0.30E+10"},
      {2, 9.5f, 42, "", 42, 42, "42", "dip = 42"},
      {2, 9.5f, -7, "", -7, -7, "-7", "dip = -7"},
      {2, 0, 1234567890, "", 1234567890.0f, 1234567890, "999999999", "dip = 999999999"},
      {3, 9.5f, 9, "  north  ", 0, 0, "  north", "dip = north"},
      {0, 9.5f, 9, "", 0, 0, "---", "dip"},
  };
  use(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " real " << c.real << " integer " << c.integer);
    value = pad(c.text, 35);
    keyboard("\n");  // the report of an integer too long for its text
    EXPECT_EQ(run([&] { set(2, c.type, c.real, c.integer, "dip"); }), std::nullopt);
    output();
    EXPECT_EQ(real, c.wantreal);
    EXPECT_EQ(integer, c.wantint);
    EXPECT_EQ(value, pad(c.wantvalue, 35));
    EXPECT_EQ(pfixblock.pfixname[1], "dip  ");
    EXPECT_EQ(pfixblock.ipfixtype[1], c.type);
    EXPECT_EQ(pfixblock.pfix[1], c.wantreal);
    EXPECT_EQ(pfixblock.ipfix[1], c.wantint);
    EXPECT_EQ(pfixblock.pfixvalue[1], pad(c.wantvalue, 12));
    EXPECT_EQ(pfixblock.pfixinfo[1], pad(c.wantinfo, 17));
  }
  EXPECT_EQ(pfixblock.pfixname[0], "     ");
}

TEST_F(Fixed, ModeFiveStoresTheDefaultSlot) {
  use(4);
  value = std::string(35, 'v');
  set(3, 2, 5, 5, "something", 5);
  EXPECT_EQ(output(), "");
  EXPECT_EQ(name, "parameter ");
  EXPECT_EQ(pfixblock.pfixname[2], "param");
  EXPECT_EQ(pfixblock.ipfixtype[2], 1);
  EXPECT_EQ(pfixblock.pfix[2], 0.0f);
  EXPECT_EQ(pfixblock.ipfix[2], 0);
  EXPECT_EQ(pfixblock.pfixvalue[2], " 0.000000   ");
  EXPECT_EQ(pfixblock.pfixinfo[2], "parameter = 0.000");
}

TEST_F(Fixed, CountByMode) {
  int n = 3;
  scparfixnb(n, 1);
  EXPECT_EQ(pfixblock.nparfix, 3);
  n = 9;
  scparfixnb(n, 3);
  EXPECT_EQ(n, 3);
  scparfixnb(n, 5);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pfixblock.nparfix, 0);
  EXPECT_EQ(output(), "");
  // Leaving the menu at once keeps a count of 0.
  keyboard("99\n");
  scparfixnb(n, 2);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pfixblock.nparfix, 0);
}

TEST_F(Fixed, CountOutsideTheCapacityIsReportedAndResetToFour) {
  int n = 7;
  keyboard("n\n\n");
  EXPECT_EQ(run([&] { scparfixnb(n, 1); }), std::nullopt);
  const std::string out = output();
  EXPECT_NE(out.find(" nparfixa =            7\n"), std::string::npos) << out;
  EXPECT_NE(out.find("   ===> reset nparfixa =      4\n"), std::string::npos) << out;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(pfixblock.nparfix, 4);
  // Stopping, the default, ends the run.
  n = -1;
  keyboard("\n");
  EXPECT_EQ(run([&] { scparfixnb(n, 1); }), 1);
}

TEST_F(Fixed, ASlotOutsideTheCountIsReportedAndMovedToTheLast) {
  use(2);
  keyboard("n\n\n");
  EXPECT_EQ(run([&] { set(3, 1, 1.5f, 0, "x"); }), std::nullopt);
  EXPECT_NE(output().find("   ===> reset ifix1 =      2\n"), std::string::npos);
  EXPECT_EQ(pfixblock.pfix[1], 1.5f);
  EXPECT_EQ(pfixblock.pfix[2], 0.0f);
  // Mode 2 with a slot outside the block starts from the caller's values.
  int slot = 9;
  name = "caller    ";
  type = 1, real = 4.5f;
  keyboard("n\n\n99\n");
  EXPECT_EQ(run([&] { scparfix1(name, type, real, integer, value, slot, 2); }), std::nullopt);
  output();
  EXPECT_EQ(slot, 2);
  EXPECT_EQ(pfixblock.pfixname[1], "calle");
  EXPECT_EQ(pfixblock.pfix[1], 4.5f);
}

TEST_F(Fixed, NoSlotIsSetWhileNoParameterIsInUse) {
  use(2);
  set(1, 1, 3.5f, 0, "kept");
  use(0);
  const pfixblock_t before = pfixblock;
  golden("curve/fixed/golden/no_parameter_in_use", [&] { set(1, 2, 0, 8, "other"); });
  EXPECT_EQ(pfixblock.pfixname, before.pfixname);
  EXPECT_EQ(pfixblock.pfix, before.pfix);
  EXPECT_EQ(pfixblock.ipfixtype, before.ipfixtype);
}

TEST_F(Fixed, UnknownTypeIsReportedAndStoredAsNameOnly) {
  use(1);
  golden("curve/fixed/golden/type7_reset_to_name_only", [&] { set(1, 7, 2.5f, 3, "azim"); });
  EXPECT_EQ(type, 0);
  EXPECT_EQ(pfixblock.ipfixtype[0], 0);
  EXPECT_EQ(pfixblock.pfixvalue[0], pad("---", 12));
  EXPECT_EQ(pfixblock.pfix[0], 0.0f);
}

TEST_F(Fixed, FreshSlotOpensAsNameOnly) {
  int n = 0;
  golden("curve/fixed/golden/count_then_fresh_slot", [&] {
    scparfixnb(n, 2);
    int slot = 1;
    scparfix1(name, type, real, integer, value, slot, 2);
  });
  EXPECT_EQ(pfixblock.nparfix, 2);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(pfixblock.pfixvalue[0], pad("---", 12));
  EXPECT_EQ(pfixblock.pfixinfo[0], pad(" ", 17));
}

TEST_F(Fixed, TypeChangeRenameAndWrongTypeItem) {
  use(1);
  set(1, 1, 2.5f, 0, "dip");
  golden("curve/fixed/golden/type_change_rename_wrong_item", [&] {
    int slot = 1;
    scparfix1(name, type, real, integer, value, slot, 2);
  });
  // Stored as changed, not yet derived for the new type.
  EXPECT_EQ(pfixblock.ipfixtype[0], 2);
  EXPECT_EQ(pfixblock.pfix[0], 2.5f);
  EXPECT_EQ(pfixblock.ipfix[0], 2);
  EXPECT_EQ(pfixblock.pfixname[0], "altit");
  EXPECT_EQ(pfixblock.pfixinfo[0], "altitude = 2.5000");
  // The next call derives the real value and the text from the integer.
  int slot = 1;
  name = std::string(10, ' ');
  scparfix1(name, type, real, integer, value, slot, 3);
  EXPECT_EQ(name, "altit     ");
  EXPECT_EQ(real, 2.0f);
  EXPECT_EQ(pfixblock.pfixvalue[0], pad("2", 12));
  EXPECT_EQ(pfixblock.pfixinfo[0], pad("altit = 2", 17));
}

}  // namespace
