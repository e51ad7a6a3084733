/*
 * Matches the start of a terminal name against fixed lists, so "xterm-256color" is covered by
 * "xterm".
 */
#include "platform/terminal/terminal_profile.h"

namespace platform::terminal {

namespace {
bool StartsWithAny(std::string_view term, std::initializer_list<std::string_view> prefixes) {
  for (std::string_view p : prefixes)
    if (term.substr(0, p.size()) == p) return true;
  return false;
}
}  // namespace

bool TerminalHasMouse(std::string_view term, bool hasKeyMouse) {
  // This list goes first and outranks terminfo: "linux" gives false even when hasKeyMouse is true.
  if (StartsWithAny(
          term, {"linux", "cons", "vt", "dumb", "ansi", "sun", "mach", "hurd", "wsvt", "pcansi"}))
    return false;
  if (StartsWithAny(term, {"xterm", "screen", "tmux", "rxvt", "alacritty", "kitty", "foot",
                           "wezterm", "st-", "putty", "gnome", "konsole", "iterm", "vte", "Eterm"}))
    return true;
  // A name on neither list, such as "contour", gets terminfo's own answer.
  return hasKeyMouse;
}

bool TakesCursorStyle(std::string_view term) {
  return StartsWithAny(term, {"xterm", "tmux", "alacritty", "kitty", "foot", "wezterm", "vte",
                              "gnome", "konsole", "iterm"});
}

// The value itself is not read, so "0" asks for no colours just as "1" does.
bool NoColourRequested(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace platform::terminal
