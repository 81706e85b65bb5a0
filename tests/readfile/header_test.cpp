#include "readfile/header.hpp"

#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/units.hpp"
#include "datafile.hpp"
#include "readfile/readrealsetup.hpp"
#include "support/harness.hpp"

namespace {

class Header : public DataFileTest {};

// Title and column names on one line; lines of 450 and 250 characters; an
// empty line; a data line.
TEST_F(Header, DisplayLabelsEachLineAndShowsItInPieces) {
  openfile("'T' 'a' 'b'\n" + std::string(449, 'x') + "y\n" + std::string(249, 'z') + "!\n\n 1 2\n");
  int ierr = -1;
  golden("readfile/golden/header_display", [&] { showfhead1(ierr, kName, kUnit, 5, 4, 1, 1); });
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(units::read(kUnit), "'T' 'a' 'b'");  // rewound
}

TEST_F(Header, DialogChangesTheLayoutAndStoresIt) {
  openfile("'T'\n'a' 'b'\n1 2\n");
  int ierr = -1, ndisp = 4, iskip = 2, ititle = 1, iheader = 2;
  golden("readfile/golden/header_dialog",
         [&] { sfheader1(ierr, ndisp, iskip, ititle, iheader, kName, kUnit, 0); });
  // The first display met the end of the file; the last one, showing no
  // line at all, cleared it.
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(ndisp, 0);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iheader, 1);
  EXPECT_EQ(readrealsetup.ndisp, 0);
  EXPECT_EQ(readrealsetup.ititle, 0);
  EXPECT_EQ(readrealsetup.iheader, 1);
  EXPECT_EQ(readrealsetup.iskip, 2);
}

// Lines beyond the header lines are reset on entry, in every mode; odd
// modes show nothing else and ask nothing.
TEST_F(Header, LinesBeyondTheHeaderAreResetWithAWarning) {
  int ierr = -1, ndisp = 3, iskip = 2, ititle = 5, iheader = 3;
  golden("readfile/golden/header_resets",
         [&] { sfheader1(ierr, ndisp, iskip, ititle, iheader, kName, kUnit, 1); });
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iheader, 0);
  EXPECT_EQ(readrealsetup.ititle, 0);
  EXPECT_EQ(readrealsetup.iheader, 0);
}

TEST_F(Header, ModesByTheTable) {
  readrealsetup.ndisp = 9, readrealsetup.iskip = 8, readrealsetup.ititle = 7, readrealsetup.iheader = 6;
  int ierr = -1, ndisp = 0, iskip = 0, ititle = 0, iheader = 0;
  run([&] { sfheader1(ierr, ndisp, iskip, ititle, iheader, kName, kUnit, 3); });
  EXPECT_EQ(output(), "");
  EXPECT_EQ(ndisp + iskip + ititle + iheader, 30);

  run([&] { sfheader1(ierr, ndisp, iskip, ititle, iheader, kName, kUnit, 5); });
  EXPECT_EQ(output(),
            " @@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@\n"
            " @ subroutine sfheader1  \n"
            " @==========================================\n"
            " INITIALIZING INPUT FILE HEADER\n");
  EXPECT_EQ(ndisp, 3);
  EXPECT_EQ(iskip, 2);
  EXPECT_EQ(ititle, 1);
  EXPECT_EQ(iheader, 2);
  EXPECT_EQ(readrealsetup.ndisp, 3);
}

// A negative count of header lines leaves 0 as the one answer to the line
// questions, instead of an interval no answer fits.
TEST_F(Header, NegativeHeaderCountStillLetsTheLinesBeSet) {
  int ierr = -1, ndisp = 0, iskip = 2, ititle = 1, iheader = 2;
  keyboard("\n110\n-1\n\n120\n1\n\n0\n\n130\n0\n\n99\n");
  EXPECT_FALSE(run([&] { sfheader1(ierr, ndisp, iskip, ititle, iheader, kName, kUnit, 0); }).has_value());
  const std::string out = output();
  EXPECT_NE(out.find(" inside  [0,0]\n"), std::string::npos);
  EXPECT_NE(out.find(" outside [0,0]\n"), std::string::npos);
  EXPECT_EQ(iskip, -1);
  EXPECT_EQ(ititle, 0);
  EXPECT_EQ(iheader, 0);
}

}  // namespace
