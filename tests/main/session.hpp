#pragma once
// Whole sessions of the program at the keyboard, on a host whose clock,
// user and machine are fixed so that transcripts compare byte for byte.
#include <memory>
#include <optional>
#include <string>

#include "console/system/host.hpp"
#include "main/tolvek.hpp"
#include "support/harness.hpp"

class SessionTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    host::install(std::make_shared<host::FixedHost>());
  }
  void TearDown() override {
    host::install(nullptr);
    ConsoleTest::TearDown();
  }
  // The session of tests/main/golden/<name>.
  std::optional<int> session(const std::string& name) { return golden("main/golden/" + name, tolvek); }
};
