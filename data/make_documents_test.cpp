// The generator as the build runs it: every source written under its own
// name, or, when one source is unsound, a failure and nothing written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty source folder and an empty output folder, and runs the real program on
// them through the shell.
class MakeDocuments : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps apart the runs of other builds on this machine.
    dir_ = fs::temp_directory_path() / ("zel_make_documents_" + std::to_string(getpid()));
    // Clears what a run that never reached TearDown may have left under the same process id.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "src");
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before Run
    // starts the program.
    std::ofstream(dir_ / "src" / name, std::ios::binary) << text;
  }
  // Takes file names parted by single spaces and passes them in that order, each as a quoted path.
  // The result is the status from system, not the plain exit code, so the tests compare it only
  // with 0.
  int Run(const std::string& names) {
    std::string command =
        std::string("'") + ZEL_MAKE_DOCUMENTS + "' '" + (dir_ / "out").string() + "'";
    for (std::size_t at = 0; at < names.size();) {
      std::size_t end = names.find(' ', at);
      if (end == std::string::npos) end = names.size();
      command += " '" + (dir_ / "src" / names.substr(at, end - at)).string() + "'";
      at = end + 1;
    }
    return std::system((command + " 2>/dev/null").c_str());
  }
  std::string Out(const std::string& name) {
    std::ifstream in(dir_ / "out" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_;
};

TEST_F(MakeDocuments, WritesEverySourceUnderItsOwnName) {
  Write("ADDRESS", "Desk ─ 1\n");
  Write("MSDS-MGO", "a\tb\n\n");
  ASSERT_EQ(Run("ADDRESS MSDS-MGO"), 0);
  EXPECT_EQ(Out("ADDRESS"), "Desk \xC4 1\r\n\x1A");
  EXPECT_EQ(Out("MSDS-MGO"), "a\tb\r\n\r\n\x1A");
}

// The sound source comes first on purpose: a generator that wrote each file as soon as it was
// converted would leave ADDRESS behind.
TEST_F(MakeDocuments, AnUnsoundSourceFailsTheRunAndNothingIsWritten) {
  Write("ADDRESS", "fine\n");
  Write("LUBES", "price in €\n");
  EXPECT_NE(Run("ADDRESS LUBES"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "ADDRESS"));
  EXPECT_FALSE(fs::exists(dir_ / "out" / "LUBES"));
  EXPECT_NE(Run("ADDRESS MISSING"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "ADDRESS"));
}

}  // namespace
