#include "platform/terminal/terminal_profile.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

// Terminal types as users have them, each with whether its terminfo entry has
// key_mouse, and what the suite makes of it.
TEST(TerminalProfile, RealTerminalTypes) {
  struct Case {
    const char* term;
    bool kmous;
    bool mouse, cursorStyle;
  };
  const Case cases[] = {
      {"xterm-256color", true, true, true},          // xterm, GNOME Terminal, Konsole
      {"tmux-256color", true, true, true},           // inside tmux
      {"screen-256color", true, true, false},        // inside GNU screen
      {"rxvt-unicode-256color", true, true, false},  // urxvt
      {"xterm-kitty", true, true, true},             // kitty
      {"alacritty", true, true, true},
      {"foot", true, true, true},
      {"putty-256color", false, true, false},  // PuTTY reports the mouse as xterm does
      {"linux", true, false, false},           // the Linux console: no xterm mouse without gpm
      {"vt220", false, false, false},          // a hardware terminal
      {"contour", true, true, false},          // unknown to us: terminfo decides
      {"some-new-terminal", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TerminalHasMouse(c.term, c.kmous), c.mouse) << c.term;
    EXPECT_EQ(TakesCursorStyle(c.term), c.cursorStyle) << c.term;
  }
}

TEST(TerminalProfile, NoColourMeansSetAndNotEmpty) {
  EXPECT_FALSE(NoColourRequested(nullptr));
  EXPECT_FALSE(NoColourRequested(""));
  EXPECT_TRUE(NoColourRequested("1"));
}

}  // namespace
}  // namespace platform::terminal
