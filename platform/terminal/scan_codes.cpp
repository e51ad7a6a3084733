/*
 * Turns characters and named keys into PC key words, each an ASCII code with a scan code. One
 * table built at compile time gives the key position for plain characters, Ctrl-letters and Alt
 * with letters or punctuation; the extended keys take ASCII 0 and a code picked by modifier.
 * Nothing here changes after start-up, so calls may come in any order.
 */
#include "platform/terminal/scan_codes.h"

#include <array>
#include <cctype>
#include <string_view>

namespace platform::terminal {

namespace {

// Scan codes by ASCII code 20h-7Eh; shifted characters share their key's code.
constexpr std::array<uint8_t, 128> kAsciiScan = [] {
  std::array<uint8_t, 128> t{};
  // Both strings must be equally long, as only the end of `keys` stops the loop. In the second row
  // 'e' has index 2, so 'e' and 'E' both get 0x10 + 2 = 0x12.
  auto row = [&t](const char* keys, const char* shifted, uint8_t first) {
    for (int i = 0; keys[i]; ++i) {
      t[uint8_t(keys[i])] = uint8_t(first + i);
      t[uint8_t(shifted[i])] = uint8_t(first + i);
    }
  };
  row("1234567890-=", "!@#$%^&*()_+", 0x02);
  row("qwertyuiop[]", "QWERTYUIOP{}", 0x10);
  row("asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E);
  row("\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B);
  t[uint8_t(' ')] = 0x39;
  return t;
}();

}  // namespace

uint8_t ScanOfAscii(uint8_t ascii) { return ascii < 128 ? kAsciiScan[ascii] : 0; }

KeyWord KeyOfByte(uint8_t byte) {
  switch (byte) {
    case 0x0D: return MakeKey(0x0D, scan::kEnter);
    case 0x09: return MakeKey(0x09, scan::kTab);
    case 0x08:
    case 0x7F: return MakeKey(0x08, scan::kBackspace);
    case 0x1B: return MakeKey(0x1B, scan::kEsc);
    case 0x00: return MakeKey(0, 0x03);     // Ctrl-2 (Ctrl-@)
    case 0x1C: return MakeKey(0x1C, 0x2B);  // Ctrl-backslash
    case 0x1D: return MakeKey(0x1D, 0x1B);  // Ctrl-]
    case 0x1E: return MakeKey(0x1E, 0x07);  // Ctrl-^ (Ctrl-6)
    case 0x1F: return MakeKey(0x1F, 0x0C);  // Ctrl-_ (Ctrl-minus)
    default: break;
  }
  // Tab, Enter and Backspace also lie in 1 to 26 and were taken by the switch above. Byte 3
  // becomes 'c', thus scan code 0x2E.
  if (byte >= 1 && byte <= 26) return MakeKey(byte, ScanOfAscii(uint8_t('a' + byte - 1)));
  return MakeKey(byte, ScanOfAscii(byte));
}

std::optional<KeyWord> AltKeyOf(uint8_t byte) {
  switch (byte) {
    case 0x7F:
    case 0x08: return MakeKey(0, scan::kBackspace);
    case 0x0D: return MakeKey(0, scan::kEnter);
    case 0x09: return MakeKey(0, 0xA5);
    default: break;
  }
  // '9' gives 0x80. '0' follows '9' on the keyboard but precedes '1' in ASCII, so it needs its own
  // line.
  if (byte >= '1' && byte <= '9') return MakeKey(0, uint8_t(0x78 + byte - '1'));
  if (byte == '0') return MakeKey(0, 0x81);
  if (byte == '-') return MakeKey(0, 0x82);
  if (byte == '=') return MakeKey(0, 0x83);
  if (byte < 0x21 || byte > 0x7E) return std::nullopt;
  uint8_t lower = uint8_t(std::tolower(byte));
  // Shifted punctuation such as '{' is not in the list and gives nothing, while capitals were
  // folded to their small letters.
  if (std::isalpha(lower) ||
      std::string_view("[];'`\\,./").find(char(lower)) != std::string_view::npos)
    return MakeKey(0, ScanOfAscii(lower));
  return std::nullopt;
}

std::optional<KeyWord> NamedKey(Named key, int modifiers) {
  // Plain, Ctrl and Alt scan codes (Shift gives the plain key, as with Num Lock off).
  struct Codes {
    uint8_t plain, ctrl, alt;
  };
  // Indexed by the value of Named, so the rows must stay in the order of that enum.
  static constexpr Codes kCodes[] = {
      {scan::kUp, 0x8D, 0x98},    {scan::kDown, 0x91, 0xA0}, {scan::kLeft, 0x73, 0x9B},
      {scan::kRight, 0x74, 0x9D}, {scan::kHome, 0x77, 0x97}, {scan::kEnd, 0x75, 0x9F},
      {scan::kPgUp, 0x84, 0x99},  {scan::kPgDn, 0x76, 0xA1}, {scan::kIns, 0x92, 0xA2},
      {scan::kDel, 0x93, 0xA3},   {scan::kCentre, 0x8F, 0},
  };
  const Codes& c = kCodes[int(key)];
  // Ctrl wins when Alt is held too.
  uint8_t code = (modifiers & kCtrl) ? c.ctrl : (modifiers & kAlt) ? c.alt : c.plain;
  if (key == Named::Centre && !(modifiers & kCtrl))
    return std::nullopt;  // keypad 5 alone types nothing
  return MakeKey(0, code);
}

std::optional<KeyWord> FunctionKey(int n, int modifiers) {
  if (n < 1 || n > 12) return std::nullopt;
  if (n <= 10) {
    // Here Alt wins over Ctrl, and Ctrl over Shift, unlike in NamedKey. Ctrl-F2 is 0x5E + 2 - 1 =
    // 0x5F.
    uint8_t base = (modifiers & kAlt)     ? 0x68
                   : (modifiers & kCtrl)  ? 0x5E
                   : (modifiers & kShift) ? 0x54
                                          : scan::kF1;
    return MakeKey(0, uint8_t(base + n - 1));
  }
  uint8_t base = (modifiers & kAlt)     ? 0x8B
                 : (modifiers & kCtrl)  ? 0x89
                 : (modifiers & kShift) ? 0x87
                                        : scan::kF11;
  return MakeKey(0, uint8_t(base + n - 11));
}

}  // namespace platform::terminal
