/*
 * Gives each console test a clean state: SetUp resets blocks and units, binds fresh string
 * channels as keyboard and console, and enters a new temporary folder, which TearDown removes
 * after going back to the old directory. run turns a thrown RunEnd into its status, and golden
 * builds on it: it feeds input, copies files in, runs the code, then compares the console text
 * with expected.txt, or rewrites that file when UPDATE_GOLDEN is neither empty nor "0". The file
 * helpers work in binary, so line ends pass unchanged.
 */
#include "harness.hpp"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "console/inoutlib/blocks.hpp"

namespace fs = std::filesystem;

void ConsoleTest::SetUp() {
  blocks::resetall();
  units::reset();
  kb_ = std::make_shared<units::StringChannel>();
  con_ = std::make_shared<units::StringChannel>();
  // The console channel gets a limit of 64 << 20, that is 67,108,864.
  con_->limit(64u << 20);
  units::bind(units::keyboard, kb_, "keyboard");
  units::bind(units::console, con_, "console");
  olddir_ = fs::current_path();
  std::string tmpl = (fs::temp_directory_path() / "tolvek-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX of tmpl in place, so tmpl then names the folder it made.
  if (!::mkdtemp(tmpl.data())) FAIL() << "no temporary folder";
  dir_ = tmpl;
  fs::current_path(dir_);
}

void ConsoleTest::TearDown() {
  units::reset();
  fs::current_path(olddir_);
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of TearDown.
  fs::remove_all(dir_, ec);
}

std::string ConsoleTest::output() {
  std::string s = std::move(con_->output());
  // A moved-from string has no set contents, so the clear is what leaves the console empty for the
  // next call.
  con_->output().clear();
  return s;
}

std::optional<int> ConsoleTest::run(const std::function<void()>& code) {
  try {
    code();
  } catch (const RunEnd& e) {
    return e.status;
  }
  return std::nullopt;
}

std::optional<int> ConsoleTest::golden(const std::string& casedir, const std::function<void()>& code) {
  fs::path dir = fs::path(TOLVEK_TESTS_DIR) / casedir;
  if (fs::exists(dir / "input.txt")) keyboard(read_file(dir / "input.txt"));
  if (fs::is_directory(dir / "files"))
    for (auto& f : fs::directory_iterator(dir / "files"))
      fs::copy(f.path(), dir_ / f.path().filename(), fs::copy_options::recursive);
  auto status = run(code);
  std::string got = output();
  const char* upd = std::getenv("UPDATE_GOLDEN");
  if (upd && *upd && std::string(upd) != "0") {
    fs::create_directories(dir);
    write_file(dir / "expected.txt", got);
  } else {
    EXPECT_TRUE(fs::exists(dir / "expected.txt")) << "no expected.txt in " << dir;
    EXPECT_EQ(read_file(dir / "expected.txt"), got) << "transcript " << casedir;
  }
  return status;
}

std::string shared_data_dir() {
  // TOLVEK_SHARED_DATA names the folder where the source tree has none
  // beside it (a worktree elsewhere).
  const char* env = std::getenv("TOLVEK_SHARED_DATA");
  fs::path p = env && *env ? fs::path(env) : fs::path(TOLVEK_SOURCE_DIR) / ".." / "shared" / "data";
  return fs::is_directory(p) ? fs::canonical(p).string() : std::string();
}

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_file(const fs::path& p, std::string_view text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}
