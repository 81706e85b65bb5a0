#include "main/tolvek.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/fpsblk.hpp"
#include "catalogue/records.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/iocom.hpp"
#include "console/system/host.hpp"
#include "fmplot/stress/sish.hpp"
#include "fmplot/stress/sishcheck.hpp"
#include "plotdevice/pagepixels.hpp"
#include "program.hpp"
#include "session.hpp"
#include "support/filelimit.hpp"
#include "support/harness.hpp"
#include "support/unprivileged.hpp"

namespace fs = std::filesystem;

namespace {

using Tolvek = SessionTest;

// Pages dumped under the prefix while it lives.
class pagedump {
 public:
  explicit pagedump(const fs::path& prefix) { ::setenv("TOLVEK_PAGE_DUMP", prefix.c_str(), 1); }
  ~pagedump() { ::unsetenv("TOLVEK_PAGE_DUMP"); }
  pagedump(const pagedump&) = delete;
  pagedump& operator=(const pagedump&) = delete;
};

TEST_F(Tolvek, StartListBeforeReadingHelpAndQuit) {
  EXPECT_EQ(session("start_list_help_quit"), std::nullopt);
}

// The plot opened, its attribute menu, closed, opened again and left open at
// quit: quitting closes it (waiting for Return) before the closing banner.
TEST_F(Tolvek, PlotOpenAttributesCloseAndQuitWithThePlotOpen) {
  EXPECT_EQ(session("plot_open_attributes_close_quit"), std::nullopt);
  EXPECT_FALSE(iocom.lplotfile);
}

TEST_F(Tolvek, FpfitReadWithoutTestsListedAndWrittenAsRecordsAndTable) {
  EXPECT_EQ(session("fpfit_read_list_write"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "out.fps"));
  EXPECT_NE(read_file(workdir() / "out.tab").find("'Dip_dir'"), std::string::npos);
}

TEST_F(Tolvek, FpfitReadWithTestsSetThroughTheMenu) {
  EXPECT_EQ(session("fpfit_read_with_tests"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 5);
}

TEST_F(Tolvek, HashReadWrittenAsRecordsAndTable) {
  EXPECT_EQ(session("hash_read_write"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "three.hash"), read_file(workdir() / "back.hash"));
}

TEST_F(Tolvek, ReadErrorAnsweredBothWays) {
  EXPECT_EQ(session("read_error_both_ways"), std::nullopt);
}

TEST_F(Tolvek, WritingWithTheWrongDataType) {
  EXPECT_EQ(session("write_wrong_data_type"), std::nullopt);
}

TEST_F(Tolvek, SiShSwitchOpenAndClose) {
  EXPECT_EQ(session("sish_switch_open_close"), std::nullopt);
  EXPECT_TRUE(fs::exists(workdir() / "sish.txt"));
}

// A catalogue read, its stereonet plot (3000) opening the plot, its pages
// of P, B and T nets (3001) on a cleared page, and quit with the plot open.
TEST_F(Tolvek, CatalogueOnStereonetsAndOnPagesOfNets) {
  EXPECT_EQ(session("stereonets_run"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 10);
  EXPECT_FALSE(iocom.lplotfile);
}

TEST_F(Tolvek, CommandFileDrivesAReadListWriteSession) {
  EXPECT_EQ(session("command_file_session"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "cmd_out.fps"));
}

TEST_F(Tolvek, CommandFileEndAndQuitEndsLikeQuit) {
  EXPECT_EQ(session("command_file_quit"), std::nullopt);
}

// Catalogues at the capacity and one record over it, written by the program.
void bigcatalogue(const fs::path& p, int n) {
  std::string all, line;
  fpsblk.iyear1[0] = 2010, fpsblk.imonth1[0] = 6, fpsblk.iday1[0] = 1;
  fpsblk.rlat1[0] = 38.5f, fpsblk.rlong1[0] = -122.25f, fpsblk.depth1[0] = 8;
  fpsblk.dip1[0][0] = 60, fpsblk.rake1[0][0] = -90;
  for (int k = 1; k <= n; ++k) {
    fpsblk.id1[0] = k;
    formatfpfit(1, line);
    all += line;
    all += '\n';
  }
  write_file(p, all);
}

TEST_F(Tolvek, CapacityWarningAtExactly60000) {
  bigcatalogue(workdir() / "full.fps", nfpsmax);
  EXPECT_EQ(session("capacity_60000"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
}

TEST_F(Tolvek, CapacityWarningAt60001AndTheLastRecordNeverStored) {
  bigcatalogue(workdir() / "over.fps", nfpsmax + 1);
  EXPECT_EQ(session("capacity_60001"), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, nfpsmax);
  EXPECT_EQ(fpsblk.id1[nfpsmax - 1], nfpsmax);
}

TEST_F(Tolvek, EndOfInputAtTheMainMenuClosesTheOutputFiles) {
  EXPECT_EQ(session("end_of_input_main_menu"), 2);
  EXPECT_FALSE(units::isopen(22));
  EXPECT_TRUE(fs::exists(workdir() / "sish.txt"));
}

// The keyboard ends at the writer's menu while its output file is open: the
// run ends with status 2 and the file holds every record written.
TEST_F(Tolvek, EndOfInputInTheWriterMenuLeavesTheOutputFileComplete) {
  EXPECT_EQ(session("end_of_input_writer_menu"), 2);
  EXPECT_FALSE(units::isopen(21));
  EXPECT_FALSE(fiocom.iopou[0]);
  EXPECT_EQ(read_file(workdir() / "ten.fps"), read_file(workdir() / "out.fps"));
}

// The example catalogues and the first session's command file, as a user
// finds them in examples/, copied into the run's working folder.
void examples(const fs::path& to) {
  for (const char* name :
       {"mechanisms.fps", "mechanisms.hash", "towns.txt", "italy-coast.gshhs", "first-session.cmd"})
    fs::copy_file(fs::path(TOLVEK_SOURCE_DIR) / "examples" / name, to / name);
}

std::string lines(const std::string& text, size_t first, size_t count) {
  size_t a = 0;
  for (size_t i = 0; i < first; ++i) a = text.find('\n', a) + 1;
  size_t b = a;
  for (size_t i = 0; i < count; ++i) b = text.find('\n', b) + 1;
  return text.substr(a, b - a);
}

// The README's first session, run from its own command file: read the HASH
// example through a latitude and longitude box, list, write HASH records and
// the table; map the three mechanisms kept with the towns and the coast,
// writing the Si-Sh file; their stereonets and their page of nets; quit.
TEST_F(Tolvek, FirstSessionOfTheReadme) {
  examples(workdir());
  int status = -1;
  {
    const pagedump dump(workdir() / "first");
    golden("main/golden/first_session", [&] { status = tolvekrun(); });
  }
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fpsblk.nfps, 3);
  const std::string hash = read_file(workdir() / "mechanisms.hash");
  EXPECT_EQ(read_file(workdir() / "italy.hash"), lines(hash, 0, 3));
  EXPECT_NE(read_file(workdir() / "italy.tab").find("'Year'\t'Month'"), std::string::npos);
  const auto sish = sishcheck::lines(read_file(workdir() / "italy.sish"));
  ASSERT_EQ(sish.size(), 4u);
  EXPECT_EQ(sish[0], sishheader());

  // The map, the stereonets, the page of nets.
  for (const char* page : {"first-001.png", "first-002.png", "first-003.png"})
    EXPECT_TRUE(fs::exists(workdir() / page)) << page;
  EXPECT_FALSE(fs::exists(workdir() / "first-004.png"));
  // On the map (Mercator, the box 42-43.5 N, 12.5-14.5 E fitted to 17 cm
  // from (2, 2) cm) each epicentre, its SHmax bars (0.25 to 1.25 cm out) and
  // nothing across them.
  const PagePixels map((workdir() / "first-001.png").string());
  ASSERT_TRUE(map.ok());
  const double d = sishcheck::pi / 180, pxcm = map.width() / 21.0;
  const double s = 17 / (2 * d);
  auto y = [](double lat) { return std::log(std::tan(sishcheck::pi / 4 + lat * sishcheck::pi / 360)); };
  auto ink = [&](double xcm, double ycm) {
    const int x = static_cast<int>(xcm * pxcm), yy = static_cast<int>(ycm * pxcm);
    return map.inked(x - 1, yy - 1, x + 1, yy + 1);
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(sish[i + 1]);
    const double ex = 2 + s * (fpsblk.rlong1[i] - 12.5) * d, ey = 2 + s * (y(fpsblk.rlat1[i]) - y(42));
    const double sh = sishcheck::number(sish[i + 1], sishcheck::fsh) * d;
    EXPECT_GT(ink(ex, ey), 0);
    for (double side : {1.0, -1.0}) {
      EXPECT_GT(ink(ex + side * 0.75 * std::sin(sh), ey + side * 0.75 * std::cos(sh)), 0);
      EXPECT_EQ(ink(ex + side * 0.75 * std::sin(sh + sishcheck::pi / 4),
                    ey + side * 0.75 * std::cos(sh + sishcheck::pi / 4)),
                0);
    }
  }
}

// A selection polygon file at 2000 points per degree: the selection test
// reads its vertices (two of the three Italian events lie inside), and the
// line plotter draws it on the map, each great-circle side cut to 1000
// points with the running point's warning yet running from vertex to
// vertex.
TEST_F(Tolvek, DensePolygonFileSelectsAndDrawsWithItsSidesCut) {
  examples(workdir());
  std::optional<int> end;
  {
    const pagedump dump(workdir() / "dense");
    end = session("polygon_file_dense_sides");
  }
  EXPECT_EQ(end, std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 2);

  // The grid box 12-14.5 E, 42-44 N on Mercator fitted from (2, 2) cm.
  const PagePixels map((workdir() / "dense-001.png").string());
  ASSERT_TRUE(map.ok());
  const double d = sishcheck::pi / 180, pxcm = map.width() / 21.0;
  auto merc = [](double lat) { return std::log(std::tan(sishcheck::pi / 4 + lat / 2)); };
  const double s = std::min(17 / (2.5 * d), 26 / (merc(44 * d) - merc(42 * d)));
  auto ink = [&](double lon, double lat) {
    const int x = static_cast<int>((2 + s * (lon - 12 * d)) * pxcm);
    const int y = static_cast<int>((2 + s * (merc(lat) - merc(42 * d))) * pxcm);
    return map.inked(x - 2, y - 2, x + 2, y + 2);
  };
  // Points of each side along its great circle, clear of the grid lines
  // and of the symbols, the last one near the far vertex.
  const double lon[] = {12.6, 13.9, 13.9, 12.6, 12.6}, lat[] = {42.7, 42.7, 43.4, 43.4, 42.7};
  auto unit = [&](int i) {
    const double a = lon[i] * d, b = lat[i] * d;
    return std::array<double, 3>{std::cos(b) * std::cos(a), std::cos(b) * std::sin(a), std::sin(b)};
  };
  for (int i = 0; i < 4; ++i) {
    const auto v1 = unit(i), v2 = unit(i + 1);
    const double theta = std::acos(v1[0] * v2[0] + v1[1] * v2[1] + v1[2] * v2[2]);
    for (double f : {0.05, 0.2, 0.6, 0.95}) {
      SCOPED_TRACE(std::to_string(i + 1) + " at " + std::to_string(f));
      const double a = std::sin((1 - f) * theta) / std::sin(theta), b = std::sin(f * theta) / std::sin(theta);
      const double x = a * v1[0] + b * v2[0], y = a * v1[1] + b * v2[1], z = a * v1[2] + b * v2[2];
      EXPECT_GT(ink(std::atan2(y, x), std::atan2(z, std::hypot(x, y))), 0);
    }
  }
}

// A grid box of latitudes beyond 1e26 degrees, typed in the grid menu or
// taken from the selection tests (330), has a scale with no inverse in
// floats: the map keeps its scale with the fitting's warning and the run
// goes on to quit, where it used to stop on the inversion error.
TEST_F(Tolvek, GridBoxTooLargeToScaleIsRefusedAndTheRunGoesOn) {
  EXPECT_EQ(session("grid_box_too_large"), std::nullopt);
  fresh();
  const std::string lallemand = "300\n14\n99\n99\n99\n99\n99\n99\n99\n";
  keyboard("\n1000\n100\n10\ny\n100\ny\n110\n-1e30\n1e30\n99\n99\n2001\n" + lallemand +
           "330\n1000\n\n\n\n\n\n99\n99\n99\n9999\n\n");
  EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
  const std::string out = output();
  EXPECT_NE(out.find("PROJECTS TOO LARGE"), std::string::npos);
  EXPECT_EQ(out.find("Cannot Invert"), std::string::npos);
}

// A matrix with no inverse typed in the scaling dialog of the stereonets
// (3000), of the page of nets (3001) or of the map (2001) is refused with
// the reason and asked again; answered no, the former one stays and the RUN
// draws, where the RUN used to stop on the inversion error.
TEST_F(Tolvek, SingularScaleInAScalingDialogIsRefusedAndAskedAgain) {
  EXPECT_EQ(session("singular_scale_nets"), std::nullopt);
  for (const char* command : {"3001", "2001"}) {
    SCOPED_TRACE(command);
    fresh();
    keyboard("\n" + std::string(command) + "\n11\ny\n\n\n0\n\n\n0\n\nn\n1000\n\n\n99\n99\n99\n9999\n\n");
    EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
    const std::string out = output();
    EXPECT_NE(out.find("MATRIX WITH NO INVERSE"), std::string::npos);
    EXPECT_EQ(out.find("Cannot Invert"), std::string::npos);
  }
}

// Before the first RUN of the pages of nets (3001) the scaling question
// shows the transform the RUN will place the lower-left net with, and
// keeping it, by Return, by no after a matrix with no inverse is refused, or
// with the plot open, draws the page where the run used to stop on the
// inversion error: the same page each time, the first net about (4, 4) cm,
// 1.5 cm in radius, and the run quits with status 0.
TEST_F(Tolvek, ScalingOfThePagesOfNetsKeptAsShownDrawsThePage) {
  const fs::path kept = fs::temp_directory_path() / ("tolvek-netscale-" + std::to_string(::getpid()));
  fs::create_directories(kept);
  examples(workdir());
  int status = -1;
  {
    const pagedump dump(workdir() / "pg");
    golden("main/golden/nets_page_scale_kept", [&] { status = tolvekrun(); });
  }
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(workdir() / "pg-002.png"));
  ASSERT_TRUE(fs::exists(workdir() / "pg-001.png"));
  fs::copy_file(workdir() / "pg-001.png", kept / "return.png");
  const PagePixels first((kept / "return.png").string());
  ASSERT_TRUE(first.ok());
  const double pxcm = first.width() / 21.0;
  auto ink = [&](double xcm, double ycm) {
    const int x = static_cast<int>(xcm * pxcm), y = static_cast<int>(ycm * pxcm);
    return first.inked(x - 1, y - 1, x + 1, y + 1);
  };
  for (const auto& [x, y] : {std::pair{5.5, 4.0}, {2.5, 4.0}, {4.0, 5.5}, {4.0, 2.5}})
    EXPECT_GT(ink(x, y), 0) << x << ", " << y;

  const std::string read = "\n1000\n1001\nmechanisms.hash\n", quit = "99\n9999\n\n";
  struct {
    const char* what;
    std::string keys;
    const char* page;
  } cases[] = {
      {"a matrix with no inverse refused, then no",
       read + "3001\n11\ny\n\n\n0\n\n\n0\n\nn\n1000\n\n\n" + quit, "pg-001.png"},
      // The page opened with the plot is left blank by the RUN's new page.
      {"the plot open", read + "10\n\n\n3001\n11\n\n1000\n\n" + quit, "pg-002.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    examples(workdir());
    keyboard(c.keys);
    status = -1;
    {
      const pagedump dump(workdir() / "pg");
      run([&] { status = tolvekrun(); });
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output().find("Cannot Invert"), std::string::npos);
    const PagePixels page((workdir() / c.page).string());
    ASSERT_TRUE(page.ok());
    ASSERT_EQ(page.width(), first.width());
    ASSERT_EQ(page.height(), first.height());
    EXPECT_EQ(page.differing(first), 0);
  }
  fs::remove_all(kept);
}

// The FPFIT example is written back as it stands.
TEST_F(Tolvek, FpfitExampleIsWrittenBackUnchanged) {
  examples(workdir());
  keyboard("\n1000\n1000\nmechanisms.fps\n1200\n1000\nback.fps\n\n99\n9999\n");
  EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
  EXPECT_EQ(fpsblk.nfps, 6);
  EXPECT_EQ(read_file(workdir() / "back.fps"), read_file(workdir() / "mechanisms.fps"));
}

// The plane a record names (strike, dip, rake in degrees) is the auxiliary
// plane of (strike, dip, rake): its normal lies along the other's slip.
void expectauxiliary(const std::string& line, double strike, double dip, double rake) {
  using sishcheck::number;
  const double f = number(line, sishcheck::fstrike) / sishcheck::todeg;
  const double t = number(line, sishcheck::fdip) / sishcheck::todeg;
  const double n2[3] = {std::sin(t) * std::sin(f), -std::sin(t) * std::cos(f), std::cos(t)};
  const auto p = sishcheck::pbt(strike, dip, rake);
  // The slip of the plane read lies in the plane of P and T, at 45 degrees
  // from each: (T - P)/sqrt 2 up to its sign.
  double dot = 0;
  for (int k = 0; k < 3; ++k) dot += n2[k] * (p[2][k] - p[0][k]) / std::sqrt(2.0);
  // Angles rounded to whole degrees in the record.
  EXPECT_NEAR(std::fabs(dot), 1.0, 2e-4) << line;
}

// A whole session from the main menu: the example catalogue read, Si-Sh
// writing switched on, the map with nodal plane 1 (the Si-Sh file opened
// first), the stereonets and their pages on the same plot, quit. Every
// record holds the axes the geometry gives for its mechanism.
TEST_F(Tolvek, MapAndStereonetsSession) {
  examples(workdir());
  EXPECT_EQ(session("map_and_stereonets_session"), std::nullopt);
  EXPECT_FALSE(iocom.lplotfile);
  EXPECT_FALSE(fiocom.iopou[1]);
  const auto all = sishcheck::lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0], sishheader());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(all[i + 1]);
    sishcheck::checkstress(all[i + 1], fpsblk.strike1[0][i], fpsblk.dip1[0][i], fpsblk.rake1[0][i]);
  }
}

// Commands 2001 and 2002 on one Si-Sh file: a header and five records
// each, every field as the catalogue gives it, the plane of 2002 the
// auxiliary plane of the one read; the axes, steepest axis and SHmax do
// not depend on the plane mapped.
TEST_F(Tolvek, SiShFileOnBothPlanes) {
  examples(workdir());
  const std::string map = "343\nn\n340\nn\n1000\n\n\n99\n";
  keyboard("\n1000\n1001\nmechanisms.hash\n7\ny\n2001\nsish.txt\n" + map +
           "2002\n343\nn\n340\nn\n1000\n0\n99\n9999\n\n");
  EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
  output();
  const auto all = sishcheck::lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(all.size(), 12u);
  EXPECT_EQ(all[0], sishheader());
  EXPECT_EQ(all[6], sishheader());
  const std::vector<std::string> hash = sishcheck::lines(read_file(workdir() / "mechanisms.hash"));
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string& one = all[1 + i];
    const std::string& two = all[7 + i];
    // year month day hour minute second id lat lon depth mag strike dip rake ...
    std::istringstream in(hash[i]);
    int year = 0, month = 0, day = 0;
    double skip = 0, lat = 0, lon = 0, depth = 0, strike = 0, dip = 0, rake = 0;
    in >> year >> month >> day >> skip >> skip >> skip >> skip >> lat >> lon >> depth >> skip >> strike >>
        dip >> rake;
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    for (const std::string* l : {&one, &two}) {
      SCOPED_TRACE(*l);
      EXPECT_EQ(sishcheck::field(*l, sishcheck::fdate), date);
      EXPECT_NEAR(sishcheck::number(*l, sishcheck::flat), lat, 0.005001);
      EXPECT_NEAR(sishcheck::number(*l, sishcheck::flong), lon, 0.005001);
      EXPECT_NEAR(sishcheck::number(*l, sishcheck::fdepth), depth, 0.05001);
    }
    EXPECT_EQ(sishcheck::number(one, sishcheck::fstrike), strike);
    EXPECT_EQ(sishcheck::number(one, sishcheck::fdip), dip);
    EXPECT_EQ(sishcheck::number(one, sishcheck::frake), rake);
    sishcheck::checkstress(one, static_cast<float>(strike), static_cast<float>(dip),
                           static_cast<float>(rake));
    expectauxiliary(two, strike, dip, rake);
    // The same P, B and T axes, an axis perhaps given by its opposite.
    const sishcheck::expected e = sishcheck::independent(strike, dip, rake);
    for (int k = 0; k < 3; ++k) {
      const double az = sishcheck::number(two, sishcheck::faz[k]),
                   pl = sishcheck::number(two, sishcheck::fpl[k]);
      const bool same = std::fabs(pl - e.pl[k]) < 0.11 && sishcheck::apart(az, e.az[k], 360) < 0.2;
      const bool opposite = std::fabs(pl + e.pl[k]) < 0.11 && sishcheck::apart(az, e.az[k] + 180, 360) < 0.2;
      EXPECT_TRUE(same || opposite) << "S" << k + 1 << " " << az << " " << pl;
    }
    EXPECT_EQ(sishcheck::field(one, sishcheck::fsv), sishcheck::field(two, sishcheck::fsv));
    EXPECT_LE(
        sishcheck::apart(sishcheck::number(one, sishcheck::fsh), sishcheck::number(two, sishcheck::fsh), 180),
        0.1001);
  }
}

// The Si-Sh file opened under a name that exists asks before replacing it,
// by 13 as by the automatic opening of 2001: "n" keeps the file and the
// name is asked again, "y" replaces it.
TEST_F(Tolvek, SiShFileUnderAnExistingName) {
  write_file(workdir() / "sish.txt", "precious\n");
  examples(workdir());
  EXPECT_EQ(session("sish_existing_name"), std::nullopt);
  EXPECT_EQ(read_file(workdir() / "other.txt"), "");
  EXPECT_EQ(read_file(workdir() / "sish.txt"), sishheader() + "\n");
}

// Keyboard lines, with something done when a given line is read, before
// the program takes it (a file the run made, linked under another name).
class hookedkeyboard : public units::StringChannel {
 public:
  hookedkeyboard(std::string_view lines, std::string at, std::function<void()> hook)
      : units::StringChannel(lines), at_(std::move(at)), hook_(std::move(hook)) {}
  std::optional<std::string> readline() override {
    std::optional<std::string> line = units::StringChannel::readline();
    if (hook_ && line == at_) std::exchange(hook_, nullptr)();
    return line;
  }

 private:
  std::string at_;
  std::function<void()> hook_;
};

// No output file is opened on a file open on another unit. The catalogue
// written under the name of the Si-Sh file, open since the map's RUN, was
// put in its place once the user agreed to replace it, and the next RUN's
// header and records went to the file removed: now the name is refused as
// in use, before any question of replacing, and asked again, and the Si-Sh
// file gets both RUNs. The same file by another path, or through a hard
// link made while it is open, is refused too.
TEST_F(Tolvek, AnOutputNameOpenOnAnotherUnitIsRefusedAndAskedAgain) {
  examples(workdir());
  EXPECT_EQ(session("sish_name_in_use"), std::nullopt);
  const std::string catalogue = read_file(workdir() / "mechanisms.hash");
  auto check = [&](const std::string& out) {
    EXPECT_EQ(count(out, "replace existing file"), 0);
    EXPECT_EQ(read_file(workdir() / "other.out"), catalogue);
    const auto sish = sishcheck::lines(read_file(workdir() / "same.out"));
    ASSERT_EQ(sish.size(), 12u);
    EXPECT_EQ(sish[0], sishheader());
    EXPECT_EQ(sish[6], sishheader());
  };
  check(read_file(fs::path(TOLVEK_TESTS_DIR) / "main/golden/sish_name_in_use/expected.txt"));
  const std::string input = read_file(fs::path(TOLVEK_TESTS_DIR) / "main/golden/sish_name_in_use/input.txt");
  for (const char* name : {"./same.out", "hard.out"}) {
    SCOPED_TRACE(name);
    fresh();
    examples(workdir());
    std::string keys = input;
    const std::string typed = "\n1200\n1001\nsame.out\n";
    const auto at = keys.find(typed);
    ASSERT_NE(at, std::string::npos);
    keys.replace(at, typed.size(), "\n1200\n1001\n" + std::string(name) + "\n");
    units::bind(units::keyboard, std::make_shared<hookedkeyboard>(
                                     keys, "hard.out", [] { fs::create_hard_link("same.out", "hard.out"); }));
    EXPECT_EQ(run([] { tolvek(); }), std::nullopt);
    const std::string out = output();
    EXPECT_EQ(count(out, " COULD NOT OPEN FILE " + std::string(name) +
                             "\n Name in use: the file is open on unit 22\n"),
              1)
        << out;
    check(out);
  }
}

// A page never replaces a file the run has opened, though it is closed by
// the time the page is written: the Si-Sh file written under the name of
// the run's first page, closed as the run ends before the page is dumped;
// a catalogue written under that name and closed before the nets are drawn.
// The page is refused as lost output (status 3), the reason said, and the
// file keeps what the run wrote into it.
TEST_F(Tolvek, APageIsNeverWrittenOverAFileTheRunOpened) {
  const struct {
    const char* what;
    std::string keys;
    std::function<void(const std::string&)> check;
  } cases[] = {
      {"the Si-Sh file",
       "\n1000\n1001\nmechanisms.hash\n7\ny\n2001\npg-001.png\n1000\n\n\n99\n99\n99\n9999\n\n",
       [](const std::string& kept) {
         const auto sish = sishcheck::lines(kept);
         ASSERT_EQ(sish.size(), 6u);
         EXPECT_EQ(sish[0], sishheader());
       }},
      {"a catalogue",
       "\n1000\n1001\nmechanisms.hash\n1200\n1001\npg-001.png\ny\n99\n3000\n1000\n\n\n99\n9999\n\n",
       [](const std::string& kept) { EXPECT_EQ(kept, read_file("mechanisms.hash")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    examples(workdir());
    keyboard(c.keys);
    int status = -1;
    {
      const pagedump dump("pg");
      run([&] { status = tolvekrun(); });
    }
    EXPECT_EQ(status, 3);
    EXPECT_EQ(
        count(output(),
              " PAGE NOT WRITTEN TO pg-001.png: Name in use: the file was opened earlier in this run\n"),
        1)
        << output();
    c.check(read_file(workdir() / "pg-001.png"));
    EXPECT_FALSE(fs::exists(workdir() / "pg-002.png"));
  }
}

// Settings that cannot be saved are lost output: the run says so, never
// that the file was written, and ends with status 3. A folder at the
// settings name, with the program as a user starts it; a settings file the
// user may not write, as nobody (root writes it all the same).
TEST_F(Tolvek, SettingsNotSavedEndTheRunWithStatusThree) {
  const std::string keys = "\n10\n\n\n\n20\n\n9999\n\n";
  fs::create_directory(workdir() / "folder");
  fs::create_directory(workdir() / "folder" / "cgdev1_ini_u.txt");
  const programrun r = runprogram(workdir() / "folder", keys, RLIM_INFINITY);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(count(r.out, " cgdev1_ini_u.txt IS NOT A REGULAR FILE\n ===> SETTINGS KEPT FOR THIS RUN ONLY\n"),
            1)
      << r.out;
  EXPECT_EQ(count(r.out, "updated or created"), 0);
  EXPECT_TRUE(fs::is_directory(workdir() / "folder" / "cgdev1_ini_u.txt"));

  const unprivilegedrun u = asunprivileged(workdir(), [&] {
    write_file("cgdev1_ini_u.txt", " 3 0\n");
    fs::permissions("cgdev1_ini_u.txt", fs::perms::owner_read);
    // Changed in the dialog, so due for saving.
    keyboard("\n10\nn\n4\n0\n\n\n20\n\n9999\n\n");
    int status = -1;
    run([&] { status = tolvekrun(); });
    const std::string out = output();
    return std::to_string(status) + " " + std::to_string(count(out, " COULD NOT WRITE cgdev1_ini_u.txt\n")) +
           std::to_string(count(out, "updated or created")) + " " + read_file("cgdev1_ini_u.txt");
  });
  if (!u.skip.empty()) GTEST_SKIP() << u.skip;
  ASSERT_TRUE(u.said) << "the child process failed";
  EXPECT_EQ(*u.said, "3 10  3 0\n");
}

// A name in a command file that cannot be opened (here an output file that
// exists) stops the command file with its notices, and the name is asked at
// the keyboard. Before, the next lines were taken as names: the catalogue went
// into a file named "y" and the rest of the command file ran out of step.
TEST_F(Tolvek, CommandFileStopsAtANameThatCannotBeOpened) {
  examples(workdir());
  write_file(workdir() / "italy.hash", "precious\n");
  int status = -1;
  golden("main/golden/command_file_failed_opening", [&] { status = tolvekrun(); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read_file(workdir() / "italy.hash"), "precious\n");
  EXPECT_FALSE(fs::exists(workdir() / "y"));
  EXPECT_FALSE(fs::exists(workdir() / "italy.tab"));
  EXPECT_EQ(read_file(workdir() / "kept.hash"), lines(read_file(workdir() / "mechanisms.hash"), 0, 3));
}

// An output file that lost data (here a file-size limit, as a full disk
// would) ends the run with status 3, so that scripts notice; the lost write
// is reported on the console as before.
TEST_F(Tolvek, LostOutputEndsTheRunWithStatusThree) {
  struct {
    const char* keys;
    int status;
    bool coast;  // the line-file menu shown
  } cases[] = {
      // Written, the failure reported, then quit.
      {"\n1000\n1000\nmechanisms.fps\n1200\n1000\nout.fps\n\n99\n9999\n", 3, false},
      // The same, then the keyboard ends: still 3.
      {"\n1000\n1000\nmechanisms.fps\n1200\n1000\nout.fps\n\n99\n", 3, false},
      // The Si-Sh file of a map RUN (its flush refused, and its closing):
      // the RUN draws on to the line-file menu.
      {"\n1000\n1000\nmechanisms.fps\n7\ny\n2001\nsish.txt\n343\nn\n1000\n\n\n\n\n99\n99\n9999\n\n", 3, true},
      // Nothing lost: 0 and 2 as before.
      {"\n1000\n1000\nmechanisms.fps\n9999\n", 0, false},
      {"\n", 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    fresh();
    examples(workdir());
    keyboard(c.keys);
    int status = -1;
    {
      const filesizelimit full(200);
      ASSERT_TRUE(full.ok());
      run([&] { status = tolvekrun(); });
    }
    EXPECT_EQ(status, c.status);
    const std::string out = output();
    EXPECT_EQ(out.find("WHILE WRITING") != std::string::npos, c.status == 3) << out;
    EXPECT_EQ(out.find("MAPPING CONTOURS") != std::string::npos, c.coast);
  }
}

// The page drawn just before the keyboard ends is kept as closing the plot
// keeps it: the same page, pixel for pixel, as the one dumped when the plot
// is closed (20) and the run quit. A page of nets; a map whose coast, the
// line file drawn last, is still an open path when the input ends.
TEST_F(Tolvek, ThePageOpenWhenTheInputEndsIsDumped) {
  const std::string box = "100\n10\ny\n100\ny\n110\n42\n43.5\n200\ny\n210\n12.5\n14\n99\n";
  struct {
    const char* what;
    std::string draw;
    std::string close;
  } drawings[] = {
      {"nets", "\n1000\n1001\nmechanisms.hash\n3001\n1000\n\n\n", "99\n20\n\n9999\n"},
      {"coast", "\n1000\n" + box + "1001\nmechanisms.hash\n2001\n330\n1000\n\n\n99\n5\nitaly-coast.gshhs\n",
       "99\n99\n20\n\n9999\n"},
  };
  const fs::path kept = fs::temp_directory_path() / ("tolvek-pages-" + std::to_string(::getpid()));
  fs::create_directories(kept);
  for (const auto& d : drawings) {
    SCOPED_TRACE(d.what);
    struct {
      const char* what;
      std::string keys;
      int status;
    } cases[] = {
        {"end of input", d.draw, 2},
        {"plot closed, then quit", d.draw + d.close, 0},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.what);
      fresh();
      examples(workdir());
      keyboard(c.keys);
      int status = -1;
      {
        const pagedump dump(workdir() / "pg");
        run([&] { status = tolvekrun(); });
      }
      EXPECT_EQ(status, c.status);
      EXPECT_FALSE(fs::exists(workdir() / "pg-002.png"));
      ASSERT_TRUE(fs::exists(workdir() / "pg-001.png"));
      fs::copy_file(workdir() / "pg-001.png", kept / (std::to_string(c.status) + ".png"),
                    fs::copy_options::overwrite_existing);
    }
    const PagePixels atend((kept / "2.png").string()), closed((kept / "0.png").string());
    ASSERT_TRUE(atend.ok());
    ASSERT_TRUE(closed.ok());
    ASSERT_EQ(atend.width(), closed.width());
    ASSERT_EQ(atend.height(), closed.height());
    EXPECT_EQ(atend.differing(closed), 0);
    if (d.what == std::string("nets")) {
      // The five nets of the catalogue down the left of the page.
      EXPECT_GT(atend.inked(0, 0, atend.width() / 3, atend.height() * 9 / 10), 5000);
    } else {
      // The coast between its points in the box (Mercator, the box 42-43.5 N,
      // 12.5-14 E fitted to 17 cm from (2, 2) cm), clear of the symbols.
      const double dg = sishcheck::pi / 180, pxcm = atend.width() / 21.0, s = 17 / (1.5 * dg);
      auto y = [](double lat) { return std::log(std::tan(sishcheck::pi / 4 + lat * sishcheck::pi / 360)); };
      const double coast[][2] = {{13.73, 43.31}, {13.80, 43.18}, {13.89, 42.95}, {13.96, 42.75}};
      for (int i = 0; i < 3; ++i) {
        const double lon = (coast[i][0] + coast[i + 1][0]) / 2, lat = (coast[i][1] + coast[i + 1][1]) / 2;
        const int px = static_cast<int>((2 + s * (lon - 12.5) * dg) * pxcm);
        const int py = static_cast<int>((2 + s * (y(lat) - y(42))) * pxcm);
        EXPECT_GT(atend.inked(px - 2, py - 2, px + 2, py + 2), 0) << lon << " " << lat;
      }
    }
  }
  fs::remove_all(kept);
}

// A page that cannot be written (a file-size limit stands for a full disk)
// is lost output: status 3 however the run ended, the loss said, and no
// torn file left under the page's name or beside it (under a hidden name
// either), nor the page of an earlier run that stood under that name. The
// limit falls in the page's first chunk, or one byte short of the whole
// page: in its last chunk, which only closing the file writes.
TEST_F(Tolvek, APageThatCannotBeWrittenEndsTheRunWithStatusThree) {
  const std::string draw = "\n1000\n1001\nmechanisms.hash\n3001\n1000\n\n\n";
  examples(workdir());
  keyboard(draw);
  {
    const pagedump dump(workdir() / "pg");
    run([] { tolvekrun(); });
  }
  const auto whole = static_cast<rlim_t>(fs::file_size(workdir() / "pg-001.png"));
  ASSERT_GT(whole, 4096u);
  for (const rlim_t limit : {rlim_t{4096}, whole - 1})
    for (const std::string& keys : {draw, draw + "99\n20\n\n9999\n"}) {
      SCOPED_TRACE(keys);
      SCOPED_TRACE(limit);
      fresh();
      examples(workdir());
      write_file(workdir() / "pg-001.png", "a page of an earlier run\n");
      keyboard(keys);
      int status = -1;
      {
        const pagedump dump(workdir() / "pg");
        const filesizelimit full(limit);
        ASSERT_TRUE(full.ok());
        run([&] { status = tolvekrun(); });
      }
      EXPECT_EQ(status, 3);
      const std::string out = output();
      EXPECT_NE(
          out.find(" PAGE NOT WRITTEN TO " + (workdir() / "pg-001.png").string() + ": File too large\n"),
          std::string::npos);
      for (const auto& f : fs::directory_iterator(workdir()))
        EXPECT_EQ(f.path().filename().string().find("pg-"), std::string::npos) << f.path();
    }
}

// The program as a user starts it, under a file-size limit set in the shell
// (`ulimit -f 4`): a write beyond the limit fails as on a full disk, where it
// used to kill the program (SIGXFSZ) with its files torn. The page of nets
// is lost output: status 3, nothing left under its name (not even the page
// of an earlier run) or beside it. The Si-Sh file of a map RUN of a large
// catalogue is closed at the refused line with the count of the whole
// records it holds: the header and 36 records, the part of the 37th that
// reached the file under the limit cut off; the RUN draws on, the SH
// symbols of every mechanism, then the line-file menu.
TEST_F(Tolvek, AFileSizeLimitReachesTheProgramAsAFailedWrite) {
  struct {
    const char* folder;
    std::string keys;
    std::string said;
    int tables;  // SH tables on the console
  } cases[] = {
      {"page", "\n1000\n1001\nmechanisms.hash\n3001\n1000\n\n\n99\n9999\n\n",
       " PAGE NOT WRITTEN TO pg-001.png: File too large\n", 0},
      {"sish", "\n1000\n1000\nbig.fps\n7\ny\n2001\nsish.txt\n343\nn\n1000\n\n\n\n\n99\n99\n9999\n\n",
       " WHILE WRITING THE Si-Sh RECORDS\n IN FILE: sish.txt\n WHOLE RECORDS OF THIS RUN IN THE FILE: 36\n",
       1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const fs::path dir = workdir() / c.folder;
    fs::create_directory(dir);
    examples(dir);
    bigcatalogue(dir / "big.fps", 1000);
    if (c.folder == std::string("page")) write_file(dir / "pg-001.png", "a page of an earlier run\n");
    const programrun r = runprogram(dir, c.keys, 4096, {{"TOLVEK_PAGE_DUMP", "pg"}});
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(count(r.out, c.said), 1) << r.out;
    EXPECT_EQ(count(r.out, " data nb|"), c.tables);
    const auto contours = r.out.find("PLOTTING LAT LONG CONTOURS");
    EXPECT_EQ(contours != std::string::npos && contours > r.out.find(c.said), c.tables > 0);
    for (const auto& f : fs::directory_iterator(dir))
      EXPECT_EQ(f.path().filename().string().find("pg-"), std::string::npos) << f.path();
  }
  const std::string sish = read_file(workdir() / "sish" / "sish.txt");
  ASSERT_EQ(sish.size(), 37u * (sishwidth + 1));
  EXPECT_EQ(sish.rfind(sishheader() + "\n", 0), 0u);
  EXPECT_EQ(std::count(sish.begin(), sish.end(), '\n'), 37);
}

// The program under a file-size limit set in the shell, writing a catalogue
// larger than the limit: the run stops with status 3, the error names the
// first record not whole in the file (records that waited in the buffer are
// not counted as written), and the file ends at a whole record, after a
// table's two header lines. The same run without the limit gives the whole
// file, of which the refused one must be the beginning. The real SCEDC
// catalogue (HASH) under 100 KiB and its table under 64 KiB; a generated
// FPFIT catalogue, which is always there, and its table.
TEST_F(Tolvek, ARefusedCatalogueWriteLeavesWholeRecordsAndCountsTheFirstLost) {
  const std::string data = shared_data_dir();
  struct {
    const char* folder;
    const char* input;  // the catalogue in the folder
    const char* read;   // the reading command
    const char* write;  // the writing command
    int headers;
    rlim_t limit;
  } cases[] = {
      {"scedc-hash", "scedc.hash", "1001", "1001", 0, 100 * 1024},
      {"scedc-table", "scedc.hash", "1001", "2001", 2, 64 * 1024},
      {"big-fpfit", "big.fps", "1000", "1000", 0, 100 * 1024},
      {"big-table", "big.fps", "1000", "2000", 2, 64 * 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    const bool real = c.input == std::string("scedc.hash");
    if (real && data.empty()) continue;
    // The run without the limit in a folder of its own: a table's first line
    // holds the name of its file.
    const fs::path dir = workdir() / c.folder, wholedir = dir / "whole";
    fs::create_directories(wholedir);
    for (const fs::path& d : {dir, wholedir}) {
      // File names are at most 40 characters: the real file through a link.
      if (real)
        fs::create_symlink(fs::path(data) / "scedc_2018.hash", d / c.input);
      else
        bigcatalogue(d / c.input, 3000);
    }
    const std::string keys = std::string("\n1000\n") + c.read + "\n" + c.input + "\n1200\n" + c.write +
                             "\nout.txt\n\n\n99\n9999\n\n";
    const programrun whole = runprogram(wholedir, keys, RLIM_INFINITY);
    ASSERT_EQ(whole.status, 0) << whole.out;
    const std::string all = read_file(wholedir / "out.txt");
    ASSERT_GT(all.size(), c.limit);

    const programrun r = runprogram(dir, keys, c.limit);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 3);
    // The lines whole within the limit, a table's two header lines first.
    std::size_t kept = 0;
    int lines = 0;
    for (std::size_t e; (e = all.find('\n', kept)) != std::string::npos && e + 1 <= c.limit; kept = e + 1)
      ++lines;
    ASSERT_GE(lines, c.headers);
    const int first = lines - c.headers + 1;
    char said[64];
    std::snprintf(said, sizeof said, "   WHILE WRITING %6d th DATA\n", first);
    EXPECT_NE(r.out.find(said), std::string::npos) << r.out;
    const std::string file = read_file(dir / "out.txt");
    EXPECT_EQ(file.size(), kept);
    EXPECT_TRUE(all.compare(0, kept, file) == 0) << "not the beginning of the whole file";
  }
}

}  // namespace
