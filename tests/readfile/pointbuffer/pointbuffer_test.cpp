// The reader called exactly as point mapping calls it, on the shared 2-D
// point buffer: longitudes land in xp, latitudes in yp.
#include <array>
#include <span>
#include <string>

#include "console/conversion/numtext.hpp"
#include "curve/ptblock.hpp"
#include "readfile/readreal.hpp"
#include "support/harness.hpp"

namespace {

class PointBuffer : public ConsoleTest {};

TEST_F(PointBuffer, FileOfPointsFillsTheSharedBuffer) {
  // A title line, a line of column names, then three rows, so with iskip 2 and ititle 1 the
  // reading starts at the first row.
  write_file(workdir() / "pts.txt", "'Three points'\n'lon' 'lat'\n-122.5 37.75\n13.4 52.5\n0 0\n");
  keyboard("pts.txt\n99\n99\n\n");
  // ierr and n start at -1 so the checks show the reader set them.
  int ierr = -1, n = -1, ncol = 0, ndisp = 4, iskip = 2, ititle = 1, iheader = 2, nvar = 2;
  // The title is 20 characters wide, and the expected title below is padded to 20 to match.
  std::string title(20, ' '), fname(40, ' ');
  std::array<int, 2> jacol{1, 2}, jfcol{1, 2};
  std::array<std::string, 2> varnam{textfit("X-long", 10), textfit("Y-lat", 10)};
  std::array<std::string, 2> rvarcolnam{std::string(10, ' '), std::string(10, ' ')};
  // Spans over the shared block's own arrays, so the reader writes into cc2dbuff.xp and yp, with
  // mp passed as the row count.
  const std::array<std::span<float>, 2> buffer{std::span<float>(cc2dbuff.xp), std::span<float>(cc2dbuff.yp)};
  // No value from run means the reader returned without ending the run.
  EXPECT_FALSE(run([&] {
                 readreal6(ierr, title, fname, "long-lat data input", 12, ndisp, iskip, ititle, iheader,
                           jacol, jfcol, varnam, nvar, 2, buffer, rvarcolnam, n, ncol, mp, 2, 1, 0);
               }).has_value());
  EXPECT_EQ(ierr, 0);
  ASSERT_EQ(n, 3);
  EXPECT_FLOAT_EQ(cc2dbuff.xp[0], -122.5f);
  EXPECT_FLOAT_EQ(cc2dbuff.yp[0], 37.75f);
  EXPECT_FLOAT_EQ(cc2dbuff.xp[1], 13.4f);
  EXPECT_FLOAT_EQ(cc2dbuff.yp[1], 52.5f);
  // The file has only three rows, so the fourth slot keeps its zero.
  EXPECT_EQ(cc2dbuff.xp[3], 0.0f);
  EXPECT_EQ(title, textfit("Three points", 20));
  EXPECT_EQ(rvarcolnam[0], textfit("lon", 10));
  EXPECT_EQ(rvarcolnam[1], textfit("lat", 10));
}

}  // namespace
