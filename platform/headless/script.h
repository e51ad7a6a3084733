// A script of what a user does, for tests: keys (text and named keys), bursts
// of keys typed at once, and mouse moves, presses and releases at a row and
// column, each after a pause of virtual time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform::headless {

struct ScriptEvent {
  enum class Kind { Key, Burst, MouseMove, MouseButtons };
  Kind kind;
  double delay = 0;          // virtual seconds after the previous event was delivered
  std::vector<KeyWord> keys;  // Key: one; Burst: several
  int row = 1, col = 1;      // mouse position (1-based text cell)
  int buttons = 0;           // MouseButtons: the new button bits
};

class Script {
 public:
  // Every character of `text` as a key (CP437 bytes; UTF-8 is converted).
  Script& Type(std::string_view text);
  // Named keys, separated by blanks: "Enter Esc Tab Backspace F1..F10 Up Down
  // Left Right Home End PgUp PgDn Ins Del Ctrl-Left Ctrl-Right Alt-A..Alt-Z
  // Ctrl-A..Ctrl-Z Space", or a single character.
  Script& Press(std::string_view names);
  Script& Key(KeyWord key);
  // Keys that arrive together: all enter the type-ahead at once.
  Script& Burst(std::string_view text);
  Script& BurstKeys(std::vector<KeyWord> keys);
  // The next event comes this many virtual seconds after the previous one.
  Script& Wait(double seconds);
  Script& MouseMove(int row, int col);
  Script& MouseDown(int row, int col, int button = 1);  // 1 left, 2 right, 3 middle
  Script& MouseUp(int row, int col, int button = 1);
  // Down and up at the same cell.
  Script& Click(int row, int col, int button = 1);

  std::vector<ScriptEvent>& events() { return events_; }

 private:
  Script& Add(ScriptEvent e);
  double pendingDelay_ = 0;
  int buttons_ = 0;
  std::vector<ScriptEvent> events_;
};

// The key word of a named key (see Script::Press); throws std::invalid_argument
// for an unknown name.
KeyWord NamedKey(std::string_view name);

}  // namespace platform::headless
