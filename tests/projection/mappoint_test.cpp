// Point mapping: its menu and commands as transcripts, the listed map
// units against the projections' worked values, the points at their pixels
// on a page, the plot attributes put back on leaving.
#include "projection/mappoint.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "curve/ptblock.hpp"
#include "plot/attributes.hpp"
#include "plot/library/plotfixture.hpp"
#include "plot/plotblocks.hpp"
#include "plot/symbols.hpp"
#include "projection/grid.hpp"
#include "projfixture.hpp"

namespace {

class MapPointTest : public PlotTest {
 protected:
  void SetUp() override {
    PlotTest::SetUp();
    run([] {
      trigoset();
      bool useproj = true;
      mappoint(useproj, 5);
    });
    output();
  }
  std::string golddir(const std::string& name) { return "projection/golden/" + name; }
  // Projection ip with the origin at (0, 0): map units without offsets.
  void projection(int ip) {
    run([&] {
      int num = 1;
      sellipsoid(num, 1);
      ProjTest::params(0);
      ProjTest::use(ip, 0, 0);
    });
    output();
  }
  // The plot open with one map unit a cm, the origin at the page's centre.
  void openmap() {
    openplot();
    run([] { subplotaffine(1, {10.5f, 14.85f, 1, 0, 0, 1}); });
    output();
  }
};

TEST_F(MapPointTest, InitialisationNotice) {
  bool useproj = false;
  EXPECT_EQ(golden(golddir("mappoint_mode5"), [&] { mappoint(useproj, 5); }), std::nullopt);
  EXPECT_FALSE(useproj);
}

// An empty answer selects nothing; the point (0, 45) on spherical Mercator
// is listed at its worked value y = ln tan 67.5 degrees = 0.881374.
TEST_F(MapPointTest, SinglePointProjected) {
  projection(15);
  openmap();
  bool useproj = true;
  EXPECT_EQ(golden(golddir("mappoint_single_point"), [&] { mappoint(useproj, 0); }), std::nullopt);
  EXPECT_TRUE(useproj);
  EXPECT_TRUE(asprinted(cc2dbuff.yp[0], "0.881374"));
  EXPECT_EQ(ptblock.ipt, 2);
  closeplot();
}

// Projection off: the point is drawn and listed at the values typed.
TEST_F(MapPointTest, SinglePointUnprojected) {
  projection(15);
  openmap();
  bool useproj = true;
  EXPECT_EQ(golden(golddir("mappoint_no_projection"), [&] { mappoint(useproj, 0); }), std::nullopt);
  EXPECT_FALSE(useproj);
  std::pair<float, float> p{0.5f, -0.25f};
  run([&] {
    us2de(std::span(&p.first, 1), std::span(&p.second, 1), std::span(&p.first, 1), std::span(&p.second, 1),
          1);
  });
  closeplot();
  const Box b = inkbox();
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR((b.x0 + b.x1) / 2.0, p.first, 1.5);
  EXPECT_NEAR((b.y0 + b.y1) / 2.0, p.second, 1.5);
}

}  // namespace

// Four points of a file on the sinusoidal projection, listed at its worked
// values (x = dlambda cos phi, y = phi; 57.2957795 degrees is 1 radian).
TEST_F(MapPointTest, FileOfPointsProjected) {
  projection(22);
  openmap();
  bool useproj = true;
  const std::string out = [&] {
    EXPECT_EQ(golden(golddir("mappoint_file"), [&] { mappoint(useproj, 0); }), std::nullopt);
    return read_file(std::string(TOLVEK_TESTS_DIR) + "/projection/golden/mappoint_file/expected.txt");
  }();
  EXPECT_NE(out.find(" INPUT FILE HAS BEEN READ\n NB OF DATA =      4\n ====> GOING TO PLOT\n"),
            std::string::npos);
  EXPECT_NE(out.find(" | nb|X-long  |Y-lat   |\n"
                     " | nb|lon     |lat     |\n"
                     " |  1|   0.000|   0.000|\n"
                     " |  2|   0.500|   1.047|\n"
                     " |  3|  -0.500|  -1.047|\n"
                     " |  4|   1.571|   0.000|\n"
                     " ======================\n"),
            std::string::npos);
  EXPECT_EQ(ptblock.ipt, 5);
  // The pentagons of 0.3 cm at the listed map units, one unit a cm.
  std::array<float, 4> x{0, 0.5f, -0.5f, 1.5707964f}, y{0, 1.0471976f, -1.0471976f, 0};
  run([&] { us2de(x, y, x, y, 4); });
  closeplot();
  float cm = 0;
  run([&] { lengthcm2de(cm, 1); });
  for (int i = 0; i < 4; ++i) {
    const int px = static_cast<int>(std::lround(x[i])), py = static_cast<int>(std::lround(y[i]));
    EXPECT_GT(inked(px - 1, py - 1, px + 1, py + 1), 0) << i;
  }
  const Box b = inkbox();
  EXPECT_NEAR(b.x0, x[2] - 0.15f * cm, 2.5);
  EXPECT_NEAR(b.x1, x[3] + 0.15f * cm, 2.5);
  EXPECT_NEAR(b.y1, y[1] + 0.15f * cm, 2.5);
  EXPECT_GT(b.y0, y[2] - 0.15f * cm - 2.5);
}

// A file the reader gives up on: a warning, nothing drawn or listed.
TEST_F(MapPointTest, FileNotRead) {
  projection(15);
  openmap();
  bool useproj = true;
  EXPECT_EQ(golden(golddir("mappoint_file_not_read"), [&] { mappoint(useproj, 0); }), std::nullopt);
  closeplot();
  EXPECT_TRUE(inkbox().empty());
}

// A file without rows: read, nothing drawn, the listing's headers alone.
TEST_F(MapPointTest, FileWithoutRows) {
  projection(15);
  openmap();
  bool useproj = true;
  EXPECT_EQ(golden(golddir("mappoint_empty_file"), [&] { mappoint(useproj, 0); }), std::nullopt);
  closeplot();
  EXPECT_TRUE(inkbox().empty());
}

// Files of 1000 and 1001 rows: 1000 points at most, the row number 1000
// too wide for its cell.
TEST_F(MapPointTest, ThousandAndOneRows) {
  projection(15);
  openmap();
  for (int rows : {1000, 1001}) {
    SCOPED_TRACE(rows);
    std::string text = "'Many'\n'lon' 'lat'\n";
    for (int i = 0; i < rows; ++i) text += std::to_string(i % 90) + " " + std::to_string(i % 60) + "\n";
    write_file(workdir() / "many.txt", text);
    keyboard("200\nmany.txt\n99\n99\n\n\n\n\n99\n");
    bool useproj = false;
    EXPECT_EQ(run([&] { mappoint(useproj, 0); }), std::nullopt);
    const std::string out = output();
    EXPECT_TRUE(has(out, " NB OF DATA =   1000\n"));
    EXPECT_TRUE(has(out, " |999|   8.000|  38.000|\n |***|   9.000|  39.000|\n ======================\n"));
  }
  closeplot();
}

// The menu's own colours, symbol type and size while it runs, changed by
// 51 to 54 and kept for the next call; those of the plot put back on leaving.
TEST_F(MapPointTest, PlotAttributesPutBackOnLeaving) {
  projection(15);
  openmap();
  run([] {
    int line = 3, fill = 4, type = 13;
    float size = 0.7f;
    slinecolor(line, 1);
    sfillcolor(fill, 1);
    ssymboltype(type, 1);
    ssymbolsize(size, 1);
  });
  output();
  keyboard("51\n5\n52\n6\n53\n9\n54\n0.45\n99\n");
  bool useproj = true;
  EXPECT_EQ(run([&] { mappoint(useproj, 0); }), std::nullopt);
  std::string out = output();
  int line = 0, fill = 0, type = 0;
  float size = 0;
  run([&] {
    slinecolor(line, 3);
    sfillcolor(fill, 3);
    ssymboltype(type, 3);
    ssymbolsize(size, 3);
  });
  EXPECT_EQ(line, 3);
  EXPECT_EQ(fill, 4);
  EXPECT_EQ(type, 13);
  EXPECT_FLOAT_EQ(size, 0.7f);
  keyboard("99\n");
  EXPECT_EQ(run([&] { mappoint(useproj, 0); }), std::nullopt);
  out = output();
  EXPECT_TRUE(has(out,
                  " line color .................51      5\n"
                  " fill color .................52      6\n"
                  " symbol type ................53      9\n"
                  " symbol size ................54    0.450\n"))
      << out;
  closeplot();
}

// Towns of Italy on a Lambert conformal conic map with its grid, as the map
// run draws them: each at its pixel.
TEST_F(MapPointTest, TownsOnAGrid) {
  run([] {
    int num = 1;
    sellipsoid(num, 1);
    ProjTest::params(12, 38, 46);
    ProjTest::use(3, 12, 42);
  });
  output();
  openplot();
  const float towns[][2] = {
      {12.50f, 41.90f}, {9.19f, 45.46f}, {14.27f, 40.85f}, {13.36f, 38.12f}, {12.33f, 45.44f}};
  std::string text = "'Towns'\n'lon' 'lat'\n";
  for (auto [lon, lat] : towns) text += std::to_string(lon) + " " + std::to_string(lat) + "\n";
  write_file(workdir() / "towns.txt", text);
  keyboard("200\ntowns.txt\n99\n99\n\n99\n");
  std::vector<std::pair<int, int>> at;
  EXPECT_EQ(
      run([&] {
        float latmin = 36, latmax = 48, longmin = 6, longmax = 18, latinc = 2, longinc = 2, ticsize = 0.3f;
        int nptgrid = 12, nptick = 2, igrid = 1, ndec = 0;
        sllgrid3(latmin, latmax, longmin, longmax, latinc, longinc, nptgrid, ticsize, nptick, igrid, ndec, 1);
        float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
        extrllgrid(xmin, ymin, xmax, ymax);
        int isub = 1, ixy = 1;
        float x0 = 3, y0 = 6, w = 15, h = 18, size = 0.3f;
        ssubplot(isub, 1);
        sus2cm3(x0, y0, w, h, xmin, xmax, ymin, ymax, ixy, 1);
        stextsize(size, 1);
        drawllgrid();
        bool useproj = true;
        mappoint(useproj, 0);
        for (auto [lon, lat] : towns) {
          auto [x, y] = ProjTest::projected(lon, lat);
          us2de(std::span(&x, 1), std::span(&y, 1), std::span(&x, 1), std::span(&y, 1), 1);
          at.emplace_back(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        }
      }),
      std::nullopt);
  const std::string out = output();
  EXPECT_TRUE(has(out, " NB OF DATA =      5\n"));
  closeplot();
  // A filled pentagon: its centre and a ring of two pixels around it inked.
  for (auto [x, y] : at) EXPECT_EQ(inked(x - 2, y - 2, x + 2, y + 2), 25) << x << ", " << y;
}
