/*
 * The text routines run against a headless backend, whose rows, attributes and cursor are then
 * read back. Fixture tests share one kind of set-up with an open program scope; the Program tests
 * start whole runs through RunProgram to cover ending by failure and a run inside another.
 */
#include "runtime/screen_text.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/program.h"

namespace runtime {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Script;

// Members are built in this order and destroyed in reverse, so the machine has its backend
// throughout and the scope closes first. The leading blanks of the tail show that upper-casing
// does not trim.
struct ScreenText : testing::Test {
  HeadlessBackend backend;
  platform::Machine pc{backend};
  ProgramScope scope{"  zelview /b"};
};

TEST_F(ScreenText, AttributeRule) {
  EXPECT_EQ(ColourAttr(15, 1), 0x1F);
  EXPECT_EQ(ColourAttr(0, 15), 0x70);  // background taken AND 7
  EXPECT_EQ(ColourAttr(31, 4), 0xCF);  // 16 and above blink
  EXPECT_EQ(ColourAttr(16, 0), 0x80);
}

TEST_F(ScreenText, PrintsAtTheCursorInTheColoursAndWraps) {
  Color(14, 1);
  Locate(3, 78);
  // Columns 78 to 80 take a, b and 01h; 1Ah wraps to column 1 of row 4.
  Print("ab\x01\x1A", false);
  EXPECT_EQ(backend.Row(3).substr(77), "ab☺");
  EXPECT_EQ(backend.Row(4).substr(0, 3), "→");
  EXPECT_EQ(backend.Attr(3, 78), 0x1E);
  EXPECT_EQ(CursorRow(), 4);
  EXPECT_EQ(CursorCol(), 2);
  Print("!");
  EXPECT_EQ(CursorRow(), 5);
  EXPECT_EQ(CursorCol(), 1);
}

TEST_F(ScreenText, LastCellWithoutLineEndDoesNotScroll) {
  Locate(1, 1);
  Print("top", false);
  Locate(25, 79);
  Print("yz", false);
  EXPECT_EQ(backend.Row(1).substr(0, 3), "top");
  EXPECT_EQ(backend.Row(25).substr(78), "yz");
  // With no character to write, the pending wrap merges into the line end, so "yz" moves up one
  // row, not two.
  Print("");  // now the line end scrolls once
  EXPECT_EQ(backend.Row(24).substr(78), "yz");
  EXPECT_EQ(backend.Row(25), std::string(80, ' '));
  EXPECT_EQ(CursorRow(), 25);
}

TEST_F(ScreenText, PrintAtPutsTheTextAtItsPlace) {
  Color(14, 1);
  PrintAt(25, 79, "yz");  // the last cell: neither this nor the move away scrolls
  PrintAt(2, 5, "Fuel");
  EXPECT_EQ(backend.Row(25).substr(78), "yz");
  // The slice starts at column 4, so the blanks around the word prove its exact place, columns 5
  // to 8.
  EXPECT_EQ(backend.Row(2).substr(3, 6), " Fuel ");
  EXPECT_EQ(backend.Attr(2, 5), 0x1E);
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorCol(), 9);

  PrintAt(2, 5, 15, 4, "ab", true);  // colours first; the line end goes to the next row
  // Only columns 5 and 6 are overwritten; "el" keeps its letters and its old attribute 1Eh.
  EXPECT_EQ(backend.Row(2).substr(4, 4), "abel");
  EXPECT_EQ(backend.Attr(2, 6), 0x4F);
  EXPECT_EQ(backend.Attr(2, 7), 0x1E);
  EXPECT_EQ(CursorRow(), 3);
  EXPECT_EQ(CursorCol(), 1);
  EXPECT_THROW(PrintAt(26, 1, "x"), Failure);
}

TEST_F(ScreenText, OutOfRangeArgumentsAreIllegalFunctionCalls) {
  // Each pair lies one step outside one edge of the 25 x 80 screen.
  for (auto [row, col] : {std::pair{0, 1}, {26, 1}, {1, 0}, {1, 81}}) {
    try {
      Locate(row, col);
      ADD_FAILURE() << row << "," << col;
    } catch (const Failure& f) {
      EXPECT_EQ(f.kind(), FailureKind::IllegalFunctionCall);
    }
  }
  EXPECT_THROW(Color(32, 0), Failure);
  EXPECT_THROW(Color(0, 16), Failure);
  EXPECT_THROW(Color(-1, 0), Failure);
}

TEST_F(ScreenText, ClearAndCursor) {
  Color(0, 7);
  Cls();
  EXPECT_EQ(backend.Attr(25, 80), 0x70);
  EXPECT_EQ(CursorRow(), 1);
  ShowCursor(false);
  EXPECT_FALSE(backend.CursorVisible());
  CursorShape(0, 7);
  EXPECT_FALSE(backend.CursorVisible());
  ShowCursor(true);
  EXPECT_TRUE(backend.CursorVisible());
  EXPECT_EQ(pc.video().Shape().start, 0);
}

TEST_F(ScreenText, InkeyGivesCharactersAndExtendedKeys) {
  backend.SetScript(Script().Press("x Up"));
  EXPECT_EQ(Inkey(), "x");
  EXPECT_EQ(Inkey(), std::string("\0H", 2));
  // The script holds two keys, so the third call shows that an empty queue gives "" without
  // waiting.
  EXPECT_EQ(Inkey(), "");
}

TEST_F(ScreenText, CommandTailIsUpperCased) { EXPECT_EQ(CommandTail(), "  ZELVIEW /B"); }

TEST(Program, FailureEndsTheRunWithItsMessageAndAKey) {
  HeadlessBackend backend(Script().Type("q"));
  platform::Machine pc(backend);
  int status = RunProgram("", [] {
    Locate(10, 5);
    Print("working", false);
    // The unfinished text is on row 10, so the message is expected from row 11 on.
    Fail(FailureKind::Overflow);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(backend.Row(11).substr(0, 11), "Overflow in");
  EXPECT_EQ(backend.Row(12).substr(0, 31), "Hit any key to return to system");
  EXPECT_TRUE(backend.ScriptDone());  // the key was taken
}

TEST(Program, NestedRunsKeepTheirOwnState) {
  HeadlessBackend backend;
  platform::Machine pc(backend);
  int status = RunProgram("/b", [] {
    Color(15, 4);
    int child = RunProgram("child", [] {
      // The child starts with foreground 7, not the caller's 15, and its own change to 2 must not
      // reach the caller.
      EXPECT_EQ(Program().foreground, 7);
      EXPECT_EQ(CommandTail(), "CHILD");
      Color(2, 0);
      EndProgram(3);
    });
    // The value given to EndProgram in the child comes back as the inner RunProgram's result,
    // while the outer run goes on and ends with 0.
    EXPECT_EQ(child, 3);
    EXPECT_EQ(Program().foreground, 15);
    EXPECT_EQ(CommandTail(), "/B");
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace runtime
