// The README's shell examples, run as a user copies them: the commands of
// its code block in examples/, through the shell, with the built program
// in place of ../build/tolvek.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fmplot/stress/sish.hpp"
#include "support/harness.hpp"

namespace fs = std::filesystem;

namespace {

// The lines of the first ```sh block of the README that holds `marker`.
std::string shellblock(const std::string& marker) {
  std::ifstream in(fs::path(TOLVEK_SOURCE_DIR) / "README.md");
  std::string line, block;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!inside) {
      inside = line == "```sh";
      block.clear();
    } else if (line == "```") {
      if (block.find(marker) != std::string::npos) return block;
      inside = false;
    } else {
      block += line + "\n";
    }
  }
  return {};
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
  return n;
}

// The catalogue of 60000 made as the README says, read, and its 3000 pages of
// nets drawn, every pause answered by the piped Returns; then quit.
TEST(Readme, PipedSixtyThousandMechanismsDrawEveryPageAndQuit) {
  const std::string script = shellblock("big.fps");
  ASSERT_FALSE(script.empty()) << "no sh block with big.fps in the README";
  ASSERT_NE(script.find("../build/tolvek"), std::string::npos);

  const fs::path dir = fs::temp_directory_path() / ("tolvek-readme-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(fs::path(TOLVEK_SOURCE_DIR) / "examples" / "mechanisms.fps", dir / "mechanisms.fps");
  {
    std::ofstream(dir / "example.sh") << replaced(script, "../build/tolvek", TOLVEK_EXECUTABLE);
  }
  const std::string command = "cd '" + dir.string() +
                              "' && env -u DISPLAY -u TOLVEK_PAGE_DUMP sh example.sh > out.txt 2>&1";
  const int ws = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(ws));
  const std::string out = read_file(dir / "out.txt");
  EXPECT_EQ(WEXITSTATUS(ws), 0) << out.substr(0, 4000);

  EXPECT_EQ(count(read_file(dir / "big.fps"), "\n"), 60000u);
  EXPECT_NE(out.find("data may not have been fully read"), std::string::npos);
  EXPECT_NE(out.find("PLOTTING Page 3000/3000"), std::string::npos);
  EXPECT_EQ(out.find("PLOTTING Page 3001"), std::string::npos);
  EXPECT_NE(out.find("The plot window is closed"), std::string::npos);
  fs::remove_all(dir);
}

// The README names the Si-Sh columns as the file's header line does.
TEST(Readme, NamesTheSiShColumnsAsTheFileDoes) {
  std::ifstream in(fs::path(TOLVEK_SOURCE_DIR) / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t from = readme.find("the Si-Sh file, holds"), to = readme.find("AzSHmx", from);
  ASSERT_NE(to, std::string::npos);
  const std::string list = readme.substr(from, to + 7 - from);
  std::istringstream words(sishheader());
  int n = 0;
  for (std::string word; words >> word; ++n) EXPECT_NE(list.find("`" + word + "`"), std::string::npos) << word;
  EXPECT_EQ(n, 16);
}

}  // namespace
