// Opening the window: the settings file, the page set-up dialog, the window
// rectangle on the virtual 1440 by 900 screen and the bounds listing.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>
#include <utility>
#include <vector>

#include "plotdevice/devicetest.hpp"
#include "plotdevice/pagepixels.hpp"
#include "plotdevice/windowrect.hpp"
#include "support/filelimit.hpp"
#include "support/unprivileged.hpp"

namespace {

struct OpeningCase {
  const char* name;            // golden case under tests/plotdevice/golden/
  const char* file;            // settings file before, nullptr when missing
  int itype;                   // even: the window name is asked
  const char* after;           // settings file afterwards
  std::array<int, 4> winrect;  // top, left, bottom, right
  float cmtodelen;
};

// Rectangles and scales worked out for a 1440 by 900 screen (usable area
// top 44, bottom 856).
const OpeningCase cases[] = {
    {"missing_yes", nullptr, 2, " 1 1\n    \n", {44, 866, 856, 1440}, 812 / 29.7f},
    {"readable_yes", " 3 0\nignored line\n", 2, " 3 0\nignored line\n", {44, 696, 856, 1440}, 35.43307f},
    {"letter_in_column_4", " 2 x\n", 2, " 1 1\n    \n", {44, 866, 856, 1440}, 812 / 29.7f},
    {"empty_file", "", 2, " 1 1\n    \n", {44, 866, 856, 1440}, 812 / 29.7f},
    {"code_7_kept", " 7 1\n", 2, " 7 1\n", {44, 0, 856, 1440}, 1.0f},
    {"setup_0", "x0 1", 2, "x0 1", {44, 0, 856, 1440}, 812 / 29.7f},
    {"setup_2", " 2 1", 2, " 2 1", {44, 292, 856, 1440}, 1148 / 29.7f},
    {"setup_4_odd_itype", " 4 2", 3, " 4 2", {112, 388, 856, 1440}, 35.43307f},
    {"answer_no", nullptr, 2, " 3 0\n    \n", {44, 696, 856, 1440}, 35.43307f},
    {"answer_no_out_of_range", " 9 5\n", -4, " 2 1\n    \n", {44, 292, 856, 1440}, 1148 / 29.7f},
    {"long_window_name", " 1 1\n", 2, " 1 1\n", {44, 866, 856, 1440}, 812 / 29.7f},
};

class IntplinitTest : public DeviceTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(IntplinitTest, TranscriptFileAndRectangle) {
  const OpeningCase& c = GetParam();
  const auto ini = workdir() / "cgdev1_ini_u.txt";
  if (c.file) write_file(ini, c.file);
  const int itype = c.itype;
  auto status = golden(std::string("plotdevice/golden/") + c.name, [itype] { intplinit("seis.ps", itype); });
  EXPECT_EQ(status, std::nullopt);
  EXPECT_EQ(read_file(ini), c.after);
  EXPECT_EQ(windevsize.winrect, c.winrect);
  scm2de();
  EXPECT_FLOAT_EQ(plt1blk.cmtodelen, c.cmtodelen);
  EXPECT_EQ(plt1blk.cmtode[0][0], plt1blk.cmtodelen);
  EXPECT_EQ(plt1blk.cmtode[1][1], plt1blk.cmtodelen);
  EXPECT_EQ(plt1blk.cmtode[0][1], 0.0f);
  EXPECT_EQ(view.pathopen, 0);
  ASSERT_NE(view.cgctx, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntplinitTest, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, UnwritableSettingsFileCostsOnlyTheSavedSettings) {
  // A working folder that is gone: nothing can be created in it.
  std::filesystem::create_directory(workdir() / "gone");
  std::filesystem::current_path(workdir() / "gone");
  std::filesystem::remove(workdir() / "gone");
  keyboard("\n\n\n");
  EXPECT_EQ(run([] { intplinit("seis.ps", 2); }), std::nullopt);
  const std::string out = output();
  EXPECT_NE(out.find(" COULD NOT WRITE cgdev1_ini_u.txt"), std::string::npos);
  EXPECT_EQ(out.find("updated or created"), std::string::npos);
  EXPECT_NE(out.find(" Starting QZ context"), std::string::npos);
  EXPECT_NE(view.cgctx, nullptr);
  EXPECT_EQ(windevsize.ipagesetup, 1);
  EXPECT_TRUE(units::lostdata());
}

// The settings rewritten on a full disk (a file-size limit stands for it):
// the former file stays as it was, whether it was read or could not be, and
// no new file is left beside it. The run goes on with the settings chosen,
// the file is not said to be written, and the loss counts for the exit
// status as before.
TEST_F(DeviceTest, SettingsRewrittenOnAFullDiskLeaveTheFormerFile) {
  struct {
    const char* former;
    const char* keys;
    int setup;
  } cases[] = {
      {" 3 0\n    \n", "n\n4\n0\n\n\n", 4},  // read, then changed
      {" 2 x\n", "\n\n\n", 1},               // unreadable: the defaults written
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.former);
    fresh();
    const auto ini = workdir() / "cgdev1_ini_u.txt";
    write_file(ini, c.former);
    keyboard(c.keys);
    {
      const filesizelimit full(2);
      ASSERT_TRUE(full.ok());
      EXPECT_EQ(run([] { intplinit("seis.ps", 2); }), std::nullopt);
    }
    const std::string out = output();
    EXPECT_EQ(out.find("updated or created"), std::string::npos) << out;
    EXPECT_NE(
        out.find(
            " COULD NOT WRITE cgdev1_ini_u.txt\n File too large\n ===> SETTINGS KEPT FOR THIS RUN ONLY\n"),
        std::string::npos)
        << out;
    EXPECT_EQ(read_file(ini), c.former);
    for (const auto& f : std::filesystem::directory_iterator(workdir()))
      EXPECT_EQ(f.path().filename(), "cgdev1_ini_u.txt");
    EXPECT_EQ(windevsize.ipagesetup, c.setup);
    EXPECT_TRUE(units::lostdata());
  }
}

// A settings file that is no regular file is neither read nor written: a
// pipe would wait for a writer for ever, a link to /dev/zero would be read
// without end. The defaults serve the run, the choices made stay in it, and
// the settings not saved count as lost output.
TEST_F(DeviceTest, SettingsNameOfNoRegularFileKeepsTheDefaultsForTheRun) {
  const std::filesystem::path ini = "cgdev1_ini_u.txt";  // in each run's own folder
  const std::function<void()> make[] = {
      [&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0); },
      [&] { std::filesystem::create_symlink("/dev/zero", ini); },
      [&] { std::filesystem::create_directory(ini); },
  };
  for (const auto& m : make) {
    fresh();
    unsetenv("DISPLAY");
    m();
    // Settings changed in the dialog: page set-up 3, smoothing off.
    keyboard("\nn\n3\n0\n\n");  // Return after the warning first
    EXPECT_EQ(run([] { intplinit("seis.ps", 2); }), std::nullopt);
    const std::string out = output();
    EXPECT_NE(out.find(" cgdev1_ini_u.txt IS NOT A REGULAR FILE\n ===> SETTINGS KEPT FOR THIS RUN ONLY\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(" Page setup = Fit Portrait A4"), std::string::npos);
    EXPECT_EQ(out.find("updated or created"), std::string::npos);
    EXPECT_EQ(out.find("COULD NOT WRITE"), std::string::npos);
    EXPECT_EQ(windevsize.ipagesetup, 3);
    EXPECT_FALSE(std::filesystem::is_regular_file(ini));
    EXPECT_TRUE(units::lostdata());
  }
}

// A link at the settings name stays a link: the file it names, at the end
// of a chain of links, is created when it is not there yet. Where it cannot
// be (a missing folder, a link to itself, a loop), the settings are not
// saved, said with the reason as for any other failure, and the link is left
// as it was. So is every hidden name beside the file taken: no new one can be
// made.
TEST_F(DeviceTest, ALinkToASettingsFileNotYetThereLeadsToTheFileCreated) {
  namespace fs = std::filesystem;
  const std::string loop = "Too many levels of symbolic links";
  struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> links;  // name, what it names
    const char* created;                                     // the file written, nullptr when none
    std::string why;                                         // the reason said when none
  } cases[] = {
      {"to a file not yet there", {{"cgdev1_ini_u.txt", "settings-real.txt"}}, "settings-real.txt", ""},
      {"a chain into a folder and out",
       {{"cgdev1_ini_u.txt", "a"}, {"a", "sub/b"}, {"sub/b", "../settings-real.txt"}},
       "settings-real.txt",
       ""},
      {"into a missing folder",
       {{"cgdev1_ini_u.txt", "nodir/settings-real.txt"}},
       nullptr,
       "No such file or directory"},
      {"to itself", {{"cgdev1_ini_u.txt", "cgdev1_ini_u.txt"}}, nullptr, loop},
      {"a loop of two", {{"cgdev1_ini_u.txt", "a"}, {"a", "cgdev1_ini_u.txt"}}, nullptr, loop},
      {"every hidden name taken",
       {{"cgdev1_ini_u.txt", "settings-real.txt"}},
       nullptr,
       "Every hidden name for a new file in its folder is taken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    unsetenv("DISPLAY");
    fs::create_directory("sub");
    for (const auto& [name, to] : c.links) fs::create_symlink(to, name);
    if (c.what == std::string("every hidden name taken"))
      for (int n = 0; n < 100; ++n) write_file(units::besidename("settings-real.txt", n), "");
    keyboard("\n\n\n");
    EXPECT_EQ(run([] { intplinit("seis.ps", 2); }), std::nullopt);
    const std::string out = output();
    for (const auto& [name, to] : c.links) {
      std::error_code ec;
      EXPECT_EQ(fs::read_symlink(name, ec), to) << name;
    }
    if (c.created) {
      EXPECT_EQ(read_file(c.created), " 1 1\n    \n");
      EXPECT_EQ(read_file("cgdev1_ini_u.txt"), " 1 1\n    \n");
      EXPECT_NE(out.find(" cgdev1_ini_u.txt updated or created\n"), std::string::npos) << out;
      EXPECT_FALSE(units::lostdata());
    } else {
      EXPECT_FALSE(fs::exists("settings-real.txt"));
      EXPECT_EQ(out.find("updated or created"), std::string::npos) << out;
      EXPECT_NE(out.find(" COULD NOT WRITE cgdev1_ini_u.txt\n " + c.why +
                         "\n ===> SETTINGS KEPT FOR THIS RUN ONLY\n"),
                std::string::npos)
          << out;
      EXPECT_TRUE(units::lostdata());
    }
    EXPECT_NE(out.find(" Starting QZ context"), std::string::npos);
  }
}

// Permissions, which root passes by, as nobody: a settings file the user
// may not write is refused, said, and left as it was; one the user may
// write in a working folder the user may not is rewritten itself, and put
// back as it was when the write is refused (a file-size limit).
TEST_F(DeviceTest, SettingsFilesUnderPermissionsOfAnUnprivilegedUser) {
  const unprivilegedrun r = asunprivileged(workdir(), [this] {
    namespace fs = std::filesystem;
    std::ostringstream said;
    struct {
      const char* what;
      bool filewritable, folderwritable;
      rlim_t limit;
    } cases[] = {
        {"file read-only", false, true, RLIM_INFINITY},
        {"folder read-only", true, false, RLIM_INFINITY},
        {"folder read-only, write refused", true, false, 7},
    };
    for (const auto& c : cases) {
      // Each case in a folder of its own, made by the user.
      fresh();
      unsetenv("DISPLAY");
      write_file("cgdev1_ini_u.txt", " 2 x\n");  // unreadable: the defaults are written
      if (!c.filewritable) fs::permissions("cgdev1_ini_u.txt", fs::perms::owner_read);
      if (!c.folderwritable) fs::permissions(workdir(), fs::perms::owner_read | fs::perms::owner_exec);
      keyboard("\n\n\n");
      {
        const filesizelimit limit(c.limit);
        run([] { intplinit("seis.ps", 2); });
      }
      const std::string out = output();
      // The reason said on the line after the refusal.
      const std::string refused = " COULD NOT WRITE cgdev1_ini_u.txt\n ";
      const std::size_t cut = out.find(refused), why = cut + refused.size();
      said << c.what << ": " << (out.find(" cgdev1_ini_u.txt updated or created\n") != std::string::npos)
           << (cut != std::string::npos) << units::lostdata();
      if (cut != std::string::npos) said << " " << out.substr(why, out.find('\n', why) - why);
      said << " |" << read_file("cgdev1_ini_u.txt") << "|";
      for (const auto& f : fs::directory_iterator(workdir())) said << " " << f.path().filename().string();
      said << "\n";
      fs::permissions(workdir(), fs::perms::owner_all);
    }
    TearDown();
    return said.str();
  });
  if (!r.skip.empty()) GTEST_SKIP() << r.skip;
  ASSERT_TRUE(r.said) << "the child process failed";
  EXPECT_EQ(*r.said,
            "file read-only: 011 Permission denied | 2 x\n| cgdev1_ini_u.txt\n"
            "folder read-only: 100 | 1 1\n    \n| cgdev1_ini_u.txt\n"
            "folder read-only, write refused: 011 File too large | 2 x\n| cgdev1_ini_u.txt\n");
}

TEST_F(DeviceTest, ScaleBeforeAnyOpeningAndForUnknownCodes) {
  EXPECT_EQ(plt1blk.cmtodelen, 0.0f);
  windevsize.winrect = {44, 0, 856, 1440};
  for (int code : {5, 9, -1}) {
    windevsize.ipagesetup = code;
    scm2de();
    EXPECT_EQ(plt1blk.cmtodelen, 1.0f) << code;
  }
}

}  // namespace

namespace {

TEST(WindowRect, PageSetUpsOnSeveralScreens) {
  struct Case {
    int width, height, setup;
    std::array<int, 4> rect;  // top, left, bottom, right
  };
  const Case cases[] = {
      {1440, 900, 0, {44, 0, 856, 1440}},     {1440, 900, 1, {44, 866, 856, 1440}},
      {1440, 900, 2, {44, 292, 856, 1440}},   {1440, 900, 3, {44, 696, 856, 1440}},
      {1440, 900, 4, {112, 388, 856, 1440}},  {1440, 900, 9, {44, 0, 856, 1440}},
      {1024, 768, 4, {44, 0, 724, 1024}},     {1024, 768, 2, {44, 63, 724, 1024}},
      {2560, 1600, 2, {44, 422, 1556, 2560}}, {2560, 1600, 3, {504, 1816, 1556, 2560}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(windowrect(canvas::Rect{0, 0, c.height, c.width}, c.setup), c.rect)
        << c.width << "x" << c.height << " set-up " << c.setup;
}

}  // namespace
