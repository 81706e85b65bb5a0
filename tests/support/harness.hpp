#pragma once
// In-process runs of console code: scripted keyboard lines in, console text
// out, every global block and unit reset, a fresh working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "console/inoutlib/units.hpp"

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lines the keyboard will give, '\n'-separated.
  void keyboard(std::string_view lines) { kb_->add_input(lines); }
  // Everything written on the console so far; taking it empties it.
  std::string output();
  // Runs the code; the status it ended with (RunEnd), or nullopt when it returned.
  std::optional<int> run(const std::function<void()>& code);
  // Golden transcript: tests/<casedir>/input.txt feeds the keyboard, every
  // file in tests/<casedir>/files/ is copied into the working directory, and
  // the console output must equal tests/<casedir>/expected.txt byte for
  // byte. UPDATE_GOLDEN=1 rewrites expected.txt instead.
  std::optional<int> golden(const std::string& casedir, const std::function<void()>& code);
  // A clean run for the next case of a table: blocks and units reset, a new
  // working directory.
  void fresh() {
    TearDown();
    SetUp();
  }

  std::filesystem::path workdir() const { return dir_; }

  // How many times the text occurs in out, overlapping ones included.
  static int count(std::string_view out, std::string_view text) {
    int n = 0;
    for (auto p = out.find(text); p != std::string_view::npos; p = out.find(text, p + 1)) ++n;
    return n;
  }

 private:
  std::shared_ptr<units::StringChannel> kb_, con_;
  std::filesystem::path dir_, olddir_;
};

// The folder of real data files beside the project, or "" when absent.
std::string shared_data_dir();
std::string read_file(const std::filesystem::path& p);
void write_file(const std::filesystem::path& p, std::string_view text);
