// The seismotectonic map: its start-up, menu and plot handling, the layers
// of its RUN on a headless page, the SH symbols where the projection and
// the stress geometry put them, and the Si-Sh file it writes.
#include "fmplot/mapseis.hpp"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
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
#include "projection/grid.hpp"
#include "projection/projlln.hpp"
#include "projection/sprojll2.hpp"
#include "projection/projfixture.hpp"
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
  // The grid box in degrees, on a grid of the given type, every other grid
  // setting as at start-up.
  void gridbox(float latmin, float latmax, float longmin, float longmax, int igrid = 0) {
    run([&] {
      float li = 1, gi = 1, tic = 0.1f;
      int np = 3, nt = 2, nd = 1;
      sllgrid3(latmin, latmax, longmin, longmax, li, gi, np, tic, nt, igrid, nd, 1);
    });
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
  static bool has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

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
  fresh();
  run([] { trigoset(); });
  output();
  EXPECT_EQ(golden("fmplot/golden/mapseis_startup", [this] { mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 5); }),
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
  EXPECT_EQ(golden("fmplot/golden/mapseis_menu", [this] { mapseis4(c.arrays(), 1, nfpsmax, 2, false, 1, 0); }),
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
  EXPECT_EQ(golden("fmplot/golden/mapseis_less_output", [this] { mapseis4(c.arrays(), 0, nfpsmax, 2, false, 1, 0); }),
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
