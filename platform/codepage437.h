// Code page 437 and Unicode: the glyph of every byte (the IBM symbols for
// 01h-1Fh and 7Fh included), and the byte of a Unicode character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The Unicode character shown for a CP437 byte (00h shows as a blank).
char32_t Cp437ToUnicode(uint8_t byte);
// The CP437 byte of a Unicode character, if the code page has it. Besides the
// glyph table, the control-picture glyphs of 01h-1Fh map back to those bytes.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// A UTF-8 text as CP437 bytes; characters without a byte become '?'.
std::string Utf8ToCp437(std::string_view utf8);
// CP437 bytes as UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);
// One Unicode character as UTF-8.
std::string Utf8Of(char32_t ch);

}  // namespace platform
