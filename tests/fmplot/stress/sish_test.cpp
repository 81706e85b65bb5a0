// The stress axes the map derives, the SH table and the Si-Sh file: the
// records checked against axes worked out here in double precision from
// the slip and normal vectors of each plane.
#include "fmplot/stress/sish.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/fpsblk.hpp"
#include "catalogue/records.hpp"
#include "console/conversion/fixedwidth.hpp"
#include "console/conversion/numtext.hpp"
#include "console/inoutlib/filetable.hpp"
#include "console/inoutlib/units.hpp"
#include "math/anglelib/anglelib.hpp"
#include "math/fault/fault.hpp"
#include "sishcheck.hpp"
#include "support/filelimit.hpp"
#include "support/harness.hpp"

namespace {

using namespace sishcheck;

class SiSh : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    run([] { trigoset(); });
    output();
    fiocom.nouf = 2;
  }
  // Output file 2 opened as the main program leaves it, on a file.
  void opensish(const std::string& name = "sish.txt") {
    ASSERT_TRUE(units::open(22, name, units::Mode::write));
    fiocom.iopou[1] = true;
    fiocom.oufnam[1] = textfit(name, 40);
  }
  // Output file 2 on a channel of our own.
  void bindsish(std::shared_ptr<units::Channel> ch) {
    units::bind(22, std::move(ch), "sish.txt");
    fiocom.iopou[1] = true;
    fiocom.oufnam[1] = textfit("sish.txt", 40);
  }
  static sishrecord record(const mech& m, float strike, float dip, float rake, float thr = 0) {
    sishrecord r;
    r.date = text<10>(m.date);
    r.time = text<5>(m.time);
    r.rlat = m.lat, r.rlong = m.lon, r.depth = m.depth;
    r.strike = strike, r.dip = dip, r.rake = rake;
    r.stress = stressofplane(strike, dip, rake, thr);
    return r;
  }
  // One map RUN's writing: the header, then the records of the given plane
  // (1 as read, 2 the auxiliary) of every mechanism, then the flush.
  void writerun(const std::vector<mech>& cat, int plane) {
    run([&] {
      ASSERT_TRUE(writesishhead(2));
      for (std::size_t i = 0; i < cat.size(); ++i) {
        const mech& m = cat[i];
        float s = m.strike, d = m.dip, r = m.rake;
        if (plane == 2) nodalpladrdeg(s, d, r, m.strike, m.dip, m.rake);
        ASSERT_TRUE(writesishrec(2, static_cast<int>(i) + 1, record(m, s, d, r)));
      }
      ASSERT_TRUE(flushsish(2, static_cast<int>(cat.size())));
    });
  }
};

// A thrust, a normal fault, strike-slip faults, oblique slips, vertical and
// near-horizontal planes, rakes of +-180 and strikes about North.
const std::vector<mech> catalogue{
    {"2010-06-01", "00:01", 42.5f, 13.25f, 10.0f, 0, 45, 90},
    {"2010-06-01", "03:10", 42.51f, 13.3f, 8.2f, 150, 50, -90},
    {"2010-06-02", "12:00", -33.9f, -71.6f, 35.5f, 30, 89, 1},
    {"2010-06-02", "23:59", 37.1f, -121.9f, 12.3f, 321, 90, 180},
    {"2010-07-14", "07:45", 45.0f, 7.5f, 3.1f, 210, 60, -45},
    {"2010-08-01", "10:05", 0.0f, 179.99f, 600.0f, 359, 12, 100},
    {"2010-09-30", "18:30", -89.99f, -180.0f, 0.0f, 1, 33, -170},
    {"2011-01-01", "00:00", 38.0f, 15.6f, 251.4f, 95, 72, 35},
    {"2011-02-11", "05:46", 38.3f, 142.4f, 24.0f, 193, 14, 81},
    {"2011-03-11", "14:46", 61.0f, -147.5f, 33.7f, 270, 80, -10},
};

TEST_F(SiSh, HeaderLine) {
  EXPECT_EQ(sishheader(),
            "       Date       Time Latitu Longitu Depth Strik  Dip  Rake S1_azi S1_pl S2_azi S2_pl S3_azi "
            "S3_pl Sv AzSHmx");
  EXPECT_EQ(sishheader().size(), 109u);
}

// The layout with worked values, then the edges of each field.
TEST_F(SiSh, RecordLayout) {
  sishrecord r;
  r.date = text<10>("2018-01-01");
  r.time = text<5>("00:01");
  r.rlat = 34.0345f, r.rlong = -117.59866f, r.depth = 4.08f;
  r.strike = 136, r.dip = 81, r.rake = 177;
  r.stress.az = {rad(-90), rad(0), rad(180)};
  r.stress.pl = {0, rad(-0.04f), rad(90)};
  r.stress.isv = -3;
  r.stress.azsh = rad(200);
  std::string line = "old text";
  formatsish(line, r);
  EXPECT_EQ(
      line,
      " 2018-01-01      00:01  34.03 -117.60   4.1  136.  81.  177.  -90.0   0.0    0.0  -0.0  180.0  90.0 3"
      "    20.0");
  EXPECT_EQ(line.size(), 109u);

  struct {
    const char* what;
    void (*change)(sishrecord&);
    column col;
    const char* shown;
  } edges[] = {
      {"SHmax 180 is 0", [](sishrecord& s) { s.stress.azsh = rad(180); }, fsh, "   0.0"},
      {"SHmax just below 360", [](sishrecord& s) { s.stress.azsh = 6.2831850f; }, fsh, "   0.0"},
      {"SHmax undefined", [](sishrecord& s) { s.stress.azsh = std::numeric_limits<float>::quiet_NaN(); }, fsh,
       "******"},
      {"no steepest axis", [](sishrecord& s) { s.stress.isv = 0; }, fsv, "*"},
      {"a positive index", [](sishrecord& s) { s.stress.isv = 2; }, fsv, "2"},
      {"depth of 1000 km", [](sishrecord& s) { s.depth = 1000; }, fdepth, "*****"},
      {"depth 999.94", [](sishrecord& s) { s.depth = 999.94f; }, fdepth, "999.9"},
      {"South Pole, date line", [](sishrecord& s) { s.rlat = -90, s.rlong = -180; }, flat, "-90.00"},
      {"the date line", [](sishrecord& s) { s.rlong = -180; }, flong, "-180.00"},
      {"strike rounds to 360", [](sishrecord& s) { s.strike = 359.6f; }, fstrike, " 360."},
      {"rake -180", [](sishrecord& s) { s.rake = -180; }, frake, "-180."},
      {"upward axis kept", [](sishrecord& s) { s.stress.pl[0] = rad(-89.96f); }, fpl[0], "-90.0"},
      {"azimuth near -180", [](sishrecord& s) { s.stress.az[1] = rad(-179.96f); }, faz[1], "-180.0"},
      {"an axis not given", [](sishrecord& s) { s.stress.az[2] = std::numeric_limits<float>::quiet_NaN(); },
       faz[2], "******"},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE(e.what);
    sishrecord s = r;
    e.change(s);
    formatsish(line, s);
    EXPECT_EQ(line.size(), 109u);
    EXPECT_EQ(field(line, e.col), e.shown);
  }
}

// Two RUNs into one open file, on planes 1 and 2: each a header line and
// its records, every field as the catalogue and the plane give it; the
// steepest axis and SHmax of a mechanism do not depend on the plane mapped.
TEST_F(SiSh, CatalogueOnBothPlanes) {
  opensish();
  writerun(catalogue, 1);
  writerun(catalogue, 2);
  EXPECT_EQ(output(), "");
  ASSERT_TRUE(units::close(22));
  const auto all = lines(read_file(workdir() / "sish.txt"));
  const std::size_t n = catalogue.size();
  ASSERT_EQ(all.size(), 2 * (n + 1));
  EXPECT_EQ(all[0], sishheader());
  EXPECT_EQ(all[n + 1], sishheader());
  for (std::size_t i = 0; i < n; ++i) {
    const mech& m = catalogue[i];
    float s2 = 0, d2 = 0, r2 = 0;
    nodalpladrdeg(s2, d2, r2, m.strike, m.dip, m.rake);
    const std::string& one = all[1 + i];
    const std::string& two = all[n + 2 + i];
    for (const std::string* l : {&one, &two}) {
      SCOPED_TRACE("mechanism " + std::to_string(i + 1) + (l == &one ? " plane 1" : " plane 2"));
      ASSERT_EQ(l->size(), 109u);
      EXPECT_EQ(field(*l, fdate), m.date);
      EXPECT_EQ(field(*l, ftime), std::string("     ") + m.time);
      EXPECT_NEAR(number(*l, flat), m.lat, 0.005001);
      EXPECT_NEAR(number(*l, flong), m.lon, 0.005001);
      EXPECT_NEAR(number(*l, fdepth), m.depth, 0.05001);
      const float s = l == &one ? m.strike : s2, d = l == &one ? m.dip : d2, r = l == &one ? m.rake : r2;
      EXPECT_NEAR(number(*l, fstrike), s, 0.5001);
      EXPECT_NEAR(number(*l, fdip), d, 0.5001);
      EXPECT_NEAR(number(*l, frake), r, 0.5001);
      checkstress(*l, s, d, r);
      // Blanks between the fields.
      for (int c : {1, 12, 23, 30, 38, 44, 50, 55, 61, 68, 74, 81, 87, 94, 100, 102, 103})
        EXPECT_EQ((*l)[static_cast<std::size_t>(c - 1)], ' ') << "column " << c;
    }
    EXPECT_EQ(field(one, fsv), field(two, fsv));
    EXPECT_LE(apart(number(one, fsh), number(two, fsh), 180), 0.1001);
  }
}

// The plunge threshold negates the index of a mechanism whose steepest axis
// is flatter (a strike-slip on a plane dipping 45 degrees: B plunges 45),
// and gives it a console row; its record keeps the positive index.
TEST_F(SiSh, ThresholdMarksTheTableRowNotTheRecord) {
  const mech m{"2010-06-01", "00:01", 42.5f, 13.25f, 10, 0, 45, 10};
  const expected e = independent(m.strike, m.dip, m.rake);
  ASSERT_EQ(e.svshmax.size(), 1u);
  ASSERT_EQ(e.svshmax[0].first, 2);
  ASSERT_GT(std::fabs(e.pl[1]), 40.0);
  ASSERT_LT(std::fabs(e.pl[1]), 60.0);

  for (float thr : {0.0f, 60.0f}) {
    SCOPED_TRACE(thr);
    const sishrecord r = record(m, m.strike, m.dip, m.rake, rad(thr));
    EXPECT_EQ(r.stress.isv, thr > 0 ? -2 : 2);
    run([&] { writepbsv(r.stress, units::console); });
    const auto out = lines(output());
    const std::string dashes = " " + std::string(74, '-');
    ASSERT_EQ(out.size(), thr > 0 ? 4u : 3u);
    EXPECT_EQ(out[0], dashes);
    EXPECT_EQ(out[1], " data nb|isv| azshmax| azim.S1|plung.S1| azim.S2|plung.S2| azim.S3|plung.S3");
    EXPECT_EQ(out[2], dashes);
    if (thr == 0) continue;
    const std::string& row = out[3];
    ASSERT_EQ(row.size(), 75u);
    EXPECT_EQ(row.substr(0, 12), "       1| -2");
    const std::array<double, 7> want{
        e.svshmax[0].second, e.az[0], e.pl[0], e.az[1], e.pl[1], e.az[2], e.pl[2]};
    for (std::size_t k = 0; k < 7; ++k) {
      const std::size_t at = 12 + 9 * k;
      EXPECT_EQ(row[at], '|');
      const double v = std::strtod(row.substr(at + 1, 8).c_str(), nullptr);
      EXPECT_LE(apart(v, want[k], k == 0 ? 180 : 360), 0.051) << "value " << k;
    }

    opensish();
    run([&] {
      EXPECT_TRUE(writesishhead(2));
      EXPECT_TRUE(writesishrec(2, 1, r));
      EXPECT_TRUE(flushsish(2, 1));
    });
    ASSERT_TRUE(units::close(22));
    const auto file = lines(read_file(workdir() / "sish.txt"));
    ASSERT_EQ(file.size(), 2u);
    checkstress(file[1], m.strike, m.dip, m.rake);
  }
}

// Several mechanisms in one call, rows only for those the threshold marks;
// on a unit other than the console, tabs and no dash lines.
TEST_F(SiSh, TableOfSeveralOnAFile) {
  std::array<planestress, 3> s{stressofplane(0, 45, 10, rad(60)), stressofplane(0, 45, 90, rad(60)),
                               stressofplane(30, 60, -60, rad(60))};
  std::array<float, 3> azsh, az1, pl1, az2, pl2, az3, pl3;
  std::array<std::int32_t, 3> isv;
  for (std::size_t i = 0; i < 3; ++i) {
    azsh[i] = s[i].azsh, isv[i] = s[i].isv;
    az1[i] = s[i].az[0], pl1[i] = s[i].pl[0];
    az2[i] = s[i].az[1], pl2[i] = s[i].pl[1];
    az3[i] = s[i].az[2], pl3[i] = s[i].pl[2];
  }
  EXPECT_EQ(isv[0], -2);
  EXPECT_EQ(isv[1], 3);  // T vertical
  ASSERT_TRUE(units::open(22, "table.txt", units::Mode::write));
  run([&] { writepbsv(azsh, isv, az1, pl1, az2, pl2, az3, pl3, 3, 22); });
  ASSERT_TRUE(units::close(22));
  const auto file = lines(read_file(workdir() / "table.txt"));
  ASSERT_EQ(file.size(), 1u + (isv[2] < 0 ? 2 : 1));
  EXPECT_EQ(file[0], " data nb\tisv\t azshmax\t azim.S1\tplung.S1\t azim.S2\tplung.S2\t azim.S3\tplung.S3");
  EXPECT_EQ(file[1].substr(0, 12), "       1\t -2");
  EXPECT_EQ(count(file[1], "\t"), 8);
  if (file.size() == 3) {
    EXPECT_EQ(file[2].substr(0, 12), "       3\t" + fw::i(isv[2], 3));
  }
}

// A plane whose angles are not numbers gives no axis and no SHmax: NaN,
// written as asterisks in fields of their usual width, never as values
// left from the plane before.
TEST_F(SiSh, PlaneThatIsNotANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const mech m{"2010-06-01", "00:01", 42.5f, 13.25f, 10, 0, 45, 90};
  keyboard(std::string(10, '\n'));
  sishrecord r;
  run([&] {
    (void)stressofplane(30, 60, -60, 0);
    r = record(m, 10, nan, 90);
  });
  output();
  EXPECT_EQ(r.stress.isv, 0);
  EXPECT_TRUE(std::isnan(r.stress.azsh));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isnan(r.stress.az[k]) && std::isnan(r.stress.pl[k]));
  std::string line;
  formatsish(line, r);
  EXPECT_EQ(line.substr(60), " ****** ***** ****** ***** ****** ***** *  ******");
  EXPECT_EQ(line.size(), 109u);
}

// Nothing is written to an output file that is not open: an error frame,
// and false so that the map stops.
TEST_F(SiSh, FileNotOpenIsRefused) {
  const sishrecord r = record(catalogue[0], 0, 45, 90);
  keyboard("\n\n\n\n");
  run([&] {
    EXPECT_FALSE(writesishhead(2));
    EXPECT_FALSE(writesishrec(2, 1, r));
    EXPECT_FALSE(flushsish(2, 1));
  });
  const std::string out = output();
  EXPECT_EQ(count(out, " Si-Sh OUTPUT FILE IS NOT OPEN: OUTPUT FILE  2\n ==> NOTHING WRITTEN\n"), 3);
  EXPECT_EQ(count(out, "subroutine writesish"), 3);

  // Marked open in the table but with nothing on its unit.
  fiocom.iopou[1] = true;
  run([&] { EXPECT_FALSE(writesishrec(2, 1, r)); });
  EXPECT_EQ(count(output(), "IS NOT OPEN"), 1);
}

// A line or the flush refused: reported, the file closed with what reached
// it, false; and the next write finds the file closed.
TEST_F(SiSh, WriteFailureIsReportedAndClosesTheFile) {
  struct {
    const char* what;
    int room;
    bool flushfails;
    const char* message;
    std::size_t lines;
  } cases[] = {
      {"header", 0, false, " WHILE WRITING THE Si-Sh HEADER LINE\n IN FILE: sish.txt\n ==>", 0},
      // A channel that cannot tell what reached the file: the records taken
      // are all that can be said.
      {"record 3", 3, false,
       " WHILE WRITING THE Si-Sh RECORDS\n IN FILE: sish.txt\n WHOLE RECORDS OF THIS RUN IN THE FILE: AT "
       "MOST 2\n",
       3},
      {"flush", 100, true,
       " WHILE WRITING THE LAST Si-Sh RECORDS\n IN FILE: sish.txt\n"
       " WHOLE RECORDS OF THIS RUN IN THE FILE: AT MOST 10\n",
       11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    auto ch = std::make_shared<Refusing>(c.room, c.flushfails);
    bindsish(ch);
    keyboard(std::string(10, '\n'));
    bool ok = true;
    run([&] {
      ok = writesishhead(2);
      for (std::size_t i = 0; ok && i < catalogue.size(); ++i) {
        const mech& m = catalogue[i];
        ok = writesishrec(2, static_cast<int>(i) + 1, record(m, m.strike, m.dip, m.rake));
      }
      if (ok) ok = flushsish(2, static_cast<int>(catalogue.size()));
    });
    EXPECT_FALSE(ok);
    const std::string out = output();
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_NE(out.find(" ==> THE Si-Sh FILE IS INCOMPLETE AND WILL BE CLOSED\n"), std::string::npos);
    EXPECT_FALSE(fiocom.iopou[1]);
    EXPECT_FALSE(units::isopen(22));
    EXPECT_EQ(count(ch->written, "\n"), c.lines);
    EXPECT_NE(out.find("COULD NOT WRITE FILE sish.txt"), std::string::npos);
    EXPECT_TRUE(units::lostdata());

    run([&] { EXPECT_FALSE(writesishrec(2, 1, record(catalogue[0], 0, 45, 90))); });
    EXPECT_NE(output().find("IS NOT OPEN"), std::string::npos);
  }
}

// A file system that fills up (a file-size limit stands for it): the file
// holds what reached it, and the message tells its reader how many records
// of the failing RUN it holds whole, whatever record was being written when
// the refusal came back through the file's buffer.
class SiShFull : public SiSh {
 protected:
  // One RUN of n records into the open file, under a size limit; whether
  // every line and the flush were taken.
  bool limitedrun(int n, rlim_t limit) {
    const filesizelimit full(limit);
    EXPECT_TRUE(full.ok());
    bool ok = true;
    run([&] {
      ok = writesishhead(2);
      for (int i = 0; ok && i < n; ++i) {
        const mech& m = catalogue[static_cast<std::size_t>(i) % catalogue.size()];
        ok = writesishrec(2, i + 1, record(m, m.strike, m.dip, m.rake));
      }
      if (ok) ok = flushsish(2, n);
    });
    return ok;
  }
  // The whole lines after the last header line of the file.
  static long wholeafterheader(const std::string& file) {
    const auto at = file.rfind(sishheader() + "\n");
    if (at == std::string::npos) return -1;
    const std::string rest = file.substr(at + sishheader().size() + 1);
    return std::count(rest.begin(), rest.end(), '\n');
  }
};

// The first 64 KiB buffer reaches the file, the second is refused while
// record 1190 is written: 595 whole lines, and the torn one cut off.
TEST_F(SiShFull, TheMessageCountsTheWholeRecordsInTheFile) {
  opensish();
  bool ok = true;
  golden("fmplot/stress/golden/sish_full_disk", [&] { ok = limitedrun(2000, 65536); });
  EXPECT_FALSE(ok);
  const std::string file = read_file(workdir() / "sish.txt");
  EXPECT_EQ(file.size(), 595u * (sishwidth + 1));
  EXPECT_EQ(wholeafterheader(file), 594);
  EXPECT_EQ(file.back(), '\n');
}

TEST_F(SiShFull, EdgesOfTheCount) {
  const long long line = sishwidth + 1;
  struct {
    const char* what;
    int before;  // records of an earlier RUN, written whole
    int n;
    long long limit;
    const char* said;
    int told;    // whole records of this RUN, as the message says
    long whole;  // whole lines after the last whole header in the file
  } cases[] = {
      {"flush refused, the header and part of a record in", 0, 3, 200, "THE LAST Si-Sh RECORDS", 0, 0},
      {"flush refused at a line end", 0, 3, 3 * line, "THE LAST Si-Sh RECORDS", 2, 2},
      {"flush refused, the header torn", 0, 3, 50, "THE LAST Si-Sh RECORDS", 0, -1},
      {"second RUN, its header torn", 10, 3, 11 * line + 50, "THE LAST Si-Sh RECORDS", 0, 10},
      {"second RUN, three of its records in", 10, 5, 15 * line + 7, "THE LAST Si-Sh RECORDS", 3, 3},
      {"second RUN refused in the middle", 10, 2000, 65536 + 11 * line, "THE Si-Sh RECORDS", 594, 594},
      // Refused while the first buffer is written: the part of the refused
      // line already copied into the buffer never reaches the file.
      {"refused in the first buffer", 0, 2000, 4096, "THE Si-Sh RECORDS", 36, 36},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    opensish();
    keyboard("\n\n");
    if (c.before > 0) {
      ASSERT_TRUE(limitedrun(c.before, RLIM_INFINITY));
    }
    EXPECT_FALSE(limitedrun(c.n, static_cast<rlim_t>(c.limit)));
    const std::string out = output();
    EXPECT_NE(out.find(" WHILE WRITING " + std::string(c.said) + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" WHOLE RECORDS OF THIS RUN IN THE FILE: " + std::to_string(c.told) + "\n"),
              std::string::npos)
        << out;
    const std::string file = read_file(workdir() / "sish.txt");
    // Cut back to the last whole line.
    EXPECT_EQ(static_cast<long long>(file.size()), c.limit / line * line);
    EXPECT_EQ(wholeafterheader(file), c.whole);
    EXPECT_FALSE(units::isopen(22));
  }
}

// A device that cannot say what reached it: the records taken are the most
// the file can hold.
TEST_F(SiShFull, ADeviceThatCannotTellGivesTheMost) {
  if (!units::open(22, "/dev/full", units::Mode::write)) GTEST_SKIP() << "no /dev/full";
  fiocom.iopou[1] = true;
  fiocom.oufnam[1] = textfit("/dev/full", 40);
  keyboard("\n\n");
  EXPECT_FALSE(limitedrun(4, RLIM_INFINITY));
  EXPECT_NE(output().find(" WHILE WRITING THE LAST Si-Sh RECORDS\n IN FILE: /dev/full\n"
                          " WHOLE RECORDS OF THIS RUN IN THE FILE: AT MOST 4\n"),
            std::string::npos);
}

// The public Southern California catalogue, both planes of every
// mechanism, through the file.
TEST_F(SiSh, RealCatalogueOnBothPlanes) {
  const std::string data = shared_data_dir();
  if (data.empty()) GTEST_SKIP() << "no shared data folder";
  ASSERT_TRUE(units::open(11, data + "/scedc_2018.hash", units::Mode::read));
  recerror err;
  int n = 0;
  while (readhash(11, n + 1, err) == recread::ok) ++n;
  units::close(11);
  ASSERT_EQ(n, 6091);

  opensish();
  run([&] {
    for (int plane = 0; plane < 2; ++plane) {
      ASSERT_TRUE(writesishhead(2));
      for (int i = 0; i < n; ++i) {
        sishrecord r;
        r.date = fpsblk.cdate1[i];
        r.time = fpsblk.ctime1[i];
        r.rlat = fpsblk.rlat1[i], r.rlong = fpsblk.rlong1[i], r.depth = fpsblk.depth1[i];
        r.strike = fpsblk.strike1[0][i], r.dip = fpsblk.dip1[0][i], r.rake = fpsblk.rake1[0][i];
        if (plane == 1) nodalpladrdeg(r.strike, r.dip, r.rake, r.strike, r.dip, r.rake);
        r.stress = stressofplane(r.strike, r.dip, r.rake, 0);
        ASSERT_TRUE(writesishrec(2, i + 1, r));
      }
      ASSERT_TRUE(flushsish(2, n));
    }
  });
  ASSERT_TRUE(units::close(22));
  const auto all = lines(read_file(workdir() / "sish.txt"));
  ASSERT_EQ(all.size(), 2u * static_cast<std::size_t>(n + 1));
  for (int i = 0; i < n; ++i) {
    const std::string& one = all[static_cast<std::size_t>(1 + i)];
    const std::string& two = all[static_cast<std::size_t>(n + 2 + i)];
    SCOPED_TRACE("mechanism " + std::to_string(i + 1) + "\n" + one + "\n" + two);
    const double s = number(one, fstrike), d = number(one, fdip), r = number(one, frake);
    ASSERT_EQ(s, fpsblk.strike1[0][i]);  // whole degrees in the file
    ASSERT_EQ(d, fpsblk.dip1[0][i]);
    ASSERT_EQ(r, fpsblk.rake1[0][i]);
    float s2 = 0, d2 = 0, r2 = 0;
    nodalpladrdeg(s2, d2, r2, fpsblk.strike1[0][i], fpsblk.dip1[0][i], fpsblk.rake1[0][i]);
    checkstress(one, fpsblk.strike1[0][i], fpsblk.dip1[0][i], fpsblk.rake1[0][i]);
    checkstress(two, s2, d2, r2);
    EXPECT_EQ(field(one, fsv), field(two, fsv));
    EXPECT_LE(apart(number(one, fsh), number(two, fsh), 180), 0.1001);
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
