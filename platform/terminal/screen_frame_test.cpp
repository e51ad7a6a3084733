/*
 * Checks the frame, the cursor and the changed runs without a real terminal. The Damage test feeds
 * hand-made frames in sequence, each compared with the one before; the Compose tests drive a
 * machine on the headless backend through its interrupts and video calls, then read back what
 * would be shown.
 */
#include "platform/terminal/screen_frame.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"

namespace platform::terminal {
namespace {

Frame Blank() {
  Frame f;
  f.fill(0x0720);
  return f;
}

TEST(Damage, ReportsOnlyTheCellsThatChanged) {
  Damage d;
  Frame f = Blank();
  std::vector<CellRun> all = d.Update(f);
  ASSERT_EQ(all.size(), std::size_t(kRows));  // the first presentation sends everything
  EXPECT_EQ(all[3], (CellRun{3, 0, kColumns}));
  EXPECT_TRUE(d.Update(f).empty());

  f[2 * kColumns + 5] = 0x1F41;
  f[2 * kColumns + 6] = 0x1F42;
  f[2 * kColumns + 9] = 0x1F43;
  f[24 * kColumns + 79] = 0x4E20;
  // Columns 5 and 6 join into one run; 7 and 8 did not change, so column 9 starts another. The
  // last cell of the screen checks that the scan reaches the end.
  EXPECT_EQ(d.Update(f), (std::vector<CellRun>{{2, 5, 2}, {2, 9, 1}, {24, 79, 1}}));

  // A highlight bar moving: one old and one new row segment.
  for (int c = 10; c < 40; ++c) f[7 * kColumns + c] = 0x7020, f[8 * kColumns + c] = 0x7020;
  d.Update(f);
  for (int c = 10; c < 40; ++c) f[7 * kColumns + c] = 0x1F20;
  // Row 8 kept its highlight from the update before, so only row 7 is reported.
  EXPECT_EQ(d.Update(f), (std::vector<CellRun>{{7, 10, 30}}));

  d.Invalidate();
  EXPECT_EQ(d.Update(f).size(), std::size_t(kRows));
}

class ComposeTest : public ::testing::Test {
 protected:
  // Declared before the machine, which is built on it and must be destroyed first.
  headless::HeadlessBackend backend;
  Machine machine{backend};
};

TEST_F(ComposeTest, ShowsTheActivePageWithThePointerApplied) {
  Video& v = machine.video();
  // The same position holds a different cell on each page, so the result tells which page was
  // read.
  v.SetCell(0, 1, 9, 0x1F41);
  v.SetCell(1, 1, 9, 0x4E42);
  Regs r;
  r.ax = 0x0501;  // display BIOS: select page 1
  machine.Interrupt(0x10, r);
  EXPECT_EQ(ComposeFrame(machine)[1 * kColumns + 9], 0x4E42);
  r = {};
  r.ax = 0x0500;
  machine.Interrupt(0x10, r);
  EXPECT_EQ(ComposeFrame(machine)[1 * kColumns + 9], 0x1F41);

  // The menus' pointer keeps the character, inverts the colours and clears
  // intensity and blink: 1Fh shows as 60h. Pixel (72, 8) is column 10, row 2.
  machine.mouse().HardwareMove(72, 8);
  r = {};
  r.ax = 1;  // show the pointer
  machine.Interrupt(0x33, r);
  ASSERT_TRUE(machine.mouse().PointerShown());
  Frame f = ComposeFrame(machine);
  // Inverting 1Fh gives E0h, and dropping the intensity and blink bits leaves 60h; the low byte
  // 41h stays.
  EXPECT_EQ(f[1 * kColumns + 9], 0x6041);
  EXPECT_EQ(f[1 * kColumns + 8], 0x0720);
  r = {};
  r.ax = 2;  // hidden again
  machine.Interrupt(0x33, r);
  // The old cell returns because the pointer was only ever applied to the composed frame.
  EXPECT_EQ(ComposeFrame(machine)[1 * kColumns + 9], 0x1F41);
}

TEST_F(ComposeTest, CursorFollowsPositionVisibilityAndShape) {
  Video& v = machine.video();
  v.SetCursorPosition(0, 5, 0);
  struct Case {
    uint8_t start, end;
    bool visible, block;
  };
  // The block limit is tried from both sides for two cell heights: 8 to 12 gives 24 <= 24, and 9
  // to 12 gives 27 > 24. A start with bit 20h set, or one past the end, hides the cursor.
  const Case cases[] = {
      {6, 7, true, false},    {0, 7, true, true},      {4, 7, true, true},   {5, 7, true, false},
      {11, 12, true, false},  {0, 12, true, true},     {8, 12, true, true},  {9, 12, true, false},
      {0x20, 7, false, true}, {0x26, 7, false, false}, {7, 6, false, false},
  };
  for (const Case& c : cases) {
    v.SetShape({c.start, c.end});
    CursorView cur = CursorOf(v);
    EXPECT_EQ(cur.visible, c.visible) << int(c.start) << ".." << int(c.end);
    if (c.visible) {
      EXPECT_EQ(cur.block, c.block) << int(c.start) << ".." << int(c.end);
    }
    // The position is reported even when the shape hides the cursor.
    EXPECT_EQ(cur.row, 5);
    EXPECT_EQ(cur.col, 0);
  }
  // A visible shape is set first, so that only the position can hide the cursor.
  v.SetShape({6, 7});
  v.SetCursorPosition(0, 25, 0);  // below the screen: not shown
  EXPECT_FALSE(CursorOf(v).visible);
}

}  // namespace
}  // namespace platform::terminal
