#include "data/document_text.h"

#include <cstdio>
#include <optional>

#include "platform/codepage437.h"

namespace documents {

namespace {

// The code point starting at s[i], its length in len; nothing for a byte
// sequence that is not UTF-8 (cut short, overlong, a surrogate, beyond U+10FFFF).
std::optional<char32_t> DecodeAt(std::string_view s, std::size_t i, int& len) {
  unsigned char lead = s[i];
  char32_t c;
  char32_t least;
  if (lead < 0x80) {
    len = 1;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    c = lead & 0x1F, len = 2, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    c = lead & 0x0F, len = 3, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    c = lead & 0x07, len = 4, least = 0x10000;
  } else {
    return std::nullopt;
  }
  // Tested before the loop below, which would otherwise read past the end of a sequence cut short.
  if (i + len > s.size()) return std::nullopt;
  for (int k = 1; k < len; ++k) {
    unsigned char next = s[i + k];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: for C2 B0 (°), 02h becomes 02h * 64 + 30h = B0h.
    c = (c << 6) | (next & 0x3F);
  }
  // The lead ranges alone let some bad forms through: E0 80 AF gives 2Fh, below the 800h a
  // three-byte form must reach.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return c;
}

std::string Hex(const char* format, unsigned value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

Converted ConvertDocument(std::string_view utf8) {
  Converted out;
  int line = 1;
  auto refuse = [&](const std::string& why) {
    out.bytes.clear();
    out.error = "line " + std::to_string(line) + ": " + why;
    return out;
  };
  for (std::size_t i = 0; i < utf8.size();) {
    int len = 0;
    std::optional<char32_t> c = DecodeAt(utf8, i, len);
    if (!c) return refuse("bytes that are not UTF-8");
    i += len;
    if (*c == U'\n') {
      out.bytes += "\r\n";
      ++line;
    } else if (*c == U'\t') {
      out.bytes += '\t';
    } else if (*c == U'\r') {
      return refuse("a carriage return (lines end with LF alone)");
    } else if (*c == 0x1A) {
      return refuse("an end-of-file byte 1Ah (the build adds the only one)");
    } else if (*c < 0x20 || *c == 0x7F) {
      return refuse(Hex("control character %02Xh (write its glyph instead)", unsigned(*c)));
    } else if (std::optional<uint8_t> byte = platform::UnicodeToCp437(*c)) {
      // The glyphs of the control bytes: the viewer shows them, but a tab,
      // LF, CR or 1Ah would turn into line structure, and a printer given
      // the file byte for byte acts on every one of them.
      if (*byte < 0x20)
        return refuse(Hex("U+%04X", unsigned(*c)) + Hex(" would be the control byte %02Xh", *byte));
      out.bytes += char(*byte);
    } else {
      return refuse(Hex("U+%04X has no code page 437 byte", unsigned(*c)));
    }
  }
  if (!utf8.empty() && utf8.back() != '\n') out.bytes += "\r\n";
  out.bytes += '\x1A';
  return out;
}

}  // namespace documents
