/*
 * Checks the angle library through the shared trig fixture. It covers the single-precision
 * constants, trigoset's banner and its repeatability, and the degree-radian conversions. It also
 * covers panglerad's quadrant and signed-zero choices and the array reductions na2pin, modulr,
 * modulro and moduri. The array routines take output, input and a count, and the tests mostly pass
 * the same storage for both.
 */
#include "math/anglelib/anglelib.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "support/trigtest.hpp"

namespace {

class AngleTest : public TrigTest {};

const float nan = std::numeric_limits<float>::quiet_NaN();

// Compares object representations, so -0.0 and 0.0 differ where == would call them equal.
bool samebits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every word is the 32-bit float whose nine significant digits are listed:
// those digits identify it exactly.
TEST_F(AngleTest, ConstantsAreTheSinglePrecisionValues) {
  const std::pair<float, float> words[] = {
      {trig.pi, 3.14159274f},           {trig.pio2, 1.57079637f},         {trig.pio4, 0.785398185f},
      {trig.pio180, 0.0174532924f},     {trig.pio2i, 1.57078636f},        {trig.pio2s, 1.57080638f},
      {anglerad.rad45, 0.785398185f},   {anglerad.rad60, 1.04719758f},    {anglerad.rad90, 1.57079637f},
      {anglerad.rad135, 2.3561945f},    {anglerad.rad180, 3.14159274f},   {anglerad.rad270, 4.71238899f},
      {anglerad.rad360, 6.28318548f},   {anglerad.dtor, 0.0174532924f},   {anglerad.rtod, 57.2957764f},
      {angleradi.rad45i, 0.785388172f}, {angleradi.rad60i, 1.04718757f},  {angleradi.rad90i, 1.57078636f},
      {angleradi.rad135i, 2.35618448f}, {angleradi.rad180i, 3.14158273f}, {angleradi.rad270i, 4.71237898f},
      {angleradi.rad360i, 6.28317547f}, {anglerads.rad45s, 0.785408199f}, {anglerads.rad60s, 1.04720759f},
      {anglerads.rad90s, 1.57080638f},  {anglerads.rad135s, 2.35620451f}, {anglerads.rad180s, 3.14160275f},
      {anglerads.rad270s, 4.71239901f}, {anglerads.rad360s, 6.2831955f},
  };
  for (std::size_t k = 0; k < std::size(words); ++k)
    EXPECT_TRUE(samebits(words[k].first, words[k].second)) << k;
}

TEST_F(AngleTest, TrigosetPrintsItsHeaderAndRecomputesTheSameBits) {
  // Snapshots taken first, so a second trigoset can be checked to reproduce every byte of all four
  // blocks.
  const trig_t t = trig;
  const anglerad_t a = anglerad;
  const angleradi_t ai = angleradi;
  const anglerads_t as = anglerads;
  trigoset();
  EXPECT_EQ(output(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine trigoset   \n"
            " @==========================================\n"
            " Initializing /trig/ block\n"
            " Initializing /anglerad/ block\n");
  EXPECT_EQ(std::memcmp(&t, &trig, sizeof t), 0);
  EXPECT_EQ(std::memcmp(&a, &anglerad, sizeof a), 0);
  EXPECT_EQ(std::memcmp(&ai, &angleradi, sizeof ai), 0);
  EXPECT_EQ(std::memcmp(&as, &anglerads, sizeof as), 0);
}

TEST(AngleBlocks, ZeroBeforeTrigoset) {
  // A plain TEST outside the fixture: after blocks::resetall the fields checked read zero.
  blocks::resetall();
  EXPECT_EQ(anglerad.rad180, 0.0f);
  EXPECT_EQ(anglerads.rad90s, 0.0f);
  EXPECT_EQ(trig.pio2, 0.0f);
}

TEST_F(AngleTest, ConversionsAreExactAtTheRightAngles) {
  EXPECT_TRUE(samebits(rad(180.0f), anglerad.rad180));
  // deg(rad180) and deg(rad90) come back exactly, but -45 survives a round trip only to within
  // 1e-5.
  EXPECT_EQ(deg(anglerad.rad180), 180.0f);
  EXPECT_EQ(deg(anglerad.rad90), 90.0f);
  std::vector<float> v{180.0f, 90.0f, -45.0f};
  deg2rad(v, v, 3);
  rad2deg(v, v, 3);
  EXPECT_EQ(v[0], 180.0f);
  EXPECT_EQ(v[1], 90.0f);
  EXPECT_NEAR(v[2], -45.0f, 1e-5f);
}

struct XY {
  float x, y, t;
};

TEST_F(AngleTest, PangleradQuadrantsAndSignedZeros) {
  const float r90 = anglerad.rad90, r180 = anglerad.rad180;
  // Like atan2(y, x), except that both signed-zero origins give rad90, and (-1, -0) gives +rad180
  // while (-1, -1e-10) gives -rad180.
  const XY cases[] = {
      {0, 0, r90},
      {-0.0f, -0.0f, r90},
      {0, -1, -r90},
      {-1, 0, r180},
      {-1, -0.0f, r180},
      {-1, -1e-10f, -r180},
      {1, 1, anglerad.rad45},
      {-1, -1, -anglerad.rad135},
      {-1, 1, anglerad.rad135},
  };
  for (const auto& c : cases) EXPECT_TRUE(samebits(panglerad(c.x, c.y), c.t)) << c.x << "," << c.y;
  EXPECT_TRUE(samebits(panglerad(1, -0.0f), -0.0f));
  EXPECT_TRUE(std::isnan(panglerad(nan, 1)));
  EXPECT_TRUE(std::isnan(panglerad(-1, nan)));
}

TEST_F(AngleTest, Xy2tLeavesElementsWithoutAnAngleAndHonoursTheCount) {
  std::array<float, 4> t{7, 7, 7, 7};
  const std::array<float, 4> x{nan, -1, 0, 1};
  const std::array<float, 4> y{1, nan, -1, 0};
  // Count 3 leaves t[3] alone, and elements with a NaN coordinate keep 7. Only element 2 gets
  // panglerad(0, -1) = -rad90.
  xy2t(t, x, y, 3);
  EXPECT_EQ(t[0], 7.0f);
  EXPECT_EQ(t[1], 7.0f);
  EXPECT_EQ(t[2], -anglerad.rad90);
  EXPECT_EQ(t[3], 7.0f);
  // Counts of 0 and -5 must write nothing.
  xy2t(t, x, y, 0);
  xy2t(t, x, y, -5);
  EXPECT_EQ(t[3], 7.0f);
}

TEST_F(AngleTest, Na2pinBringsAnglesIntoOneTurn) {
  const float r360 = anglerad.rad360;
  std::vector<float> v{r360, -anglerad.rad90, 7.0f, -1e-9f, 1.0f, -0.0f, nan, 2 * r360};
  // Results lie in [0, rad360]. 7.0 loses one period, giving 7 - 6.28318548 = 0.716814518, and
  // 2*rad360 ends at 0. -0.0 and NaN pass through unchanged.
  na2pin(v, v, static_cast<int>(v.size()));
  EXPECT_TRUE(samebits(v[0], 0.0f));
  EXPECT_TRUE(samebits(v[1], anglerad.rad270));
  EXPECT_TRUE(samebits(v[2], 0.716814518f));
  EXPECT_TRUE(samebits(v[3], r360));  // the sum rounds up to the period
  EXPECT_EQ(v[4], 1.0f);
  EXPECT_TRUE(samebits(v[5], -0.0f));
  EXPECT_TRUE(std::isnan(v[6]));
  EXPECT_EQ(v[7], 0.0f);

  // Just inside the bounds nothing changes; just outside, one period moves.
  std::vector<float> w{std::nextafter(r360, 0.0f), std::nextafter(r360, 8.0f), std::nextafter(0.0f, 1.0f)};
  const auto w0 = w;
  na2pin(w, w, 3);
  EXPECT_EQ(w[0], w0[0]);
  // Just above rad360, exactly one period is subtracted.
  EXPECT_EQ(w[1], w0[1] - r360);
  EXPECT_EQ(w[2], w0[2]);
}

TEST_F(AngleTest, ModulrAndModulroReduceWithTheTruncatingRemainder) {
  const float m = 4.0f;
  std::vector<float> x{m, -m, 2.5f * m, -1.0f, 3.0f, nan};
  std::vector<float> r(x.size(), 99.0f);
  // Truncating remainder, then m is added to a negative result: -1 gives -1 then 3. -4 gives -0.0,
  // which is not below zero and stays.
  modulr(r, x, m, static_cast<int>(x.size()));
  EXPECT_TRUE(samebits(r[0], 0.0f));
  EXPECT_TRUE(samebits(r[1], -0.0f));
  EXPECT_EQ(r[2], 0.5f * m);
  EXPECT_EQ(r[3], 3.0f);
  EXPECT_EQ(r[4], 3.0f);
  EXPECT_TRUE(std::isnan(r[5]));

  std::vector<float> lon{355, -190, 340, 350, -10};
  // With origin -10 the range is [-10, 350): 355 gives -5, -190 gives 170, and 350 wraps to -10.
  modulro(lon, lon, 360.0f, -10.0f, 5);
  EXPECT_EQ(lon, (std::vector<float>{-5, 170, 340, -10, -10}));
}

TEST_F(AngleTest, ModuriWrapsIndicesIntoOneToM) {
  std::vector<std::int32_t> k{4, 6, 3, 1, 0, -1, -3, -4};
  // The range is 1..m with m = 3: 0 and 6 give 3, and -1 and -4 give 2.
  moduri(k, k, 3, static_cast<int>(k.size()));
  EXPECT_EQ(k, (std::vector<std::int32_t>{1, 3, 3, 1, 3, 2, 3, 2}));
}

// A period of zero or less cannot reduce anything (and an integer remainder by
// zero would fault): the values pass through.
TEST_F(AngleTest, NonPositivePeriodsLeaveValuesUnchanged) {
  std::vector<std::int32_t> k{5, -2};
  moduri(k, k, 0, 2);
  EXPECT_EQ(k, (std::vector<std::int32_t>{5, -2}));
  std::vector<float> x{5, -2};
  modulr(x, x, 0.0f, 2);
  modulro(x, x, -1.0f, 0.0f, 2);
  EXPECT_EQ(x, (std::vector<float>{5, -2}));
}

// A count beyond an array's extent ends the run before the first element
// outside it is touched.
TEST_F(AngleTest, CountBeyondTheArrayEndsTheRunUntouched) {
  std::array<float, 4> storage{1, 2, 3, 99};
  // Run returns status 1 when the routine stops. Element 0 is already converted to dtor, and
  // storage[3], outside the span, keeps 99.
  const auto status = run([&] { deg2rad(std::span(storage).first(3), std::span(storage).first(3), 4); });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(storage[3], 99.0f);
  EXPECT_EQ(storage[0], anglerad.dtor);
  EXPECT_EQ(output(),
            " ARRAY INDEX OUT OF BOUNDS in subroutine deg2rad\n"
            " index = 4 outside [ 1 , 3 ]\n"
            " ===> STOPPING EXECUTION\n");
}

}  // namespace
