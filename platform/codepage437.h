// Code page 437 and Unicode: the glyph of every byte (the IBM symbols for
// 01h-1Fh and 7Fh included), and the byte of a Unicode character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph of every byte, sixteen a line.
// clang-format off
inline constexpr std::array<char32_t, 256> kGlyphs = {
    // 00h-1Fh: the IBM symbols
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 20h-7Fh: ASCII, 7Fh the house
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 80h-FFh
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};
// clang-format on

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

// A screen text written with its glyphs in the source and stored as CP437
// bytes, converted at compile time: Cp437("╔══╗") holds C9h CDh CDh BBh.
template <std::size_t N>
struct Cp437Text {
  char bytes[N] = {};
  std::size_t size = 0;
  constexpr operator std::string_view() const { return {bytes, size}; }
  std::string str() const { return std::string(bytes, size); }
};

template <std::size_t N>
consteval Cp437Text<N> Cp437(const char (&utf8)[N]) {
  Cp437Text<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4;
    c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += len;
    int byte = -1;
    if (c < 0x80) {
      byte = int(c);
    } else {
      for (int v = 1; v < 256 && byte < 0; ++v)
        if (kGlyphs[v] == c) byte = v;
    }
    if (byte < 0) throw "character without a code page 437 byte";
    out.bytes[out.size++] = char(byte);
  }
  return out;
}

// One glyph as its CP437 byte, converted at compile time: Cp437Char("═") is
// CDh, so a rule of n of them is std::string(n, Cp437Char("═")).
template <std::size_t N>
consteval char Cp437Char(const char (&utf8)[N]) {
  Cp437Text<N> text = Cp437(utf8);
  if (text.size != 1) throw "not one glyph";
  return text.bytes[0];
}

}  // namespace platform
