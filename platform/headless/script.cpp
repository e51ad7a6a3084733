/*
 * Builds a list of timed input events through chained calls. Text and key names become key words
 * made of a character byte and a scan code, and mouse calls become moves and button states. Each
 * event goes through Add, which gives it the pause collected since the one before.
 */
#include "platform/headless/script.h"

#include <cctype>
#include <map>
#include <stdexcept>

#include "platform/codepage437.h"

namespace platform::headless {

namespace {

// PC scan codes of the letter keys A to Z.
constexpr uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// Both cases of a letter share a scan code: 'a' and 'A' take index 0, which is 1Eh. Other
// characters get scan code 0.
KeyWord CharKey(uint8_t c) {
  if (std::isalpha(c)) return MakeKey(c, kLetterScan[std::toupper(c) - 'A']);
  return MakeKey(c, 0);
}

}  // namespace

KeyWord NamedKey(std::string_view name) {
  static const std::map<std::string, KeyWord, std::less<>> kNames = {
      {"Enter", MakeKey(13, 0x1C)},   {"Esc", MakeKey(27, 0x01)},
      {"Tab", MakeKey(9, 0x0F)},      {"Backspace", MakeKey(8, 0x0E)},
      {"Space", MakeKey(' ', 0x39)},  {"Up", MakeKey(0, 72)},
      {"Down", MakeKey(0, 80)},       {"Left", MakeKey(0, 75)},
      {"Right", MakeKey(0, 77)},      {"Home", MakeKey(0, 71)},
      {"End", MakeKey(0, 79)},        {"PgUp", MakeKey(0, 73)},
      {"PgDn", MakeKey(0, 81)},       {"Ins", MakeKey(0, 82)},
      {"Del", MakeKey(0, 83)},        {"Ctrl-Left", MakeKey(0, 115)},
      {"Ctrl-Right", MakeKey(0, 116)}};
  if (auto it = kNames.find(name); it != kNames.end()) return it->second;
  // A lone "F" is taken here as a letter and does not reach the function keys below.
  if (name.size() == 1) return CharKey(uint8_t(name[0]));
  if (name.size() >= 2 && name[0] == 'F' && std::isdigit(uint8_t(name[1]))) {
    int n = std::stoi(std::string(name.substr(1)));
    // F2 gives 58 + 2 = 60; F11 fails the range test and ends at the throw.
    if (n >= 1 && n <= 10) return MakeKey(0, uint8_t(58 + n));
  }
  if (name.size() == 5 && name.starts_with("Alt-") && std::isalpha(uint8_t(name[4])))
    return MakeKey(0, kLetterScan[std::toupper(uint8_t(name[4])) - 'A']);
  if (name.size() == 6 && name.starts_with("Ctrl-") && std::isalpha(uint8_t(name[5]))) {
    // Ctrl-C is letter 2, so it becomes character 3 with scan code 2Eh.
    int letter = std::toupper(uint8_t(name[5])) - 'A';
    return MakeKey(uint8_t(letter + 1), kLetterScan[letter]);
  }
  throw std::invalid_argument("unknown key name: " + std::string(name));
}

Script& Script::Add(ScriptEvent e) {
  // The collected pause replaces the event's own delay and is then cleared, so it counts once: in
  // Wait(2).Type("ab") the 'a' is held back and 'b' follows with delay 0.
  e.delay = pendingDelay_;
  pendingDelay_ = 0;
  events_.push_back(std::move(e));
  return *this;
}

Script& Script::Key(KeyWord key) { return Add({ScriptEvent::Kind::Key, 0, {key}}); }

Script& Script::Type(std::string_view text) {
  for (char c : Utf8ToCp437(text)) Key(CharKey(uint8_t(c)));
  return *this;
}

Script& Script::Press(std::string_view names) {
  std::size_t i = 0;
  while (i < names.size()) {
    while (i < names.size() && names[i] == ' ') ++i;
    std::size_t j = names.find(' ', i);
    if (j == std::string_view::npos) j = names.size();
    // After trailing blanks i and j both equal the size, so no empty name reaches NamedKey, which
    // would throw.
    if (j > i) Key(NamedKey(names.substr(i, j - i)));
    i = j;
  }
  return *this;
}

Script& Script::Burst(std::string_view text) {
  std::vector<KeyWord> keys;
  for (char c : Utf8ToCp437(text)) keys.push_back(CharKey(uint8_t(c)));
  return BurstKeys(std::move(keys));
}

Script& Script::BurstKeys(std::vector<KeyWord> keys) {
  return Add({ScriptEvent::Kind::Burst, 0, std::move(keys)});
}

Script& Script::Wait(double seconds) {
  // Pauses add up: Wait(1).Wait(0.5) delays the next event by 1.5 seconds.
  pendingDelay_ += seconds;
  return *this;
}

Script& Script::MouseMove(int row, int col) {
  ScriptEvent e{ScriptEvent::Kind::MouseMove, 0, {}};
  e.row = row;
  e.col = col;
  return Add(e);
}

Script& Script::MouseDown(int row, int col, int button) {
  // The move takes any pending pause; the button event then follows with delay 0.
  MouseMove(row, col);
  // Button 3 sets the bit of value 4. Buttons already held stay set, because the event carries the
  // whole state.
  buttons_ |= 1 << (button - 1);
  ScriptEvent e{ScriptEvent::Kind::MouseButtons, 0, {}};
  e.row = row;
  e.col = col;
  e.buttons = buttons_;
  return Add(e);
}

Script& Script::MouseUp(int row, int col, int button) {
  MouseMove(row, col);
  buttons_ &= ~(1 << (button - 1));
  ScriptEvent e{ScriptEvent::Kind::MouseButtons, 0, {}};
  e.row = row;
  e.col = col;
  e.buttons = buttons_;
  return Add(e);
}

Script& Script::Click(int row, int col, int button) {
  MouseDown(row, col, button);
  return MouseUp(row, col, button);
}

}  // namespace platform::headless
