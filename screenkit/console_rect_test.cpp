/*
 * Tests the rectangle routines by filling pages with a known pattern, running one routine or a
 * short series, and comparing the cells with the pattern. Checks come in two kinds: the cells
 * inside the rectangle hold the new contents, and those outside are unchanged, which catches a
 * wrong offset, size or page. Tests of frames, adapters and image copies set up their own screens,
 * since there the drawn characters matter more than what was kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

// A page whose every cell differs: character by column, attribute by row.
void Pattern(Bench& bench, int page) {
  // SetCell counts rows and columns from 0, while the loops and bench.Cell count from 1. Row 1,
  // column 1 gets attribute 0x11 and character 0x31.
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      bench.pc().video().SetCell(page, r - 1, c - 1, uint16_t((r + 0x10) << 8 | (0x30 + c % 64)));
}

struct Rects : ::testing::Test {
  Bench bench;
  void SetUp() override { Pattern(bench, 0); }
  // Must stay the same formula as in Pattern, since the comparisons with the old screen rest on
  // it.
  uint16_t Original(int r, int c) const { return uint16_t((r + 0x10) << 8 | (0x30 + c % 64)); }
  // Every cell outside rows top..bottom, columns left..right still holds the pattern.
  void ExpectUntouchedOutside(int page, int top, int left, int bottom, int right) {
    // Bounds of 0, 0, 0, 0 leave no cell inside, so a call with them compares the whole page. A
    // failed ASSERT_EQ leaves only this helper, and the calling test runs on.
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c) {
        if (r < top || r > bottom || c < left || c > right) {
          ASSERT_EQ(bench.Cell(page, r, c), Original(r, c)) << r << "," << c;
        }
      }
  }
};

TEST_F(Rects, ClearRectBlanksInTheAttributeOr255KeepsIt) {
  int16_t top = 3, left = 5, bottom = 6, right = 12, attr = 0x1F;
  ClearRect(top, left, bottom, right, attr);
  for (int r = 3; r <= 6; ++r)
    for (int c = 5; c <= 12; ++c) ASSERT_EQ(bench.Cell(0, r, c), 0x1F20) << r << "," << c;
  ExpectUntouchedOutside(0, 3, 5, 6, 12);

  // Row 10 of the pattern has attribute 0x1A, so each cell should become 0x1A20.
  int16_t t2 = 10, l2 = 1, b2 = 10, r2 = 80, keep = 255;
  ClearRect(t2, l2, b2, r2, keep);
  for (int c = 1; c <= 80; ++c) ASSERT_EQ(bench.Cell(0, 10, c), (10 + 0x10) << 8 | ' ');
}

TEST_F(Rects, PaintAttrKeepsCharactersAndWrites255AsAnAttribute) {
  int16_t top = 2, left = 70, bottom = 4, right = 80, attr = 255;
  PaintAttr(top, left, bottom, right, attr);
  // The high byte must be FF itself: here 255 is a colour and not the keep signal of ClearRect.
  for (int r = 2; r <= 4; ++r)
    for (int c = 70; c <= 80; ++c) ASSERT_EQ(bench.Cell(0, r, c), 0xFF00 | (Original(r, c) & 0xFF));
  ExpectUntouchedOutside(0, 2, 70, 4, 80);
}

TEST_F(Rects, PageRoutingOfTheRectangleForms) {
  Pattern(bench, 1);
  Pattern(bench, 3);
  bench.ActivePage(3);
  int16_t top = 5, left = 5, bottom = 5, right = 6, attr = 0x5A;
  int16_t page = 1;
  ClearRectOnPage(top, left, bottom, right, attr, page);
  EXPECT_EQ(bench.Cell(1, 5, 5), 0x5A20);
  // Becomes 255 as a byte and so selects the active page, which is 3 here.
  page = -1;
  PaintAttrOnPage(top, left, bottom, right, attr, page);
  EXPECT_EQ(bench.Attr(3, 5, 6), 0x5A);
  int16_t other = 0x6B;
  PaintAttrActive(top, left, bottom, right, other);
  // Column 5 was 0x5A until the second paint, so 0x6B shows that PaintAttrActive reached page 3 as
  // well.
  EXPECT_EQ(bench.Attr(3, 5, 5), 0x6B);
  ExpectUntouchedOutside(0, 0, 0, 0, 0);  // page 0 saw none of it
  ExpectUntouchedOutside(1, 5, 5, 5, 6);
  ExpectUntouchedOutside(3, 5, 5, 5, 6);
}

struct FrameCase {
  int16_t style;
  // The dots stand for the interior, which must keep the fill character.
  std::string rows[3];  // CP437 bytes of rows 2 to 4, columns 5 to 9
};

TEST_F(Rects, DrawFrameStyles) {
  const FrameCase cases[] = {
      {1, {"\xDA\xC4\xC4\xC4\xBF", "\xB3...\xB3", "\xC0\xC4\xC4\xC4\xD9"}},
      {2, {"\xC9\xCD\xCD\xCD\xBB", "\xBA...\xBA", "\xC8\xCD\xCD\xCD\xBC"}},
      {3, {"\xD5\xCD\xCD\xCD\xB8", "\xB3...\xB3", "\xD4\xCD\xCD\xCD\xBE"}},
      {4, {"\xD6\xC4\xC4\xC4\xB7", "\xBA...\xBA", "\xD3\xC4\xC4\xC4\xBD"}},
      {178, {"\xB2\xB2\xB2\xB2\xB2", "\xB2...\xB2", "\xB2\xB2\xB2\xB2\xB2"}},
  };
  for (const FrameCase& f : cases) {
    SCOPED_TRACE("style " + std::to_string(f.style));
    // Refilled for each style, so that nothing left from the previous frame can satisfy the
    // checks.
    bench.Fill(0, '.', 0x07);
    int16_t top = 2, left = 5, bottom = 4, right = 9, style = f.style, attr = 0x3F, page = 0;
    DrawFrame(top, left, bottom, right, style, attr, page);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(bench.Chars(0, 2 + r, 5, 5), f.rows[r]);
    // Columns 4 to 10 of the rows just above and below the frame, one column wider on each side.
    EXPECT_EQ(bench.Chars(0, 1, 4, 7), ".......");
    EXPECT_EQ(bench.Chars(0, 5, 4, 7), ".......");
    EXPECT_EQ(bench.Chars(0, 3, 4, 1) + bench.Chars(0, 3, 10, 1), "..");
    EXPECT_EQ(bench.Attr(0, 3, 9), 0x3F);
    EXPECT_EQ(bench.Attr(0, 3, 7), 0x07);  // the interior is untouched
  }
}

TEST_F(Rects, DrawFrame255KeepsAttributesAndDrawsOnTheGivenPage) {
  Pattern(bench, 2);
  bench.ActivePage(2);
  int16_t top = 10, left = 20, bottom = 14, right = 60, style = 2, attr = 255, page = -1;
  DrawFrame(top, left, bottom, right, style, attr, page);
  // Row 10 has attribute 0x1A, so the corner should read 0x1AC9.
  EXPECT_EQ(bench.Cell(2, 10, 20), ((Original(10, 20) & 0xFF00) | 0xC9));
  EXPECT_EQ(bench.Cell(2, 14, 60), ((Original(14, 60) & 0xFF00) | 0xBC));
  EXPECT_EQ(bench.Cell(2, 12, 60), ((Original(12, 60) & 0xFF00) | 0xBA));
  EXPECT_EQ(bench.Cell(2, 10, 40), ((Original(10, 40) & 0xFF00) | 0xCD));
  EXPECT_EQ(bench.Cell(2, 12, 40), Original(12, 40));
  ExpectUntouchedOutside(0, 0, 0, 0, 0);
}

TEST(DrawFrame, ChoosesItsOwnVideoMemory) {
  struct Case {
    int adapter;
    bool retrace;  // colour controller without an EGA answer
  };
  // Monochrome controllers at B000h, colour ones at B800h: each lands on the
  // shown screen, without the detection having run.
  const Case cases[] = {{1, false}, {6, false}, {3, true}, {8, true}, {7, false}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("adapter " + std::to_string(c.adapter));
    Bench bench(c.adapter);
    // Taken before drawing, because only the growth of the counter tells whether DrawFrame waited
    // for the retrace.
    uint64_t reads = bench.pc().video().ColourStatusReads();
    int16_t top = 1, left = 1, bottom = 3, right = 3, style = 1, attr = 0x07, page = 0;
    DrawFrame(top, left, bottom, right, style, attr, page);
    // Read from the shown screen, so a frame written to the wrong segment would not appear here.
    EXPECT_EQ(bench.backend.Char(1, 1), 0xDA);
    EXPECT_EQ(bench.backend.Char(3, 3), 0xD9);
    // Still 0, so drawing the frame did not set off the adapter detection.
    EXPECT_EQ(Console().adapterCode, 0);
    EXPECT_EQ(bench.pc().video().ColourStatusReads() > reads, c.retrace);
  }
}

TEST_F(Rects, ScrollRectUpFiveRowsByTwo) {
  int16_t top = 6, left = 10, bottom = 10, right = 20, lines = 2, page = 0;
  ScrollRectUp(top, left, bottom, right, lines, page);
  for (int c = 10; c <= 20; ++c) {
    // Rows 8 to 10 have moved up with characters and attributes alike.
    for (int r = 6; r <= 8; ++r)
      ASSERT_EQ(bench.Cell(0, r, c), Original(r + 2, c)) << r << "," << c;
    // The two freed rows become blank but keep their own old attributes.
    for (int r = 9; r <= 10; ++r) ASSERT_EQ(bench.Cell(0, r, c), (Original(r, c) & 0xFF00) | ' ');
  }
  ExpectUntouchedOutside(0, 6, 10, 10, 20);
}

TEST_F(Rects, SaveAndRestoreGiveBackTheScreen) {
  int16_t top = 4, left = 30, bottom = 12, right = 50;
  int16_t cells = RectCells(top, left, bottom, right);
  ASSERT_EQ(cells, 9 * 21);
  std::vector<uint16_t> buffer(cells);
  SaveRect(top, left, bottom, right, buffer);
  // Row by row, character in the low byte.
  EXPECT_EQ(buffer[0], Original(4, 30));
  // The rectangle is 21 columns wide, so index 21 is the first cell of its second row.
  EXPECT_EQ(buffer[21], Original(5, 30));
  EXPECT_EQ(buffer.back(), Original(12, 50));

  int16_t attr = 0x1F;
  // The clear and the text, in columns 32 to 41 of row 5, both stay inside the saved rectangle, so
  // restoring it must bring back the whole pattern.
  ClearRect(top, left, bottom, right, attr);
  std::string s = "drawn over";
  bench.Cursor(0, 5, 32);
  PrintAttr(s, attr);
  RestoreRect(top, left, bottom, right, buffer);
  ExpectUntouchedOutside(0, 0, 0, 0, 0);
}

TEST_F(Rects, SaveAndRestoreOnPagesAndTheActivePage) {
  Pattern(bench, 1);
  bench.ActivePage(1);
  int16_t top = 1, left = 1, bottom = 2, right = 80, page = 1;
  std::vector<uint16_t> fromPage1(RectCells(top, left, bottom, right));
  SaveRectOnPage(top, left, bottom, right, fromPage1, page);
  std::vector<uint16_t> active(fromPage1.size());
  SaveRectActive(top, left, bottom, right, active);
  EXPECT_EQ(active, fromPage1);

  // Page 1's cells go onto page 4, then back onto the active page after a clear.
  Pattern(bench, 4);
  // Overwrites the pattern on page 4, so the cell checked below can only have come from the
  // restore.
  bench.Fill(4, ' ', 0x07);
  page = 4;
  RestoreRectOnPage(top, left, bottom, right, fromPage1, page);
  EXPECT_EQ(bench.Cell(4, 2, 80), Original(2, 80));
  int16_t attr = 0;
  page = 1;
  ClearRectOnPage(top, left, bottom, right, attr, page);
  RestoreRectActive(top, left, bottom, right, active);
  // Page 1 was cleared in rows 1 and 2 and must be whole again, while page 0 was never touched.
  ExpectUntouchedOutside(1, 0, 0, 0, 0);
  ExpectUntouchedOutside(0, 0, 0, 0, 0);
}

TEST_F(Rects, ShortBuffersTakeAndGiveOnlyWhatTheyHold) {
  int16_t top = 1, left = 1, bottom = 3, right = 10;
  // Five cells for a rectangle of 30, so saving stops within the first row, at column 5.
  std::vector<uint16_t> small(5, 0xAAAA);
  SaveRect(top, left, bottom, right, small);
  EXPECT_EQ(small[4], Original(1, 5));
  bench.Fill(0, ' ', 0x07);
  RestoreRect(top, left, bottom, right, small);
  EXPECT_EQ(bench.Cell(0, 1, 5), Original(1, 5));
  // Column 6 is past the end of the buffer and keeps the blank from the fill.
  EXPECT_EQ(bench.Cell(0, 1, 6), 0x0720);
  RestoreRect(top, left, bottom, right, {});
}

TEST(RectCells, CountsAreTakenAsBytes) {
  struct Case {
    int16_t top, left, bottom, right, cells;
  };
  // In the last case 301 - 2 + 1 = 300 columns are counted as 300 - 256 = 44.
  const Case cases[] = {{1, 1, 25, 80, 2000}, {3, 5, 3, 5, 1}, {2, 2, 4, 301, 3 * 44}};
  for (Case c : cases) EXPECT_EQ(RectCells(c.top, c.left, c.bottom, c.right), c.cells);
}

TEST(CopyImageRect, StripsOfAnImageOntoTheActivePage) {
  Bench bench;
  bench.Fill(0, ' ', 0x07);
  // A screen image held from cell 1 on, as the start-up image is loaded.
  std::vector<uint16_t> image(2002);
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      image[1 + (r - 1) * 80 + (c - 1)] = uint16_t(r << 8 | ('A' + c % 26));
  int16_t top = 1, bottom = 25, imageCols = 80;
  for (int16_t s : {1, 11, 21}) {
    int16_t left = s, right = s;
    // Each strip is one column wide, and its span starts at that column's cell in the first image
    // row. For column 11 this is index 11, and row 2 follows 80 cells later at 91.
    CopyImageRect(top, left, bottom, right, imageCols, std::span(image).subspan(1 + s - 1));
  }
  for (int r : {1, 13, 25}) {
    EXPECT_EQ(bench.Cell(0, r, 11), r << 8 | ('A' + 11 % 26));
    EXPECT_EQ(bench.Cell(0, r, 1), r << 8 | ('A' + 1));
    EXPECT_EQ(bench.Cell(0, r, 2), 0x0720);
    EXPECT_EQ(bench.Cell(0, r, 12), 0x0720);
  }
  // An image that ends early: the cells past its end are left alone.
  int16_t left = 70, right = 80;
  // Five cells cover columns 70 to 74 of row 1. Columns 75 to 80 and the later rows, whose indexes
  // start at 80, find no cell and are skipped.
  std::vector<uint16_t> stub(5, 0x1E2A);
  CopyImageRect(top, left, bottom, right, imageCols, stub);
  EXPECT_EQ(bench.Chars(0, 1, 69, 7), " ***** ");
  EXPECT_EQ(bench.Cell(0, 2, 70), 0x0720);
}

}  // namespace
}  // namespace screenkit
