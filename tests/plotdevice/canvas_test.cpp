// The drawing layer on its own: a headless page read back pixel by pixel.
#include "plotdevice/platform/canvas.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plotdevice/pagepixels.hpp"
#include "plotdevice/reference.hpp"
#include "support/filelimit.hpp"
#include "support/harness.hpp"
#include "support/unprivileged.hpp"

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

class CanvasTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    unsetenv("DISPLAY");
    unsetenv("TOLVEK_PAGE_DUMP");
    canvas::resetdumps();
    win = std::make_unique<canvas::Window>(canvas::Rect{100, 200, 300, 500}, "test");
    c = win->begincontext(false);
  }
  void TearDown() override {
    win.reset();
    unsetenv("TOLVEK_PAGE_DUMP");
    ConsoleTest::TearDown();
  }
  PagePixels page() { return PagePixels(c->surface()); }

  std::unique_ptr<canvas::Window> win;
  canvas::Context* c = nullptr;
};

const Rgb red{255, 0, 0}, blue{0, 0, 255}, black{0, 0, 0}, white{255, 255, 255};

TEST_F(CanvasTest, PageIsTheContentRectangleWithYUpwards) {
  EXPECT_FALSE(win->onscreen());
  EXPECT_EQ(c->width(), 300);
  EXPECT_EQ(c->height(), 200);
  c->strokecolor(1, 0, 0);
  c->moveto(10, 20.5);
  c->lineto(100, 20.5);
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(50, 20), red);
  EXPECT_TRUE(p.at(50, 21).white());
  EXPECT_TRUE(p.at(50, 19).white());
  EXPECT_TRUE(p.at(50, 179).white());  // not mirrored
  EXPECT_TRUE(p.at(5, 20).white());
  EXPECT_TRUE(p.at(101, 20).white());
}

TEST_F(CanvasTest, FillsByNonZeroWindingThenStrokes) {
  // A pentagram drawn in one stroke: its centre winds twice and is filled.
  const double cx = 150, cy = 100, r = 80;
  c->strokecolor(1, 0, 0);
  c->fillcolor(0, 0, 1);
  for (int i = 0; i < 5; ++i) {
    const double a = 1.5707963 + i * 4 * 3.14159265 / 5;
    if (i == 0)
      c->moveto(cx + r * std::cos(a), cy + r * std::sin(a));
    else
      c->lineto(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  c->closepath();
  c->fillstroke();
  auto p = page();
  EXPECT_EQ(p.at(150, 100), blue);
  EXPECT_EQ(p.at(150, 178), red);  // the top point's outline
  EXPECT_TRUE(p.at(20, 20).white());
}

TEST_F(CanvasTest, NonFinitePointBreaksThePath) {
  for (bool antialias : {false, true}) {
    c = win->begincontext(antialias);
    c->strokecolor(0, 0, 0);
    c->moveto(10, 50.5);
    c->lineto(60, 50.5);
    c->lineto(nan, 50.5);
    c->lineto(100, 50.5);
    c->lineto(150, 50.5);
    c->lineto(std::numeric_limits<double>::infinity(), 0);
    c->stroke();
    auto p = page();
    EXPECT_EQ(p.at(30, 50), black) << antialias;
    EXPECT_EQ(p.at(120, 50), black) << antialias;
    EXPECT_EQ(p.inked(61, 0, 99, 199), 0) << antialias;
    EXPECT_EQ(p.inked(151, 0, 299, 199), 0) << antialias;
  }
}

TEST_F(CanvasTest, HugeCoordinatesAreClippedNotWrapped) {
  c->strokecolor(0, 0, 0);
  c->moveto(10, 30.5);
  c->lineto(1e9, 30.5);
  c->moveto(-3e7, -3e7);
  c->lineto(3e7 + 150.5, 3e7 + 150.5);  // the diagonal through (150.5, 150.5)
  c->stroke();
  // A triangle reaching far beyond the page covers all of it.
  c->fillcolor(0, 0, 1);
  c->strokecolor(0, 0, 1);
  c->moveto(200, -1e12);
  c->lineto(1e12, 1e12);
  c->lineto(200, 1e12);
  c->closepath();
  c->fillstroke();
  auto p = page();
  EXPECT_EQ(p.at(150, 30), black);
  EXPECT_EQ(p.at(195, 30), black);
  EXPECT_EQ(p.at(100, 100), black);
  EXPECT_EQ(p.at(20, 20), black);
  EXPECT_EQ(p.at(299, 0), blue);
  EXPECT_EQ(p.at(250, 199), blue);
  EXPECT_TRUE(p.at(150, 60).white());
  EXPECT_TRUE(p.at(5, 150).white());
}

TEST_F(CanvasTest, SegmentOfNoLengthPaintsItsPoint) {
  c->strokecolor(1, 0, 0);
  c->moveto(40.5, 40.5);
  c->lineto(40.5, 40.5);
  c->stroke();
  c->fillcolor(0, 0, 1);
  c->moveto(80.5, 80.5);
  c->lineto(80.5, 80.5);
  c->closepath();
  c->fillstroke();
  c->moveto(120.5, 120.5);  // a move alone draws nothing
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(40, 40), red);
  EXPECT_EQ(p.at(80, 80), red);
  EXPECT_EQ(p.inked(0, 0, 299, 199), 2);
}

TEST_F(CanvasTest, ClearingPaintsWhiteAndKeepsTheFillColour) {
  c->fillcolor(0, 0, 0);
  c->fontsize(30);
  c->moveto(0, 0);
  c->lineto(300, 200);
  c->stroke();
  c->clear();
  EXPECT_EQ(page().inked(0, 0, 299, 199), 0);
  c->showtext(20, 50, "TEXT");
  auto p = page();
  EXPECT_GT(p.inked(20, 45, 120, 80), 50);
  for (int x = 20; x < 120; ++x)
    for (int y = 45; y < 80; ++y) EXPECT_TRUE(p.at(x, y).white() || p.at(x, y).dark());
}

TEST_F(CanvasTest, Latin1TextAndBadSizesLeaveTheContextWorking) {
  c->fontsize(20);
  c->showtext(10, 150, "caf\xe9 \xff\x80\x01");
  EXPECT_GT(page().inked(10, 140, 120, 175), 20);
  EXPECT_GT(c->textwidth("\xe9"), 5.0);
  for (double size : {nan, 0.0, -5.0, 1e300}) {
    c->fontsize(size);
    EXPECT_EQ(c->textwidth("abc"), 0.0);
    c->showtext(10, 100, "abc");
  }
  c->fontsize(12);
  c->showtext(nan, 10, "abc");
  c->showtext(1e12, 10, "abc");
  c->linewidth(nan);
  c->strokecolor(nan, 2, -1);
  c->moveto(10, 10.5);
  c->lineto(200, 10.5);
  c->stroke();
  auto p = page();
  EXPECT_EQ(p.at(100, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(p.inked(0, 60, 299, 130), 0);
}

TEST_F(CanvasTest, AdvanceWidthFollowsTheFontSize) {
  c->fontsize(10);
  const double w10 = c->textwidth("Wolf 1234");
  c->fontsize(20);
  const double w20 = c->textwidth("Wolf 1234");
  EXPECT_GT(w10, 30);
  EXPECT_NEAR(w20, 2 * w10, 1e-6 * w20);
  EXPECT_EQ(c->textwidth(""), 0.0);
}

TEST_F(CanvasTest, PagesAreDumpedBeforeClearingAndDisposal) {
  const std::string prefix = (workdir() / "pg").string();
  setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1);
  c->moveto(0, 100.5);
  c->lineto(300, 100.5);
  c->stroke();
  c->clear();
  c->moveto(150.5, 0);
  c->lineto(150.5, 200);
  c->stroke();
  win.reset();
  PagePixels one(prefix + "-001.png"), two(prefix + "-002.png");
  ASSERT_TRUE(one.ok());
  ASSERT_TRUE(two.ok());
  EXPECT_EQ(one.at(20, 100), black);
  EXPECT_TRUE(one.at(150, 20).white());
  EXPECT_TRUE(two.at(20, 100).white());
  EXPECT_EQ(two.at(150, 20), black);
  EXPECT_FALSE(std::filesystem::exists(prefix + "-003.png"));
}

// A dump into a folder that does not exist is said once, with the reason,
// not passed over, and counts as lost output.
TEST_F(CanvasTest, APageThatCannotBeDumpedIsSaidOnce) {
  canvas::resetnotices();
  const std::string prefix = (workdir() / "no-such-folder" / "pg").string();
  setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1);
  EXPECT_EQ(canvas::dump(*c), "");
  c->clear();
  const std::string out = output();
  EXPECT_EQ(out, " PAGE NOT WRITTEN TO " + prefix + "-001.png: No such file or directory\n");
  // Lost output, for the run's exit status.
  EXPECT_TRUE(units::lostdata());
}

// A page is written only into a file the program made new, then renamed to
// the page's name: a link or a hard link planted at the old part name, at a
// hidden name beside the page, or at the page's name itself, leads nothing
// into the file it names, which stays as it was; the page stands under its
// name as a file of its own.
TEST_F(CanvasTest, APageIsWrittenIntoNoFileItDidNotMake) {
  namespace fs = std::filesystem;
  const std::string hidden = units::besidename("pg-001.png", 0);
  const struct {
    const char* what;
    const char* name;  // planted beside the page, or at its name
    bool hard;
  } cases[] = {
      {"a link at the part name", "pg-001.png.part", false},
      {"a hard link at the part name", "pg-001.png.part", true},
      {"a link at the first hidden name", nullptr, false},
      {"a hard link at the first hidden name", nullptr, true},
      {"a link at the page's name", "pg-001.png", false},
      {"a hard link at the page's name", "pg-001.png", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    canvas::resetdumps();
    for (const auto& f : fs::directory_iterator(workdir())) fs::remove(f.path());
    const std::string planted = k.name ? k.name : hidden;
    write_file(workdir() / "notes.txt", "notes\n");
    if (k.hard)
      fs::create_hard_link(workdir() / "notes.txt", workdir() / planted);
    else
      fs::create_symlink("notes.txt", workdir() / planted);
    setenv("TOLVEK_PAGE_DUMP", (workdir() / "pg").c_str(), 1);
    c->moveto(0, 100.5);
    c->lineto(300, 100.5);
    c->stroke();
    EXPECT_EQ(canvas::dump(*c), (workdir() / "pg-001.png").string());
    EXPECT_EQ(read_file(workdir() / "notes.txt"), "notes\n");
    EXPECT_FALSE(fs::is_symlink(workdir() / "pg-001.png"));
    EXPECT_EQ(fs::hard_link_count(workdir() / "pg-001.png"), 1u);
    const PagePixels one((workdir() / "pg-001.png").string());
    ASSERT_TRUE(one.ok());
    EXPECT_EQ(one.at(20, 100), black);
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(workdir())) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> want{"notes.txt", "pg-001.png"};
    if (planted != "pg-001.png") want.push_back(planted);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(names, want);
  }
  EXPECT_FALSE(units::lostdata());
}

// A page that cannot be written takes away an earlier page under its name,
// and nothing else: an empty folder there, a link and the file it names, or
// another user's file stay, and what stays is said to be no page of this
// run; the loss is said and counted all the same, with its reason. A file of
// the run's under the page's name, open on a unit (another output named so)
// or opened earlier, for reading or writing, by whatever name, is neither
// written over nor taken away, and the reason is said.
TEST_F(CanvasTest, APageNotWrittenRemovesOnlyAnEarlierPage) {
  namespace fs = std::filesystem;
  const std::string older = "AN OLDER FILE STAYS UNDER THAT NAME: IT IS NO PAGE OF THIS RUN";
  const bool root = ::geteuid() == 0;
  const struct {
    const char* what;
    std::function<void()> plant;
    const char* why;
    std::string said2;  // the line said after the reason
    const char* stays;  // what the file under the name holds after, nullptr when gone or no file
  } cases[] = {
      {"an empty folder", [] { fs::create_directory("pg-001.png"); }, "File too large", "", nullptr},
      {"a link",
       [] {
         write_file("notes.txt", "notes\n");
         fs::create_symlink("notes.txt", "pg-001.png");
       },
       "File too large", older, "notes\n"},
      {"an earlier page", [] { write_file("pg-001.png", "an earlier page"); }, "File too large", "", nullptr},
      {"another user's file",
       [root] {
         write_file("pg-001.png", "someone's file");
         // Root passes by ownership: a file of nobody's stands for another user's.
         if (root) {
           ASSERT_EQ(::chown("pg-001.png", 65534, 65534), 0);
         }
       },
       "File too large", root ? older : "", root ? "someone's file" : nullptr},
      {"a file open on a unit",
       [] {
         std::string why;
         ASSERT_TRUE(units::openregular(22, "pg-001.png", units::Mode::create, why));
         units::write(22, "header");
       },
       // What the unit wrote waits in its buffer until it closes.
       "Name in use: the file is open on unit 22", "", ""},
      {"a file written earlier in the run",
       [] {
         std::string why;
         ASSERT_TRUE(units::openregular(22, "sish.txt", units::Mode::create, why));
         units::write(22, "records");
         ASSERT_TRUE(units::close(22));
         fs::create_hard_link("sish.txt", "pg-001.png");
       },
       "Name in use: the file was opened earlier in this run", "", "records\n"},
      {"a file read earlier in the run",
       [] {
         write_file("pg-001.png", "catalogue\n");
         std::string why;
         ASSERT_TRUE(units::openregular(11, "./pg-001.png", units::Mode::read, why));
         ASSERT_TRUE(units::close(11));
       },
       "Name in use: the file was opened earlier in this run", "", "catalogue\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    canvas::resetnotices();
    const std::string page = (workdir() / "pg-001.png").string();
    setenv("TOLVEK_PAGE_DUMP", (workdir() / "pg").c_str(), 1);
    k.plant();
    const auto was = fs::symlink_status(page).type();
    {
      // A page cut short: the file-size limit falls in its first bytes.
      const filesizelimit full(16);
      ASSERT_TRUE(full.ok());
      EXPECT_EQ(canvas::dump(*c), "");
    }
    EXPECT_EQ(fs::symlink_status(page).type(),
              k.stays || was == fs::file_type::directory ? was : fs::file_type::not_found);
    if (was == fs::file_type::symlink) {
      std::error_code ec;
      EXPECT_EQ(fs::read_symlink(page, ec), "notes.txt");
    }
    if (k.stays) {
      EXPECT_EQ(read_file(page), k.stays);
    }
    if (units::isopen(22)) {
      units::write(22, "record");
      EXPECT_TRUE(units::close(22));
      EXPECT_EQ(read_file(page), "header\nrecord\n");
    }
    EXPECT_EQ(output(), " PAGE NOT WRITTEN TO " + page + ": " + k.why + "\n" +
                            (k.said2.empty() ? "" : " " + k.said2 + "\n"));
    EXPECT_TRUE(units::lostdata());
    for (const auto& f : fs::directory_iterator(workdir()))
      EXPECT_NE(f.path().filename().string().front(), '.') << f.path();
  }
}

// A page that cannot be written says why, as the system tells it, with no
// page left behind under any name; a name as long as the system takes is
// written as any other, its hidden name beside it short.
TEST_F(CanvasTest, APageNotWrittenSaysWhy) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    std::string prefix;  // in the working folder
    std::function<void()> plant;
    const char* why;  // nullptr: written
  } cases[] = {
      {"a folder at the name", "pg", [] { fs::create_directory("pg-001.png"); }, "Is a directory"},
      {"a missing folder", "nodir/pg", [] {}, "No such file or directory"},
      {"a name too long", std::string(248, 'p'), [] {}, "File name too long"},
      {"every hidden name taken", "pg",
       [] {
         for (int n = 0; n < 100; ++n) write_file(units::besidename("pg-001.png", n), "");
       },
       "Every hidden name for a new file in its folder is taken"},
      {"a name of 254 bytes", std::string(246, 'p'), [] {}, nullptr},
      {"a name of 255 bytes", std::string(247, 'p'), [] {}, nullptr},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    canvas::resetnotices();
    canvas::resetdumps();
    k.plant();
    const std::string page = (workdir() / k.prefix).string() + "-001.png";
    setenv("TOLVEK_PAGE_DUMP", (workdir() / k.prefix).c_str(), 1);
    c->moveto(0, 100.5);
    c->lineto(300, 100.5);
    c->stroke();
    EXPECT_EQ(canvas::dump(*c), k.why ? "" : page);
    EXPECT_EQ(output(), k.why ? " PAGE NOT WRITTEN TO " + page + ": " + k.why + "\n" : "");
    EXPECT_EQ(units::lostdata(), k.why != nullptr);
    if (!k.why) {
      EXPECT_EQ(PagePixels(page).at(20, 100), black);
    }
    // No part of a page left beside it: only the names planted, empty.
    for (const auto& f : fs::directory_iterator(workdir())) {
      if (f.path().filename().string().front() == '.') {
        EXPECT_TRUE(k.what == std::string("every hidden name taken") && fs::file_size(f.path()) == 0)
            << f.path();
      }
    }
  }
}

// In a folder the user may not write (root passes permissions by: run as
// nobody), no page can be written, and an older page under its name cannot
// be taken away: the refusal says both.
TEST_F(CanvasTest, APageRefusedInAFolderThatTakesNoFileSaysAnOlderPageStays) {
  const unprivilegedrun r = asunprivileged(workdir(), [this] {
    namespace fs = std::filesystem;
    fs::create_directory("ro");
    write_file("ro/pg-001.png", "an older page");
    fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
    canvas::resetnotices();
    setenv("TOLVEK_PAGE_DUMP", "ro/pg", 1);
    const std::string name = canvas::dump(*c);
    const std::string said =
        name + "|" + output() + "|" + read_file("ro/pg-001.png") + "|" + std::to_string(units::lostdata());
    fs::permissions("ro", fs::perms::owner_all);
    return said;
  });
  if (!r.skip.empty()) GTEST_SKIP() << r.skip;
  ASSERT_TRUE(r.said) << "the child process failed";
  EXPECT_EQ(*r.said,
            "| PAGE NOT WRITTEN TO ro/pg-001.png: Permission denied\n"
            " AN OLDER FILE STAYS UNDER THAT NAME: IT IS NO PAGE OF THIS RUN\n|an older page|1");
}

TEST_F(CanvasTest, SixtyThousandSymbolsDraw) {
  c->strokecolor(1, 0, 0);
  c->fillcolor(0, 0, 1);
  for (int i = 0; i < 60000; ++i) {
    const double x = 5 + (i * 37) % 290, y = 5 + (i * 53) % 190;
    c->moveto(x - 3, y - 3);
    c->lineto(x + 3, y - 3);
    c->lineto(x + 3, y + 3);
    c->lineto(x - 3, y + 3);
    c->closepath();
    c->fillstroke();
    c->synchronize();
  }
  EXPECT_GT(page().inked(0, 0, 299, 199), 20000);
}

// ---------------------------------------------------------------- cairo's own pixels

// Seeded polylines of every kind the plots draw: long and short segments,
// sharp joints, points on pixel centres and edges, some beyond the page.
std::vector<Path> paths(unsigned seed, int count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Path> out;
  for (int k = 0; k < count; ++k) {
    Path p;
    const int n = 2 + k % 5;
    for (int i = 0; i < n; ++i) {
      double x = -30 + u(rng) * 360, y = -30 + u(rng) * 260;
      if (k % 3 == 0) x = std::floor(x * 2) / 2, y = std::floor(y * 2) / 2;
      p.push_back({x, y});
    }
    out.push_back(p);
  }
  return out;
}

// Without antialiasing thin strokes are cairo's pixels exactly: its outline
// on its grid, its rules at pixel centres, its colours.
TEST_F(CanvasTest, ThinStrokesWithoutAntialiasingAreCairosPixels) {
  int k = 0;
  for (const Path& p : paths(7, 60)) {
    for (double width : {1.0, 1.5, 2.0}) {
      const bool closed = k++ % 4 == 3;
      c->clear();
      c->linewidth(width);
      c->strokecolor(0.2, 0.6, 0.9);
      draw(c, p, closed);
      c->stroke();
      CairoPage ref(c->width(), c->height(), false);
      ref.path(p, closed);
      ref.stroke(width, 0.2, 0.6, 0.9);
      EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0) << "path " << k << " width " << width;
    }
  }
}

// Antialiased, each pixel takes the exact area the stroke covers there;
// cairo samples fifteen rows a pixel: close, and the same ink.
TEST_F(CanvasTest, AntialiasedThinStrokesAreCloseToCairos) {
  c = win->begincontext(true);
  std::vector<std::pair<Path, bool>> shapes;
  Path circle, arc, triangle = {{100.3, 50.2}, {140.7, 50.2}, {120.5, 85.1}};
  // The net's primitive circle: 200 points, the last on the first.
  for (int i = 0; i < 200; ++i)
    circle.push_back(
        {150 + 41.3 * std::cos(i * 6.2831853 / 199), 100 + 41.3 * std::sin(i * 6.2831853 / 199)});
  for (int i = 0; i < 40; ++i)
    arc.push_back({60 + 70 * std::cos(1.2 + i * 0.02), 20 + 70 * std::sin(1.2 + i * 0.02)});
  shapes.push_back({circle, false});
  shapes.push_back({arc, false});
  shapes.push_back({triangle, true});
  for (int i = 0; i < 40; ++i) {
    const double a = i * 0.157;
    shapes.push_back({{{150 + 41.3 * std::cos(a), 100 + 41.3 * std::sin(a)},
                       {150 + 44.3 * std::cos(a), 100 + 44.3 * std::sin(a)}},
                      false});
  }
  for (const auto& [p, closed] : shapes) {
    c->clear();
    c->strokecolor(0, 0, 0);
    draw(c, p, closed);
    c->stroke();
    CairoPage ref(c->width(), c->height(), true);
    ref.path(p, closed);
    ref.stroke(1, 0, 0, 0);
    const Difference d = compare(c->surface(), ref.surface());
    EXPECT_LE(d.most, 24) << p.size() << " points";
    EXPECT_NEAR(double(d.ink[0]), double(d.ink[1]), 0.02 * d.ink[1] + 200) << p.size() << " points";
  }
}

// ---------------------------------------------------------------- against a supersampled reference

// Hairpins: a leg, a short turn, a leg back alongside the first, converging
// on it (overlapping it far from the turn) or diverging; turned and moved
// at random, at widths 0.6 to 2.
TEST_F(CanvasTest, HairpinsAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(21);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes;
  // The one found too dark: 88 levels, where cairo is off by 9.
  shapes.push_back({{{20.3, 60.3}, {80.3, 60.3}, {79.8, 61.8}, {22, 60.2}}, 1.3, false, false});
  for (int k = 0; k < 80; ++k) {
    const double width = 0.6 + 1.4 * u(rng), leg = 30 + 60 * u(rng);
    // The turn: across the legs by about a width, a little forwards or back.
    const double across = width * (0.3 + 1.5 * u(rng)), along = -0.7 + 1.4 * u(rng);
    // The leg back, tilted towards the first (converging) or away.
    const double tilt = (k % 2 == 0 ? 1 : -1) * (0.001 + 0.04 * u(rng));
    const double back = leg * (0.6 + 0.4 * u(rng));
    const Path p = {{-leg / 2, 0},
                    {leg / 2, 0},
                    {leg / 2 + along, across},
                    {leg / 2 + along - back * std::cos(tilt), across - back * std::sin(tilt)}};
    shapes.push_back({placed(p, 6.2832 * u(rng), 150 + 20 * u(rng), 100 + 20 * u(rng)), width, false, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.ours, w.cairos) << "cairo's worst: " << w.cairos;
}

// Open polylines whose last point lands on the first, as the plot library
// draws a symbol's outline: their two butt ends overlap inside the corner.
// Regular polygons of 3 to 8 sides, and the same closed, at widths 0.6 to 2.
TEST_F(CanvasTest, OutlinesEndingOnTheirStartAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(22);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes;
  for (int k = 0; k < 72; ++k) {
    const int sides = 3 + k % 6;
    const double r = 3 + 30 * u(rng), width = 0.6 + 1.4 * u(rng), start = 6.2832 * u(rng);
    const double cx = 80 + 140 * u(rng), cy = 60 + 80 * u(rng);
    Path p;
    for (int i = 0; i <= sides; ++i) {
      const double a = start + 6.283185307 * (i % sides) / sides;
      p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    const bool closed = k % 4 == 3;
    if (closed) p.pop_back();
    shapes.push_back({p, width, closed, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.ours, w.cairos) << "cairo's worst: " << w.cairos;
}

// Irregular outlines ending on their start, a sharp corner (10 to 40
// degrees) at the start cut off by a short last side, 1 to 2 pixels, turned
// from the last side toward the start: the two corners of the cut may reach
// past it however long the first side, and the two butt ends are then no
// one corner's union. Either way round, widths 0.8 to 2.3; each no further
// from the truth than cairo's on it, by a few levels.
TEST_F(CanvasTest, OutlinesEndingOnTheirStartAlongAShortSideAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(26);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes;
  for (int k = 0; k < 80; ++k) {
    // The corner at the start, its sides and, on every other outline, a
    // fourth corner bulging out between their far ends.
    const double x = 70 + 160 * u(rng), y = 50 + 100 * u(rng), turn = 6.2832 * u(rng);
    const double angle = (k % 4 < 2 ? 1 : -1) * (0.17 + 0.5 * u(rng));
    const double first = 15 + 40 * u(rng), last = 15 + 40 * u(rng), width = 0.8 + 1.5 * u(rng);
    Path corner = {{0, 0}, {first, 0}};
    if (k % 2 == 1) {
      const double mid = angle * (0.3 + 0.4 * u(rng)), r = 0.6 * std::max(first, last) + 10 * u(rng);
      corner.push_back({r * std::cos(mid), r * std::sin(mid)});
    }
    corner.push_back({last * std::cos(angle), last * std::sin(angle)});
    // Cut: from a point on the last side to one on the first, a short way
    // from the corner, the cut's length 1 to 2.
    const double a = 0.05 + 0.5 * u(rng), cut = 1 + u(rng);
    const double b = a * std::cos(angle) + std::sqrt(cut * cut - std::pow(a * std::sin(angle), 2));
    Path p = {{a, 0}};
    p.insert(p.end(), corner.begin() + 1, corner.end());
    p.push_back({b * std::cos(angle), b * std::sin(angle)});
    p.push_back({a, 0});
    shapes.push_back({placed(p, turn, x, y), width, false, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
}

// Legs going back exactly along the leg before them, for part of its length
// or past its start: open, closed with the closing leg going back along the
// first (or open, ending on its start), and a leg's sub-pixel wiggle out and
// back between vertical legs. On the grid of 1/256 pixel, at whole pixels
// and off them, in directions of every slope; and the same turned at
// random, which leaves the legs a hair apart. Widths 0.6 to 2; each no
// further from the truth than cairo's on it, by a few levels.
TEST_F(CanvasTest, LegsTurningBackAlongTheLastAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(24);
  std::uniform_real_distribution<double> u(0, 1);
  auto whole = [&](int lo, int hi) { return lo + static_cast<int>(u(rng) * (hi - lo + 1)); };
  // On the grid: whole pixels, or off them by 256ths.
  auto at = [&](double x, bool offgrid) { return offgrid ? x + whole(1, 255) / 256.0 : x; };
  std::vector<Shape> shapes;
  // Found counted twice: 78 and 121 levels off, where cairo is off by 2.
  shapes.push_back({{{20, 15}, {24, 27}, {21, 18}}, 1, false, false});
  shapes.push_back({{{20, 15}, {32, 43}, {23, 22}}, 1, false, false});
  for (int k = 0; k < 96; ++k) {
    const double width = 0.6 + 1.4 * u(rng);
    const bool offgrid = k % 2 == 1;
    const double x = at(whole(40, 250), offgrid), y = at(whole(40, 160), offgrid);
    int i = whole(-12, 12), j = whole(-12, 12);
    if (i == 0 && j == 0) i = 1;
    const double scale = whole(1, 8) / 4.0, dx = i * scale, dy = j * scale;
    // Back by sixteenths of the leg, short of its start or past it.
    const double t = whole(2, 24) / 16.0;
    Path p;
    bool closed = false;
    switch (k % 4) {
      case 0:
        p = {{x, y}, {x + dx, y + dy}, {x + dx - t * dx, y + dy - t * dy}};
        if (k % 8 == 4) p.push_back({p.back().first + 7.5, p.back().second - 3});
        break;
      case 1:
        // The closing leg from a point on the first leg's line back to its start.
        p = {{x, y}, {x + dx, y + dy}, {x + dx - 3 * dy + 2, y + dy + 3 * dx}, {x + t * dx, y + t * dy}};
        // Or open, ending on its start, as a symbol's outline.
        if (k % 8 == 5)
          p.push_back(p.front());
        else
          closed = true;
        break;
      case 2: {
        const double wx = whole(-100, 100) / 128.0, wy = whole(-100, 100) / 128.0, leg = whole(5, 60);
        p = {{x, y}, {x, y + leg}, {x + wx, y + leg + wy}, {x, y + leg}, {x, y + leg * (1 - t / 2)}};
        break;
      }
      case 3:
        p = placed({{0, 0}, {dx, dy}, {dx - t * dx, dy - t * dy}}, 6.2832 * u(rng), x, y);
        break;
    }
    shapes.push_back({p, width, closed, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
}

// Outlines going twice round with sides along the axes: a rectangle listed
// twice, closed or open and ending on its start, and a closed square
// spiral; and an octagon with four sides along the axes. At whole and half
// pixels and off them, widths 0.6 to 2; each no further from the truth than
// cairo's on it, by a few levels.
TEST_F(CanvasTest, OutlinesGoingTwiceRoundAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(25);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes;
  // Found counted twice: 92 levels off, where cairo is off by 1.
  const Path rectangle = {{20.3, 10.3}, {80.3, 10.3}, {80.3, 50.3}, {20.3, 50.3}};
  Path twice = rectangle;
  twice.insert(twice.end(), rectangle.begin(), rectangle.end());
  shapes.push_back({twice, 1, true, false});
  twice.push_back(twice.front());
  shapes.push_back({twice, 1, false, false});
  for (int k = 0; k < 60; ++k) {
    const double width = 0.6 + 1.4 * u(rng);
    double x = 20 + 150 * u(rng), y = 20 + 80 * u(rng);
    if (k % 3 == 0) x = std::floor(x), y = std::floor(y);
    if (k % 3 == 1) x = std::floor(x) + 0.5, y = std::floor(y) + 0.5;
    const double a = 3 + 80 * u(rng), b = 3 + 60 * u(rng);
    Path p;
    bool closed = true;
    switch (k % 4) {
      case 0:
      case 1:
        for (int n = 0; n < 2; ++n) p.insert(p.end(), {{x, y}, {x + a, y}, {x + a, y + b}, {x, y + b}});
        if (k % 4 == 1) p.push_back({x, y}), closed = false;
        break;
      case 2: {
        // Inwards by s a side, the closing leg back across to the start.
        const double s = std::min(a, b) / (3 + 3 * u(rng));
        p = {{x, y},     {x + a, y},         {x + a, y + b},         {x, y + b},
             {x, y + s}, {x + a - s, y + s}, {x + a - s, y + b - s}, {x + s, y + b - s}};
        break;
      }
      case 3: {
        const double r = a / 2, e = r * (0.2 + 0.5 * u(rng));
        const Path octagon = {{x + e, y},         {x + r - e, y}, {x + r, y + e}, {x + r, y + r - e},
                              {x + r - e, y + r}, {x + e, y + r}, {x, y + r - e}, {x, y + e}};
        for (int n = 0; n < 2; ++n) p.insert(p.end(), octagon.begin(), octagon.end());
        break;
      }
    }
    shapes.push_back({p, width, closed, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
}

// Open polylines whose first or last leg, after a turn of less than a right
// angle, is longer than the inner corner reaches along it but shorter than
// the other leg's end corner on the inner side (half the width times the
// sine of the turn): that corner lies past the short leg's butt end, where
// only the other leg's rectangle covers it. Turns of 10 to 85 degrees,
// widths 0.6 to 2.3, turned and moved, on the grid and off it, the short
// leg first or last, with a third leg at the far end or none; each no
// further from the truth than cairo's on it, by a few levels.
TEST_F(CanvasTest, ShortEndLegsAfterATurnAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(27);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Shape> shapes;
  // Found too light in one pixel: 20, 8 and 6 levels further off than cairo.
  shapes.push_back({{{169.23046875, 114.60546875}, {169.37890625, 113.7578125}, {169.05078125, 113.3984375}},
                    1.9465245218831839,
                    false,
                    false});
  shapes.push_back({{{140.0044664710895, 125.79239735855498},
                     {140.44691088274973, 126.33730183335813},
                     {140.38764355896416, 126.65839561982713}},
                    1.3987071860335432,
                    false,
                    false});
  shapes.push_back({{{161.16796875, 128.44921875}, {161.04296875, 128.84765625}, {160.6640625, 129.03125}},
                    1.4394215661701741,
                    false,
                    false});
  for (int k = 0; k < 120; ++k) {
    const double width = 0.6 + 1.7 * u(rng), h = width / 2;
    const double turn = (10 + 75 * u(rng)) * 3.14159265 / 180 * (k % 2 ? 1 : -1);
    const double lo = h * std::tan(std::abs(turn) / 2), hi = h * std::sin(std::abs(turn));
    const double shortleg = lo + (hi - lo) * (0.05 + 0.9 * u(rng)), longleg = 4 + 20 * u(rng);
    // The long leg along x to the joint at the origin, the short one after it.
    Path p = {{-longleg, 0}, {0, 0}, {shortleg * std::cos(turn), shortleg * std::sin(turn)}};
    if (k % 3 == 0) p.insert(p.begin(), {-longleg - 6, 5 * (u(rng) - 0.5)});
    if (k % 4 >= 2) std::reverse(p.begin(), p.end());
    Path q = placed(p, 6.2832 * u(rng), 40 + 220 * u(rng), 40 + 120 * u(rng));
    if (k % 5 < 2)
      for (auto& [x, y] : q) x = std::round(x * 256) / 256, y = std::round(y * 256) / 256;
    shapes.push_back({q, width, false, false});
  }
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
}

// Paths reaching far off the page, as zoomed-in maps and the gnomonic
// projections near their horizon send them: points 1e5 to 1e10 pixels away,
// or as far as asked (evenly in the logarithm), lines through the page with
// turns on it, open and closed, some filled; widths 0.6 to 2.5, so that some
// are drawn by the device and some by cairo.
std::vector<Shape> farshapes(unsigned seed, int count, double nearest = 5, double farthest = 10) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  using P = std::pair<double, double>;
  auto on = [&] { return P{20 + 260 * u(rng), 20 + 160 * u(rng)}; };
  auto away = [&](P q, double angle) {
    const double d = std::pow(10.0, nearest + (farthest - nearest) * u(rng));
    return P{q.first + d * std::cos(angle), q.second + d * std::sin(angle)};
  };
  auto far = [&] { return away(on(), 6.2832 * u(rng)); };
  std::vector<Shape> out;
  for (int k = 0; k < count; ++k) {
    const double width = 0.6 + 1.9 * u(rng);
    Path p;
    bool closed = false, filled = false;
    switch (k % 4) {
      case 0:
        // In from afar, turning on the page, out again; or closed far away.
        p.push_back(far());
        for (int i = 0; i <= k / 4 % 3; ++i) p.push_back(on());
        p.push_back(far());
        closed = k % 8 == 4;
        break;
      case 1: {
        // A straight line from afar through the page and afar on the other
        // side, then back to turn on the page and out. Between ends beyond
        // 1e12 pixels doubles cannot tell where the line crosses the page:
        // there it goes through a point on it.
        const P q = on();
        const double a = 6.2832 * u(rng);
        p = {away(q, a), away(q, a + 3.14159265358979), on(), far()};
        if (nearest > 12) p.insert(p.begin() + 1, q);
        closed = k % 8 == 5;
        break;
      }
      case 2:
        // Closed, starting on the page: out, across afar and back.
        p = {on(), far(), far()};
        if (k % 8 == 6) p.insert(p.begin() + 2, on());
        closed = true;
        filled = k % 16 == 2;
        break;
      case 3:
        // Closed, its first point on the page between two far legs.
        p = {on(), far(), on(), on(), far()};
        closed = true;
        break;
    }
    out.push_back({p, width, closed, filled});
  }
  return out;
}

// A box round the page beyond the widest mitre of these widths (5 of them)
// and the pixel it touches, near enough for cairo drawing at 16 times the
// resolution.
constexpr double nearpage = 64;

// Found far off: a turn on the page between legs from afar drawn as two
// butt ends (51 levels, where cairo is off by 1); a closed path out and
// back not joined at its first point (241); a segment long enough inside
// the margin for cairo's stroker to misdraw (252). Then far paths at
// random: each no further from the truth than cairo's on the same path cut
// to a box round the page, by a few levels.
TEST_F(CanvasTest, PathsReachingFarOffThePageAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::vector<Shape> shapes = {
      {{{-200000.3, 64.7}, {64.7, 64.7}, {64.7, -200000.3}}, 1.5, false, false},
      {{{64.3, 60.2}, {200064.3, 60.2}, {64.3, 200060.2}}, 2.5, true, false},
      {{{-99000, -99000}, {99000, 99000}}, 2.5, false, false},
  };
  const auto near = [this](const Shape& s) { return cut(s, c->width(), c->height(), nearpage); };
  for (const Shape& s : shapes) {
    const Worst w = againstreference(c, {s}, near);
    EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos << " at " << s.p[0].first;
  }
  const Worst w = againstreference(c, farshapes(28, 96), near);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
}

// Without antialiasing, thin or wide, cairo's own pixels for the path cut
// to the margin round the page.
TEST_F(CanvasTest, PathsReachingFarOffThePageWithoutAntialiasingAreCairosPixels) {
  const Ink stroke{0.2, 0.6, 0.9}, fill{0.9, 0.3, 0.1};
  int k = 0;
  for (const Shape& s : farshapes(29, 96)) {
    c->clear();
    draw(c, s, stroke, fill);
    CairoPage ref(c->width(), c->height(), false);
    draw(ref, cut(s, c->width(), c->height(), canvas::Context::margin), stroke, fill);
    EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0) << "shape " << k << " width " << s.width;
    ++k;
  }
}

// Found through the device: an open path out to a point 1e200 pixels off
// the page and back, its leg back cut from that far end, where the
// rounding of its coordinates alone is some 1e184 pixels: the cut landed
// on the page's left side, and rows 16 to 18 were inked all across the page
// where the leg covers x = 69.2 on. Cut from its end on the page, it leaves
// by the right side, beside the leg going out.
TEST_F(CanvasTest, ALegBackFromFarOffThePageIsCutWhereItLeavesThePage) {
  win = std::make_unique<canvas::Window>(canvas::Rect{0, 0, 120, 160}, "far");
  c = win->begincontext(true);
  const auto near = [this](const Shape& s) { return cut(s, c->width(), c->height(), nearpage); };
  const Worst w = againstreference(c, {{{{99.0, 37.3}, {1e200, 17.4}, {69.2, 17.5}}, 1.63, false, false}}, near);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
  EXPECT_EQ(page().inkcolumns(16, 18), std::make_pair(69, 159));
}

// Found far off: 8 of 327 random shapes with a point 1e17 to 1e18 pixels
// away, most of those with one beyond 1e20, drew a line off the path. Far
// paths at random, their points 1e17 to 1e300 pixels away: antialiased each
// no further from the truth than cairo's on the path cut to a box round the
// page, by a few levels; without antialiasing cairo's own pixels for the
// path cut to the margin.
TEST_F(CanvasTest, PathsReachingAsFarAsDoublesGoAreCutAlongThemselves) {
  const std::vector<Shape> shapes = farshapes(30, 48, 17, 300);
  c = win->begincontext(true);
  const auto near = [this](const Shape& s) { return cut(s, c->width(), c->height(), nearpage); };
  const Worst w = againstreference(c, shapes, near);
  EXPECT_LE(w.excess, 3) << "ours " << w.ours << ", cairo's " << w.cairos;
  c = win->begincontext(false);
  const Ink stroke{0.2, 0.6, 0.9}, fill{0.9, 0.3, 0.1};
  for (std::size_t k = 0; k < shapes.size(); ++k) {
    const Shape& s = shapes[k];
    c->clear();
    draw(c, s, stroke, fill);
    CairoPage ref(c->width(), c->height(), false);
    draw(ref, cut(s, c->width(), c->height(), canvas::Context::margin), stroke, fill);
    EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0) << "shape " << k << " width " << s.width;
  }
}

// Segments both of whose ends lie beyond 1e13 pixels, on either side of the
// page. Along a row or a column of pixels, stroked or as the edge of a
// fill, they are drawn all across the page, and nowhere else. Aslant,
// doubles cannot tell where they cross the page (a rounding of an end moves
// the line by more than the page): nothing is drawn, neither they nor a
// fill they bound, rather than a line off the path.
TEST_F(CanvasTest, SegmentsFromAfarOnBothSidesAreDrawnOnlyWhereTheirLineIsKnown) {
  const Ink black{0, 0, 0};
  const double huge[] = {1e13, 3e17, 1e21, 1e100, 1e300};
  for (double d0 : huge)
    for (double d1 : huge) {
      SCOPED_TRACE(testing::Message() << d0 << " " << d1);
      c->clear();
      draw(c, {{{-d0, 87.5}, {d1, 87.5}}, 1, false, false}, black, black);
      draw(c, {{{150.5, d1}, {150.5, -d0}}, 1, false, false}, black, black);
      {
        auto p = page();
        EXPECT_EQ(p.inked(0, 0, 299, 199), 300 + 199);
        EXPECT_EQ(p.inkcolumns(87, 87), std::make_pair(0, 299));
        EXPECT_EQ(p.inkrows(150, 150), std::make_pair(0, 199));
      }
      // A triangle above the row, its third corner as far up.
      c->clear();
      draw(c, {{{-d0, 87.5}, {d1, 87.5}, {0, d0}}, 1, true, true}, black, black);
      auto p = page();
      EXPECT_EQ(p.inked(0, 0, 299, 86), 0);
      EXPECT_EQ(p.inked(0, 87, 299, 199), 300 * 113);
    }
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(0, 1);
  for (int k = 0; k < 40; ++k) {
    const double x = 20 + 260 * u(rng), y = 20 + 160 * u(rng), a = 6.2832 * u(rng);
    const double d0 = std::pow(10.0, 13 + 287 * u(rng)), d1 = std::pow(10.0, 13 + 287 * u(rng));
    const Path p = {{x + d0 * std::cos(a), y + d0 * std::sin(a)},
                    {x - d1 * std::cos(a), y - d1 * std::sin(a)}};
    c->clear();
    draw(c, {p, k % 2 ? 3.0 : 1.0, false, false}, black, black);
    EXPECT_EQ(page().inked(0, 0, 299, 199), 0) << d0 << " " << d1 << " at " << a;
    // The edge of a fill, with a far corner on either side.
    for (double side : {1.0, -1.0}) {
      c->clear();
      const double b = a + side * 1.5708, d2 = std::pow(10.0, 13 + 287 * u(rng));
      draw(c, {{p[0], p[1], {x + d2 * std::cos(b), y + d2 * std::sin(b)}}, 1, true, true}, black, black);
      EXPECT_EQ(page().inked(0, 0, 299, 199), 0) << d0 << " " << d1 << " at " << a;
    }
  }
}

// Lines are drawn at most (margin - 2) / 5 wide, as a mitre beyond the
// margin could otherwise reach the page: a horizontal line reaches the
// page from above it when half its width, held so, is more than its height
// above the page.
TEST_F(CanvasTest, WideLinesAreHeldToWhatTheMarginLeavesRoomFor) {
  const struct {
    double width, above;
    bool inks;
  } cases[] = {
      {20000, 8000, false},  // held to 9999.6
      {8000, 3000, true},
      {2000, 600, true},
  };
  for (const auto& k : cases) {
    c->clear();
    c->linewidth(k.width);
    c->moveto(-100, 200 + k.above);
    c->lineto(400, 200 + k.above);
    c->stroke();
    EXPECT_EQ(page().inked(0, 0, 299, 199), k.inks ? 300 * 200 : 0) << k.width;
  }
}

// Texts as large, and starting as far off the page, as cairo places
// right: one 60000 pixels high starting 60000 pixels left of the page inks
// it (the stem of its fourth I covers it); its width is cairo's.
TEST_F(CanvasTest, HugeTextsFromFarOffThePageAreDrawn) {
  c->fontsize(60000);
  c->fillcolor(0, 0, 0);
  c->showtext(-60000, -1000, "IIII");
  CairoPage ref(c->width(), c->height(), false);
  ref.text(-60000, -1000, 60000, "IIII", 0, 0, 0);
  EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0);
  EXPECT_GT(page().inked(0, 0, 299, 199), 0);
  EXPECT_NEAR(c->textwidth("IIII"), ref.advance(60000, "IIII"), 1e-6);
  EXPECT_GT(c->textwidth("IIII"), 60000);
}

// The program's own symbols at the map's default sizes (27.34 pixels a cm):
// the epicentre's circle (20 points, the last on the first) outlined and
// filled, the polygon codes, the SH symbols' bars and arrows filled and
// outlined, major and minor; and a polyline coming back along itself and one
// crossing itself.
TEST_F(CanvasTest, SymbolsAreNoFurtherFromTheTrueCoverageThanCairos) {
  c = win->begincontext(true);
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> u(0, 1);
  const double cm = 27.34;
  std::vector<Shape> shapes;
  auto symbol = [](int points, double step, double start, double r, double x, double y) {
    Path p;
    for (int i = 0; i < points; ++i)
      p.push_back({x + r * std::cos(start + i * step), y + r * std::sin(start + i * step)});
    return p;
  };
  // The arrow's and the bar's outlines, a unit long, mirrored about the axis.
  const Path arrow = {{0, 0},        {3.0 / 7, 3.0 / 14},   {5.0 / 14, 1.0 / 14},
                      {1, 3.0 / 28}, {5.0 / 14, -1.0 / 14}, {3.0 / 7, -3.0 / 14},
                      {0, 0}};
  const Path bar = {{0, -3.0 / 28}, {1, -3.0 / 28}, {1, 3.0 / 28}, {0, 3.0 / 28}};
  for (int k = 0; k < 24; ++k) {
    const double x = 40 + 220 * u(rng), y = 40 + 120 * u(rng), width = k % 3 == 0 ? 1 : 0.6 + 1.4 * u(rng);
    const double r = (0.2 + 0.3 * u(rng)) * cm;
    shapes.push_back({symbol(20, 6.2831853 / 19, 0, r, x, y), width, false, false});
    shapes.push_back({symbol(20, 6.2831853 / 19, 0, r, x, y), width, false, true});
    const int sides = 3 + k % 7;
    shapes.push_back({symbol(sides + 1, 6.2831853 / sides, 1.5707963, r, x, y), width, false, k % 2 == 1});
    for (const Path* o : {&arrow, &bar}) {
      const double length = 5 * (k % 2 == 0 ? 0.4 : 0.13) * cm;
      Path p;
      for (const auto& [ox, oy] : *o) p.push_back({length * ox + 0.2 * length, length * oy});
      shapes.push_back({placed(p, 6.2832 * u(rng), x, y), width, true, true});
    }
  }
  shapes.push_back(
      {{{20.3, 100.2}, {150.6, 100.2}, {160.2, 120.7}, {155.1, 100.9}, {30.4, 100.9}}, 1, false, false});
  shapes.push_back({{{20, 20}, {200, 180}, {200, 20}, {20, 180}}, 1, false, false});
  const Worst w = againstreference(c, shapes);
  EXPECT_LE(w.ours, w.cairos) << "cairo's worst: " << w.cairos;
}

// Outlined in the fill's colour, so that what is compared is mostly the
// fill. Antialiased, the hexagon and the arrows, which do not meet
// themselves, are filled here; the star and the random polygon, which cross
// themselves, are left to cairo.
TEST_F(CanvasTest, FillsAreCairosWithoutAntialiasingAndCloseWithIt) {
  Path hexagon, star, arrow, small;
  for (int i = 0; i < 6; ++i)
    hexagon.push_back({150.3 + 60 * std::cos(1.0472 * i), 100.6 + 60 * std::sin(1.0472 * i)});
  for (int i = 0; i < 5; ++i)
    star.push_back({150 + 80 * std::cos(2.5133 * i), 100 + 80 * std::sin(2.5133 * i)});
  // The map's arrows, a long one and a small one, turned off the axes.
  const Path shape = {{0, -2}, {24, -2}, {24, -6}, {36, 0}, {24, 6}, {24, 2}, {0, 2}};
  for (const auto& [x, y] : shape) {
    arrow.push_back({60.2 + 3 * (0.8 * x - 0.6 * y), 40.7 + 3 * (0.6 * x + 0.8 * y)});
    small.push_back({220.6 + 0.3 * (0.28 * x + 0.96 * y), 150.1 + 0.3 * (-0.96 * x + 0.28 * y)});
  }
  Path random = paths(11, 5)[4];
  for (bool antialias : {false, true}) {
    c = win->begincontext(antialias);
    for (const Path* p : {&hexagon, &star, &arrow, &small, &random}) {
      c->clear();
      c->fillcolor(0.9, 0.3, 0.1);
      c->strokecolor(0.9, 0.3, 0.1);
      draw(c, *p, true);
      c->fillstroke();
      CairoPage ref(c->width(), c->height(), antialias);
      ref.path(*p, true);
      ref.fill(0.9, 0.3, 0.1);
      ref.path(*p, true);
      ref.stroke(1, 0.9, 0.3, 0.1);
      const Difference d = compare(c->surface(), ref.surface());
      if (!antialias) {
        EXPECT_EQ(d.pixels, 0) << p->size();
      } else {
        EXPECT_LE(d.most, 32) << p->size();
        EXPECT_NEAR(double(d.ink[0]), double(d.ink[1]), 0.005 * d.ink[1]) << p->size();
      }
    }
  }
}

// Texts are composited from glyph images kept per size: cairo's pixels,
// where glyphs touch and where they do not, and cairo's advances.
TEST_F(CanvasTest, TextsAreCairosPixels) {
  const std::string texts[] = {"North", "2009-03-05 04:20", "AVAWAV ffi //||", "Page 1/3",
                               "caf\xe9 \xff\xb5"};
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(0, 1);
  for (bool antialias : {false, true}) {
    c = win->begincontext(antialias);
    for (int k = 0; k < 40; ++k) {
      const std::string& t = texts[k % 5];
      const double size = k % 4 == 0 ? 8.74882 : 3 + 30 * u(rng);
      const double x = -20 + 300 * u(rng), y = -10 + 200 * u(rng);
      const double r = u(rng), g = u(rng), b = u(rng);
      c->clear();
      c->fontsize(size);
      c->fillcolor(r, g, b);
      c->showtext(x, y, t);
      std::string utf8;
      for (unsigned char ch : t) {
        if (ch < 0x80) {
          utf8 += static_cast<char>(ch);
        } else {
          utf8 += static_cast<char>(0xC0 | (ch >> 6));
          utf8 += static_cast<char>(0x80 | (ch & 0x3F));
        }
      }
      CairoPage ref(c->width(), c->height(), antialias);
      ref.text(x, y, size, utf8, r, g, b);
      EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0)
          << antialias << " '" << t << "' size " << size;
      EXPECT_NEAR(c->textwidth(t), ref.advance(size, utf8), 1e-9 * size) << t;
    }
  }
}

// Glyph images are kept per size within a bound in bytes: eight sizes near
// the largest kept, every glyph of each, never hold more; a size
// forgotten is rendered again, the same pixels.
TEST_F(CanvasTest, KeptGlyphsStayWithinTheirBound) {
  c = win->begincontext(true);
  std::string all;
  for (int ch = 32; ch < 256; ++ch) all += static_cast<char>(ch);
  std::size_t most = 0;
  for (int k = 0; k < 8; ++k) {
    c->fontsize(200 - 7.5 * k);
    for (char ch : all) c->showtext(10, 60, std::string(1, ch));
    EXPECT_GT(c->textwidth(all), 10000.0);
    most = std::max(most, c->glyphbytes());
    EXPECT_LE(c->glyphbytes(), canvas::Context::maxglyphbytes) << k;
  }
  // More than one size's worth was asked for.
  EXPECT_GT(most, canvas::Context::maxglyphbytes / 2);
  for (double size : {200.0, 147.5}) {
    c->clear();
    c->fontsize(size);
    c->fillcolor(0, 0, 0);
    c->showtext(10, 60, "AVWg/");
    CairoPage ref(c->width(), c->height(), true);
    ref.text(10, 60, size, "AVWg/", 0, 0, 0);
    EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0) << size;
  }
}

// A text far longer than the page, its glyphs touching (so added up before
// they are composited), is added up on the page only: cairo's pixels.
TEST_F(CanvasTest, ALongTextOfTouchingGlyphsIsCairosOnThePage) {
  for (bool antialias : {false, true}) {
    c = win->begincontext(antialias);
    const std::string slashes(2000, '/');
    for (double x : {-30000.3, -130.6, 170.2}) {
      c->clear();
      c->fontsize(200);
      c->fillcolor(0.1, 0.2, 0.7);
      c->showtext(x, 20, slashes);
      CairoPage ref(c->width(), c->height(), antialias);
      ref.text(x, 20, 200, slashes, 0.1, 0.2, 0.7);
      EXPECT_EQ(compare(c->surface(), ref.surface()).pixels, 0) << antialias << " " << x;
      EXPECT_GT(page().inked(0, 0, 299, 199), 1000) << x;
    }
  }
}

// The page remembers where it was drawn on in tiles, rows of them longer
// than one word of bits on a page this wide; every tile drawn on is
// whitened, the last ones cut at the page's sides.
TEST_F(CanvasTest, ClearingWhitensEveryPartOfAWidePage) {
  win = std::make_unique<canvas::Window>(canvas::Rect{0, 0, 75, 3001}, "wide");
  c = win->begincontext(true);
  const double xs[] = {0.4, 31.5, 2047.7, 2048.5, 2100.2, 2999.6};
  for (int n = 0; n < 2; ++n) {
    for (double x : xs) {
      c->moveto(x, 0);
      c->lineto(x + 1.3, 75);
      c->stroke();
    }
    c->fontsize(12);
    c->showtext(2960, 30, "East");
    auto p = page();
    for (double x : xs) EXPECT_GT(p.inked(static_cast<int>(x) - 2, 0, static_cast<int>(x) + 3, 74), 20) << x;
    c->clear();
    EXPECT_EQ(page().inked(0, 0, 3000, 74), 0) << n;
  }
}

TEST_F(CanvasTest, ClearingWhitensWhateverDrewOnThePage) {
  c = win->begincontext(true);
  for (int n = 0; n < 2; ++n) {
    c->strokecolor(1, 0, 0);
    c->moveto(10.3, 20.7);
    c->lineto(250.2, 180.4);
    c->stroke();
    c->fillcolor(0, 0, 1);
    c->moveto(200, 20);
    c->lineto(280, 20);
    c->lineto(240, 90);
    c->closepath();
    c->fillstroke();
    c->fontsize(14);
    c->showtext(30, 150, "Wolf 1234");
    if (n == 1) {
      // Wide: drawn by cairo.
      c->linewidth(6);
      c->moveto(5, 5);
      c->lineto(295, 195);
      c->stroke();
    }
    EXPECT_GT(page().inked(0, 0, 299, 199), 1000);
    c->clear();
    EXPECT_EQ(page().inked(0, 0, 299, 199), 0) << n;
  }
}

}  // namespace
