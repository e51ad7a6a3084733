#include "platform/terminal/terminal_profile.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(TerminalProfile, MouseReportingByTerminalType) {
  struct Case {
    const char* term;
    bool kmous, want;
  };
  const Case cases[] = {
      {"xterm-256color", true, true}, {"screen", true, true},   {"tmux-256color", true, true},
      {"rxvt-unicode", true, true},   {"linux", true, false},   {"vt100", false, false},
      {"dumb", false, false},         {"someterm", true, true}, {"someterm", false, false},
  };
  for (const Case& c : cases) EXPECT_EQ(TerminalHasMouse(c.term, c.kmous), c.want) << c.term;
}

TEST(TerminalProfile, NoColourMeansSetAndNotEmpty) {
  EXPECT_FALSE(NoColourRequested(nullptr));
  EXPECT_FALSE(NoColourRequested(""));
  EXPECT_TRUE(NoColourRequested("1"));
}

}  // namespace
}  // namespace platform::terminal
