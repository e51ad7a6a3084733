/*
 * Runs the mouse routines against an emulated driver, with and without one loaded, and compares
 * what they return with the state of the emulated mouse. The fixtures build on each other:
 * WithMouse resets the driver so that mousePresent is set before a test body starts, and
 * MouseScript then queues the user's moves and clicks. Text cells count from 1 while the driver
 * works in pixels from 0, so cell n of an 80-column row is expected at (n - 1) * 8.
 */
#include <gtest/gtest.h>

#include <vector>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using platform::headless::Script;
using testing::Bench;

// The outputs start out nonzero, so the zeros show that the routines wrote them. The button number
// is only an input and keeps its 1.
TEST(Mouse, WithoutADriverEverythingIsZero) {
  Bench bench(platform::kDefaultAdapter, /*mouse=*/false, Script().Click(5, 5));
  int16_t present = 99;
  MouseReset(present);
  EXPECT_EQ(present, 0);
  EXPECT_EQ(Console().mousePresent, 0);

  int16_t x = 7, y = 7, buttons = 7;
  MouseStatus(x, y, buttons);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(buttons, 0);
  int16_t button = 1, status = 7, count = 7;
  x = y = 7;
  MousePresses(button, status, count, x, y);
  EXPECT_EQ(status | count | x | y, 0);
  EXPECT_EQ(button, 1);
  int16_t ax = 21, bx = 5, cx = 5, dx = 5;
  MouseCall(ax, bx, cx, dx);
  EXPECT_EQ(ax | bx | cx | dx, 0);
  MouseShow();
  MouseHide();
  int16_t top = 1, left = 1, bottom = 25, right = 80, fg = -2, bg = -2;
  MouseLimits(top, left, bottom, right);
  MouseTextPointer(fg, bg);
}

struct WithMouse : ::testing::Test {
  // Members are constructed before this body runs, so the Bench is already there when MouseReset
  // reads the interrupt vector.
  WithMouse() {
    int16_t present = 0;
    MouseReset(present);
    resetAnswer = present;
  }
  Bench bench;
  int16_t resetAnswer;
  platform::Mouse& mouse() { return bench.pc().mouse(); }
};

TEST_F(WithMouse, ResetFindsTheDriverAndShowHideCount) {
  // The driver answers FFFFh in AX, which is -1 as int16_t; mousePresent keeps only the low byte,
  // 0xFF.
  EXPECT_EQ(resetAnswer, -1);
  EXPECT_EQ(Console().mousePresent, 0xFF);
  EXPECT_EQ(mouse().ShowCounter(), -1);
  MouseShow();
  EXPECT_TRUE(mouse().PointerShown());
  MouseHide();
  EXPECT_FALSE(mouse().PointerShown());
}

TEST_F(WithMouse, TextPointerMasks) {
  struct Case {
    int16_t fg, bg;
    uint16_t screen, pointer;
  };
  // For {4, 9} the pointer mask is 4 * 256 = 0x0400 plus (9 & 7) * 4096 = 0x1000. A colour of -1
  // sets screen bits only and so keeps the cell's own colour.
  const Case cases[] = {
      {-2, -2, 0x77FF, 0x7700},  // keeps the character, inverts both colours
      {-1, -1, 0xFFFF, 0x0000}, {15, 1, 0x00FF, 0x1F00},
      {4, 9, 0x00FF, 0x1400},  // background AND 7
      {-1, 4, 0x0FFF, 0x4000},  {14, -2, 0x70FF, 0x7E00},
  };
  for (Case c : cases) {
    MouseTextPointer(c.fg, c.bg);
    EXPECT_EQ(mouse().ScreenMask(), c.screen) << c.fg << "," << c.bg;
    EXPECT_EQ(mouse().PointerMask(), c.pointer) << c.fg << "," << c.bg;
  }
}

TEST_F(WithMouse, LimitsConfineThePointerToTextCells) {
  int16_t top = 5, left = 10, bottom = 20, right = 40;
  MouseLimits(top, left, bottom, right);
  mouse().HardwareMove(0, 0);
  EXPECT_EQ(mouse().X(), 9 * 8);
  EXPECT_EQ(mouse().Y(), 4 * 8);
  mouse().HardwareMove(1000, 1000);
  EXPECT_EQ(mouse().X(), 39 * 8);
  EXPECT_EQ(mouse().Y(), 19 * 8);

  // Columns are 16 pixels wide outside 80-column modes.
  bench.memory().SetBdaWord(platform::bda::kColumns, 40);
  MouseLimits(top, left, bottom, right);
  mouse().HardwareMove(1000, 0);
  EXPECT_EQ(mouse().X(), 39 * 16);
  // A 50-row VGA screen keeps 8-pixel rows under DOS 5.
  bench.memory().SetBda(platform::bda::kRowsMinusOne, 49);
  MouseLimits(top, left, bottom, right);
  mouse().HardwareMove(0, 1000);
  EXPECT_EQ(mouse().Y(), 19 * 8);
}

// The user's moves and clicks after the reset (which clears the press counts).
struct MouseScript : WithMouse {
  MouseScript() {
    bench.backend.SetScript(Script().MouseMove(3, 11).Click(4, 21).Click(6, 31).MouseDown(2, 2, 2));
  }
};

TEST_F(MouseScript, StatusAndPresses) {
  int16_t x = -1, y = -1, buttons = -1;
  MouseStatus(x, y, buttons);  // the whole script has arrived with this poll
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(buttons, 2);  // the right button is down

  int16_t left = 1, status = -1, count = -1;
  MousePresses(left, status, count, x, y);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(x, 30 * 8);  // the last left press, at (6, 31)
  EXPECT_EQ(y, 5 * 8);
  // Reading the presses clears their count, so asking again at once gives 0.
  MousePresses(left, status, count, x, y);
  EXPECT_EQ(count, 0);
  int16_t right = 2;
  MousePresses(right, status, count, x, y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 8);
}

TEST_F(MouseScript, CallSavesAndRestoresTheDriverState) {
  int16_t ax = 21, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  // BX holds the size of the driver state in bytes, and the buffer below is sized from it.
  ASSERT_GT(bx, 0);
  std::vector<uint8_t> state(bx);
  ax = 22, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx, state);

  // This read uses up the two presses after the state was saved, so only the restore can bring
  // them back.
  int16_t left = 1, status, count, x, y;
  MousePresses(left, status, count, x, y);
  ASSERT_EQ(count, 2);
  MousePresses(left, status, count, x, y);
  ASSERT_EQ(count, 0);
  ax = 23, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx, state);
  MousePresses(left, status, count, x, y);
  EXPECT_EQ(count, 2);  // the presses are back
  EXPECT_EQ(x, 30 * 8);

  // The four registers come back from the driver: function 3 gives position and buttons.
  ax = 3, bx = 0, cx = 0, dx = 0;
  MouseCall(ax, bx, cx, dx);
  EXPECT_EQ(bx, 2);
  EXPECT_EQ(cx, 8);
  EXPECT_EQ(dx, 8);
}

TEST_F(WithMouse, ActiveRoutinesHideThePointerOnlyMeanwhile) {
  MouseShow();
  int16_t top = 1, left = 1, bottom = 2, right = 2, attr = 0x70;
  // Four cells fit the 2 by 2 rectangle. For CopyImageRect, with 80 image columns, the second row
  // would start at index 80, so it copies the first row only.
  std::vector<uint16_t> buffer(4);
  PaintAttrActive(top, left, bottom, right, attr);
  SaveRectActive(top, left, bottom, right, buffer);
  RestoreRectActive(top, left, bottom, right, buffer);
  int16_t cols = 80;
  CopyImageRect(top, left, bottom, right, cols, buffer);
  // MouseShow raised the counter from -1 to 0, and each hide was matched by one show.
  EXPECT_EQ(mouse().ShowCounter(), 0);
  // The others leave the pointer alone: a hidden pointer stays hidden.
  MouseHide();
  int16_t page = 0;
  PaintAttr(top, left, bottom, right, attr);
  SaveRectOnPage(top, left, bottom, right, buffer, page);
  EXPECT_EQ(mouse().ShowCounter(), -1);
}

}  // namespace
}  // namespace screenkit
