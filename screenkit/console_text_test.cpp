/*
 * Runs the text writers and the screen reader on an emulated PC and then inspects the resulting
 * cells, cursor and mouse counter. Tests place a cursor, call a routine and compare the written
 * cells, often with a neighbour on either side to catch a write that is too long or misplaced.
 * Each Bench brings its own console state, so an adapter detected in one test does not carry over
 * to the next. Arguments sit in named variables because the routines take them by non-const
 * reference.
 */
#include <gtest/gtest.h>

#include "runtime/failure.h"
#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

// Page 0 starts as dots in 0x4E, so an untouched cell can be told from a written blank and a kept
// attribute from a new one.
struct Text : ::testing::Test {
  Bench bench;
  void SetUp() override { bench.Fill(0, '.', 0x4E); }
};

TEST_F(Text, PrintAttrWritesAtTheCursorWithoutMovingIt) {
  bench.Cursor(0, 4, 10);
  std::string s = "Fuel";
  int16_t attr = 0x1F;
  PrintAttr(s, attr);
  EXPECT_EQ(bench.Chars(0, 4, 9, 6), ".Fuel.");
  EXPECT_EQ(bench.Attr(0, 4, 9), 0x4E);
  EXPECT_EQ(bench.Attr(0, 4, 10), 0x1F);
  EXPECT_EQ(bench.Attr(0, 4, 13), 0x1F);
  EXPECT_EQ(bench.Attr(0, 4, 14), 0x4E);
  EXPECT_EQ(bench.backend.CursorRow(), 4);
  EXPECT_EQ(bench.backend.CursorCol(), 10);
}

TEST_F(Text, PrintAttr255KeepsTheColours) {
  bench.Cursor(0, 2, 1);
  std::string s = "abc";
  int16_t attr = 255;
  PrintAttr(s, attr);
  EXPECT_EQ(bench.Chars(0, 2, 1, 4), "abc.");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(bench.Attr(0, 2, c), 0x4E);
}

// From column 78, "ABC" fills the row up to column 80 and "DE" lands in columns 1 and 2 of the
// next.
TEST_F(Text, PrintAttrRunsOnIntoTheNextRow) {
  bench.Cursor(0, 2, 78);
  std::string s = "ABCDE";
  int16_t attr = 0x70;
  PrintAttr(s, attr);
  EXPECT_EQ(bench.Chars(0, 2, 77, 4), ".ABC");
  EXPECT_EQ(bench.Chars(0, 3, 1, 3), "DE.");
  EXPECT_EQ(bench.Attr(0, 3, 2), 0x70);
}

TEST_F(Text, PrintAttrEmptyWritesNothing) {
  std::string s;
  int16_t attr = 0x70;
  PrintAttr(s, attr);
  EXPECT_EQ(bench.Cell(0, 1, 1), 0x4E00 | '.');
}

TEST_F(Text, PrintAttrTakesTheActivePagesCursorButWritesPageZero) {
  bench.Fill(1, '-', 0x07);
  bench.ActivePage(1);
  bench.Cursor(1, 7, 20);
  // The two cursors differ, so text placed by page 0's own cursor would miss row 7 and fail the
  // check below.
  bench.Cursor(0, 1, 1);
  std::string s = "P0";
  int16_t attr = 0x1E;
  PrintAttr(s, attr);
  EXPECT_EQ(bench.Chars(0, 7, 20, 2), "P0");
  EXPECT_EQ(bench.Chars(1, 7, 20, 2), "--");

  // The Active form writes the active page, with the pointer shown again after.
  int16_t present;
  // Reset and show bring the counter to 0; finding 0 again after PrintAttrActive proves that its
  // hide and show balance.
  MouseReset(present);
  MouseShow();
  ASSERT_EQ(bench.pc().mouse().ShowCounter(), 0);
  s = "P1";
  PrintAttrActive(s, attr);
  EXPECT_EQ(bench.Chars(1, 7, 20, 2), "P1");
  EXPECT_EQ(bench.Attr(1, 7, 21), 0x1E);
  EXPECT_EQ(bench.Chars(0, 7, 20, 2), "P0");
  EXPECT_EQ(bench.pc().mouse().ShowCounter(), 0);
}

TEST_F(Text, PutTextMovesTheCursorThereAndWritesAsPrintAttr) {
  bench.Fill(1, '-', 0x07);
  bench.ActivePage(1);
  PutText(7, 20, "P0", 0x1E);
  EXPECT_EQ(bench.Chars(0, 7, 19, 4), ".P0.");
  EXPECT_EQ(bench.Attr(0, 7, 21), 0x1E);
  EXPECT_EQ(bench.Chars(1, 7, 20, 2), "--");
  EXPECT_EQ(bench.backend.CursorRow(), 7);
  EXPECT_EQ(bench.backend.CursorCol(), 20);

  PutTextActive(9, 3, "P1", 0x1E);
  EXPECT_EQ(bench.Chars(1, 9, 3, 2), "P1");
  EXPECT_EQ(bench.Chars(0, 9, 3, 2), "..");
  EXPECT_EQ(bench.backend.CursorRow(), 9);
  EXPECT_EQ(bench.backend.CursorCol(), 3);
  // Row 26 lies below the 25-row screen, and the failure comes from Locate, before any text is
  // written.
  EXPECT_THROW(PutText(26, 1, "x", 0x1E), runtime::Failure);
}

TEST(PrintAttrAt, MonitorChoosesTheVideoMemory) {
  struct Case {
    int16_t monitor;
    uint16_t segment;  // 0: nothing written
    bool retrace;
  };
  // Positive values are monitor types, negative ones adapter codes. -3 maps to type 2 and so waits
  // for retrace, while 3 is a type without the wait. -12 is in the table with type 0; -13 and -256
  // fall outside it.
  const Case cases[] = {
      {1, 0xB000, false},  {2, 0xB800, true},   {3, 0xB800, false},  {-3, 0xB800, true},
      {-1, 0xB000, false}, {-8, 0xB000, false}, {-7, 0xB800, false}, {-12, 0, false},
      {0, 0, false},       {4, 0, false},       {-13, 0, false},     {-256, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("monitor " + std::to_string(c.monitor));
    Bench bench;  // VGA, 80 columns
    // Rows are 80 cells whatever the mode says.
    bench.memory().SetBdaWord(platform::bda::kColumns, 40);
    auto& mem = bench.memory();
    uint64_t reads = bench.pc().video().ColourStatusReads();
    std::string s = "Hi";
    int16_t attr = 0x2F, monitor = c.monitor, row = 3, col = 5;
    PrintAttrAt(s, attr, monitor, row, col);
    uint16_t offset = (3 - 1) * 160 + (5 - 1) * 2;
    for (uint16_t seg : {uint16_t(0xB000), uint16_t(0xB800)}) {
      // Both segments are examined in each case, so text in the wrong memory fails as well as text
      // that is absent; with segment 0 neither may hold it.
      bool written = seg == c.segment;
      EXPECT_EQ(mem.Read(seg, offset) == 'H' && mem.Read(seg, offset + 3) == 0x2F &&
                    mem.Read(seg, offset + 2) == 'i',
                written)
          << std::hex << seg;
    }
    EXPECT_EQ(bench.pc().video().ColourStatusReads() > reads, c.retrace);
    EXPECT_EQ(monitor, c.monitor);
  }
}

TEST_F(Text, PrintTextBlockShowsAWindowOfEachString) {
  std::vector<std::string> lines = {"zero", "Alpha", "Be", "Gamma", "Delta"};
  bench.Cursor(0, 5, 10);
  int16_t count = 3, fromCol = 2, width = 4, attr = 0x1E;
  // Starts at element 1, so "zero" is skipped. Columns 2 to 5 of each string go to screen columns
  // 10 to 13; the checks begin at column 9 to include the untouched border.
  PrintTextBlock(lines, 1, count, fromCol, width, attr);
  EXPECT_EQ(bench.Chars(0, 5, 9, 6), ".lpha.");
  EXPECT_EQ(bench.Chars(0, 6, 9, 6), ".e   .");
  EXPECT_EQ(bench.Chars(0, 7, 9, 6), ".amma.");
  EXPECT_EQ(bench.Chars(0, 8, 10, 4), "....");
  EXPECT_EQ(bench.Attr(0, 6, 13), 0x1E);
  EXPECT_EQ(bench.Attr(0, 6, 14), 0x4E);
}

// The window starts past the end of both strings, yet its full width must still receive blanks in
// the new attribute.
TEST_F(Text, PrintTextBlockBeyondEveryStringShowsBlanks) {
  std::vector<std::string> lines = {"", "ab", "abc"};
  bench.Cursor(0, 2, 3);
  int16_t count = 2, fromCol = 10, width = 5, attr = 0x17;
  PrintTextBlock(lines, 1, count, fromCol, width, attr);
  for (int r : {2, 3}) {
    EXPECT_EQ(bench.Chars(0, r, 3, 5), "     ");
    for (int c = 3; c <= 7; ++c) EXPECT_EQ(bench.Attr(0, r, c), 0x17);
  }
}

TEST_F(Text, PrintTextBlockStopsAtTheEndOfTheArray) {
  std::vector<std::string> lines = {"", "one", "two"};
  bench.Cursor(0, 10, 1);
  // Five lines are asked for but only two elements remain from index 1, so row 12 must keep its
  // dots.
  int16_t count = 5, fromCol = 1, width = 3, attr = 255;
  PrintTextBlock(lines, 1, count, fromCol, width, attr);
  EXPECT_EQ(bench.Chars(0, 10, 1, 4), "one.");
  EXPECT_EQ(bench.Chars(0, 11, 1, 4), "two.");
  EXPECT_EQ(bench.Chars(0, 12, 1, 4), "....");
  EXPECT_EQ(bench.Attr(0, 10, 1), 0x4E);  // characters only
  int16_t one = 1;
  // A first element outside the array, on either side, ends the block before its first row.
  PrintTextBlock(lines, 7, one, fromCol, width, attr);  // first element past the end
  PrintTextBlock(lines, -1, one, fromCol, width, attr);
  EXPECT_EQ(bench.Chars(0, 10, 1, 4), "one.");
}

TEST_F(Text, PrintTextBlockOnPageUsesThatPagesCursor) {
  bench.Fill(2, '-', 0x07);
  bench.ActivePage(2);
  bench.Cursor(2, 3, 4);
  bench.Cursor(0, 20, 1);
  std::vector<std::string> lines = {"Xy", "Zw"};
  // Page -1 becomes 255 as a byte, which selects active page 2 for both the memory and the cursor.
  int16_t count = 2, fromCol = 1, width = 2, attr = 0x30, page = -1;
  PrintTextBlockOnPage(lines, 0, count, fromCol, width, attr, page);
  EXPECT_EQ(bench.Chars(2, 3, 4, 2), "Xy");
  EXPECT_EQ(bench.Chars(2, 4, 4, 2), "Zw");
  EXPECT_EQ(bench.Chars(0, 20, 1, 2), "..");
  page = 0;  // page 0 at its own cursor
  count = 1;
  PrintTextBlockOnPage(lines, 1, count, fromCol, width, attr, page);
  EXPECT_EQ(bench.Chars(0, 20, 1, 3), "Zw.");
}

TEST_F(Text, ReadScreenTextCopiesCharactersInPlace) {
  bench.Cursor(0, 6, 79);
  std::string s = "Fuel oil";
  int16_t attr = 0x1F;
  PrintAttr(s, attr);
  // Six characters from column 79 take two cells of row 6 and four of row 7; the string's length,
  // not its question marks, decides the count.
  std::string got(6, '?');
  int16_t row = 6, col = 79;
  ReadScreenText(row, col, got);
  EXPECT_EQ(got, "Fuel o");
  std::string empty;
  ReadScreenText(row, col, empty);
  EXPECT_EQ(empty, "");
}

// Uses the last three cells of the 25-row screen and reads them through the backend, so a detected
// segment that differs from the displayed buffer would show up for that adapter code.
TEST(TextOnEveryAdapter, LandsOnTheShownScreen) {
  for (int code = 1; code <= 11; ++code) {
    SCOPED_TRACE("adapter " + std::to_string(code));
    Bench bench(code);
    bench.Cursor(0, 25, 78);
    std::string s = "end";
    int16_t attr = 0x70;
    PrintAttr(s, attr);
    EXPECT_EQ(bench.backend.Char(25, 78), 'e');
    EXPECT_EQ(bench.backend.Char(25, 80), 'd');
    EXPECT_EQ(bench.backend.Attr(25, 80), 0x70);
  }
}

}  // namespace
}  // namespace screenkit
