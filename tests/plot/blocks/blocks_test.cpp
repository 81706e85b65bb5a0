// The plot blocks' conversions and the buffered drawing in user units.
#include <array>
#include <cmath>
#include <vector>

#include "plot/plotblocks.hpp"
#include "plot/usbuffer.hpp"
#include "plotdevice/devicetest.hpp"
#include "plotdevice/pagepixels.hpp"
#include "plotdevice/platform/canvas.hpp"

namespace {

const Rgb red{255, 0, 0};

class Conversions : public ConsoleTest {};

TEST_F(Conversions, InPlaceEqualsSeparateArrays) {
  plt1blk.isubplot = 3;
  plt1blk.ustode[3] = {{{2.0f, 0.5f}, {-0.25f, 3.0f}}};
  plt1blk.us0tode[3] = {100.0f, -7.5f};
  std::array<float, 3> x{1, -2, 0.1f}, y{4, 0.3f, -8};
  std::array<float, 3> xo{}, yo{};
  us2de(xo, yo, x, y, 3);
  us2de(x, y, x, y, 3);
  EXPECT_EQ(x, xo);
  EXPECT_EQ(y, yo);
  // (100 + 2*1) + 0.5*4 and (-7.5 - 0.25*1) + 3*4
  EXPECT_FLOAT_EQ(xo[0], 104.0f);
  EXPECT_FLOAT_EQ(yo[0], 4.25f);
}

TEST_F(Conversions, CountsOfZeroOrLessTouchNothing) {
  plt1blk.isubplot = 1;
  plt1blk.ustode[1] = {{{1, 0}, {0, 1}}};
  std::array<float, 2> x{1, 2}, y{3, 4}, xo{-1, -1}, yo{-1, -1};
  us2de(xo, yo, x, y, 0);
  cm2de(xo, yo, x, y, -3);
  cm2us(xo, yo, x, y, 0);
  EXPECT_EQ(xo, (std::array<float, 2>{-1, -1}));
  EXPECT_EQ(yo, (std::array<float, 2>{-1, -1}));
  // A count beyond the arrays stops at their end.
  us2de(xo, yo, x, y, 1000);
  EXPECT_EQ(xo, x);
}

TEST_F(Conversions, EverythingIsZeroBeforeThePlotIsOpened) {
  plt1blk.isubplot = 1;
  plt1blk.ustocm[1] = {{{2.5f, 0}, {0, 2.5f}}};
  plt1blk.us0tocm[1] = {10, 8};
  sus2de();
  float x = 3, y = 4;
  us2de({&x, 1}, {&y, 1}, {&x, 1}, {&y, 1}, 1);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 0.0f);
  plt1blk.isubplot = 0;  // no subplot selected yet
  x = 3;
  cm2de({&x, 1}, {&y, 1}, {&x, 1}, {&y, 1}, 1);
  EXPECT_EQ(x, 0.0f);
}

TEST_F(Conversions, LengthsOnThePage) {
  plt1blk.cmtodelen = 35.43307f;
  float de = 0;
  lengthcm2de(de, 0.5f);
  EXPECT_FLOAT_EQ(de, 17.716535f);
}

TEST_F(Conversions, CentimetreToUserIsTheInverse) {
  plt1blk.isubplot = 2;
  plt1blk.ustocm[2] = {{{2.5f, 0}, {0, 2.5f}}};
  plt1blk.us0tocm[2] = {10, 8};
  scm2us();
  std::array<float, 2> x{0, 1}, y{0, 0};
  cm2us(x, y, x, y, 2);
  EXPECT_FLOAT_EQ(x[0], -4.0f);
  EXPECT_FLOAT_EQ(y[0], -3.2f);
  EXPECT_FLOAT_EQ(x[1], -3.6f);
  EXPECT_FLOAT_EQ(y[1], -3.2f);
}

// A matrix has an inverse in floats when the inversion's determinant is
// neither 0 nor infinite and no entry of the inverse overflows.
TEST_F(Conversions, InvertibleInFloats) {
  struct {
    const char* what;
    mat22f m;
    bool invertible;
  } cases[] = {
      {"the map's default", {{{2.5f, 0}, {0, 2.5f}}}, true},
      {"turned and scaled", {{{3, 4}, {-4, 3}}}, true},
      {"a subnormal determinant, a finite inverse", {{{1e-20f, 0}, {0, 1e-20f}}}, true},
      {"zero", {{{0, 0}, {0, 0}}}, false},
      {"rank one", {{{1, 2}, {2, 4}}}, false},
      {"a determinant that underflows to 0", {{{7e-24f, 0}, {0, 7e-24f}}}, false},
      {"a determinant that overflows", {{{1e20f, 0}, {0, 1e20f}}}, false},
      {"an inverse that overflows", {{{1, 0}, {0, 1e-39f}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(invertible(c.m), c.invertible);
  }
}

// A page length in user units comes from the kept transform, whatever the
// derived conversion holds: the length of the first column of its inverse.
TEST_F(Conversions, PageLengthsInUserUnitsFromTheKeptTransform) {
  plt1blk.isubplot = 4;
  plt1blk.cmtous[4] = {{{7, 0}, {0, 7}}};  // left from another transform
  struct {
    mat22f m;
    float expected;  // user units of 2 cm along the paper's x axis
  } cases[] = {
      {{{{2.5f, 0}, {0, 2.5f}}}, 0.8f},
      {{{{-0.5f, 0}, {0, 4}}}, 4.0f},  // the x scale only, whatever its sign
      {{{{0, -2}, {2, 0}}}, 1.0f},     // turned a quarter
      {{{{3, 4}, {-4, 3}}}, 0.4f},     // turned and scaled by 5
      {{{{1, 2}, {2, 4}}}, 0.0f},      // no inverse
  };
  for (const auto& c : cases) {
    plt1blk.ustocm[4] = c.m;
    float u = -1;
    lengthcm2us(u, 2.0f);
    EXPECT_FLOAT_EQ(u, c.expected);
  }
}

TEST_F(Conversions, UserToDeviceComposesTheTwoTransforms) {
  const float k = 812 / 29.7f;
  plt1blk.cmtode = {{{k, 0}, {0, k}}};
  plt1blk.isubplot = 5;
  plt1blk.ustocm[5] = {{{1.5f, 0.25f}, {-0.5f, 2.0f}}};
  plt1blk.us0tocm[5] = {4, 6};
  sus2de();
  EXPECT_FLOAT_EQ(plt1blk.ustode[5][0][0], k * 1.5f);
  EXPECT_FLOAT_EQ(plt1blk.ustode[5][0][1], k * 0.25f);
  EXPECT_FLOAT_EQ(plt1blk.ustode[5][1][0], k * -0.5f);
  EXPECT_FLOAT_EQ(plt1blk.ustode[5][1][1], k * 2.0f);
  EXPECT_FLOAT_EQ(plt1blk.us0tode[5][0], k * 4);
  EXPECT_FLOAT_EQ(plt1blk.us0tode[5][1], k * 6);
  // So a user point lands where CM then DE takes it.
  float x = 2, y = -1;
  us2de({&x, 1}, {&y, 1}, {&x, 1}, {&y, 1}, 1);
  EXPECT_NEAR(x, k * (4 + 1.5f * 2 - 0.25f), 1e-3);
  EXPECT_NEAR(y, k * (6 - 0.5f * 2 - 2.0f), 1e-3);
  EXPECT_EQ(plt1blk.us0tode[4], (vec2f{0, 0}));  // other subplots untouched
}

// Chunks of n points: first index and count of each.
std::vector<std::pair<int, int>> chunksof(int n) {
  std::vector<float> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = static_cast<float>(i + 1);
  std::vector<std::pair<int, int>> out;
  int is = 1;
  do {
    const int start = is;
    int ncopy = 0;
    buffer2(pltbuff1.xdevbuff, pltbuff1.ydevbuff, npltbuff, ncopy, x, y, n, is);
    if (ncopy == 0) break;
    EXPECT_EQ(pltbuff1.xdevbuff[0], static_cast<float>(start));
    EXPECT_EQ(pltbuff1.xdevbuff[ncopy - 1], static_cast<float>(is));
    out.push_back({start, ncopy});
  } while (n > is);
  return out;
}

TEST_F(Conversions, ChunksShareTheirEndPoints) {
  using C = std::vector<std::pair<int, int>>;
  EXPECT_EQ(chunksof(1), (C{{1, 1}}));
  EXPECT_EQ(chunksof(2), (C{{1, 2}}));
  EXPECT_EQ(chunksof(501), (C{{1, 501}}));
  EXPECT_EQ(chunksof(502), (C{{1, 501}, {501, 2}}));
  EXPECT_EQ(chunksof(1001), (C{{1, 501}, {501, 501}}));
  EXPECT_EQ(chunksof(1002), (C{{1, 501}, {501, 501}, {1001, 2}}));
}

// Drawing in user units on a page of set-up 1 (27.34 pixels per cm); the
// subplot maps user (u, v) to (10 + 2.5 u, 8 + 2.5 v) cm.
class UserDrawing : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    openwindow();
    plt1blk.isubplot = 1;
    plt1blk.ustocm[1] = {{{2.5f, 0}, {0, 2.5f}}};
    plt1blk.us0tocm[1] = {10, 8};
    sus2de();
  }
};

TEST_F(UserDrawing, LongPolylinesAreContinuousAcrossChunks) {
  // 1002 points from u = -3.5 to u = 3.5 along v = 0: DE x 34 to 512.
  std::vector<float> x(1002), y(1002, 0.0f);
  for (int i = 0; i < 1002; ++i) x[i] = -3.5f + 7.0f * i / 1001;
  const std::vector<float> x0 = x, y0 = y;
  usline(x, y, 1002);
  EXPECT_EQ(x, x0);
  EXPECT_EQ(y, y0);
  EXPECT_EQ(output(), "");
  PagePixels p(view.cgctx->surface());
  const int row = static_cast<int>(8 * plt1blk.cmtodelen);
  for (int col = 40; col < 505; ++col) EXPECT_EQ(p.at(col, row), red) << col;
}

TEST_F(UserDrawing, PolygonsOfMoreThan501VerticesWarnAfterEachChunkButTheLast) {
  std::vector<float> x(502), y(502);
  for (int i = 0; i < 502; ++i) {
    const float a = 6.2831853f * i / 502;
    x[i] = 2 * std::cos(a);
    y[i] = 2 * std::sin(a);
  }
  keyboard("\n");
  golden("plot/blocks/golden/uspolygon_502", [&] {
    uspolygon(x, y, 501);
    uspolygon(x, y, 502);
  });
  PagePixels p(view.cgctx->surface());
  const int cx = static_cast<int>(10 * plt1blk.cmtodelen), cy = static_cast<int>(8 * plt1blk.cmtodelen);
  EXPECT_EQ(p.at(cx, cy), (Rgb{0, 0, 255}));
}

TEST_F(UserDrawing, EmptyLinesAreReportedAndDrawNothing) {
  keyboard("\n\n");
  float x = 0, y = 0;
  golden("plot/blocks/golden/empty_lines", [&] {
    usline({&x, 1}, {&y, 1}, 0);
    uspolygon({&x, 1}, {&y, 1}, -2);
    usplot(0, 0, 2);
    slinestyle(3, 0);
  });
  EXPECT_EQ(PagePixels(view.cgctx->surface()).inked(0, 0, 573, 811), 0);
}

TEST_F(UserDrawing, PenMovesAndDrawsThroughTheSubplot) {
  usplot(0, 0, 0);
  usplot(2, 0, 1);
  usplot(2, 2, 1);
  endpath();
  PagePixels p(view.cgctx->surface());
  const float k = plt1blk.cmtodelen;
  EXPECT_EQ(p.at(static_cast<int>(12.5f * k), static_cast<int>(8 * k)), red);
  EXPECT_EQ(p.at(static_cast<int>(15 * k), static_cast<int>(10.5f * k)), red);
}

TEST_F(UserDrawing, PageCaptionsIgnoreTheSubplot) {
  plt2blk.justif = 1;
  cmtext2(10.5f, 28.0f, "Caption");
  PagePixels p(view.cgctx->surface());
  const auto first = p.inkcolumns(700, 811);
  run([] { intnewpage(); });
  plt1blk.isubplot = 2;
  cmtext2(10.5f, 28.0f, "Caption");
  const auto second = PagePixels(view.cgctx->surface()).inkcolumns(700, 811);
  EXPECT_EQ(first, second);
  EXPECT_NEAR(first.first, 10.5f * plt1blk.cmtodelen, 2.0);
  // ustext2 goes through the subplot: user (0, 0) is (10, 8) cm.
  plt1blk.isubplot = 1;
  ustext2(0, 0, "Text");
  const auto third = PagePixels(view.cgctx->surface()).inkcolumns(200, 240);
  EXPECT_NEAR(third.first, 10 * plt1blk.cmtodelen, 2.0);
}

}  // namespace
