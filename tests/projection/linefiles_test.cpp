// The six line-file layouts read from small files into the curves they
// hold, as the plotter is handed them; the pieces of a long GSHHS polygon;
// the selection polygon's header; the read errors, each naming the file and
// the line.
#include "projection/linefiles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "curve/ptblock.hpp"
#include "projection/contours1.hpp"
#include "support/harness.hpp"

namespace {

using curve = std::vector<std::pair<float, float>>;  // (longitude, latitude), degrees

// What a line file hands over: each curve as delivered, how it came (points
// one by one, a whole line or a polygon), and the GSHHS box tests asked.
class Recorder : public linesink {
 public:
  std::vector<curve> curves;
  std::vector<char> kinds;  // 'p' point by point, 'l' whole line, 'g' polygon
  std::vector<int> sidemodes;
  std::vector<float> boxwests;
  // GSHHS polygons whose west bound is this one are outside the box.
  float outsidewest = 1e9f;

  void first(float lon, float lat) override {
    curves.push_back({{lon, lat}});
    kinds.push_back('p');
  }
  void next(float lon, float lat) override {
    ASSERT_FALSE(curves.empty());
    ASSERT_EQ(kinds.back(), 'p');
    curves.back().emplace_back(lon, lat);
  }
  void polyline(int n) override {
    curves.push_back(buffered(n));
    kinds.push_back('l');
  }
  void polygon(int m, int sidemode) override {
    curves.push_back(buffered(m));
    kinds.push_back('g');
    sidemodes.push_back(sidemode);
  }
  polybox box(float west, float, float, float) override {
    boxwests.push_back(west);
    polybox b;
    b.outside = west == outsidewest;
    b.wr = west;
    return b;
  }

 private:
  static curve buffered(int n) {
    curve c;
    for (int i = 0; i < n; ++i)
      c.emplace_back(cc2dbuff.xp[static_cast<std::size_t>(i)], cc2dbuff.yp[static_cast<std::size_t>(i)]);
    return c;
  }
};

class LineFilesTest : public ConsoleTest {
 protected:
  // The file written and read as the given type; the console text.
  std::string read(int type, bool clip, const std::string& text, Recorder& rec) {
    write_file(workdir() / "lines.txt", text);
    keyboard("lines.txt\n");
    EXPECT_EQ(run([&] { readlinefile(type, clip, rec); }), std::nullopt);
    return output();
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
};

// A point of the curve against its value in the file, printed to 5 decimals
// at most.
void expectcurve(const curve& got, const curve& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 2e-5f) << "point " << i + 1;
    EXPECT_NEAR(got[i].second, want[i].second, 2e-5f) << "point " << i + 1;
  }
}

// A UTIG header: the count, the first point as written, the 16 code pairs.
std::string utighead(const std::string& count, const std::string& lat, const std::string& lon,
                     const std::string& codes) {
  std::string s = count + lat + lon + codes;
  s.resize(80, ' ');
  return s + "\n";
}

TEST_F(LineFilesTest, UtigCurvesFromTheirCodes) {
  std::string filler;  // code 5.0: no step
  for (int k = 0; k < 32; ++k) filler += "50";
  std::string file;
  // 3 points: steps (+1, -1) then (0, -0.5); the codes beyond point 3 are read
  // and not used. The first point with its decimals implied.
  file += utighead("  6", "   450", "    100",
                   "4040"
                   "5055" +
                       std::string(56, '0'));
  // 18 points: 16 steps of +0.1 in latitude on the header, the 17th on a
  // continuation record holding one pair; the rest of that record ignored.
  std::string up;
  for (int k = 0; k < 16; ++k) up += "4950";
  file += utighead(" 36", " -10.5", "  170.0", up);
  file += "4950xxxxxxxx\n";
  // Count 35: 17 points (the odd count truncated), no continuation record.
  file += utighead(" 35", "  10.0", "   20.0", filler);
  // Count 1: no point, nothing handed over.
  file += utighead("  1", "  11.0", "   21.0", filler);

  Recorder clipped;
  std::string out = read(1, true, file, clipped);
  EXPECT_TRUE(has(out, "total nb of plotted curves =       4"));
  ASSERT_EQ(clipped.curves.size(), 3u);
  expectcurve(clipped.curves[0], {{10, 45}, {11, 46}, {10.5f, 46}});
  ASSERT_EQ(clipped.curves[1].size(), 18u);
  EXPECT_NEAR(clipped.curves[1][17].second, -10.5f + 1.7f, 1e-4f);
  EXPECT_FLOAT_EQ(clipped.curves[1][17].first, 170.0f);
  ASSERT_EQ(clipped.curves[2].size(), 17u);
  EXPECT_EQ(clipped.curves[2][16], std::make_pair(20.0f, 10.0f));
  EXPECT_EQ(clipped.kinds, (std::vector<char>{'p', 'p', 'p'}));

  // Without clipping each curve comes whole, with the same points.
  Recorder whole;
  read(1, false, file, whole);
  EXPECT_EQ(whole.kinds, (std::vector<char>{'l', 'l', 'l'}));
  EXPECT_EQ(whole.curves, clipped.curves);
}

// The end of a UTIG file inside the continuation records of a curve, before
// the first of them or after one, is the end of the file: the curves before
// it handed over, the unfinished one counted and not, no error.
TEST_F(LineFilesTest, UtigFileEndingInsideACurve) {
  // Codes 5.5: steps of -0.5 degree.
  const std::string first = utighead("  4", "  10.0", "   20.0", std::string(64, '5'));
  const std::string second = utighead(" 84", "  11.0", "   21.0", std::string(64, '5'));  // 42 points
  const std::string record = std::string(80, '5') + "\n";                                 // points 18 to 37
  for (const std::string& file : {first + second, first + second + record}) {
    for (bool clip : {true, false}) {
      SCOPED_TRACE(clip);
      fresh();
      Recorder rec;
      const std::string out = read(1, clip, file, rec);
      EXPECT_TRUE(has(out, "total nb of plotted curves =       2\n")) << out;
      EXPECT_FALSE(has(out, "ERROR"));
      EXPECT_FALSE(has(out, "HIT RETURN"));
      ASSERT_EQ(rec.curves.size(), 1u);
      expectcurve(rec.curves[0], {{20, 10}, {19.5f, 9.5f}});
    }
  }
}

TEST_F(LineFilesTest, IgnCurvesByTheirCodes) {
  // Codes (1,1), (1,1), (1,2), (1,1): three curves; then two records of first
  // code 3 with equal codes, then two of first code 4: each starts a curve.
  const std::string file =
      "11   10.5000   45.2500\n"
      "11    105100    452600\n"
      "12   10.5200   45.2700\n"
      "11   10.5300   45.2800\n"
      "33   11.0000   46.0000\n"
      "33   11.1000   46.1000\n"
      "40   12.0000   47.0000\n"
      "40  -12.0000  -47.0000\n";
  Recorder rec;
  const std::string out = read(2, true, file, rec);
  ASSERT_EQ(rec.curves.size(), 7u);
  expectcurve(rec.curves[0], {{10.5f, 45.25f}, {10.51f, 45.26f}});
  expectcurve(rec.curves[1], {{10.52f, 45.27f}});
  expectcurve(rec.curves[2], {{10.53f, 45.28f}});
  expectcurve(rec.curves[3], {{11, 46}});
  expectcurve(rec.curves[4], {{11.1f, 46.1f}});
  expectcurve(rec.curves[5], {{12, 47}});
  expectcurve(rec.curves[6], {{-12, -47}});
  EXPECT_TRUE(has(out, "total nb of plotted curves =       7"));
}

TEST_F(LineFilesTest, GebcoCurvesAndTheirCounts) {
  // A curve of 3 points; one announcing 0 points and one announcing 1 each
  // take exactly one point line; values split by commas and over two lines.
  const std::string file =
      "7 3\n45.0 10.0\n45.5, 10.5\n46\n11\n"
      "8 0\n40 5\n"
      "9 1\n41,6\n";
  Recorder rec;
  const std::string out = read(3, true, file, rec);
  ASSERT_EQ(rec.curves.size(), 3u);
  expectcurve(rec.curves[0], {{10, 45}, {10.5f, 45.5f}, {11, 46}});
  expectcurve(rec.curves[1], {{5, 40}});
  expectcurve(rec.curves[2], {{6, 41}});
  EXPECT_TRUE(has(out, "|     2 |     8 |      0|"));
}

TEST_F(LineFilesTest, UsgsCurvesBetweenBlankAndEndLines) {
  // An end line first: a curve with no point. Then a curve ended by an end
  // line (not counted), blank lines, a curve ended by a blank line, and one
  // ended by the end of the file. Columns 11-15 and beyond 25 are ignored.
  const std::string file =
      "-999.00000\n"
      "  45.00000xxxxx  10.00000\n"
      "   4600000        1100000 comment\n"
      "-999.00000          0.0\n"
      "\n"
      "                         ignored\n"
      "  30.00000       -5.00000\n"
      "\n"
      "  31.00000       -6.00000\n"
      "  32.00000       -7.00000\n";
  Recorder rec;
  const std::string out = read(4, false, file, rec);
  ASSERT_EQ(rec.curves.size(), 3u);
  expectcurve(rec.curves[0], {{10, 45}, {11, 46}});
  expectcurve(rec.curves[1], {{-5, 30}});
  expectcurve(rec.curves[2], {{-6, 31}, {-7, 32}});
  EXPECT_TRUE(has(out, "total nb of plotted curves =       4"));
}

// A GSHHS header as the dump writes it.
std::string gshhshead(int code, int n, int level, float west, float east, float south, float north) {
  char s[96];
  std::snprintf(s, sizeof s, "P%7d%8d%2d W%13.3f%10.5f%10.5f%10.5f%10.5f\n", code, n, level, 0.0, west, east,
                south, north);
  return s;
}

TEST_F(LineFilesTest, GshhsPolygonsWithAndWithoutClipping) {
  std::string file = gshhshead(1, 3, 1, 5, 6, 45, 46) + "   5.00000  45.00000\n5.5 45.5\n6,46\n";
  // Outside the box with clipping: its points are read and skipped.
  file += gshhshead(2, 2, 1, 100, 101, 10, 11) + "100 10\n101 11\n";
  // A polygon of no point takes no point line; one of a single point draws
  // nothing without clipping.
  file += gshhshead(3, 0, 2, 0, 0, 0, 0);
  file += gshhshead(4, 1, 1, 7, 7, 47, 47) + "7 47\n";

  Recorder clipped;
  clipped.outsidewest = 100;
  std::string out = read(5, true, file, clipped);
  EXPECT_EQ(clipped.boxwests, (std::vector<float>{5, 100, 0, 7}));
  ASSERT_EQ(clipped.curves.size(), 2u);
  expectcurve(clipped.curves[0], {{5, 45}, {5.5f, 45.5f}, {6, 46}});
  expectcurve(clipped.curves[1], {{7, 47}});
  EXPECT_TRUE(has(out, "total nb of plotted curves =       3"));

  Recorder whole;
  out = read(5, false, file, whole);
  ASSERT_EQ(whole.curves.size(), 2u);
  EXPECT_EQ(whole.kinds, (std::vector<char>{'l', 'l'}));
  expectcurve(whole.curves[0], {{5, 45}, {5.5f, 45.5f}, {6, 46}});
  expectcurve(whole.curves[1], {{100, 10}, {101, 11}});
  EXPECT_TRUE(has(out, "total nb of plotted curves =       4"));
}

// A blank line between curves, or left at the end of a file, holds no
// curve and no point: no read error, no point at (0, 0).
TEST_F(LineFilesTest, BlankLinesBetweenCurvesHoldNothing) {
  std::string filler;
  for (int k = 0; k < 32; ++k) filler += "50";
  const std::string utig = utighead("  4", "   450", "    100", "4040" + filler.substr(4));
  // IGN curves part where the codes change: the second one has other codes.
  const std::string ign = "11   10.5000   45.2500\n11   10.5100   45.2600\n";
  const std::string ign2 = "12   10.5000   45.2500\n12   10.5100   45.2600\n";
  const std::string gshhs = gshhshead(1, 2, 1, 10, 10.01f, 45.25f, 45.26f) + "10.5 45.25\n10.51 45.26\n";
  struct Case {
    int type;
    std::string curve, again;
    ::curve want;
  };
  const Case cases[] = {
      {1, utig, utig, {{10, 45}, {11, 46}}},
      {2, ign, ign2, {{10.5f, 45.25f}, {10.51f, 45.26f}}},
      {5, gshhs, gshhs, {{10.5f, 45.25f}, {10.51f, 45.26f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    fresh();
    Recorder rec;
    const std::string out = read(c.type, true, "\n" + c.curve + "   \n\t\n" + c.again + "\n", rec);
    EXPECT_TRUE(has(out, "total nb of plotted curves =       2"));
    EXPECT_FALSE(has(out, "ERROR"));
    ASSERT_EQ(rec.curves.size(), 2u);
    expectcurve(rec.curves[0], c.want);
    expectcurve(rec.curves[1], c.want);
  }
}

// Without clipping a long polygon comes in pieces of at most 1000 points,
// each piece starting with the last point of the one before: the smallest
// number of pieces c with 999 c >= n - 1.
TEST_F(LineFilesTest, GshhsPiecesShareOnePoint) {
  for (int n : {999, 1000, 1001, 1999, 2000}) {
    SCOPED_TRACE(n);
    fresh();
    std::string file = gshhshead(1, n, 1, 0, 10, 0, 10);
    for (int i = 0; i < n; ++i) file += std::to_string(i) + " " + std::to_string(i % 7) + "\n";
    Recorder rec;
    read(5, false, file, rec);
    const std::size_t pieces = static_cast<std::size_t>((n - 1 + 998) / 999);
    ASSERT_EQ(rec.curves.size(), pieces);
    int next = 0;
    for (const curve& c : rec.curves) {
      EXPECT_LE(c.size(), 1000u);
      for (auto [lon, lat] : c) {
        EXPECT_EQ(lon, static_cast<float>(next)) << "piece starting at " << c.front().first;
        EXPECT_EQ(lat, static_cast<float>(next % 7));
        ++next;
      }
      --next;  // shared with the next piece
    }
    EXPECT_EQ(next, n - 1);
  }
}

TEST_F(LineFilesTest, SelectionPolygonHeaderAndVertices) {
  // A square with the closing flag: 5 points, vertex 1 repeated; the points
  // per degree of the file replaces the setting.
  Recorder square;
  contourset.ptsperdeg = 3;
  read(6, true, "4, 1, 1, 10.0\n0 0\n1 0\n1 1\n0 1\nnot read\n", square);
  ASSERT_EQ(square.curves.size(), 1u);
  expectcurve(square.curves[0], {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  EXPECT_EQ(square.sidemodes, std::vector<int>{1});
  EXPECT_EQ(contourset.ptsperdeg, 10.0f);

  // Line 1 with the count and the side mode only: the closing flag and the
  // points per degree come from the first vertex line, and the vertices are
  // read one line later than written.
  Recorder split;
  read(6, true, "3 2\n0 12\n10 20\n30 40\n50 60\n", split);
  ASSERT_EQ(split.curves.size(), 1u);
  expectcurve(split.curves[0], {{10, 20}, {30, 40}, {50, 60}});
  EXPECT_EQ(split.sidemodes, std::vector<int>{2});
  EXPECT_EQ(contourset.ptsperdeg, 12.0f);

  // Any density is taken: the sides' running point keeps to its buffer.
  Recorder dense;
  read(6, false, "3 1 1 5000\n0 0\n1 1\n2 2\n", dense);
  ASSERT_EQ(dense.curves.size(), 1u);
  EXPECT_EQ(contourset.ptsperdeg, 5000.0f);
}

// A selection polygon of fewer than 2 vertices is skipped with one report
// (one frame, one pause), and the points per degree read with its count
// replaces the setting all the same.
TEST_F(LineFilesTest, SelectionPolygonOfFewerThanTwoVertices) {
  for (const char* file : {"1 1 1 7.5\n0 0\n", "0 2 0 7.5\n", "-4 1 1 7.5\n"}) {
    SCOPED_TRACE(file);
    fresh();
    contourset.ptsperdeg = 3;
    Recorder rec;
    const std::string out = read(6, false, file, rec);
    EXPECT_EQ(contourset.ptsperdeg, 7.5f);
    EXPECT_EQ(count(out, "HIT RETURN TO CONTINUE"), 1) << out;
    EXPECT_EQ(count(out, "ERROR"), 1);
    EXPECT_TRUE(has(out, " ==> FEWER THAN 2 VERTICES\n"));
    EXPECT_TRUE(rec.curves.empty());
  }
}

// At most 1000 points to plot: 999 vertices closed plot 1000 without a
// warning; 1000 closed are cut to 999 read, 1000 plotted.
TEST_F(LineFilesTest, SelectionPolygonVertexLimit) {
  for (int n : {999, 1000}) {
    SCOPED_TRACE(n);
    fresh();
    std::string file = std::to_string(n) + " 0 1 10\n";
    for (int i = 0; i < n; ++i) file += std::to_string(i % 90) + " " + std::to_string(i / 90) + "\n";
    Recorder rec;
    const std::string out = read(6, false, file, rec);
    ASSERT_EQ(rec.curves.size(), 1u);
    ASSERT_EQ(rec.curves[0].size(), 1000u);
    EXPECT_EQ(rec.curves[0].back(), rec.curves[0].front());
    EXPECT_EQ(rec.curves[0][998], std::make_pair(static_cast<float>(998 % 90), static_cast<float>(998 / 90)));
    EXPECT_EQ(has(out, "WARNING"), n == 1000);
    if (n == 1000) {
      EXPECT_TRUE(has(out,
                      " Number of vertices to read     =   1000\n"
                      " Number of vertices to plot     =   1001\n"
                      " Max number of vertices to plot =   1000\n"
                      " => RESETTING TO:\n"
                      " Number of vertices to read     =    999\n"
                      " Number of vertices to plot     =   1000\n"));
    }
  }
}

// Broken files: the read error names the file and the line, and nothing is
// handed over beyond the last point read whole; a count of no point is
// never taken for a stale vertex.
TEST_F(LineFilesTest, ReadErrorsNameTheFileAndTheLine) {
  struct Case {
    int type;
    bool clip;
    const char* text;
    int line;
    const char* why;
    std::size_t curves;  // handed over before the error
  };
  const std::string gshhs5 = gshhshead(1, 5, 1, 0, 1, 0, 1) + "0 0\n1 1\n1 0\n";
  const std::string negative = gshhshead(1, -3, 1, 0, 1, 0, 1) + "0 0\n";
  const std::string nocount = gshhshead(1, 0, 1, 0, 1, 0, 1).replace(8, 8, 8, ' ') + "0 0\n";
  const std::string intonext = gshhs5 + gshhshead(2, 1, 1, 0, 1, 0, 1);
  const Case cases[] = {
      // UTIG: a negative count, none, a letter in the first point.
      {1, true, "-10   100    200\n", 1, "==> NEGATIVE NUMBER OF POINTS", 0},
      {1, false, "      100    200\n", 1, "==> NO NUMBER OF POINTS", 0},
      {1, false, "  4   1x0    200\n", 1, "==> VALUE NOT READABLE", 0},
      // IGN: a letter in a coordinate.
      {2, true, "11   10.5000   45.2500\n11   10.5x00   45.2500\n", 2, "==> VALUE NOT READABLE", 1},
      // GEBCO: more points announced than the file holds; a negative count.
      {3, false, "1 3\n45 10\n46 11\n", 3, "==> END OF FILE INSIDE A CURVE", 1},
      {3, false, "1 -2\n45 10\n", 1, "==> NEGATIVE NUMBER OF POINTS", 0},
      // USGS: an unreadable latitude.
      {4, false, "  45.00000       10.00000\n  4a.00000       10.00000\n", 2, "==> VALUE NOT READABLE", 1},
      // GSHHS: 5 points announced, 3 in the file; with clipping the 3 were
      // handed over one by one, without none is drawn.
      {5, true, gshhs5.c_str(), 4, "==> END OF FILE INSIDE A CURVE", 1},
      {5, false, gshhs5.c_str(), 4, "==> END OF FILE INSIDE A CURVE", 0},
      {5, false, negative.c_str(), 1, "==> NEGATIVE NUMBER OF POINTS", 0},
      {5, true, nocount.c_str(), 1, "==> NO NUMBER OF POINTS", 0},
      // The next header read as a point line.
      {5, false, intonext.c_str(), 5, "==> VALUE NOT READABLE", 0},
      // Selection polygons: fewer than 2 vertices, a missing vertex line.
      {6, false, "1 1 1 10\n0 0\n", 1, "==> FEWER THAN 2 VERTICES", 0},
      {6, false, "-4 1 1 10\n", 1, "==> FEWER THAN 2 VERTICES", 0},
      {6, false, "3 1 1 10\n0 0\n1 1\n", 3, "==> END OF FILE INSIDE A CURVE", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    fresh();
    Recorder rec;
    const std::string out = read(c.type, c.clip, c.text, rec);
    const std::string name = "lines.txt" + std::string(21, ' '), line = std::to_string(c.line);
    EXPECT_TRUE(has(out, " WHILE READING FILE " + name + "\n line #" + std::string(7 - line.size(), ' ') +
                             line + "\n " + c.why + "\n input file " + name + " closed\n"))
        << out;
    EXPECT_EQ(rec.curves.size(), c.curves);
    EXPECT_FALSE(has(out, "total nb of plotted curves"));
  }
}

}  // namespace
