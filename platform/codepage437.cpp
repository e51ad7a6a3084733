/*
 * Converts text between code page 437 bytes and Unicode, with the glyph table as the source for
 * both directions. Byte to character is an index into that table; character to byte goes through a
 * hash map filled from it on first use. The string functions apply these one character at a time,
 * encoding and decoding UTF-8 by hand.
 */
#include "platform/codepage437.h"

#include <unordered_map>

namespace platform {

namespace {


const std::unordered_map<char32_t, uint8_t>& Reverse() {
  // Built once and never freed, so the map stays valid even while static objects are destroyed at
  // exit.
  static const auto* map = [] {
    auto* m = new std::unordered_map<char32_t, uint8_t>;
    // Stops at 1 because 00h shares the blank's glyph, which belongs to 20h.
    for (int b = 255; b >= 1; --b) (*m)[kGlyphs[b]] = uint8_t(b);
    (*m)[U' '] = 0x20;
    // Look-alikes a terminal may send for the same glyph.
    (*m)[U'β'] = 0xE1;
    (*m)[U'μ'] = 0xE6;
    (*m)[U'Ω'] = 0xEA;
    (*m)[U'∑'] = 0xE4;
    (*m)[U'∈'] = 0xEE;
    (*m)[U'ϕ'] = 0xED;
    (*m)[U'Å'] = 0x8F;
    return m;
  }();
  return *map;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t byte) { return kGlyphs[byte]; }

std::optional<uint8_t> UnicodeToCp437(char32_t ch) {
  if (ch < 0x80 && ch >= 0x20) return uint8_t(ch);
  if (ch == 0) return uint8_t(0);
  const auto& map = Reverse();
  auto it = map.find(ch);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  for (unsigned char b : bytes) out += Utf8Of(kGlyphs[b]);
  return out;
}

std::string Utf8ToCp437(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char b = s[i];
    char32_t c;
    int len;
    if (b < 0x80) {
      c = b, len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      c = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      c = b & 0x0F, len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      c = b & 0x07, len = 4;
    } else {
      out += '?';
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text becomes a single '?'.
    if (i + len > s.size()) {
      out += '?';
      break;
    }
    // For é, C3h A9h, this gives 3 << 6 | 29h = E9h, which the map turns into 82h.
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    // Plain ASCII control bytes stay as they are.
    if (c < 0x80) {
      // UnicodeToCp437 gives nothing for 01h to 1Fh, so a line feed sent through it would become
      // '?'.
      out += char(c);
      continue;
    }
    auto byte = UnicodeToCp437(c);
    out += byte ? char(*byte) : '?';
  }
  return out;
}

}  // namespace platform
