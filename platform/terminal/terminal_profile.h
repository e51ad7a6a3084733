// What a terminal type can do beyond its colours: report the mouse in
// xterm's way, and choose the cursor's shape.
#pragma once

#include <string_view>

namespace platform::terminal {

// The Linux console without gpm and the old hardware terminals have no xterm
// mouse reporting; xterm-like terminals, screen and tmux have it. Otherwise the
// terminfo entry decides (its key_mouse).
bool TerminalHasMouse(std::string_view term, bool hasKeyMouse);

// Terminals that take the cursor-style sequence (CSI n SP q) although their
// terminfo entry may not say so.
bool TakesCursorStyle(std::string_view term);

// Whether NO_COLOR asks for no colours (set and not empty).
bool NoColourRequested(const char* value);

}  // namespace platform::terminal
