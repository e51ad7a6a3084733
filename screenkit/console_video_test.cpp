#include <gtest/gtest.h>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using testing::Bench;

struct AdapterCase {
  int code;
  uint16_t segment;
  uint16_t retracePort;
};

// Segment and retrace port of each code; codes 4, 5 and 10 take the segment
// of their controller (monochrome for the code 4 profile).
constexpr AdapterCase kAdapters[] = {
    {1, 0xB000, 0}, {2, 0xB000, 0},  {3, 0xB800, 0x3DA}, {4, 0xB000, 0},
    {5, 0xB800, 0}, {6, 0xB000, 0},  {7, 0xB800, 0},     {8, 0xB800, 0},
    {9, 0xB800, 0}, {10, 0xB800, 0}, {11, 0xB800, 0},
};

TEST(DetectAdapter, EveryProfileArrivesAtItsCode) {
  for (const AdapterCase& c : kAdapters) {
    SCOPED_TRACE("adapter code " + std::to_string(c.code));
    Bench bench(c.code);
    EXPECT_EQ(DetectAdapter(), c.code);
    EXPECT_EQ(Console().adapterCode, c.code);
    EXPECT_EQ(Console().videoSegment, c.segment);
    EXPECT_EQ(Console().retracePort, c.retracePort);
    // The detected buffer is the one the adapter shows.
    EXPECT_EQ(Console().videoSegment, bench.pc().video().TextSegment());
  }
}

TEST(DetectAdapter, SecondCallReturnsTheCachedCode) {
  Bench bench;  // colour VGA, code 7
  ASSERT_EQ(DetectAdapter(), 7);
  // A monochrome controller would now give code 6 at B000h.
  bench.memory().SetBda(platform::bda::kCrtcPort, 0xB4);
  EXPECT_EQ(DetectAdapter(), 7);
  EXPECT_EQ(Console().videoSegment, 0xB800);
}

TEST(DetectAdapter, FirstVideoRoutineDetects) {
  Bench bench(1);
  std::string s = "x";
  int16_t attr = 0x07;
  PrintAttr(s, attr);
  EXPECT_EQ(Console().adapterCode, 1);
  EXPECT_EQ(bench.Chars(0, 1, 1, 1), "x");
}

TEST(GetVideoState, GeometryAndRows) {
  struct Case {
    int adapter;
    uint8_t rowsMinusOne;
    int16_t rows;
  };
  // Rows come from the BIOS byte only where the EGA information call answers
  // and the controller is not monochrome.
  const Case cases[] = {{7, 24, 25}, {7, 42, 43}, {5, 49, 50},
                        {3, 42, 25}, {6, 42, 25}, {9, 42, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE("adapter " + std::to_string(c.adapter) + " rows-1 " +
                 std::to_string(c.rowsMinusOne));
    Bench bench(c.adapter);
    bench.memory().SetBda(platform::bda::kRowsMinusOne, c.rowsMinusOne);
    bench.ActivePage(2);
    int16_t mode = -1, page = -1, pageSize = -1, rows = -1, cols = -1;
    GetVideoState(mode, page, pageSize, rows, cols);
    EXPECT_EQ(mode, bench.pc().video().profile().videoMode);
    EXPECT_EQ(page, 2);
    EXPECT_EQ(pageSize, 4096);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(cols, 80);
  }
}

TEST(Attributes, MakeAndSplit) {
  struct Case {
    int16_t fg, bg, attr;
  };
  const Case cases[] = {{31, 0, 0x8F}, {15, 1, 0x1F}, {0, 7, 0x70}, {16, 0, 0x80}, {14, 4, 0x4E}};
  for (Case c : cases) {
    EXPECT_EQ(MakeAttr(c.fg, c.bg), c.attr) << c.fg << " on " << c.bg;
    int16_t fg = -1, bg = -1;
    SplitAttr(c.attr, fg, bg);
    EXPECT_EQ(fg, c.fg) << std::hex << c.attr;
    EXPECT_EQ(bg, c.bg) << std::hex << c.attr;
  }
  // Only the low bits of each colour count.
  int16_t fg = 47, bg = 9;  // 47 = 32 + 15: no blink bit; 9 AND 7 = 1
  EXPECT_EQ(MakeAttr(fg, bg), 0x1F);
}

TEST(MonitorTypeTable, ByAdapterCodeAndNothingOutside) {
  const uint8_t expected[] = {0, 1, 1, 2, 1, 3, 1, 3, 1, 3, 3, 3, 0, 0};
  for (int k = 0; k <= 13; ++k) EXPECT_EQ(MonitorTypeTable(k), expected[k]) << k;
  EXPECT_EQ(MonitorTypeTable(-1), 0);
  EXPECT_EQ(MonitorTypeTable(255), 0);
}

TEST(CellAccess, MoveOverlappingRunsBothWays) {
  Bench bench;
  DetectAdapter();
  bench.Fill(0, ' ', 0x07);
  for (int i = 0; i < 6; ++i)
    bench.pc().video().SetCell(0, 0, i, uint16_t(0x1000 * (i + 1) | ('a' + i)));
  // Two cells to the right over the run itself, then back again.
  SnowMoveCells(0xB800, 0, 4, 6);
  EXPECT_EQ(bench.Chars(0, 1, 1, 8), "ababcdef");
  EXPECT_EQ(bench.Attr(0, 1, 8), 0x60);
  SnowMoveCells(0xB800, 4, 0, 6);
  EXPECT_EQ(bench.Chars(0, 1, 1, 8), "abcdefef");
  EXPECT_EQ(bench.Attr(0, 1, 1), 0x10);
  EXPECT_EQ(SnowGetCell(0xB800, 2), 0x2000 | 'b');
  EXPECT_EQ(SnowGetChar(0xB800, 4), 'c');
  uint16_t offset = 0;
  SnowPutCell(0xB800, offset, 'X', 0x4E);
  SnowPutChar(0xB800, offset, 'Y');
  FramePut(0xB800, offset, 'Z', 255);
  EXPECT_EQ(offset, 6);
  EXPECT_EQ(bench.Cell(0, 1, 1), 0x4E00 | 'X');
  EXPECT_EQ(bench.Cell(0, 1, 2), 0x2000 | 'Y');
  EXPECT_EQ(bench.Cell(0, 1, 3), 0x3000 | 'Z');
}

TEST(CellAccess, RetraceWaitsOnlyWithAPort) {
  Bench bench(3);  // CGA: retrace port 3DAh
  DetectAdapter();
  const auto& video = bench.pc().video();
  uint64_t before = video.ColourStatusReads();
  EXPECT_EQ(SnowGetCell(0xB800, 0, 0), 0x0720);
  EXPECT_EQ(video.ColourStatusReads(), before);
  SnowGetCell(0xB800, 0);  // the state's port
  EXPECT_GT(video.ColourStatusReads(), before);
}

}  // namespace
}  // namespace screenkit
