#pragma once
// Console and keyboard stand-ins of the benchmarks.
#include <optional>
#include <string>
#include <string_view>

#include "console/inoutlib/units.hpp"

// Takes every line and keeps none.
class NullChannel : public units::Channel {
 public:
  std::optional<std::string> readline() override { return std::nullopt; }
  bool write(std::string_view) override { return true; }
  bool flush() override { return true; }
  bool close() override { return true; }
};

// Answers "no" to every close offer, so that the benchmark closes the file
// itself and the keyboard never runs dry.
class NoChannel : public units::Channel {
 public:
  std::optional<std::string> readline() override { return std::string("n"); }
  bool write(std::string_view) override { return true; }
  bool flush() override { return true; }
  bool close() override { return true; }
};
