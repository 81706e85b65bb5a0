#include "console/inoutlib/units.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "console/inoutlib/iocom.hpp"
#include "support/filelimit.hpp"
#include "support/harness.hpp"
#include "support/unprivileged.hpp"

namespace {

class UnitsTest : public ConsoleTest {};

// CR, LF and CR LF each end a line, in files and at the keyboard alike;
// a file of CR-ended lines (old Macs) is not one long line.
TEST_F(UnitsTest, LinesEndAtCrLfOrCrLf) {
  struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"abc\r\nd\r\r\n\n", {"abc", "d", "", ""}},
      {"a\rb\rc\r", {"a", "b", "c"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\r\rb\n\r\nc\n", {"a", "", "b", "", "c"}},
      {"one\ntwo\rthree\r\nfour", {"one", "two", "three", "four"}},
      {"\r", {""}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    fresh();
    write_file("lines.txt", c.text);
    ASSERT_TRUE(units::open(11, "lines.txt", units::Mode::read));
    keyboard(c.text);
    for (const auto& want : c.lines) {
      EXPECT_EQ(units::read(11), want);
      EXPECT_EQ(units::read(5), want);
    }
    EXPECT_EQ(units::read(11), std::nullopt);
    EXPECT_EQ(units::read(5), std::nullopt);
  }
}

TEST_F(UnitsTest, FileRoundTripAndNames) {
  ASSERT_TRUE(units::open(21, "out.txt", units::Mode::write));
  EXPECT_EQ(units::name(21), "out.txt");
  EXPECT_TRUE(units::write(21, "line 1"));
  EXPECT_TRUE(units::write(21, "line 2\r"));
  EXPECT_TRUE(units::close(21));
  EXPECT_FALSE(units::isopen(21));
  ASSERT_TRUE(units::open(11, "out.txt", units::Mode::read));
  EXPECT_EQ(units::read(11), "line 1");
  EXPECT_EQ(units::read(11), "line 2");
  EXPECT_EQ(units::read(11), std::nullopt);
  EXPECT_TRUE(units::close(11));
  EXPECT_EQ(read_file("out.txt"), "line 1\nline 2\r\n");
}

TEST_F(UnitsTest, RewindGoesBackToTheFirstLineAfterTheEnd) {
  write_file("in.txt", "one\ntwo\n");
  ASSERT_TRUE(units::open(12, "in.txt", units::Mode::read));
  EXPECT_EQ(units::read(12), "one");
  EXPECT_EQ(units::read(12), "two");
  EXPECT_EQ(units::read(12), std::nullopt);
  ASSERT_TRUE(units::rewind(12));
  EXPECT_EQ(units::read(12), "one");
  EXPECT_TRUE(units::close(12));
  EXPECT_FALSE(units::rewind(12));               // nothing open
  EXPECT_FALSE(units::rewind(units::keyboard));  // scripted lines cannot go back
}

// Whatever the channel has taken from the file ahead of the lines given so
// far is dropped: after a rewind the first line comes again.
TEST_F(UnitsTest, RewindForgetsWhatWasReadAhead) {
  write_file("cr.txt", "first\rsecond\rthird\r");
  ASSERT_TRUE(units::open(12, "cr.txt", units::Mode::read));
  const auto first = units::read(12);
  ASSERT_TRUE(units::rewind(12));
  EXPECT_EQ(units::read(12), first);
}

TEST_F(UnitsTest, OpeningAMissingFileFails) {
  EXPECT_FALSE(units::open(11, "no-such-file", units::Mode::read));
  EXPECT_FALSE(units::isopen(11));
  EXPECT_EQ(units::read(11), std::nullopt);
  EXPECT_FALSE(units::write(21, "nothing open"));
  EXPECT_FALSE(units::close(21));
}

TEST_F(UnitsTest, AFullDiskIsReportedAtTheLatestOnClose) {
  ASSERT_TRUE(units::open(21, "/dev/full", units::Mode::write));
  units::write(21, "lost");
  EXPECT_FALSE(units::lostdata());
  EXPECT_FALSE(units::close(21));
  // Remembered for the run's exit status, after the unit is gone.
  EXPECT_TRUE(units::lostdata());
  ASSERT_TRUE(units::open(22, "fine.txt", units::Mode::write));
  units::write(22, "kept");
  EXPECT_TRUE(units::close(22));
  EXPECT_TRUE(units::lostdata());
}

TEST_F(UnitsTest, LossOnAFileStillOpenAtTheEndIsFoundByCloseAll) {
  ASSERT_TRUE(units::open(21, "/dev/full", units::Mode::write));
  units::write(21, "lost");
  units::closeall();
  EXPECT_TRUE(units::lostdata());
}

// What a unit took but the file did not get: the buffer's lines until they
// are flushed, none after; on an appended file only this opening's bytes;
// unknown on a device.
TEST_F(UnitsTest, UnwrittenIsWhatTheFileLacks) {
  write_file("old.txt", "twelve bytes");
  ASSERT_TRUE(units::open(21, "old.txt", units::Mode::append));
  EXPECT_EQ(units::unwritten(21), 0);
  units::write(21, "four");
  units::writeraw(21, "ab");
  EXPECT_EQ(units::unwritten(21), 7);
  units::flush(21);
  EXPECT_EQ(units::unwritten(21), 0);
  EXPECT_TRUE(units::close(21));
  EXPECT_EQ(units::unwritten(21), std::nullopt);
  EXPECT_EQ(units::unwritten(units::console), 0);
  ASSERT_TRUE(units::open(22, "/dev/full", units::Mode::write));
  units::write(22, "lost");
  EXPECT_EQ(units::unwritten(22), std::nullopt);
  units::close(22);
}

// Only a regular file is opened: a pipe (which would wait for its other end
// for ever), a folder or a link to a device is refused at once, with the
// reason that the file-opening report shows.
TEST_F(UnitsTest, OpenRegularRefusesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  std::filesystem::create_directory("dir");
  std::filesystem::create_symlink("/dev/zero", "zero");
  write_file("plain.txt", "old content\n");
  using units::Mode;
  struct {
    const char* path;
    Mode mode;
    const char* why;  // "" when it opens
  } cases[] = {
      {"pipe", Mode::read, "Not a regular file"},
      {"pipe", Mode::write, "Not a regular file"},
      {"dir", Mode::read, "Is a directory"},
      {"dir", Mode::create, "Is a directory"},
      {"zero", Mode::read, "Not a regular file"},
      {"missing", Mode::read, "No such file or directory"},
      {"no/such/folder.txt", Mode::create, "No such file or directory"},
      {"plain.txt", Mode::create, "File exists"},
      {"plain.txt", Mode::read, ""},
      {"new.txt", Mode::create, ""},
  };
  for (const auto& c : cases) {
    std::string why = "unchanged";
    EXPECT_EQ(units::openregular(11, c.path, c.mode, why), *c.why == '\0') << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    units::close(11);
  }
  EXPECT_TRUE(std::filesystem::exists("new.txt"));
  // Writing replaces the content of a regular file.
  std::string why;
  ASSERT_TRUE(units::openregular(21, "plain.txt", Mode::write, why));
  units::write(21, "new");
  ASSERT_TRUE(units::close(21));
  EXPECT_EQ(read_file("plain.txt"), "new\n");
}

// A refused run of lines cut back to its last whole line: the file ends
// there, and what still waited in the buffer never reaches it, not even at
// the next write or the close. A cut that would make the file longer, or on
// a channel that cannot tell what reached its file, is refused.
TEST_F(UnitsTest, CutBackEndsTheFileAtAWholeLine) {
  ASSERT_TRUE(units::open(21, "new.txt", units::Mode::write));
  for (int k = 0; k < 3; ++k) units::write(21, "abc");
  units::flush(21);
  units::write(21, "waits");
  EXPECT_TRUE(units::cutback(21, 10));
  units::write(21, "next");
  EXPECT_TRUE(units::close(21));
  EXPECT_EQ(read_file("new.txt"), "abc\nabc\nnext\n");

  write_file("old.txt", "kept\n");
  {
    const filesizelimit full(5 + 20);
    ASSERT_TRUE(full.ok());
    ASSERT_TRUE(units::open(21, "old.txt", units::Mode::append));
    for (int k = 0; k < 4; ++k) units::write(21, "abcde");
    EXPECT_FALSE(units::flush(21));
    // 20 of the 24 bytes taken reached the file: three lines and "ab".
    EXPECT_EQ(units::unwritten(21), 4);
    EXPECT_FALSE(units::cutback(21, -1));
    EXPECT_FALSE(units::cutback(21, 25));
    EXPECT_FALSE(units::cutback(21, 3));  // the file would grow
    EXPECT_TRUE(units::cutback(21, 6));
    EXPECT_EQ(units::unwritten(21), 0);
    EXPECT_FALSE(units::close(21));
  }
  EXPECT_EQ(read_file("old.txt"), "kept\nabcde\nabcde\nabcde\n");
  EXPECT_TRUE(units::lostdata());
  EXPECT_FALSE(units::cutback(21, 0));  // nothing open
  EXPECT_FALSE(units::cutback(units::console, 0));
  ASSERT_TRUE(units::open(22, "/dev/full", units::Mode::write));
  units::write(22, "lost");
  EXPECT_FALSE(units::cutback(22, 0));
  units::close(22);
}

// A file replaced is written beside it under a hidden name of its own and
// takes its place at a close that lost nothing, with the former file's
// permissions; a link to it stays a link. A write refused (a full disk),
// or a unit dropped unclosed, leaves the former file whole and nothing
// beside it.
TEST_F(UnitsTest, AReplacedFileIsLostNeitherByAFailedWriteNorLeftBeside) {
  namespace fs = std::filesystem;
  auto others = [](const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& f : fs::directory_iterator(fs::current_path())) {
      const std::string n = f.path().filename().string();
      if (std::find(names.begin(), names.end(), n) == names.end()) found.push_back(n);
    }
    return found;
  };
  const std::vector<std::string> none;
  std::string why;
  write_file("set.txt", "former\n");
  fs::permissions("set.txt", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(units::openregular(71, "set.txt", units::Mode::replace, why)) << why;
  EXPECT_EQ(units::name(71), "set.txt");
  units::write(71, "latter");
  EXPECT_EQ(read_file("set.txt"), "former\n");
  EXPECT_EQ(others({"set.txt"}).size(), 1u);
  EXPECT_TRUE(units::close(71));
  EXPECT_EQ(read_file("set.txt"), "latter\n");
  EXPECT_EQ(fs::status("set.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(others({"set.txt"}), none);

  {
    const filesizelimit full(3);
    ASSERT_TRUE(full.ok());
    ASSERT_TRUE(units::openregular(71, "set.txt", units::Mode::replace, why));
    units::write(71, "refused");
    EXPECT_FALSE(units::close(71));
  }
  EXPECT_EQ(read_file("set.txt"), "latter\n");
  EXPECT_EQ(others({"set.txt"}), none);
  EXPECT_TRUE(units::lostdata());

  ASSERT_TRUE(units::openregular(71, "set.txt", units::Mode::replace, why));
  units::write(71, "never closed");
  units::reset();
  EXPECT_EQ(read_file("set.txt"), "latter\n");
  EXPECT_EQ(others({"set.txt"}), none);

  fs::create_directory("real");
  write_file("real/set.txt", "former\n");
  fs::create_symlink("real/set.txt", "link.txt");
  ASSERT_TRUE(units::openregular(71, "link.txt", units::Mode::replace, why));
  units::write(71, "through the link");
  EXPECT_TRUE(units::close(71));
  EXPECT_TRUE(fs::is_symlink("link.txt"));
  EXPECT_EQ(read_file("real/set.txt"), "through the link\n");
  EXPECT_EQ(others({"set.txt", "link.txt", "real"}), none);

  ASSERT_TRUE(units::openregular(71, "new.txt", units::Mode::replace, why));
  units::write(71, "created");
  EXPECT_TRUE(units::close(71));
  EXPECT_EQ(read_file("new.txt"), "created\n");
  EXPECT_FALSE(units::openregular(71, "real", units::Mode::replace, why));
  EXPECT_EQ(why, "Is a directory");
  EXPECT_FALSE(units::openregular(71, "no/such/folder.txt", units::Mode::replace, why));
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_EQ(others({"set.txt", "link.txt", "real", "new.txt"}), none);
}

// The new file of a replacing is made under a hidden name no file stands
// at: a name taken, by a file or by a link planted there, is passed over and
// left as it was; with every one taken the file is not replaced, and the
// reason says so.
TEST_F(UnitsTest, AHiddenNameTakenIsPassedOver) {
  namespace fs = std::filesystem;
  write_file("set.txt", "former\n");
  write_file("notes.txt", "notes\n");
  write_file(units::besidename("set.txt", 0), "planted\n");
  fs::create_symlink("notes.txt", units::besidename("set.txt", 1));
  std::string why;
  ASSERT_TRUE(units::openregular(71, "set.txt", units::Mode::replace, why)) << why;
  units::write(71, "latter");
  EXPECT_TRUE(units::close(71));
  EXPECT_EQ(read_file("set.txt"), "latter\n");
  EXPECT_EQ(read_file(units::besidename("set.txt", 0)), "planted\n");
  EXPECT_TRUE(fs::is_symlink(units::besidename("set.txt", 1)));
  EXPECT_EQ(read_file("notes.txt"), "notes\n");

  for (int n = 2; n < 100; ++n) write_file(units::besidename("set.txt", n), "");
  EXPECT_FALSE(units::openregular(71, "set.txt", units::Mode::replace, why));
  EXPECT_EQ(why, "Every hidden name for a new file in its folder is taken");
  EXPECT_FALSE(units::isopen(71));
  EXPECT_EQ(read_file("set.txt"), "latter\n");
  EXPECT_EQ(read_file("notes.txt"), "notes\n");
}

// The hidden name stays short whatever the name of the file it stands
// beside: a name the system takes, up to its limit of 255 bytes, is replaced
// as any other, in its own folder.
TEST_F(UnitsTest, ANameAsLongAsTheSystemTakesIsReplaced) {
  namespace fs = std::filesystem;
  fs::create_directory("sub");
  for (std::size_t len : {200u, 246u, 254u, 255u}) {
    SCOPED_TRACE(len);
    const std::string name = "sub/" + std::string(len - 4, 'n') + ".txt";
    write_file(name, "former\n");
    std::string why;
    ASSERT_TRUE(units::openregular(71, name, units::Mode::replace, why)) << why;
    EXPECT_EQ(units::besidename(name, 0).rfind("sub/.", 0), 0u);
    units::write(71, "latter");
    EXPECT_TRUE(units::close(71, why)) << why;
    EXPECT_EQ(read_file(name), "latter\n");
    fs::remove(name);
    EXPECT_TRUE(fs::is_empty("sub"));
  }
}

// No file open on a unit is written through another, by whatever name (the
// same path spelt otherwise, a hard link, a link): that unit would go on
// writing to a file no longer there, or the two would write over each
// other. Reading it stays allowed, and so is writing it once it is closed.
TEST_F(UnitsTest, AFileOpenOnAUnitIsWrittenByNoOther) {
  namespace fs = std::filesystem;
  std::string why;
  ASSERT_TRUE(units::openregular(22, "sish.txt", units::Mode::create, why));
  units::write(22, "header");
  ASSERT_TRUE(units::flush(22));
  fs::create_hard_link("sish.txt", "hard.txt");
  fs::create_symlink("sish.txt", "link.txt");
  fs::create_directory("sub");
  for (const char* name : {"sish.txt", "./sish.txt", "sub/../sish.txt", "hard.txt", "link.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(units::inuse(name, why));
    EXPECT_EQ(why, "Name in use: the file is open on unit 22");
    EXPECT_FALSE(units::inuse(name, why, 22));
    for (const auto mode : {units::Mode::write, units::Mode::append, units::Mode::replace}) {
      why.clear();
      EXPECT_FALSE(units::openregular(21, name, mode, why));
      EXPECT_EQ(why, "Name in use: the file is open on unit 22");
      EXPECT_FALSE(units::isopen(21));
    }
  }
  EXPECT_FALSE(units::inuse("other.txt", why));
  ASSERT_TRUE(units::openregular(11, "hard.txt", units::Mode::read, why));
  EXPECT_EQ(units::read(11), "header");
  units::close(11);
  units::write(22, "record");
  EXPECT_TRUE(units::close(22));
  EXPECT_EQ(read_file("sish.txt"), "header\nrecord\n");
  EXPECT_FALSE(units::inuse("hard.txt", why));
  ASSERT_TRUE(units::openregular(21, "hard.txt", units::Mode::append, why)) << why;
  EXPECT_TRUE(units::close(21));
}

// A file the user may write in a folder the user may not (root passes both
// by: run as nobody): no file can be made beside it, so it is rewritten
// itself, cut to its new length; a write refused (a file-size limit), or a
// unit dropped unclosed, puts back what it held, also where the limit falls
// within what it held: each piece goes back to its own place. A file the
// user may not write is refused.
TEST_F(UnitsTest, AFileInAFolderThatTakesNoNewFileIsRewrittenItself) {
  const unprivilegedrun r = asunprivileged(workdir(), [] {
    namespace fs = std::filesystem;
    std::ostringstream said;
    const std::string former = "the former content\n";
    fs::create_directory("ro");
    write_file("ro/set.txt", former);
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
    struct {
      const char* what;
      std::string former, text;
      rlim_t limit;
      bool close;
    } cases[] = {
        {"shorter", former, "short", RLIM_INFINITY, true},
        {"longer", former, "a content longer than the former one", RLIM_INFINITY, true},
        {"refused", former, "a content longer than the former one", 24, true},
        {"refused within", "a former content of 30 bytes.\n", "a content longer than the former one", 24,
         true},
        {"unclosed", former, "a content longer than the former one", RLIM_INFINITY, false},
    };
    for (const auto& c : cases) {
      write_file("ro/set.txt", c.former);
      std::string why;
      bool opened = false, closed = false;
      {
        const filesizelimit limit(c.limit);
        opened = units::openregular(71, "ro/set.txt", units::Mode::replace, why);
        units::write(71, c.text);
        if (c.close)
          closed = units::close(71, why);
        else
          units::reset();
      }
      said << c.what << ": " << opened << closed << " " << why << "|" << read_file("ro/set.txt") << "|";
      for (const auto& f : fs::directory_iterator("ro")) said << " " << f.path().filename().string();
      said << "\n";
    }
    fs::permissions("ro", fs::perms::owner_all);
    write_file("mine.txt", former);
    fs::permissions("mine.txt", fs::perms::owner_read);
    std::string why;
    said << "may not write: " << units::openregular(71, "mine.txt", units::Mode::replace, why) << " " << why
         << "|" << read_file("mine.txt") << "|\n";
    return said.str();
  });
  if (!r.skip.empty()) GTEST_SKIP() << r.skip;
  ASSERT_TRUE(r.said) << "the child process failed";
  EXPECT_EQ(*r.said,
            "shorter: 11 |short\n| set.txt\n"
            "longer: 11 |a content longer than the former one\n| set.txt\n"
            "refused: 10 File too large|the former content\n| set.txt\n"
            "refused within: 10 File too large|a former content of 30 bytes.\n| set.txt\n"
            "unclosed: 10 |the former content\n| set.txt\n"
            "may not write: 0 Permission denied|the former content\n|\n");
}

TEST_F(UnitsTest, EndOfKeyboardEndsTheRunWithStatusTwo) {
  auto status = run([] { readanswer(); });
  EXPECT_EQ(status, 2);
  EXPECT_EQ(output(), " END OF STANDARD INPUT\n ===> STOPPING EXECUTION\n");
}

TEST_F(UnitsTest, AConsoleLineIsABlankThenTheTextOnTheStandardOutput) {
  iocom.isounit = 22;
  ASSERT_TRUE(units::open(22, "said.txt", units::Mode::write));
  sayline("text");
  sayline("");
  sayline("label =", "value");
  ASSERT_TRUE(units::close(22));
  EXPECT_EQ(read_file("said.txt"), " text\n \n label = value\n");
  EXPECT_EQ(output(), "");
}

TEST_F(UnitsTest, AReportLineIsABlankThenTheTextOnTheErrorOutput) {
  iocom.ieounit = 23;
  ASSERT_TRUE(units::open(23, "reported.txt", units::Mode::write));
  sayerrline("*** report");
  ASSERT_TRUE(units::close(23));
  EXPECT_EQ(read_file("reported.txt"), " *** report\n");
  EXPECT_EQ(output(), "");
}

TEST_F(UnitsTest, EndOfCommandFileHandsBackToTheKeyboard) {
  write_file("cmd.txt", "1\n");
  ASSERT_TRUE(units::open(15, "cmd.txt", units::Mode::read));
  iocom.isiunit = 15;
  iocom.lcomfile = true;
  iocom.lwito[1] = false;
  keyboard("2\n");
  EXPECT_EQ(readanswer(), "1");
  EXPECT_EQ(readanswer(), std::nullopt);
  EXPECT_EQ(iocom.isiunit, 5);
  EXPECT_FALSE(iocom.lcomfile);
  EXPECT_TRUE(iocom.lwito[1]);
  EXPECT_EQ(readanswer(), "2");
}

}  // namespace
