/*
 * Checks the shell setup by running real shells with it: commands go in through a pipe, and the
 * exit status tells whether EXIT was defined. The ShellRun fixture points HOME at a temporary
 * folder, so the bash test reads a .bashrc that it wrote itself.
 */
#include "platform/terminal/shell_setup.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform::terminal {
namespace {

namespace fs = std::filesystem;

TEST(ShellSetup, KnowsInterpretersByTheirFileName) {
  EXPECT_EQ(ShellSetup::KindOf("/bin/bash"), "bash");
  EXPECT_EQ(ShellSetup::KindOf("/usr/bin/dash"), "sh");
  EXPECT_EQ(ShellSetup::KindOf("/bin/sh"), "sh");
  EXPECT_EQ(ShellSetup::KindOf("/usr/bin/zsh"), "zsh");
  EXPECT_EQ(ShellSetup::KindOf("/usr/bin/fish"), "");
}

TEST(ShellSetup, QuotesForTheShell) {
  EXPECT_EQ(ShellSetup::Quote("/home/a b"), "'/home/a b'");
  EXPECT_EQ(ShellSetup::Quote("it's"), "'it'\\''s'");
}

// Runs `shell args... -i` interactively with `input` on its standard input
// and HOME pointing at `home`; returns its exit status.
int RunInteractive(const std::string& shell, std::vector<std::string> args,
                   const std::string& input, const fs::path& home) {
  std::string command = "HOME=" + ShellSetup::Quote(home.string()) + " " + shell;
  for (const auto& a : args) command += " " + ShellSetup::Quote(a);
  // -i makes the shell interactive although its input is a pipe; without it bash would not read
  // the --rcfile file, nor sh the one named by ENV.
  command += " -i 2>/dev/null >/dev/null";
  FILE* p = ::popen(command.c_str(), "w");
  if (!p) return -1;
  std::fputs(input.c_str(), p);
  int status = ::pclose(p);
  // -1 cannot be mistaken for an exit status, which lies between 0 and 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test programs that run at the same time out of each other's folder.
    home = fs::temp_directory_path() / ("zel-home-" + std::to_string(::getpid()));
    fs::create_directories(home);
    savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", home.c_str(), 1);
  }
  void TearDown() override {
    ::setenv("HOME", savedHome.c_str(), 1);
    fs::remove_all(home);
  }
  fs::path home;
  std::string savedHome;
};

TEST_F(ShellRun, BashKnowsExitAndStillReadsTheUsersRcFile) {
  if (!fs::exists("/bin/bash")) GTEST_SKIP() << "no bash";
  std::ofstream(home / ".bashrc") << "USERRC=yes\n";
  ShellSetup setup;
  std::vector<std::string> args;
  setup.Prepare("/bin/bash", args);
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[0], "--rcfile");
  // The user's file was read (USERRC set) and EXIT leaves with its status.
  EXPECT_EQ(RunInteractive("/bin/bash", args, "[ \"$USERRC\" = yes ] && EXIT 7\nexit 1\n", home),
            7);
  // The path comes from args because Finish empties Folder().
  std::string folder = fs::path(args[1]).parent_path();
  setup.Finish();
  EXPECT_FALSE(fs::exists(folder));
  std::string user;
  std::getline(std::ifstream(home / ".bashrc"), user);
  EXPECT_EQ(user, "USERRC=yes");  // the user's file is untouched
}

TEST_F(ShellRun, ShKnowsExitThroughEnvAndTheEnvironmentComesBack) {
  const char* before = std::getenv("ENV");
  std::string saved = before ? before : "";
  ShellSetup setup;
  std::vector<std::string> args;
  setup.Prepare("/bin/sh", args);
  EXPECT_TRUE(args.empty());
  ASSERT_NE(std::getenv("ENV"), nullptr);
  // Without the definition EXIT 5 would fail as an unknown command, and the next line would end
  // the shell with 1.
  EXPECT_EQ(RunInteractive("/bin/sh", args, "EXIT 5\nexit 1\n", home), 5);
  setup.Finish();
  const char* after = std::getenv("ENV");
  EXPECT_EQ(after ? std::string(after) : std::string(), saved);
  // The check above treats unset and empty alike; this one tells them apart.
  EXPECT_EQ(after == nullptr, before == nullptr);
}

TEST_F(ShellRun, UnknownInterpreterIsLeftAlone) {
  ShellSetup setup;
  std::vector<std::string> args;
  // KindOf gives "" for fish, so Prepare returns before it makes a folder.
  setup.Prepare("/usr/bin/fish", args);
  EXPECT_TRUE(args.empty());
}

}  // namespace
}  // namespace platform::terminal
