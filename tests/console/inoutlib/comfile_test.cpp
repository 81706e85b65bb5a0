/*
 * Drives the command-file menu through a small main loop and checks how a command file of answers
 * is opened, replayed, ended and closed. Starting one swaps the input unit in iocom from the
 * keyboard to unit 15, sets lcomfile and lowers the output level. Ending it, by 5002, 5003 or the
 * file running out, closes the file and restores unit 5 and lwito[1]. Reports during a file pause
 * at the keyboard while answers keep coming from the file.
 */
#include "console/inoutlib/comfile.hpp"

#include <string>

#include "console/dialog/prompts.hpp"
#include "console/headtail/frames.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

namespace {

// A main menu in miniature, as the main program drives the command-file
// menu: 1 asks a number, 5000 the command-file menu, 9999 quits. The text
// buffer that receives the command file's name is reused for the prompt
// texts, as the main program reuses its own.
void minimain() {
  std::string buf(35, ' ');
  for (;;) {
    mainmenuhead("minimain   ", " 1.0", "01-06-2010");
    if (iocom.lwito[1]) {
      sayline("  ASK A NUMBER ..............1");
      sayline("  Use command file........5000");
      sayline("  QUIT....................9999");
      menutail();
    }
    int choice = 0, ier = 0;
    ininteg1(choice, "your choice", ier);
    // The command-file menu writes its own answer back into choice, so a returned 9999 quits the
    // loop below.
    if (choice == 5000) altsio(15, buf, choice, 0);
    if (choice == 9999) {
      sayline("QUIT");
      return;
    }
    if (choice == 1) {
      // buf is overwritten here, after it may have received a command file's name.
      buf = "number of vertices                 ";
      int v = 0;
      inintegdef(v, buf, 4, ier);
    }
  }
}

class ComfileTest : public ConsoleTest {};

TEST_F(ComfileTest, CommandFileReplaysAnswersThenHandsBackAt5002) {
  // Replayed from the file: 1 asks a number, 42 answers it, 1 asks again and the empty line takes
  // the default 4. Then 5000 opens the menu and 5002 hands input back to the keyboard.
  write_file("cmds.txt", "1\n42\n1\n\n5000\n5002\n");
  golden("console/inoutlib/golden/comfile_replays_answers_then_5002", minimain);
  EXPECT_EQ(iocom.isiunit, 5);
  EXPECT_FALSE(iocom.lcomfile);
  EXPECT_TRUE(iocom.lwito[1]);
  EXPECT_FALSE(units::isopen(15));
  // The file is read, never written.
  EXPECT_EQ(read_file("cmds.txt"), "1\n42\n1\n\n5000\n5002\n");
}

// The pause of the error report waits at the keyboard; the next answer still
// comes from the file.
TEST_F(ComfileTest, BadLineInACommandFilePausesAtTheKeyboard) {
  write_file("cmds.txt", "1\nabc\n12\n5000\n5002\n");
  golden("console/inoutlib/golden/comfile_bad_line_pause_reads_keyboard", minimain);
}

TEST_F(ComfileTest, EndingWithNoCommandFileOpenWarns) {
  auto status = golden("console/inoutlib/golden/comfile_5002_and_5003_with_none_open", minimain);
  EXPECT_EQ(status, std::nullopt);
}

TEST_F(ComfileTest, CommandFileThatEndsWithout5002IsClosedAndTheKeyboardAsked) {
  write_file("cmds.txt", "1\n5\n");
  golden("console/inoutlib/golden/comfile_ends_without_5002", minimain);
  EXPECT_EQ(iocom.isiunit, 5);
  EXPECT_FALSE(iocom.lcomfile);
  EXPECT_TRUE(iocom.lwito[1]);
}

TEST_F(ComfileTest, CommandFileEndingInsideAPromptHandsTheQuestionToTheKeyboard) {
  // Traced: 5000, 5001 and the name come from the keyboard; the file gives 1, then ends inside the
  // number prompt, is closed, and the keyboard answers that prompt with 7 and quits with 9999.
  write_file("cmds.txt", "1\n");
  keyboard("5000\n5001\ncmds.txt\n7\n9999\n");
  EXPECT_EQ(run(minimain), std::nullopt);
  std::string out = output();
  auto closed = out.find(" Command file cmds.txt closed\n");
  ASSERT_NE(closed, std::string::npos) << out;
  EXPECT_NE(out.find(" New value =             7\n", closed), std::string::npos) << out;
}

TEST_F(ComfileTest, StartingASecondCommandFileWarnsAndKeepsTheFirst) {
  // The file itself asks for a command file again; the warning's pause takes the keyboard's empty
  // line. The file then goes on with 1, an empty answer and 5000, 5002, and 9999 at the keyboard
  // quits.
  write_file("cmds.txt", "5000\n5001\n1\n\n5000\n5002\n");
  keyboard("5000\n5001\ncmds.txt\n\n9999\n");
  EXPECT_EQ(run(minimain), std::nullopt);
  std::string out = output();
  EXPECT_NE(out.find(" COMMAND FILE ALREADY OPEN\n ==> NO ACTION\n ===> HIT RETURN TO RESUME COMMANDS\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find(" Command file cmds.txt closed\n"), std::string::npos) << out;
}

TEST_F(ComfileTest, QuitFromTheCommandFileMenuReturns9999) {
  write_file("cmds.txt", "5000\n5003\n");
  keyboard("5000\n5001\ncmds.txt\n");
  EXPECT_EQ(run(minimain), std::nullopt);
  std::string out = output();
  // 5003 turns level 2 output back on and hands 9999 back to the main loop, which says QUIT.
  EXPECT_NE(out.find(" Level 2 standard output enabled\n QUIT\n"), std::string::npos) << out;
  EXPECT_FALSE(iocom.lcomfile);
}

TEST_F(ComfileTest, EmptyAnswerLeavesTheMenuAndUnknownAnswersShowItAgain) {
  std::string buf(35, ' ');
  int irep = 0;
  // 77 is unknown, so the menu shows again; the empty line leaves it with irep set to 99.
  keyboard("77\n\n");
  EXPECT_EQ(run([&] { altsio(15, buf, irep, 0); }), std::nullopt);
  EXPECT_EQ(irep, 99);
  std::string out = output();
  auto first = out.find("ALTERNATE STANDARD INPUT");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(out.find("ALTERNATE STANDARD INPUT", first + 1), std::string::npos) << out;
}

TEST_F(ComfileTest, UnknownAnswerInModeOneEndsTheRun) {
  std::string buf(35, ' ');
  int irep = 0;
  auto status = golden("console/inoutlib/golden/comfile_unknown_answer_mode1_ends_run",
                       [&] { altsio(15, buf, irep, 1); });
  EXPECT_EQ(status, 1);
}

// The notice names the file that was opened, even though the caller's text
// now holds something else.
TEST_F(ComfileTest, ClosingNoticeNamesTheOpenedFile) {
  write_file("a-command-file.txt", "");
  std::string buf(35, ' ');
  keyboard("a-command-file.txt\n");
  run([&] { beginaltsi(15, buf, 0); });
  // The typed name is filled with blanks to the 35 columns of buf.
  EXPECT_EQ(buf, "a-command-file.txt" + std::string(17, ' '));
  buf = "write extracted data               ";
  // Discards the output so far, so only the closing notice is searched.
  output();
  run([&] { endaltsi(15, buf, 0); });
  EXPECT_NE(output().find(" Command file a-command-file.txt closed\n"), std::string::npos);
}

}  // namespace
