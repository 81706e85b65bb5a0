#pragma once
// A console test whose trigonometric blocks are set, the lines trigoset
// prints taken away: the start of every test of the geometry.
#include "math/anglelib/anglelib.hpp"
#include "support/harness.hpp"

class TrigTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    trigoset();
    output();
  }
};
