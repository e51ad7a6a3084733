// The PC's key words for what a terminal sends: scan codes of the US key
// positions, and the extended keys (ASCII 0) with their shifted, Ctrl and Alt forms.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/backend.h"

namespace platform::terminal {

// Scan codes of the extended keys (ASCII 0).
namespace scan {
constexpr uint8_t kEsc = 0x01, kBackspace = 0x0E, kTab = 0x0F, kEnter = 0x1C;
constexpr uint8_t kF1 = 0x3B, kF10 = 0x44, kF11 = 0x85, kF12 = 0x86;
constexpr uint8_t kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kCentre = 0x4C,
                  kRight = 0x4D, kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53;
}  // namespace scan

// Modifier bits as xterm numbers them (its parameter minus 1).
constexpr int kShift = 1, kAlt = 2, kCtrl = 4;

// The scan code of the key that types an ASCII character (US layout), 0 if none.
uint8_t ScanOfAscii(uint8_t ascii);

// The key word of a plain byte 00h-7Fh as a terminal sends it: printable
// characters, Enter, Tab, Backspace (08h and 7Fh), Esc and the Ctrl-letters.
KeyWord KeyOfByte(uint8_t byte);

// Alt with a character (Esc before it): letters, digits and punctuation by key
// position, Alt-Backspace, Alt-Enter, Alt-Tab. Nothing for other bytes.
std::optional<KeyWord> AltKeyOf(uint8_t byte);

// Named keys of the cursor block and the function row, with modifiers.
enum class Named { Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, Centre };
std::optional<KeyWord> NamedKey(Named key, int modifiers);
// F1 to F12 (n = 1..12) with modifiers.
std::optional<KeyWord> FunctionKey(int n, int modifiers);

}  // namespace platform::terminal
