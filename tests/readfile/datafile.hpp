#pragma once
// A data file written into the working directory of the test and open on
// unit 12, its name kept in a 40-character field as the reader's callers do.
#include <string>

#include "console/conversion/numtext.hpp"
#include "console/inoutlib/units.hpp"
#include "support/harness.hpp"

class DataFileTest : public ConsoleTest {
 protected:
  static constexpr int kUnit = 12;
  const std::string kName = textfit("data.txt", 40);

  void openfile(const std::string& text) {
    write_file(workdir() / "data.txt", text);
    ASSERT_TRUE(units::open(kUnit, "data.txt", units::Mode::read));
  }
  // The file stands at its first line again.
  void expectrewound(const std::string& first) { EXPECT_EQ(units::read(kUnit).value_or("<end>"), first); }
};
