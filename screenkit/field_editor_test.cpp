#include "screenkit/field_editor.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace screenkit {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Script;

struct Edit {
  std::string text;
  int16_t len = 0, code = 0;
};

// Edits a field at row 5, column 10 with the given keys and settings.
struct FieldEditorTest : testing::Test {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  ConsoleScope console;
  FieldEditorScope editor;

  Edit Run(const std::string& initial, const Script& keys, int16_t numeric = 0, int16_t upcase = 0,
           int16_t start = 13, int16_t col = 10) {
    backend.SetScript(keys);
    Edit e{initial};
    e.code = start;
    int16_t done = 0x30, edit = 0x1F, row = 5;
    FieldEditor(e.text, e.len, e.code, numeric, upcase, done, edit, row, col);
    return e;
  }
  // Cell `i` of the field that starts at (row 5, `col`), counted on through the rows.
  uint8_t FieldChar(int col, int i) {
    int at = 4 * 80 + col - 1 + i;
    return backend.Char(at / 80 + 1, at % 80 + 1);
  }
};

TEST_F(FieldEditorTest, ResumeWithAShorterTextWritesOnlyThatText) {
  // A fresh start on a field of six, left with Tab; then resumes (codes 1, 257
  // and 2) whose text is shorter than the field: only its own cells come back.
  for (int16_t code : {1, 257, 2}) {
    Run("abcdef", Script().Press("Tab"));
    Edit e = Run("xy", Script().Type("Q").Press("Enter"), 0, 0, code, 12);
    EXPECT_EQ(e.text.size(), 2u) << code;
    EXPECT_EQ(e.code, 13) << code;
    EXPECT_EQ(e.len, 6) << code;  // the field's own cells decide the length
    // Code 2 puts the cursor on column 12 (the third cell), the others where
    // Tab left it (the first cell).
    EXPECT_EQ(e.text, code == 2 ? "ab" : "Qb") << code;
    EXPECT_EQ(FieldChar(10, code == 2 ? 2 : 0), 'Q') << code;
  }
}

TEST_F(FieldEditorTest, FieldsRunOffTheirRowBeyondColumn255AndBelowColumn1) {
  struct Case {
    int16_t col;
    std::string typed, text;
  };
  // Column 250: cells 250 to 262 of row 5, that is rows 8 and 9 of the screen.
  // Column 0: the last cell of row 4, then row 5 from column 1.
  for (const Case& c : {Case{250, "1234567890123", "1234567890123"}, Case{0, "12", "12 "}}) {
    Edit e = Run(std::string(c.text.size(), ' '), Script().Type(c.typed).Press("Enter"), 0, 0, 13,
                 c.col);
    EXPECT_EQ(e.text, c.text) << c.col;
    EXPECT_EQ(e.len, int16_t(c.typed.size())) << c.col;
    for (std::size_t i = 0; i < c.typed.size(); ++i)
      EXPECT_EQ(FieldChar(c.col, int(i)), uint8_t(c.typed[i])) << c.col << " cell " << i;
    // A resume at a column beyond the field puts the cursor on its last cell.
    e = Run(e.text, Script().Type("Z").Press("Enter"), 0, 0, 2, 300);
    EXPECT_EQ(e.text.back(), 'Z') << c.col;
  }
}

TEST_F(FieldEditorTest, NumericModeIgnoresOtherCharacters) {
  Edit e = Run(std::string(13, ' '), Script().Type("12A.").Press("Enter"), 1);
  EXPECT_EQ(e.text, "12." + std::string(10, ' '));
  EXPECT_EQ(e.len, 3);
  EXPECT_EQ(e.code, 13);
}

TEST_F(FieldEditorTest, EndingKeysAndTheirCodes) {
  struct Case {
    std::string initial;
    Script keys;
    int16_t code, len;
    std::string text;
  };
  Case cases[] = {
      {"12.5  ", Script().Press("Enter"), 13, 4, "12.5  "},
      {"      ", Script().Type("7").Press("Esc"), 27, 1, "7     "},
      {"ab    ", Script().Press("Left"), -75, 2, "ab    "},
      {"ab", Script().Press("Right Right"), -77, 2, "ab"},
      {"ab    ", Script().Press("Up"), -72, 2, "ab    "},
      {"ab    ", Script().Press("Tab"), 9, 2, "ab    "},
      {"abc   ", Script().Press("Alt-C Enter"), 13, 0, "      "},
      {"abc   ", Script().Press("Alt-C").Type("x").Press("Alt-R Enter"), 13, 3, "abc   "},
      {"abc   ", Script().Press("End").Type("d").Press("Enter"), 13, 4, "abcd  "},
      {"abcdef", Script().Press("End").Type("z").Press("Enter"), 13, 6, "abcdez"},
      {"abcd  ", Script().Press("Right Del Enter"), 13, 3, "acd   "},
      {"abcd  ", Script().Press("Right Right Backspace Enter"), 13, 3, "acd   "},
      {"abcd  ", Script().Press("Backspace Enter"), 13, 4, "abcd  "},
  };
  for (Case& c : cases) {
    Edit e = Run(c.initial, c.keys);
    EXPECT_EQ(e.code, c.code) << c.initial;
    EXPECT_EQ(e.len, c.len) << c.initial;
    EXPECT_EQ(e.text, c.text) << c.initial;
  }
}

TEST_F(FieldEditorTest, LastCellKeepsBeingOverwritten) {
  Edit e = Run("   ", Script().Type("12345").Press("Enter"));
  EXPECT_EQ(e.text, "125");
  EXPECT_EQ(backend.CursorCol(), 12);  // the cursor stayed on the last cell
}

TEST_F(FieldEditorTest, InsertPushesTheLastCharacterOut) {
  Edit e = Run("abcd", Script().Press("Ins").Type("xy").Press("Enter"));
  EXPECT_EQ(e.text, "xyab");
  e = Run("ab", Script().Press("Ins").Type("u").Press("Enter"), 0, 1);
  EXPECT_EQ(e.text, "UA");
}

TEST_F(FieldEditorTest, FieldShowsInTheDoneAttributeAndTheCursorHides) {
  runtime::Color(7, 0);
  runtime::Cls();
  backend.SetScript(Script().Type("1").Press("Ins"));
  Edit e{"    "};
  e.code = 13;
  int16_t numeric = 1, upcase = 0, done = 0x30, edit = 0x1F, row = 5, col = 10;
  // While editing: the field is in the edit attribute, the cursor an insert block.
  EXPECT_THROW(FieldEditor(e.text, e.len, e.code, numeric, upcase, done, edit, row, col),
               platform::headless::ScriptExhausted);
  EXPECT_EQ(backend.Attr(5, 10), 0x1F);
  EXPECT_EQ(backend.Char(5, 10), '1');
  EXPECT_EQ(pc.video().Shape().start, 0);
  EXPECT_EQ(pc.video().Shape().end, 7);
  EXPECT_EQ(backend.CursorCol(), 11);
  backend.SetScript(Script().Press("Enter"));
  e.code = 1;  // resume where it stopped
  FieldEditor(e.text, e.len, e.code, numeric, upcase, done, edit, row, col);
  EXPECT_EQ(e.text, "1   ");
  for (int c = 10; c <= 13; ++c) EXPECT_EQ(backend.Attr(5, c), 0x30);
  EXPECT_EQ(backend.Attr(5, 14), 0x07);
  EXPECT_FALSE(backend.CursorVisible());
}

TEST_F(FieldEditorTest, FirstKeyPushedBackLandsInTheFirstCell) {
  backend.SetScript(Script().Press("Enter"));
  std::string first = "5";
  StuffKeys(first);
  Edit e{"   "};
  e.code = 13;
  int16_t numeric = 1, upcase = 0, done = 0x30, edit = 0x1F, row = 5, col = 10;
  FieldEditor(e.text, e.len, e.code, numeric, upcase, done, edit, row, col);
  EXPECT_EQ(e.text, "5  ");
  EXPECT_EQ(e.len, 1);
}

TEST_F(FieldEditorTest, EmptyTextReturnsAtOnce) {
  Edit e = Run("", Script());
  EXPECT_EQ(e.code, 13);
  EXPECT_EQ(e.len, 0);
}

}  // namespace
}  // namespace screenkit
