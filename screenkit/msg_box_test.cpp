#include "screenkit/msg_box.h"

#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

TEST(WrapMsgText, BreaksAtBlanksAndKeepsPaddedPiecesApart) {
  struct Case {
    std::string text;
    int16_t width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Width + 1 characters: the last word goes to a line of its own.
      {"abc defghij", 10, {"abc", "defghij"}},
      {"abcdefghij", 10, {"abcdefghij"}},
      // Leading blanks of a line and the blank at a break are dropped.
      {"   ab cd ef", 5, {"ab cd", "ef"}},
      // Pieces padded to the width stand on lines of their own.
      {"one  two  six", 4, {"one ", "two ", "six"}},
      // Blanks after the last break make one more, empty line.
      {"abcd efgh  ", 4, {"abcd", "efgh", ""}},
      // A word longer than the width is split at the width.
      {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
      {"abcdefgh", 4, {"abcd", "efgh"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapMsgText(c.text, c.width), c.lines) << c.text;
}

TEST(WrapMsgText, MoreThanTwentyThreeLinesIsOutOfRange) {
  std::string text;
  for (int i = 0; i < 23; ++i) text += "ab ";
  EXPECT_EQ(WrapMsgText(text, 2).size(), 23u);
  try {
    WrapMsgText(text + "cd", 2);
    ADD_FAILURE() << "no failure";
  } catch (const runtime::Failure& f) {
    EXPECT_EQ(f.kind(), runtime::FailureKind::SubscriptOutOfRange);
  }
}

// A page whose every cell differs, so that a restore shows in every cell.
struct MsgBoxScreen : ::testing::Test {
  Bench bench;
  MsgBoxScope scope;
  ScreenConfig cfg{.frameAttr = 0x31, .textAttr = 0x30};

  void SetUp() override {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) bench.pc().video().SetCell(0, r - 1, c - 1, Original(r, c));
  }
  static uint16_t Original(int r, int c) { return uint16_t((r + 0x40) << 8 | (0x30 + c % 64)); }
  void Show(std::string text, int16_t width, int row, int col = 7) {
    runtime::Locate(row, col);
    MsgBox(text, width, cfg);
  }
  void Remove() {
    std::string none;
    int16_t zero = 0;
    MsgBox(none, zero, cfg);
  }
  void ExpectAllOriginal() {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) ASSERT_EQ(bench.Cell(0, r, c), Original(r, c)) << r << "," << c;
  }
};

TEST_F(MsgBoxScreen, FourCharactersAtWidthTenOnRowTen) {
  Show("Note", 10, 10, 52);
  EXPECT_EQ(bench.Chars(0, 10, 33, 14), "\xC9" + std::string(12, '\xCD') + "\xBB");
  EXPECT_EQ(bench.Chars(0, 11, 33, 14), "\xBA Note       \xBA");
  EXPECT_EQ(bench.Chars(0, 12, 33, 14), "\xC8" + std::string(12, '\xCD') + "\xBC");
  EXPECT_EQ(bench.Attr(0, 11, 33), 0x31);
  EXPECT_EQ(bench.Attr(0, 11, 34), 0x31);
  for (int c = 35; c <= 38; ++c) EXPECT_EQ(bench.Attr(0, 11, c), 0x30);
  EXPECT_EQ(bench.Attr(0, 11, 39), 0x31);
  // The shadow: columns 47 and 48 of rows 11 and 12, row 13 from 35 to 48,
  // characters kept; nothing else changed.
  for (int r = 10; r <= 13; ++r)
    for (int c = 30; c <= 50; ++c) {
      bool box = r <= 12 && c >= 33 && c <= 46;
      bool shadow = (r >= 11 && r <= 12 && (c == 47 || c == 48)) || (r == 13 && c >= 35 && c <= 48);
      if (shadow) {
        EXPECT_EQ(bench.Cell(0, r, c), 0x0800 | (Original(r, c) & 0xFF)) << r << "," << c;
      } else if (!box) {
        EXPECT_EQ(bench.Cell(0, r, c), Original(r, c)) << r << "," << c;
      }
    }
  EXPECT_EQ(MsgBoxMemory().top, 10);
  EXPECT_EQ(MsgBoxMemory().bandBottom, 13);
  EXPECT_EQ(MsgBoxMemory().saved.size(), 4u * 80);
  EXPECT_EQ(runtime::CursorRow(), 10);  // the cursor stays
  EXPECT_EQ(runtime::CursorCol(), 52);
  Remove();
  ExpectAllOriginal();
  EXPECT_EQ(MsgBoxMemory().shown, 0);
}

TEST_F(MsgBoxScreen, TrailingBlanksMakeTheBoxOneRowTaller) {
  Show("abcd efgh  ", 4, 5);
  // Box from column 36 to 43; rows 6 to 8 hold the three lines, the last empty.
  EXPECT_EQ(bench.Chars(0, 7, 36, 8), "\xBA efgh \xBA");
  EXPECT_EQ(bench.Chars(0, 8, 36, 8), "\xBA      \xBA");
  EXPECT_EQ(bench.Chars(0, 9, 36, 8), "\xC8" + std::string(6, '\xCD') + "\xBC");
  EXPECT_EQ(MsgBoxMemory().bandBottom, 10);
}

TEST_F(MsgBoxScreen, TheBandStopsAtTheLastRow) {
  Show("one two three four", 4, 19);  // four lines, bottom border on row 24
  EXPECT_EQ(MsgBoxMemory().bandBottom, 25);
  Remove();
  ExpectAllOriginal();
}

TEST_F(MsgBoxScreen, RemovingWithNoBoxChangesNothing) {
  Remove();
  ExpectAllOriginal();
  Show("x", 1, 2);
  Remove();
  Remove();
  ExpectAllOriginal();
}

}  // namespace
}  // namespace screenkit
