/*
 * Checks ConvertDocument against two tables of sources. Rows of the first must convert to exactly
 * the bytes given, with an empty error. Rows of the second must be refused with exactly the
 * message given, and with no bytes. The message is compared whole, so rewording one in the
 * converter means changing its rows here.
 */
#include "data/document_text.h"

#include <gtest/gtest.h>

#include <string>

namespace documents {
namespace {

using namespace std::string_literals;

// An empty source has no line to end, so it gives the 1Ah alone, while a lone LF gives an empty
// line and then the 1Ah.
TEST(ConvertDocument, LinesEndWithCrLfAndTheDocumentWithOneEndOfFileByte) {
  struct Case {
    std::string source;
    // A hex escape takes in every hex digit after it. The row with the degree sign is therefore
    // split after \xF8, or the C that follows would be read as part of the number.
    std::string bytes;
  } cases[] = {
      {"", "\x1A"},
      {"\n", "\r\n\x1A"},
      {"ab\n", "ab\r\n\x1A"},
      {"one\n\ntwo\n", "one\r\n\r\ntwo\r\n\x1A"},
      {"no end", "no end\r\n\x1A"},  // a last line without LF is ended too
      {"a\tb\t\n", "a\tb\t\r\n\x1A"},
      {"╔═╗\n║ ║\n", "\xC9\xCD\xBB\r\n\xBA \xBA\r\n\x1A"},
      {"15 °C ± 0.5, ½ µm, ≤ 0.10 %, ß é ñ\n",
       "15 \xF8"
       "C \xF1 0.5, \xAB \xE6m, \xF3 0.10 %, \xE1 \x82 \xA4\r\n\x1A"},
      {"▒█\n", "\xB1\xDB\r\n\x1A"},
      {"\u00A0~\n", "\xFF~\r\n\x1A"},
  };
  for (const Case& c : cases) {
    Converted got = ConvertDocument(c.source);
    EXPECT_EQ(got.error, "") << c.source;
    EXPECT_EQ(got.bytes, c.bytes) << c.source;
  }
}

TEST(ConvertDocument, RefusesWhatHasNoExactByteNamingTheLine) {
  struct Case {
    // The row with a zero byte needs its s suffix. As a plain literal it would end at the zero and
    // become an empty source, which converts without error.
    std::string source;
    std::string error;
  } cases[] = {
      {"ok\r\n", "line 1: a carriage return (lines end with LF alone)"},
      {"ok\nstill ok\nend\x1A", "line 3: an end-of-file byte 1Ah (the build adds the only one)"},
      {"a\n\x07", "line 2: control character 07h (write its glyph instead)"},
      {"a\x1B[2J\n", "line 1: control character 1Bh (write its glyph instead)"},
      {"\0\n"s, "line 1: control character 00h (write its glyph instead)"},
      {"a\x7F\n", "line 1: control character 7Fh (write its glyph instead)"},
      {"price 5 €\n", "line 1: U+20AC has no code page 437 byte"},
      {"\xEF\xBB\xBFtext\n", "line 1: U+FEFF has no code page 437 byte"},  // a byte order mark
      {"x\n\n“quoted”\n", "line 3: U+201C has no code page 437 byte"},
      // The glyphs of the bytes below 20h: the viewer would show them, but
      // a printer given the file acts on them (18h cancels its line).
      {"tab ○\n", "line 1: U+25CB would be the control byte 09h"},
      {"◙\n", "line 1: U+25D9 would be the control byte 0Ah"},
      {"a\nnote ♪\n", "line 2: U+266A would be the control byte 0Dh"},
      {"see → 5\n", "line 1: U+2192 would be the control byte 1Ah"},
      {"Use ↑↓ to move\n", "line 1: U+2191 would be the control byte 18h"},
      {"☺\n", "line 1: U+263A would be the control byte 01h"},
      {"back ←\n", "line 1: U+2190 would be the control byte 1Bh"},
      {"▼\n", "line 1: U+25BC would be the control byte 1Fh"},
      {"caf\xE9\n", "line 1: bytes that are not UTF-8"},           // Latin-1
      {"\xC3", "line 1: bytes that are not UTF-8"},                // cut short
      {"\xC0\xAF\n", "line 1: bytes that are not UTF-8"},          // overlong '/'
      {"\xED\xA0\x80\n", "line 1: bytes that are not UTF-8"},      // a surrogate
      {"\xE2\x95\n", "line 1: bytes that are not UTF-8"},          // LF inside a sequence
      {"\xF4\x90\x80\x80\n", "line 1: bytes that are not UTF-8"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    Converted got = ConvertDocument(c.source);
    EXPECT_EQ(got.error, c.error) << c.source;
    // Text before the refused character must be dropped too: "ok\r\n" has already yielded "ok"
    // when the CR is met.
    EXPECT_EQ(got.bytes, "") << c.source;
  }
}

}  // namespace
}  // namespace documents
