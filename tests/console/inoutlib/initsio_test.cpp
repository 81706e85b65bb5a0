/*
 * Checks that initsio puts back the start values of the shared console state, whatever was left:
 * units 5 in and 6 out for both pairs, no plot or command file, pause on, and only lwito[2] off.
 */
#include "console/inoutlib/initsio.hpp"

#include "console/inoutlib/iocom.hpp"
#include "support/harness.hpp"

namespace {

class InitSio : public ConsoleTest {};

TEST_F(InitSio, ListsTheStartValues) {
  // Whatever a previous run left, the start values come back.
  iocom.isiunit = 15;
  iocom.lcomfile = true;
  iocom.lwito = {false, false, true};
  iocom.lplotfile = true;
  golden("console/inoutlib/golden/initsio_listing", [] { initsio(); });
  EXPECT_EQ(iocom.isiunit, 5);
  EXPECT_EQ(iocom.isounit, 6);
  EXPECT_EQ(iocom.ieiunit, 5);
  EXPECT_EQ(iocom.ieounit, 6);
  EXPECT_FALSE(iocom.lplotfile);
  EXPECT_FALSE(iocom.lcomfile);
  EXPECT_TRUE(iocom.lpause);
  EXPECT_EQ(iocom.lwito, (std::array<bool, 3>{true, true, false}));
}

}  // namespace
