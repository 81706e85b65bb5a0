// Opening the window: the settings file, the page set-up dialog, the window
// rectangle on the virtual 1440 by 900 screen and the bounds listing.
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <functional>

#include "plotdevice/devicetest.hpp"
#include "plotdevice/pagepixels.hpp"
#include "plotdevice/windowrect.hpp"
#include "support/filelimit.hpp"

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
  EXPECT_NE(out.find(" Starting QZ context"), std::string::npos);
  EXPECT_NE(view.cgctx, nullptr);
  EXPECT_EQ(windevsize.ipagesetup, 1);
}

// The settings rewritten on a full disk (a file-size limit stands for it):
// the former file stays as it was, whether it was read or could not be, and
// no new file is left beside it. The run goes on with the settings chosen,
// and the loss counts for the exit status as before.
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
    EXPECT_NE(out.find(" cgdev1_ini_u.txt updated or created\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" COULD NOT WRITE cgdev1_ini_u.txt\n ===> SETTINGS KEPT FOR THIS RUN ONLY\n"),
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
// without end. The defaults serve the run, the choices made stay in it.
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
  }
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
