/*
 * Runs the console prompts for integers, reals, texts and yes/no answers and checks the values
 * they leave in the variable passed. Most tests go through pin, which runs the code under the
 * transcript pinned for the case and returns how the run ended. A few tests feed the keyboard
 * themselves and search the output instead. As the cases show, an empty or blank-led answer takes
 * the default, and an unreadable or out-of-range answer brings the question again. Every call in a
 * test shares the fixture's ierr.
 */
#include "console/dialog/prompts.hpp"

#include <string>

#include "console/dialog/yesno.hpp"
#include "console/inoutlib/iocom.hpp"
#include "support/harness.hpp"

namespace {

class Dialog : public ConsoleTest {
 protected:
  // Prefixes the dialog transcript directory; the result is nullopt when the code returned and the
  // run's end status otherwise, 2 when the keyboard runs out.
  std::optional<int> pin(const std::string& name, const std::function<void()>& code) {
    return golden("console/dialog/golden/" + name, code);
  }
  // Starts at -1, so a check for 0 shows that a prompt really set it.
  int ierr = -1;
};

// The first answer line holds 900 and 1100; only 900 is taken, so the second call reads the next
// line, 7, rather than the leftover 1100.
TEST_F(Dialog, ChoiceReadsTheFirstValueAndDropsTheRestOfTheLine) {
  int a = 0, b = 0;
  EXPECT_EQ(pin("ininteg1_line_900_1100_gives_900_rest_dropped",
                [&] {
                  ininteg1(a, "your choice", ierr);
                  ininteg1(b, "your choice", ierr);
                }),
            std::nullopt);
  EXPECT_EQ(a, 900);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(ierr, 0);
}

TEST_F(Dialog, ChoiceWaitsThroughEmptyLines) {
  int a = 0;
  pin("ininteg1_empty_lines_wait_for_a_value", [&] { ininteg1(a, "your choice", ierr); });
  EXPECT_EQ(a, 42);
}

TEST_F(Dialog, ChoiceRetriesAfterUnreadableAnswers) {
  int a = 0;
  pin("ininteg1_unreadable_2_5_and_letters_retry", [&] { ininteg1(a, "your choice", ierr); });
  EXPECT_EQ(a, 5);
}

TEST_F(Dialog, EndOfKeyboardAtAPromptEndsTheRun) {
  // Preset to 3 so the check below shows that the variable is left alone when the run ends at the
  // prompt.
  int a = 3;
  EXPECT_EQ(pin("ininteg1_end_of_keyboard_stops_with_status_2", [&] { ininteg1(a, "your choice", ierr); }),
            2);
  EXPECT_EQ(a, 3);
}

TEST_F(Dialog, IntegerWithDefault) {
  struct Case {
    const char* name;
    int want;
  };
  // Every case passes 99 as the default; only the answers in each transcript differ.
  const Case cases[] = {
      {"inintegdef_empty_answer_takes_default", 99},
      {"inintegdef_blank_led_answer_takes_default", 99},
      {"inintegdef_typed_value", 17},
      {"inintegdef_unreadable_then_typed", 17},
      {"inintegdef_long_answer_read_whole", 1000},
  };
  // fresh() before each case, because several pinned runs share one test here.
  for (const auto& c : cases) {
    fresh();
    int v = 0;
    EXPECT_EQ(pin(c.name, [&] { inintegdef(v, "your choice", 99, ierr); }), std::nullopt) << c.name;
    EXPECT_EQ(v, c.want) << c.name;
  }
}

TEST_F(Dialog, IntegerInInterval) {
  int v = 0;
  pin("inintegvin1_out_of_range_then_typed", [&] { inintegvin1(v, "colour index", 1, 35, ierr); });
  EXPECT_EQ(v, 35);
}

TEST_F(Dialog, IntegerInIntervalWithDefault) {
  struct Case {
    const char* name;
    int def, lo, hi, want;
  };
  // In the refused case the default 12 lies outside 3..9, so the 7 must come from a typed answer.
  // The exact-width case uses a negative bound, -5, which is also the value expected.
  const Case cases[] = {
      {"inintegvindef_empty_answer_takes_default", 4, 3, 9, 4},
      {"inintegvindef_out_of_range_then_typed", 4, 3, 9, 5},
      {"inintegvindef_out_of_range_default_refused", 12, 3, 9, 7},
      {"inintegvindef_bounds_in_exact_width", 0, -5, 10, -5},
      {"inintegvindef_unreadable_then_default", 4, 3, 9, 4},
  };
  for (const auto& c : cases) {
    fresh();
    int v = 0;
    // The prompt text carries trailing blanks, padded to a fixed width.
    pin(c.name, [&] { inintegvindef(v, "number of vertices                 ", c.def, c.lo, c.hi, ierr); });
    EXPECT_EQ(v, c.want) << c.name;
  }
}

TEST_F(Dialog, RealWithDefault) {
  float a = 0, b = 0, c = 0;
  // The first call takes the default 5, the second a typed 25, and the third gets -0.5 after an
  // unreadable answer, not its default of 1e6.
  pin("inrealdef_default_typed_unreadable", [&] {
    inrealdef(a, "symbol size", 5.0f, ierr);
    inrealdef(b, "symbol size", 5.0f, ierr);
    inrealdef(c, "symbol size", 1.0e6f, ierr);
  });
  EXPECT_EQ(a, 5.0f);
  EXPECT_EQ(b, 25.0f);
  EXPECT_EQ(c, -0.5f);
}

// An answer is read whole, never cut to a buffer of 20 columns first: cut,
// "1.5000000000000000000e2" was 1.5 and "0000000000000000000001000" was 0.
TEST_F(Dialog, LongAnswersAreReadWhole) {
  int i1 = 0, i2 = 0, i3 = 0;
  float r1 = 0, r2 = 0;
  // Each answer is longer than 20 columns. Traced: the first line gives 1000, the next 17 and 42.
  // "1.5...e2" gives 150. The blank line gives r2 the default 5. The last line is -1e-40 times
  // 1e41, which is -10, inside -180..180.
  keyboard(
      "0000000000000000000001000\n"
      "0000000000000000000000000017\n"
      "00000000000000000000000000000000000042\n"
      "1.5000000000000000000e2\n"
      "                   \n"  // a blank-led answer still takes the default
      "-0.0000000000000000000000000000000000000001e41\n");
  EXPECT_EQ(run([&] {
              inintegdef(i1, "count", 5, ierr);
              inintegvindef(i2, "colour", 1, 1, 35, ierr);
              inintegdefnp(i3, "choice", 2, ierr);
              inrealdef(r1, "size", 5.0f, ierr);
              inrealdef(r2, "size", 5.0f, ierr);
              // r2 is read twice: the 5 from the blank answer is overwritten here by -10.
              inrealvindef(r2, "azimuth", 0.0f, -180.0f, 180.0f, ierr);
            }),
            std::nullopt);
  EXPECT_EQ(i1, 1000);
  EXPECT_EQ(i2, 17);
  EXPECT_EQ(i3, 42);
  EXPECT_EQ(r1, 150.0f);
  EXPECT_EQ(r2, -10.0f);
  EXPECT_EQ(output().find("could not read"), std::string::npos);
  // What cannot be read whole is the usual report, and the question again.
  keyboard("12345678901234567890123\n\n7\n");  // the report waits for Return
  // 12345678901234567890123 is beyond the range of int, so it cannot be read whole; the empty line
  // answers the report's pause and 7 the repeated question.
  EXPECT_EQ(run([&] { inintegdef(i1, "count", 5, ierr); }), std::nullopt);
  EXPECT_EQ(i1, 7);
  EXPECT_NE(output().find(" could not read count\n"), std::string::npos);
}

TEST_F(Dialog, RealInInterval) {
  // Each variable is also passed as its own default. The checks show that a and c keep theirs, b
  // gets a typed -180 in place of its 10, and d, starting at 0, takes its default 20.
  float a = 0.5f, b = 10.0f, c = 0.5f, d = 0;
  pin("inrealvindef_interval_and_default_layouts", [&] {
    inrealvindef(a, "red fraction", a, 0.0f, 1.0f, ierr);
    inrealvindef(b, "azimuth", b, -180.0f, 180.0f, ierr);
    inrealvindef(c, "line thickness", c, 0.01f, 1000.0f, ierr);
    inrealvindef(d, "x value", 20.0f, -1000.0f, 20000.0f, ierr);
  });
  EXPECT_EQ(a, 0.5f);
  EXPECT_EQ(b, -180.0f);
  EXPECT_EQ(c, 0.5f);
  EXPECT_EQ(d, 20.0f);
}

TEST_F(Dialog, RealInIntervalRefusesItsDefault) {
  float a = 0;
  // The default 2 lies outside 0..1 and is refused, so the 0.25 comes from a typed answer.
  pin("inrealvindef_out_of_range_default_refused",
      [&] { inrealvindef(a, "fraction", 2.0f, 0.0f, 1.0f, ierr); });
  EXPECT_EQ(a, 0.25f);
}

TEST_F(Dialog, Texts) {
  // The strings are preset to 5, 1 and 3 columns; each answer is cut or blank-filled to that
  // length, so "abc d" is the first five columns and an empty answer leaves three blanks.
  std::string five(5, '#'), one(1, '#'), blank(3, '#');
  pin("inchar1_cut_and_filled_to_variable_length", [&] {
    inchar1(five, "a label", ierr);
    inchar1(one, "hit return to close the plot", ierr);
    inchar1(blank, "anything", ierr);
  });
  EXPECT_EQ(five, "abc d");
  EXPECT_EQ(one, "y");
  EXPECT_EQ(blank, "   ");
}

TEST_F(Dialog, TextsWithDefault) {
  std::string a(12, '#'), b(12, '#'), c(4, '#');
  pin("inchardef_default_blank_led_and_typed", [&] {
    // The default keeps its leading blanks and is filled to the 12 columns of a; c has only 4
    // columns, so it ends as "file".
    inchardef(a, "file name", "  seis.ps  ", ierr);
    inchardef(b, "file name", "seis.ps", ierr);
    inchardef(c, "file name", "seis.ps", ierr);
  });
  EXPECT_EQ(a, "  seis.ps   ") << "the default is taken as passed";
  EXPECT_EQ(b, "seis.ps     ");
  EXPECT_EQ(c, "file");
}

TEST_F(Dialog, TextVariableWithoutLengthTakesTheWholeAnswer) {
  keyboard("a long file name.txt\n");
  // An empty string has no length to cut to, so the whole answer is kept.
  std::string s;
  run([&] { inchardef(s, "file name", s, ierr); });
  EXPECT_EQ(s, "a long file name.txt");
}

TEST_F(Dialog, OlderIntegerPrompt) {
  int v = 0;
  // The unreadable answer is asked again, and the next answer leaves 3, the default.
  pin("inintegdefnp_unreadable_then_default", [&] { inintegdefnp(v, "number of levels   ", 3, ierr); });
  EXPECT_EQ(v, 3);
}

TEST_F(Dialog, LevelOneShowsNoDecorations) {
  // Clearing lwito[1] puts the prompts at level 1, where they show no decorations.
  iocom.lwito[1] = false;
  int i = 0, j = 0;
  float r = 0;
  std::string s(8, ' ');
  pin("level1_prompts_show_no_decorations", [&] {
    inintegvindef(i, "number of vertices", 4, 3, 9, ierr);
    inrealvindef(r, "red fraction", 0.1f, 0.0f, 1.0f, ierr);
    inchardef(s, "file name", "seis.ps", ierr);
    inintegdefnp(j, "number of levels", 2, ierr);
  });
  EXPECT_EQ(i, 4);
  EXPECT_EQ(r, 0.5f);
  EXPECT_EQ(j, 2);
}

TEST_F(Dialog, EndOfCommandFileAsksAgainAtTheKeyboard) {
  // A command file of one line, "3", is opened on unit 15 and made the input, so the first prompt
  // reads 3 from it. The second meets its end and is asked again at the keyboard, which answers 7,
  // and input returns to unit 5.
  write_file("cmd.txt", "3\n");
  ASSERT_TRUE(units::open(15, "cmd.txt", units::Mode::read));
  iocom.isiunit = 15;
  iocom.lcomfile = true;
  iocom.lwito[1] = false;
  // The hook is saved, nulled for the pinned run and put back afterwards, so later tests see it
  // again.
  auto* hook = commandfile_end;
  commandfile_end = nullptr;  // pin the prompt, not the closing notices
  int a = 0, b = 0;
  pin("command_file_end_asks_again_at_keyboard", [&] {
    inintegdef(a, "your choice", 99, ierr);
    inintegdef(b, "your choice", 99, ierr);
  });
  commandfile_end = hook;
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(iocom.isiunit, 5);
}

TEST_F(Dialog, YesNoModel) {
  bool v = false;
  pin("inlogicdef_default_yes_model",
      [&] { inlogicdef(v, "write extracted data to si-sh file ", true, ierr); });
  EXPECT_TRUE(v);
}

TEST_F(Dialog, YesNoFirstCharacterDecides) {
  bool a = false, b = true;
  // a, default false, ends true; b, preset true, ends false, which is the default passed.
  pin("inlogicdef_yxz_x_h_and_empty", [&] {
    inlogicdef(a, "plot grid", false, ierr);
    inlogicdef(b, "plot grid", false, ierr);
  });
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
}

TEST_F(Dialog, YesNoDigitsAndCapitals) {
  bool a = false, b = true, c = true;
  // With these answers a turns true against a false default, while b and c turn false against a
  // true default.
  pin("inlogicdef_digits_and_capitals", [&] {
    inlogicdef(a, "plot grid", false, ierr);
    inlogicdef(b, "plot grid", true, ierr);
    inlogicdef(c, "plot grid", true, ierr);
  });
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
}

TEST_F(Dialog, YesNoAtLevelOne) {
  iocom.lwito[1] = false;
  bool v = true;
  pin("inlogicdef_level1_question_and_echo_only", [&] { inlogicdef(v, "plot grid", false, ierr); });
  EXPECT_FALSE(v);
}

TEST_F(Dialog, YesNoOnGivenUnitsPrintsEverythingAtEveryLevel) {
  iocom.lwito[1] = false;
  bool v = false;
  // inlogicdef2 reads and writes the units it is given, 5 and 6, and prints all its lines even
  // with lwito[1] cleared.
  pin("inlogicdef2_all_lines_at_every_level", [&] { inlogicdef2(v, "STOP", false, 5, 6, ierr); });
  EXPECT_TRUE(v);
}

TEST_F(Dialog, YesNoOnGivenUnitsTakesTheDefaultAtTheirEnd) {
  bool v = false;
  // Unlike inlogicdef at the end of the keyboard, which ends the run with status 2, inlogicdef2 at
  // the end of its input takes the default and returns.
  EXPECT_EQ(pin("inlogicdef2_end_of_input_takes_default", [&] { inlogicdef2(v, "STOP", true, 5, 6, ierr); }),
            std::nullopt);
  EXPECT_TRUE(v);
}

TEST_F(Dialog, YesNoAtEndOfKeyboardEndsTheRun) {
  bool v = false;
  EXPECT_EQ(
      pin("inlogicdef_end_of_keyboard_stops_with_status_2", [&] { inlogicdef(v, "plot grid", true, ierr); }),
      2);
}

}  // namespace
