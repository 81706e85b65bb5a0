// The seismotectonic map: its start-up, menu and plot handling, the layers
// of its RUN on a headless page, the SH symbols where the projection and
// the stress geometry put them, and the Si-Sh file it writes.
#include "fmplot/mapseis.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/reader.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/inoutlib/units.hpp"
#include "fmplot/stress/sish.hpp"
#include "plot/plotblocks.hpp"
#include "plot/subplot.hpp"
#include "plot/symbols.hpp"
#include "projection/grid.hpp"
#include "projection/projfixture.hpp"
#include "projection/projlln.hpp"
#include "projection/sprojll2.hpp"
#include "stress/shfixture.hpp"
#include "stress/sishcheck.hpp"

namespace {

using sishcheck::mech;

// The catalogue as the main program hands it, from mechanisms given by
// plane 1; xd and yd start at a value no projection gives.
struct Catalogue {
  std::vector<float> xd, yd, lon, lat, depth, strike, dip, rake;
  std::vector<fpstext<10>> date;
  std::vector<fpstext<5>> time;

  void add(const mech& m) {
    xd.push_back(-999), yd.push_back(-999);
    lon.push_back(m.lon), lat.push_back(m.lat), depth.push_back(m.depth);
    strike.push_back(m.strike), dip.push_back(m.dip), rake.push_back(m.rake);
    date.push_back(sishcheck::text<10>(m.date));
    time.push_back(sishcheck::text<5>(m.time));
  }
  maparrays arrays() { return {xd, yd, lon, lat, depth, date, time, strike, dip, rake}; }
  int count() const { return static_cast<int>(xd.size()); }
};

// A thrust (T vertical), a normal fault (P vertical) and a strike-slip (B
// vertical) in central Italy, far enough apart for their symbols.
const std::vector<mech> italy{
    {"2016-10-30", "06:40", 43.5f, 12.0f, 9.2f, 0, 45, 90},
    {"2016-11-01", "07:56", 42.0f, 13.5f, 8.9f, 150, 50, -90},
    {"2017-01-18", "10:14", 43.0f, 15.0f, 10.1f, 30, 89, 1},
};

class MapTest : public ShTest {
 protected:
  void SetUp() override {
    ShTest::SetUp();
    // The start-up of the main program as far as the map needs it: the
    // selection tests (for 330), the file table, the map's own.
    run([this] {
      int ifile = 1, inter = 5;
      fpsreadex1(ifile, inter);
      initfio(1, 2);
      mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 5);
    });
    output();
  }

  // The map module on the catalogue, answers given.
  std::optional<int> map(const std::string& keys, bool lsiout = false) {
    keyboard(keys);
    return run([&] { mapseis4(c.arrays(), c.count(), nfpsmax, 2, lsiout, 1, 0); });
  }
  // The grid box in degrees, on a grid of the given type and increment.
  void gridbox(float latmin, float latmax, float longmin, float longmax, int igrid = 0, float inc = 1) {
    run([&] { griddegrees{latmin, latmax, longmin, longmax, inc, inc, 3, 0.1f, 2, igrid, 1}.setup(1); });
  }
  // Output file 2 opened on a file, as the main program leaves it.
  void opensish(const std::string& name = "sish.txt") {
    ASSERT_TRUE(units::open(22, name, units::Mode::create));
    fiocom.iopou[1] = true;
    fiocom.oufnam[1] = textfit(name, 40);
  }
  // The page position (cm) of a point in user units of subplot 1.
  std::array<float, 2> pagecm(float x, float y) const {
    const auto& o = plt1blk.us0tocm[1];
    const auto& m = plt1blk.ustocm[1];
    return {o[0] + m[0][0] * x + m[0][1] * y, o[1] + m[1][0] * x + m[1][1] * y};
  }
  Catalogue c;
};

// Without the point-mapping and line-file menus, and a RUN on a closed plot
// (opened with its default settings).
const std::string nomenus = "343\nn\n340\nn\n";
const std::string runclosed = "1000\n\n\n";

// Start-up: the module's notice, then the grid, the projection with its
// line plotter, point mapping and the SH symbols, each silently at its
// defaults; the map's subplot at 2.5 cm a map unit from (10, 8) cm.
TEST_F(MapTest, StartUpInitialisesWhatItDrives) {
  EXPECT_EQ(
      golden("fmplot/golden/mapseis_startup", [this] { mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 5); }),
      std::nullopt);
  EXPECT_EQ(projtype.iproj, 15);
  EXPECT_FLOAT_EQ(gridll.latmax, rad(80));
  EXPECT_FLOAT_EQ(mapshpar.sizmaxa, 0.4f);
  EXPECT_EQ(plt1blk.isubplot, 1);
  EXPECT_EQ(plt1blk.us0tocm[1], (vec2f{10, 8}));
  EXPECT_EQ(plt1blk.ustocm[1], (mat22f{{{2.5f, 0}, {0, 2.5f}}}));

  // Mode 4 hands 4 on: the modules with a dialog show it; the map has none.
  keyboard(std::string(60, '\n'));
  run([this] { mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 4); });
  const std::string out = output();
  EXPECT_TRUE(has(out, "latitude min, max and inc"));
  EXPECT_TRUE(has(out, "Sh MAP PARAMETERS"));
  EXPECT_FALSE(has(out, "RUN = CREATE MAP"));
}

// Every switch, the threshold, the epicentre symbol, the grid from the
// selection tests, the help, an unknown number, and the default exit.
TEST_F(MapTest, MenuTranscript) {
  c.add(italy[0]);
  EXPECT_EQ(
      golden("fmplot/golden/mapseis_menu", [this] { mapseis4(c.arrays(), 1, nfpsmax, 2, false, 1, 0); }),
      std::nullopt);
  // The selection tests' default bounds.
  EXPECT_FLOAT_EQ(gridll.latmin, rad(-90));
  EXPECT_FLOAT_EQ(gridll.latmax, rad(90));
  EXPECT_FLOAT_EQ(gridll.longmin, rad(-180));
  EXPECT_FLOAT_EQ(gridll.longmax, rad(180));
  EXPECT_FLOAT_EQ(gridll.latinc, rad(10));
  // 310 makes the epicentre symbol the plot library's current one.
  EXPECT_EQ(plt2blk.symbtype, -3);
  EXPECT_FALSE(iocom.lplotfile);
}

TEST_F(MapTest, MenuAtLessOutputIsHeaderAndPrompt) {
  iocom.lwito[1] = false;
  EXPECT_EQ(golden("fmplot/golden/mapseis_less_output",
                   [this] { mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 0); }),
            std::nullopt);
}

// Two RUNs of one call into the open Si-Sh file, the first on the closed
// plot (opened without a page question), the second on the open one (the
// page question first), with the point-mapping and line-file menus; the
// threshold of 60 degrees gives the strike-slip on a plane dipping 45
// degrees a console row with a negative index, its record the positive
// one. Each RUN appends a header line and its records.
TEST_F(MapTest, TwoRunsAppendToTheSiShFile) {
  c.add(italy[0]);
  c.add({"2017-06-12", "12:28", 42.5f, 13.0f, 12.5f, 100, 45, 180});
  opensish();
  EXPECT_EQ(golden("fmplot/golden/mapseis_two_runs",
                   [this] { mapseis4(c.arrays(), c.count(), nfpsmax, 2, true, 1, 0); }),
            std::nullopt);
  EXPECT_TRUE(iocom.lplotfile);
  ASSERT_TRUE(units::close(22));
  const auto all = sishcheck::lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(all.size(), 6u);
  for (std::size_t run : {0u, 3u}) {
    EXPECT_EQ(all[run], sishheader());
    for (std::size_t i = 0; i < 2; ++i) {
      const std::string& line = all[run + 1 + i];
      const float s = c.strike[i], d = c.dip[i], r = c.rake[i];
      SCOPED_TRACE(line);
      EXPECT_EQ(sishcheck::field(line, sishcheck::fdate), std::string(c.date[i].data(), 10));
      EXPECT_NEAR(sishcheck::number(line, sishcheck::flat), c.lat[i], 0.005001);
      EXPECT_NEAR(sishcheck::number(line, sishcheck::flong), c.lon[i], 0.005001);
      EXPECT_NEAR(sishcheck::number(line, sishcheck::fstrike), s, 0.5001);
      sishcheck::checkstress(line, s, d, r);
    }
  }
  EXPECT_EQ(sishcheck::field(all[2], sishcheck::fsv), "2");
  // The epicentres stay in degrees; xd and yd hold the map units.
  EXPECT_FLOAT_EQ(c.lon[0], 12.0f);
  const auto [x, y] = ProjTest::projected(12.0f, 43.5f);
  EXPECT_FLOAT_EQ(c.xd[0], x);
  EXPECT_FLOAT_EQ(c.yd[0], y);
}

}  // namespace

// The switches of each layer: the boxes announced, whether the epicentres
// are projected, and what is drawn at the epicentre and along SHmax (a
// normal fault, SHmax bars at 150 degrees).
TEST_F(MapTest, LayerSwitches) {
  struct {
    const char* keys;
    bool projected, centre, shmax;
    std::vector<const char*> boxes, absent;
  } cases[] = {
      {"341\nn\n342\nn\n",
       false,
       false,
       false,
       {"SCALING GRID"},
       {"PROJECTING", "PLOTTING EPICENTERS", "STRESS"}},
      {"341\ny\n342\nn\n", true, true, false, {"PROJECTING", "PLOTTING EPICENTERS"}, {"STRESS", "data nb"}},
      // The SH symbols bring their own epicentre symbol, a filled circle...
      {"341\nn\n342\ny\n", true, true, true, {"PROJECTING", "STRESS", "data nb"}, {"PLOTTING EPICENTERS"}},
      // ... unless its code is 0.
      {"341\nn\n342\ny\n315\n30\n0\n99\n", true, false, true, {"STRESS"}, {"PLOTTING EPICENTERS"}},
      {"", true, true, true, {"PLOTTING EPICENTERS", "STRESS"}, {}},
      // All four off, the stored transform: captions and grid only.
      {"341\nn\n342\nn\n15\nn\n",
       false,
       false,
       false,
       {"PLOTTING LAT LONG GRID"},
       {"SCALING GRID", "PROJECTING"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(k.keys)));
    fresh();
    c = {};
    c.add(italy[1]);
    const bool stored = std::string(k.keys).find("15\nn") != std::string::npos;
    gridbox(41, 45, 11, 16, stored ? 1 : 0);
    map(nomenus + k.keys + runclosed + "99\n");
    const std::string out = output();
    for (const char* b : k.boxes) EXPECT_TRUE(has(out, b)) << b;
    for (const char* b : k.absent) EXPECT_FALSE(has(out, b)) << b;
    EXPECT_FALSE(has(out, "MAPPING POINTS"));
    EXPECT_FALSE(has(out, "MAPPING CONTOURS"));
    EXPECT_EQ(c.xd[0] != -999, k.projected);
    const auto [ex, ey] = pagecm(c.xd[0], c.yd[0]);
    EXPECT_EQ(plt1blk.us0tocm[1] == (vec2f{10, 8}), stored);
    closeplot();
    if (stored) {
      // The grid about the box's centre where 2.5 cm a map unit from (10,
      // 8) cm puts it.
      const auto [x, y] = ProjTest::projected(13.5f, 43);
      const Box b = inkbox(0, 0, pagewidth() - 1, px(26));
      ASSERT_FALSE(b.empty());
      EXPECT_NEAR((b.x0 + b.x1) / 2.0, px(10 + 2.5f * x), px(0.5f));
      EXPECT_NEAR((b.y0 + b.y1) / 2.0, px(8 + 2.5f * y), px(0.5f));
    }
    if (!k.projected) {
      if (!stored) {
        EXPECT_EQ(inked(0, 0, pagewidth() - 1, px(26)), 0) << "only the captions above the map";
      }
      continue;
    }
    EXPECT_EQ(inkat(ex, ey, 0, 0, 0) > 0, k.centre);
    EXPECT_EQ(inkat(ex, ey, 150, 1.4f, 0) > 0, k.shmax);
    EXPECT_EQ(inkat(ex, ey, 150, -1.4f, 0) > 0, k.shmax);
  }
}

// Where Mercator and the stress geometry put the symbols, worked out here:
// x = longitude, y = ln tan(pi/4 + latitude/2) (radians; the origin's
// offsets cancel in the fit), the grid box's corners fitted into 17 by 26 cm
// from (2, 2) cm at one scale; each mechanism's SHmax pair along the
// azimuth of its flattest axis, bars where S1 is the steepest axis, arrows
// pointing in otherwise; the Shmin pair across it.
TEST_F(MapTest, ShSymbolsWhereTheGeometryPutsThem) {
  for (const mech& m : italy) c.add(m);
  gridbox(41, 45, 11, 16);
  map(nomenus + runclosed + "99\n");
  output();
  closeplot();

  auto mx = [](double lon) { return lon * sishcheck::pi / 180; };
  auto my = [](double lat) { return std::log(std::tan(sishcheck::pi / 4 + lat * sishcheck::pi / 360)); };
  const double s = std::min(17 / (mx(16) - mx(11)), 26 / (my(45) - my(41)));
  for (const mech& m : italy) {
    SCOPED_TRACE(m.date);
    const float ex = static_cast<float>(2 + s * (mx(m.lon) - mx(11)));
    const float ey = static_cast<float>(2 + s * (my(m.lat) - my(41)));
    const sishcheck::expected e = sishcheck::independent(m.strike, m.dip, m.rake);
    const auto [sv, shdeg] = e.svshmax.at(0);
    const float sh = static_cast<float>(shdeg);
    SCOPED_TRACE("Sv " + std::to_string(sv) + " SHmax " + std::to_string(sh));
    EXPECT_GT(inkat(ex, ey, 0, 0, 0), 0) << "the epicentre";
    for (float side : {1.0f, -1.0f}) {
      // Both pairs on their axes, 0.4 to 2.4 cm out, nothing between them
      // or beyond.
      EXPECT_GT(inkat(ex, ey, sh, side * 1.4f, 0, 0), 0);
      EXPECT_GT(inkat(ex, ey, sh + 90, side * 1.4f, 0, 0), 0);
      EXPECT_EQ(inkat(ex, ey, sh + 45, side * 1.4f, 0), 0);
      EXPECT_EQ(inkat(ex, ey, sh, side * 2.7f, 0), 0);
      // A bar is 0.43 cm wide all along; an arrow pointing in is a point
      // near the epicentre and 0.86 cm wide at its head.
      const bool bar = sv == 1;
      EXPECT_EQ(inkat(ex, ey, sh, side * 0.5f, 0.15f, 0) > 0, bar);
      EXPECT_EQ(inkat(ex, ey, sh, side * 1.15f, 0.32f, 0) > 0, !bar);
    }
  }
}

// The symbols' centimetres follow the transform the map draws with: one set
// by hand (11) while the plot is closed, used without fitting to the grid,
// through a RUN that opens the plot and one after the page was closed and a
// new one opened (newpage 1).
TEST_F(MapTest, SymbolSizesFollowTheTransformInUse) {
  c.add(italy[1]);
  gridbox(41, 45, 11, 16);
  map(nomenus + "15\nn\n11\ny\n-9\n18.5\n80\n0\n0\n80\n" + runclosed + "1000\n1\n\n\n\n99\n");
  EXPECT_EQ(plt1blk.us0tocm[1], (vec2f{-9, 18.5f}));
  const std::string out = output();
  EXPECT_NE(out.find("dispose of the plot"), std::string::npos);
  closeplot();
  const auto [x, y] = ProjTest::projected(13.5f, 42);
  const float ex = -9 + 80 * x, ey = 18.5f + 80 * y;
  // SHmax bars at 150 degrees, 2 cm long from 0.4 cm out.
  for (float side : {1.0f, -1.0f}) {
    EXPECT_GT(inkat(ex, ey, 150, side * 0.5f, 0, 0), 0);
    EXPECT_GT(inkat(ex, ey, 150, side * 2.3f, 0, 0), 0);
    EXPECT_EQ(inkat(ex, ey, 150, side * 2.55f, 0), 0);
  }
}

// A grid box whose projected corners give no scale: the RUN says why and
// keeps the subplot's transform, and draws on. A finite box too large for
// its scale to be inverted in floats is one of them: taken, it stopped the
// program when the plot's conversion back from centimetres was derived.
TEST_F(MapTest, GridBoxWithNoScaleIsReported) {
  struct {
    int iproj;
    std::array<float, 4> box;  // latmin, latmax, longmin, longmax
    float inc;
    const char* why;
  } cases[] = {
      // Mercator to the poles: no finite corner.
      {15, {-90, 90, -180, 180}, 1, "HAS NO PLACE"},
      // Mollweide pole to pole: the corners on one meridian.
      {24, {-90, 90, -180, 180}, 1, "ONTO A LINE"},
      // Latitudes of 1e26 degrees: a scale of 7e-24 cm per unit, whose
      // square is 0 in floats.
      {14, {-1e26f, 1e26f, -80, 80}, 1e26f, "TOO LARGE OR TOO"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.iproj);
    SCOPED_TRACE(k.box[1]);
    fresh();
    c = {};
    c.add(italy[0]);
    gridbox(k.box[0], k.box[1], k.box[2], k.box[3], 1, k.inc);
    run([&] {
      int ip = k.iproj;
      sprojll2(ip, 1);
    });
    output();
    map(nomenus + "342\nn\n" + runclosed + "\n99\n");
    const std::string out = output();
    EXPECT_TRUE(has(out, k.why)) << out;
    EXPECT_TRUE(has(out, "MAP SCALE UNCHANGED"));
    EXPECT_TRUE(has(out, "PLOTTING EPICENTERS"));
    EXPECT_EQ(plt1blk.us0tocm[1], (vec2f{10, 8}));
    EXPECT_EQ(plt1blk.ustocm[1], (mat22f{{{2.5f, 0}, {0, 2.5f}}}));
  }
}

// No data: the caption, the grid, no symbol, and with Si-Sh writing on a
// header line only.
TEST_F(MapTest, NoDataWritesTheHeaderOnly) {
  opensish();
  map(nomenus + runclosed + "99\n", true);
  const std::string out = output();
  EXPECT_TRUE(has(out, "PLOTTING STRESS DIRECTIONS"));
  EXPECT_FALSE(has(out, "data nb"));
  ASSERT_TRUE(units::close(22));
  EXPECT_EQ(read_file(workdir() / "sish.txt"), sishheader() + "\n");
}

// A Si-Sh file that is not open, or that refuses a line or its flush: the
// error is reported once and the file closed; nothing claims it was
// written, and the RUN draws on: the SH table of every mechanism, then the
// line-file menu.
TEST_F(MapTest, SiShFailureIsReportedAndTheRunDrawsOn) {
  struct {
    const char* what;
    int room;  // lines taken; -1: the file is not open
    bool flushfails;
    const char* report;
  } cases[] = {
      {"not open", -1, false, "Si-Sh OUTPUT FILE IS NOT OPEN"},
      {"header refused", 0, false, "THE Si-Sh HEADER LINE"},
      {"second record refused", 2, false,
       "THE Si-Sh RECORDS\n IN FILE: sish.txt\n WHOLE RECORDS OF THIS RUN IN THE FILE: AT MOST 1\n"},
      {"flush refused", 10, true,
       "THE LAST Si-Sh RECORDS\n IN FILE: sish.txt\n WHOLE RECORDS OF THIS RUN IN THE FILE: AT MOST 3\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    c = {};
    for (const mech& m : italy) c.add(m);
    if (k.room >= 0) {
      units::bind(22, std::make_shared<sishcheck::Refusing>(k.room, k.flushfails), "sish.txt");
      fiocom.iopou[1] = true;
      fiocom.oufnam[1] = textfit("sish.txt", 40);
    }
    // The error's pause, and the closing's when the file was open.
    const std::string pauses = k.room >= 0 ? "\n\n" : "\n";
    EXPECT_EQ(map("343\nn\n" + runclosed + pauses + "99\n99\n", true), std::nullopt);
    const std::string out = output();
    EXPECT_EQ(count(out, k.report), 1) << out;
    EXPECT_EQ(count(out, "\n ==> "), k.room >= 0 ? 2 : 1);
    EXPECT_EQ(count(out, " data nb|"), 3);
    EXPECT_TRUE(has(out, "PLOTTING LAT LONG CONTOURS"));
    EXPECT_TRUE(has(out, "MAPPING CONTOURS"));
    EXPECT_FALSE(has(out, "completed"));
    EXPECT_FALSE(fiocom.iopou[1]);
    EXPECT_FALSE(units::isopen(22));
    EXPECT_EQ(units::lostdata(), k.room >= 0);
  }
}

// A Si-Sh file refused in the middle of a RUN (after the header and the
// first record) costs the map nothing: that RUN's page and the next RUN's
// of the same menu, each with its coast, are those of the map without
// Si-Sh, pixel for pixel. The refusal is reported once; the next RUN says
// in one line that it writes no records, and writes none.
TEST_F(MapTest, SiShRefusedMidRunLeavesThePagesAsWithoutIt) {
  // An IGN coast along the south and east of the grid box, clear of the
  // symbols.
  const std::string coast =
      "11   11.2000   41.1000\n"
      "11   13.0000   41.1500\n"
      "11   15.9000   41.3000\n"
      "11   15.9000   44.8000\n";
  const std::string drawcoast = "2\ncoast.txt\n99\n";
  std::unique_ptr<PagePixels> without[2];
  for (bool lsiout : {false, true}) {
    SCOPED_TRACE(lsiout);
    fresh();
    c = {};
    for (const mech& m : italy) c.add(m);
    gridbox(41, 45, 11, 16);
    write_file(workdir() / "coast.txt", coast);
    std::shared_ptr<sishcheck::Refusing> file;
    if (lsiout) {
      file = std::make_shared<sishcheck::Refusing>(2, false);
      units::bind(22, file, "sish.txt");
      fiocom.iopou[1] = true;
      fiocom.oufnam[1] = textfit("sish.txt", 40);
    }
    // Each page dumped: the first when the second RUN clears it (0), the
    // second when the plot is closed (20).
    ::setenv("TOLVEK_PAGE_DUMP", (workdir() / "pg").c_str(), 1);
    const std::string pauses = lsiout ? "\n\n" : "";
    EXPECT_EQ(
        map("343\nn\n" + runclosed + pauses + drawcoast + "1000\n0\n" + drawcoast + "20\n\n99\n", lsiout),
        std::nullopt);
    ::unsetenv("TOLVEK_PAGE_DUMP");
    const std::string out = output();
    EXPECT_EQ(count(out, "PLOTTING LAT LONG CONTOURS"), 2);
    EXPECT_EQ(count(out, "total nb of plotted curves =       1\n"), 2) << out;
    EXPECT_EQ(count(out, " data nb|"), 6);
    EXPECT_EQ(count(out, "WHILE WRITING THE Si-Sh RECORDS"), lsiout ? 1 : 0);
    EXPECT_EQ(count(out, "\n ==> "), lsiout ? 2 : 0);
    EXPECT_EQ(count(out, "Si-Sh FILE CLOSED AFTER AN ERROR: NO RECORDS IN THIS RUN"), lsiout ? 1 : 0);
    EXPECT_FALSE(iocom.lplotfile);
    for (int p = 0; p < 2; ++p) {
      SCOPED_TRACE(p + 1);
      auto page =
          std::make_unique<PagePixels>((workdir() / ("pg-00" + std::to_string(p + 1) + ".png")).string());
      ASSERT_TRUE(page->ok());
      if (!lsiout) {
        without[p] = std::move(page);
        continue;
      }
      EXPECT_EQ(page->differing(*without[p]), 0);
    }
    if (!lsiout) {
      // The layers whose loss would show: the SHmax symbols of the
      // mechanisms after the refused record, and the coast.
      const PagePixels& page = *without[1];
      auto ink = [&](std::array<float, 2> cm) {
        return page.inked(px(cm[0]) - 1, px(cm[1]) - 1, px(cm[0]) + 1, px(cm[1]) + 1);
      };
      for (int i : {1, 2}) {
        const auto [ex, ey] = pagecm(c.xd[i], c.yd[i]);
        const double sh = sishcheck::independent(c.strike[i], c.dip[i], c.rake[i]).svshmax.at(0).second;
        const float a = static_cast<float>(sh / sishcheck::todeg);
        EXPECT_GT(ink({ex + 1.4f * std::sin(a), ey + 1.4f * std::cos(a)}), 0) << i;
      }
      const auto [x, y] = ProjTest::projected(13.0f, 41.15f);
      EXPECT_GT(ink(pagecm(x, y)), 0) << "the coast";
      continue;
    }
    // The header and the first record, nothing from the next RUN.
    const auto lines = sishcheck::lines(file->written);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], sishheader());
    EXPECT_EQ(sishcheck::field(lines[1], sishcheck::fdate), "2016-10-30");
    EXPECT_FALSE(fiocom.iopou[1]);
    EXPECT_TRUE(units::lostdata());
  }
}

// A RUN with the SH layer off writes no Si-Sh line and leaves the file as it
// was: the next RUN with the layer on writes its header and records, and
// says nothing of a closed file.
TEST_F(MapTest, RunWithoutShKeepsTheSiShFileForTheNext) {
  for (const mech& m : italy) c.add(m);
  opensish();
  EXPECT_EQ(map(nomenus + "342\nn\n" + runclosed + "342\ny\n1000\n0\n99\n", true), std::nullopt);
  const std::string out = output();
  EXPECT_EQ(count(out, "PLOTTING LAT LONG GRID"), 2);
  EXPECT_EQ(count(out, "PLOTTING STRESS DIRECTIONS"), 1);
  EXPECT_FALSE(has(out, "Si-Sh FILE CLOSED AFTER AN ERROR"));
  EXPECT_TRUE(fiocom.iopou[1]);
  ASSERT_TRUE(units::close(22));
  const auto lines = sishcheck::lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], sishheader());
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(sishcheck::field(lines[1 + i], sishcheck::fdate), std::string(c.date[i].data(), 10));
}

// After a refused line closed the Si-Sh file, a later RUN says that it
// writes no records only when it maps the SH layer, the one that writes.
TEST_F(MapTest, ClosedSiShFileIsToldOnlyByRunsWithSh) {
  for (const mech& m : italy) c.add(m);
  auto file = std::make_shared<sishcheck::Refusing>(2, false);
  units::bind(22, file, "sish.txt");
  fiocom.iopou[1] = true;
  fiocom.oufnam[1] = textfit("sish.txt", 40);
  // RUN 1 refused (the error's pause, the closing's), RUN 2 without SH,
  // RUN 3 with it.
  EXPECT_EQ(map(nomenus + runclosed + "\n\n" + "342\nn\n1000\n0\n" + "342\ny\n1000\n0\n99\n", true),
            std::nullopt);
  const std::string out = output();
  const std::string notice = "Si-Sh FILE CLOSED AFTER AN ERROR: NO RECORDS IN THIS RUN";
  EXPECT_EQ(count(out, "PLOTTING LAT LONG GRID"), 3);
  EXPECT_EQ(count(out, "WHILE WRITING THE Si-Sh RECORDS"), 1);
  ASSERT_EQ(count(out, notice), 1) << out;
  // Said before the third RUN, not the second.
  EXPECT_EQ(count(out.substr(0, out.find(notice)), "PLOTTING LAT LONG GRID"), 2);
  EXPECT_EQ(sishcheck::lines(file->written).size(), 2u);
}

// The line files are clipped to the grid box as typed. Through radians and
// back most whole degrees come out an ulp or two nearer zero (-10 as
// -9.99999905, 80 as 79.9999924), and what lies on the box's edge fell
// outside it: a curve starting on the edge is inside, its segment out of
// the box drawn whole, and a GSHHS polygon touching the edge counted. No
// grid, so that only the line inks the page where it is looked for.
TEST_F(MapTest, LineFilesOnTheGridBoxEdges) {
  const auto gshhs = [](float west, float east, float south, float north, int n) {
    char s[96];
    std::snprintf(s, sizeof s, "P%7d%8d%2d W%13.3f%10.5f%10.5f%10.5f%10.5f\n", 1, n, 1, 0.0, west, east,
                  south, north);
    return std::string(s);
  };
  const std::array<float, 4> box{-20, 20, -10, 40};  // latmin, latmax, longmin, longmax
  const std::array<float, 4> defaultbox{-80, 80, -80, 80};
  struct {
    const char* what;
    std::array<float, 4> box;
    int type;
    std::string file;
    float lon, lat;  // a point of the line, outside the box where it can be
  } cases[] = {
      {"IGN from the west edge", box, 2, "11 -10.0000    2.5000\n11 -15.0000    2.5000\n", -13.5f, 2.5f},
      {"IGN from the south edge", box, 2, "11   17.5000  -20.0000\n11   17.5000  -25.0000\n", 17.5f, -24},
      {"GSHHS along and from the west edge", box, 5,
       gshhs(-15, -10, 2.5f, 7.5f, 3) + "-10 2.5\n-10 7.5\n-15 7.5\n", -13.5f, 7.5f},
      {"GSHHS from the east edge", box, 5, gshhs(40, 45, -7.5f, -7.5f, 2) + "40 -7.5\n45 -7.5\n", 43.5f,
       -7.5f},
      {"GSHHS whose south is the default box's north", defaultbox, 5,
       gshhs(60, 70, 80, 80, 2) + "60 80\n70 80\n", 65, 80},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    fresh();
    gridbox(k.box[0], k.box[1], k.box[2], k.box[3], 0, 10);
    write_file(workdir() / "edge.txt", k.file);
    EXPECT_EQ(map("343\nn\n" + runclosed + std::to_string(k.type) + "\nedge.txt\n99\n99\n"), std::nullopt);
    const std::string out = output();
    EXPECT_TRUE(has(out, "total nb of plotted curves =       1\n")) << out;
    EXPECT_FALSE(has(out, "WARNING"));
    closeplot();
    const auto [x, y] = ProjTest::projected(k.lon, k.lat);
    const auto [xc, yc] = pagecm(x, y);
    EXPECT_GT(inkat(xc, yc, 0, 0, 0), 0);
  }
}

// Epicentre symbol types at the ends of the int range, as the map's own
// (310) and as the SH symbols' (315, then 30): circles, filled (grey) for
// the most negative, open for the largest.
TEST_F(MapTest, EpicentreTypesAtTheEndsOfTheIntRange) {
  const std::string lowest = "-2147483648\n", highest = "2147483647\n";
  struct {
    std::string keys;
    bool filled;
  } cases[] = {
      {"342\nn\n310\n" + lowest, true},
      {"342\nn\n310\n" + highest, false},
      {"341\nn\n315\n30\n" + lowest + "99\n", true},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::PrintToString(k.keys));
    fresh();
    c = {};
    c.add(italy[1]);
    gridbox(41, 45, 11, 16);
    EXPECT_EQ(map(nomenus + k.keys + runclosed + "99\n"), std::nullopt);
    output();
    closeplot();
    const auto [ex, ey] = pagecm(c.xd[0], c.yd[0]);
    EXPECT_EQ(pixel(px(ex), px(ey)), k.filled ? 0xCCCCCCu : 0xFFFFFFu);
    EXPECT_GT(inkat(ex, ey, 0, 0, 0, px(0.3f)), 0) << "the outline";
  }
}

// The plot library's symbol size and type, changed by a RUN, are put back
// on leaving when the plot is open; after closing it (20) nothing is.
TEST_F(MapTest, LeavingRestoresTheSymbolSizeAndType) {
  c.add(italy[0]);
  openplot();
  for (bool close : {false, true}) {
    SCOPED_TRACE(close);
    run([] {
      float size = 0.25f;
      int type = 3;
      ssymbolsize(size, 1);
      ssymboltype(type, 1);
    });
    map(nomenus + "1000\n0\n" + (close ? "20\n\n" : "") + "99\n");
    output();
    EXPECT_EQ(iocom.lplotfile, !close);
    EXPECT_FLOAT_EQ(plt2blk.symbsize, close ? 0.4f : 0.25f);
    EXPECT_EQ(plt2blk.symbtype, close ? -4 : 3);
  }
}

// On the Lambert conformal conic (spherical, central meridian 10 E,
// standard parallels 40 and 55 N) meridians converge: at 30 E local north
// is turned n (30 - 10) degrees anticlockwise from the map's +y, with n =
// ln(cos 40 / cos 55) / ln(tan(45 + 55/2) / tan(45 + 40/2)) (Snyder 1987,
// eq. 15-3). A thrust striking East has SHmax North-South: its arrows lie
// along the meridian, not along the page's vertical; on the central
// meridian both agree.
TEST_F(MapTest, AzimuthsDrawnFromLocalNorth) {
  c.add({"2016-10-30", "06:40", 45.0f, 30.0f, 9.2f, 90, 45, 90});
  c.add({"2016-10-30", "06:41", 45.0f, 10.0f, 9.2f, 90, 45, 90});
  run([] {
    ProjTest::params(10, 40, 55);
    int ip = 3;
    sprojll2(ip, 1);
  });
  gridbox(40, 50, 5, 35);
  map(nomenus + runclosed + "99\n");
  output();
  closeplot();
  const double d = sishcheck::pi / 180;
  const double n = std::log(std::cos(40 * d) / std::cos(55 * d)) /
                   std::log(std::tan((45 + 27.5) * d) / std::tan((45 + 20) * d));
  const float turn = static_cast<float>(-n * 20);
  EXPECT_NEAR(turn, -14.5f, 0.5f);
  for (int i = 0; i < 2; ++i) {
    const float az = i == 0 ? turn : 0.0f;
    SCOPED_TRACE(az);
    const auto [ex, ey] = pagecm(c.xd[i], c.yd[i]);
    for (float side : {1.0f, -1.0f}) {
      EXPECT_GT(inkat(ex, ey, az, side * 1.4f, 0, 0), 0);
      EXPECT_GT(inkat(ex, ey, az, side * 2.1f, 0, 0), 0);
      EXPECT_GT(inkat(ex, ey, az + 90, side * 1.4f, 0, 0), 0);
      if (i == 0) {
        EXPECT_EQ(inkat(ex, ey, 0, side * 2.1f, 0, 0), 0) << "not along the page's vertical";
      }
    }
  }
}

// The catalogue store as the main program hands it to the map (plane 1).
maparrays store() {
  auto& f = fpsblk;
  return {f.xproj1, f.yproj1, f.rlong1,     f.rlat1,   f.depth1,
          f.cdate1, f.ctime1, f.strike1[0], f.dip1[0], f.rake1[0]};
}

// The public Southern California catalogue of 2018 (6091 HASH mechanisms)
// read and mapped on Mercator in the box 32-37 N, 121-114 W with small
// symbols, the Si-Sh file written: one record a mechanism, each holding the
// geometry's axes, and every hundredth epicentre where Mercator puts it.
TEST_F(MapTest, RealCatalogueOfSouthernCalifornia) {
  const std::string data = shared_data_dir();
  if (data.empty() || !std::filesystem::exists(data + "/scedc_2018.hash")) GTEST_SKIP() << "no shared data";
  std::filesystem::copy_file(data + "/scedc_2018.hash", workdir() / "sc.hash");
  keyboard("1001\nsc.hash\n");
  run([] {
    int ifile = 1, inter = 0;
    fpsreadex1(ifile, inter);
  });
  output();
  const int n = fpsblk.nfps;
  ASSERT_EQ(n, 6091);
  gridbox(32, 37, -121, -114, 1);
  run([] {
    float maj = 0.06f, min = 0.03f;
    int epi = -1, sha = 0;
    smapsh2(maj, min, epi, sha, 1);
  });
  opensish();
  keyboard(nomenus + runclosed + "99\n");
  EXPECT_EQ(run([n] { mapseis4(store(), n, nfpsmax, 2, true, 1, 0); }), std::nullopt);
  output();
  closeplot();

  ASSERT_TRUE(units::close(22));
  const auto all = sishcheck::lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(all.size(), 6092u);
  for (int i = 0; i < n; ++i) {
    SCOPED_TRACE(all[i + 1]);
    sishcheck::checkstress(all[i + 1], fpsblk.strike1[0][i], fpsblk.dip1[0][i], fpsblk.rake1[0][i]);
    if (HasFailure()) break;
  }
  auto mx = [](double lon) { return lon * sishcheck::pi / 180; };
  auto my = [](double lat) { return std::log(std::tan(sishcheck::pi / 4 + lat * sishcheck::pi / 360)); };
  const double s = std::min(17 / (mx(-114) - mx(-121)), 26 / (my(37) - my(32)));
  for (int i = 0; i < n; i += 100) {
    const float ex = static_cast<float>(2 + s * (mx(fpsblk.rlong1[i]) - mx(-121)));
    const float ey = static_cast<float>(2 + s * (my(fpsblk.rlat1[i]) - my(32)));
    EXPECT_GT(inkat(ex, ey, 0, 0, 0), 0) << i;
  }
}

// The coastlines of Europe (the real GSHHS file) on the Lambert conformal
// conic with a few mechanisms of our own: the coast inked where the
// projection puts it, the open sea blank, each mechanism's symbols about
// its epicentre.
TEST_F(MapTest, EuropeWithItsCoastlines) {
  const std::string data = shared_data_dir();
  if (data.empty() || !std::filesystem::exists(data + "/europe_low.gshhs")) GTEST_SKIP() << "no shared data";
  std::filesystem::copy_file(data + "/europe_low.gshhs", workdir() / "europe.gshhs");
  const std::vector<mech> ours{
      {"2016-10-30", "06:40", 42.8f, 13.2f, 9.0f, 155, 45, -90},  // Apennines: extension across the chain
      {"2017-06-12", "12:28", 38.3f, 22.0f, 8.0f, 100, 45, -90},  // Gulf of Corinth: N-S extension
      {"1999-08-17", "00:01", 40.7f, 29.5f, 15.0f, 80, 85, 180},  // North Anatolian fault
      {"2004-02-24", "02:27", 35.2f, -4.0f, 10.0f, 30, 80, 10},   // Alboran Sea
      {"2003-01-15", "10:00", 42.8f, 0.5f, 10.0f, 100, 40, 90},   // Pyrenees: N-S compression
      {"2005-09-08", "11:27", 46.3f, 7.5f, 6.0f, 45, 80, 0},      // Valais
  };
  for (const mech& m : ours) c.add(m);
  run([] {
    ProjTest::params(10, 40, 55);
    int ip = 3;
    sprojll2(ip, 1);
    float olong = 10, olat = 48;
    sllorig(olong, olat, 1);
  });
  gridbox(35, 60, -10, 30, 1, 5);
  run([] {
    float maj = 0.2f, min = 0.1f;
    int epi = -1, sha = 0;
    smapsh2(maj, min, epi, sha, 1);
  });
  output();
  map("343\nn\n" + runclosed + "5\neurope.gshhs\n99\n99\n");
  const std::string out = output();
  EXPECT_TRUE(has(out, "total nb of plotted curves =     974")) << out;
  EXPECT_FALSE(has(out, "WARNING"));
  EXPECT_FALSE(has(out, "ERROR"));
  closeplot();
  auto at = [this](float lon, float lat) {
    const auto [x, y] = ProjTest::projected(lon, lat);
    const auto [xc, yc] = pagecm(x, y);
    return inkat(xc, yc, 0, 0, 0, 1);
  };
  EXPECT_GT(at(6.00992f, 60.0f), 0);                  // the first point of the file, in Norway
  EXPECT_GT(at(-5.6f, 36.0f) + at(-5.4f, 35.9f), 0);  // Gibraltar
  EXPECT_EQ(at(-4.3f, 45.7f), 0);                     // the Bay of Biscay
  EXPECT_EQ(at(18.7f, 37.3f), 0);                     // the Ionian Sea
  for (int i = 0; i < c.count(); ++i) {
    const auto [ex, ey] = pagecm(c.xd[i], c.yd[i]);
    EXPECT_GT(inkat(ex, ey, 0, 0, 0), 0) << c.lon[i];
  }
}

// The polar gnomonic projection puts the equator 1e20 away: a coast out to
// a point on the equator and back hands the plot device segments from some
// 1e21 pixels to points on the page. Both legs leave the page side by side
// toward the point's meridian, as they do when it lies a thousandth of a
// degree north of the equator (some 4e6 pixels away), and nothing runs to
// the page's upper left.
TEST_F(MapTest, ACoastOutToTheEquatorOnThePolarGnomonicLeavesThePageTowardItsMeridian) {
  const std::string head =
      "P      1       3 1 W        0.000  40.00000  80.00000   0.00000  60.00000\n 40.00000 60.00000\n";
  write_file(workdir() / "equator.gshhs", head + " 80.00000 0.00000\n 70.00000 60.00000\n");
  write_file(workdir() / "north.gshhs", head + " 80.00000 0.00100\n 70.00000 60.00000\n");
  // A RUN with each coast, then one without: each page dumped when the
  // next RUN clears it, the last when the plot is closed.
  ::setenv("TOLVEK_PAGE_DUMP", (workdir() / "pg").c_str(), 1);
  EXPECT_EQ(
      map("300\n17\n\n99\n320\n10\n10 90 10\n20\n-30 120 30\n99\n" + runclosed +
          "99\n5\nequator.gshhs\n99\n" + "1000\n0\n99\n5\nnorth.gshhs\n99\n1000\n0\n99\n99\n20\n\n99\n"),
      std::nullopt);
  ::unsetenv("TOLVEK_PAGE_DUMP");
  const std::string out = output();
  EXPECT_EQ(count(out, "total nb of plotted curves =       1\n"), 2) << out;
  const PagePixels equator((workdir() / "pg-001.png").string()), north((workdir() / "pg-002.png").string()),
      none((workdir() / "pg-003.png").string());
  ASSERT_TRUE(equator.ok() && north.ok() && none.ok());
  EXPECT_GT(north.differing(none), 500);
  // A few pixels of the legs a level apart.
  EXPECT_EQ(equator.differing(north, 2), 0);
}
