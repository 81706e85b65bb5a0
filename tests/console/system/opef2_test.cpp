/*
 * Drives opef2, which opens a file on a unit for a caller's blank-padded name field. In mode 0 a
 * name is chosen by dialog or read from a command file, and a failed opening is reported with its
 * reason and retried; a command-file name that fails stops the command file and hands the question
 * to the keyboard. In mode 1 the name in the field is opened as it stands, and a failure ends the
 * run with status 1. "old" needs an existing regular file; "new" makes one, asking before it
 * replaces a plain file at the dialog but refusing one otherwise.
 */
#include "console/system/opef2.hpp"

#include <sys/stat.h>

#include <filesystem>

#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

namespace fs = std::filesystem;

class Opef2Test : public ConsoleTest {
 protected:
  // A command file on unit 15 standing in for the keyboard, as while one runs.
  void commandfile(std::string_view lines) {
    write_file("cmds.txt", lines);
    ASSERT_TRUE(units::open(15, "cmds.txt", units::Mode::read));
    // These are the three settings that reading hands back at the end of a command file: isiunit
    // returns to the keyboard, lcomfile is cleared and lwito[1] is set, so the tests check the
    // hand-over by them.
    iocom.isiunit = 15;
    iocom.lcomfile = true;
    iocom.lwito[1] = false;
  }
  std::string name40(std::string_view s = "") {
    std::string f(s);
    // opef2 writes the chosen name back into this field padded with blanks, so expected names are
    // built the same way: name40("data.txt") is eight characters and 32 blanks.
    f.resize(40, ' ');
    return f;
  }
};

TEST_F(Opef2Test, OldByDialogRefusedThenChosen) {
  write_file("data.txt", "first line\n");
  std::string fname = name40();
  auto status = golden("console/system/golden/old_by_dialog_missing_then_chosen",
                       [&] { opef2(fname, "catalogue input", 11, "old", 0); });
  // nullopt means opef2 returned without ending the run.
  EXPECT_EQ(status, std::nullopt);
  EXPECT_EQ(fname, name40("data.txt"));
  EXPECT_EQ(units::read(11), "first line");
}

TEST_F(Opef2Test, DialogCancelledByAnEmptyAnswerIsAFailedOpening) {
  write_file("data.txt", "x\n");
  std::string fname = name40("earlier.txt");
  golden("console/system/golden/dialog_cancelled_then_chosen",
         [&] { opef2(fname, "catalogue input", 11, "old", 0); });
  EXPECT_EQ(fname, name40("data.txt"));
}

// A folder or a pipe is refused without being opened: opening a pipe would
// wait for a writer.
TEST_F(Opef2Test, OldNeedsARegularFile) {
  fs::create_directory("adir");
  ASSERT_EQ(::mkfifo("apipe", 0600), 0);
  write_file("data.txt", "x\n");
  std::string fname = name40();
  // An empty line follows each refused name before the next name is read.
  keyboard("adir\n\napipe\n\ndata.txt\n");
  EXPECT_EQ(run([&] { opef2(fname, "catalogue input", 11, "old", 0); }), std::nullopt);
  EXPECT_EQ(fname, name40("data.txt"));
  EXPECT_NE(output().find(" COULD NOT OPEN FILE"), std::string::npos);
}

TEST_F(Opef2Test, NewByDialogOverAnExistingFileAnsweredNoLeavesItUntouched) {
  write_file("out.txt", "precious catalogue\n");
  std::string fname = name40();
  auto status = golden("console/system/golden/new_by_dialog_replace_answered_no",
                       [&] { opef2(fname, "extracted si-sh output", 22, "new", 0); });
  // Status 2 is also what end of keyboard input gives at the dialog, as the last test shows.
  EXPECT_EQ(status, 2);
  EXPECT_EQ(read_file("out.txt"), "precious catalogue\n");
  EXPECT_FALSE(units::isopen(22));
}

// Only a plain file is offered for replacing: a folder of that name is
// refused at once and stays.
TEST_F(Opef2Test, NewByDialogOverAFolderIsRefusedWithoutQuestion) {
  fs::create_directory("out");
  std::string fname = name40();
  // The folder is refused without the replace question, and after an empty line "out.txt" opens.
  keyboard("out\n\nout.txt\n");
  EXPECT_EQ(run([&] { opef2(fname, "extracted si-sh output", 22, "new", 0); }), std::nullopt);
  EXPECT_EQ(fname, name40("out.txt"));
  EXPECT_TRUE(fs::is_directory("out"));
  std::string out = output();
  EXPECT_EQ(out.find("replace existing file"), std::string::npos) << out;
  EXPECT_NE(out.find(" COULD NOT OPEN FILE out\n"), std::string::npos) << out;
}

TEST_F(Opef2Test, NewByDialogOverAnExistingFileReplacedWhenConfirmed) {
  write_file("out.txt", "old content\n");
  std::string fname = name40();
  golden("console/system/golden/new_by_dialog_replace_answered_yes",
         [&] { opef2(fname, "extracted si-sh output", 22, "new", 0); });
  EXPECT_EQ(fname, name40("out.txt"));
  // The confirmed replacement leaves unit 22 open, and the file ends up holding only what is
  // written afterwards.
  units::write(22, "new content");
  units::close(22);
  EXPECT_EQ(read_file("out.txt"), "new content\n");
}

// A name from a command file that cannot be opened stops the command file:
// its next lines were written for a file that is not there (one named "99"
// was made of the menu answer that followed). The name is then chosen at
// the keyboard.
TEST_F(Opef2Test, NewByPromptRefusesAnExistingFileAndHandsBackToTheKeyboard) {
  write_file("out.txt", "precious catalogue\n");
  commandfile("out.txt\n99\n");
  keyboard("\nfresh.txt\n");
  std::string fname = name40("default.txt");
  golden("console/system/golden/new_by_prompt_existing_refused_then_keyboard",
         [&] { opef2(fname, "extracted si-sh output", 22, "new", 0); });
  EXPECT_EQ(fname, name40("fresh.txt"));
  EXPECT_EQ(read_file("out.txt"), "precious catalogue\n");
  EXPECT_TRUE(fs::exists("fresh.txt"));
  // The command file's next line, "99", is never taken as a name.
  EXPECT_FALSE(fs::exists("99"));
  EXPECT_EQ(iocom.isiunit, units::keyboard);
  EXPECT_FALSE(iocom.lcomfile);
  EXPECT_FALSE(units::isopen(15));
}

// Each failed opening says why, and how to leave the retry.
TEST_F(Opef2Test, AFailedOpeningNamesItsReason) {
  fs::create_directory("adir");
  write_file("exists.txt", "x\n");
  write_file("data.txt", "x\n");
  struct {
    const char* typed;
    const char* status;
    const char* reason;
  } cases[] = {
      {"missing.txt", "old", "No such file or directory"},
      {"adir", "old", "Is a directory"},
      {"adir", "new", "Is a directory"},
      {"exists.txt", "new", "Not replaced"},
      {"", "old", "No name given"},
      {"a-name-longer-than-the-forty-characters-of-its-field.txt", "old", "Name longer than 40 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Only "exists.txt" under "new" reaches the replace question, and answering "n" gives "Not
    // replaced". Each script then has an empty line and a name that opens: fresh.txt for new,
    // data.txt for old.
    const bool fornew = c.status[0] == 'n';
    keyboard(std::string(c.typed) + "\n" + (fornew && *c.typed == 'e' ? "n\n" : "") + "\n" +
             (fornew ? "fresh.txt" : "data.txt") + "\n");
    std::string fname = name40();
    EXPECT_EQ(run([&] { opef2(fname, "catalogue", 11, c.status, 0); }), std::nullopt);
    const std::string out = output();
    // The heading repeats the typed name, and the reason sits on the line just before RETRYING.
    EXPECT_NE(out.find(std::string(" COULD NOT OPEN FILE ") + c.typed), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("\n ") + c.reason + "\n ===> RETRYING\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" (an empty name asks again; end of input, Ctrl-D, stops the program)\n"),
              std::string::npos);
    // The unit and fresh.txt are cleared so the next "new" case does not find fresh.txt already
    // there.
    units::close(11);
    fs::remove("fresh.txt");
  }
}

TEST_F(Opef2Test, PromptEmptyLineKeepsTheCurrentName) {
  write_file("data.txt", "x\n");
  // A single empty line from the command file keeps the field's current name, which then opens.
  commandfile("\n");
  std::string fname = name40("data.txt");
  EXPECT_EQ(run([&] { opef2(fname, "catalogue input", 11, "old", 0); }), std::nullopt);
  EXPECT_EQ(fname, name40("data.txt"));
  EXPECT_TRUE(units::isopen(11));
}

// A name longer than the caller's field is refused, never cut into another
// path: here "abcdefghij.txt" would become "abcdefghij", an existing file.
TEST_F(Opef2Test, NameLongerThanTheFieldIsRefusedByDialogAndPrompt) {
  write_file("abcdefghij", "not this one\n");
  write_file("abcdefghij.txt", "nor this\n");
  write_file("short.txt", "x\n");
  // The field is ten characters wide: the 14-character "abcdefghij.txt" does not fit, and
  // "short.txt" comes back padded to ten.
  std::string fname(10, ' ');
  golden("console/system/golden/name_longer_than_field_refused",
         [&] { opef2(fname, "catalogue input", 11, "old", 0); });
  EXPECT_EQ(fname, "short.txt ");

  // By prompt: refused whole, and the command file stops there.
  units::close(11);
  // The second line is the name the cut would have produced; it is never read, because the command
  // file stops at the refusal.
  commandfile("abcdefghij.txt\nabcdefghij\n");
  keyboard("\nshort.txt\n");
  fname = std::string(10, ' ');
  EXPECT_EQ(run([&] { opef2(fname, "catalogue input", 11, "old", 0); }), std::nullopt);
  EXPECT_EQ(fname, "short.txt ");
  std::string out = output();
  // The length in the reason is the caller's field width, not 40.
  EXPECT_NE(out.find(" COULD NOT OPEN FILE abcdefghij.txt\n Name longer than 10 characters\n"),
            std::string::npos)
      << out;
  EXPECT_FALSE(iocom.lcomfile);
}

TEST_F(Opef2Test, ModeOneFailureEndsTheRunAfterThePause) {
  std::string fname = name40("missing.txt");
  auto status = golden("console/system/golden/mode1_missing_file_ends_run",
                       [&] { opef2(fname, "alternate standard input", 15, "old", 1); });
  // In mode 1 a failure ends the run with status 1 instead of retrying.
  EXPECT_EQ(status, 1);
}

TEST_F(Opef2Test, ModeOneNewOverAnExistingFileEndsTheRunAndKeepsTheFile) {
  write_file("out.txt", "precious\n");
  std::string fname = name40("out.txt");
  // One empty line is the only keyboard input, for the pause before the run ends; the existing
  // file is neither asked about nor replaced.
  keyboard("\n");
  EXPECT_EQ(run([&] { opef2(fname, "catalogue output", 21, "new", 1); }), 1);
  EXPECT_EQ(read_file("out.txt"), "precious\n");
}

TEST_F(Opef2Test, ModeOneOpensTheNameAsItStands) {
  write_file("data.txt", "x\n");
  std::string fname = name40("data.txt");
  EXPECT_EQ(run([&] { opef2(fname, "catalogue input", 11, "old", 1); }), std::nullopt);
  // The unit's name is the field with its trailing blanks dropped.
  EXPECT_EQ(units::name(11), "data.txt");
  fname = name40("new.txt");
  EXPECT_EQ(run([&] { opef2(fname, "catalogue output", 21, "new", 1); }), std::nullopt);
  EXPECT_TRUE(fs::exists("new.txt"));
}

TEST_F(Opef2Test, LongExplanationGivesAQuestionCutAtForty) {
  write_file("d.txt", "x\n");
  std::string fname = name40();
  keyboard("d.txt\n");
  // 37 characters and " file name": the question keeps 40 of its 47.
  run([&] { opef2(fname, "an explanation of exactly thirty four", 11, "old", 0); });
  std::string out = output();
  // The heading keeps the whole explanation; only the question is cut.
  EXPECT_NE(out.find(" OPENING an explanation of exactly thirty four FILE\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" Choose an explanation of exactly thirty four fi\n"), std::string::npos) << out;
}

TEST_F(Opef2Test, EndOfKeyboardAtTheDialogEndsTheRun) {
  std::string fname = name40();
  // With no keyboard lines the dialog meets end of input at once.
  EXPECT_EQ(run([&] { opef2(fname, "catalogue input", 11, "old", 0); }), 2);
}

}  // namespace
