/*
 * Plays scripted keys and clicks to the whole program on a headless machine and compares the
 * characters and attributes left on its screen. Each test calls Start with a script before it runs
 * the program. Most runs end by an exception once the script is used up, which leaves the last
 * screen in place to be examined; the Esc test lets the program return by itself.
 */
#include "zelspecs/zelspecs.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/headless/program_bench.h"
#include "platform/machine.h"

namespace zelspecs {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

struct ZelSpecsProgram : testing::Test, platform::headless::ProgramBench {
  // Runs until the script is used up while the program waits.
  void RunUntilIdle(const std::string& tail = "") {
    // The program returns only after Esc in the menu, so this also fails when a key meant for a
    // sheet ends the program.
    EXPECT_THROW(ZelSpecsMain(tail), ScriptExhausted);
  }
  // The menu is up with `grade` under the bar on `row`.
  void ExpectMenuOn(const std::string& grade, int row) {
    // The bar is 14 cells wide: a blank, the grade, and padding up to 13. ISO RMG 35 has 10
    // characters and gets 3 blanks. A grade longer than 13 would make the unsigned count wrap.
    EXPECT_EQ(Cut(row, 33, 46), " " + grade + std::string(13 - grade.size(), ' '));
    EXPECT_EQ(Attrs(row, 33, 46), Repeat("1F", 14));
    EXPECT_EQ(Cut(25, 27, 53), "│ Exit-Esc │ Select ↑↓ ◄┘ │");
    EXPECT_TRUE(pc->mouse().PointerShown());
  }
};

TEST_F(ZelSpecsProgram, FirstMenuScreen) {
  Start(Script());
  RunUntilIdle();
  HeadlessBackend& b = *backend;
  EXPECT_EQ(Cut(2, 1, 14), "║ Zelva Marine");
  // Banner with its block shadow.
  EXPECT_EQ(Cut(3, 14, 66), "╒" + Repeat("═", 51) + "╕");
  EXPECT_EQ(Cut(4, 19, 60), " INTERNATIONAL MARINE FUEL SPECIFICATIONS ");
  EXPECT_EQ(Attrs(4, 19, 60), Repeat("4F", 42));
  EXPECT_EQ(Cut(5, 48, 63), "╡  August 1995 ╞");
  EXPECT_EQ(Attrs(5, 48, 63), Repeat("4F", 16));
  EXPECT_EQ(Cut(4, 67, 67) + Cut(5, 67, 67), "██");
  EXPECT_EQ(Cut(6, 16, 67), Repeat("█", 52));
  EXPECT_NE(Cut(6, 15, 15) + Cut(4, 68, 68), "██");
  // Key legend.
  EXPECT_EQ(Cut(25, 27, 53), "│ Exit-Esc │ Select ↑↓ ◄┘ │");
  EXPECT_EQ(Attrs(25, 27, 53), Repeat("4F", 27));
  // The box: items 1 to 12 on rows 9 to 20, the bar on item 11.
  EXPECT_EQ(Cut(8, 32, 47), "╔" + Repeat("═", 14) + "╗");
  EXPECT_EQ(Cut(21, 32, 47), "╚" + Repeat("═", 14) + "╝");
  EXPECT_EQ(Cut(9, 32, 47), "║ ISO DMX      ↑");
  EXPECT_EQ(Cut(20, 32, 47), "║ ISO RMH 35   ↓");
  ExpectMenuOn("ISO RMG 35", 19);
  EXPECT_EQ(Attrs(18, 34, 46), Repeat("30", 13));
  // Scroll bar: the thumb on row 9 + 1 + INT(11 / 47 x 9) = 12, the track elsewhere.
  EXPECT_EQ(b.Char(12, 47), 0x08);
  // The arrows take rows 9 and 20, so the track runs from 10 to 19; these are its first row, both
  // neighbours of the thumb and its last row.
  for (int row : {10, 11, 13, 19}) {
    EXPECT_EQ(b.Char(row, 47), 0xB2) << row;
    EXPECT_EQ(b.Attr(row, 47), 0x13) << row;
  }
  // Shadow.
  EXPECT_EQ(Attrs(9, 48, 49), "0808");
  EXPECT_EQ(Attrs(21, 48, 49), "0808");
  EXPECT_EQ(Attrs(22, 34, 49), Repeat("08", 16));
  // The shadow lies one row down and two columns right of the box, so these two cells just outside
  // it keep the backdrop's attribute.
  EXPECT_EQ(b.Attr(22, 33), 0x70);
  EXPECT_EQ(b.Attr(8, 48), 0x70);
}

TEST_F(ZelSpecsProgram, EnterShowsTheSheetWithTheCursorAndWithoutThePointer) {
  // The sheet waits for a key alone, so it must still be up after these clicks.
  Start(Script().Press("Enter").Wait(1).Click(12, 40).Click(12, 40).Click(5, 5, 2).Click(5, 5, 2));
  RunUntilIdle();
  EXPECT_EQ(Cut(3, 40, 51), "║  RMG 35  ║");
  EXPECT_EQ(Cut(3, 26, 31), "IF-380");
  EXPECT_EQ(backend->Attr(1, 1), 0x00);
  EXPECT_EQ(Attrs(25, 1, 80), Repeat("00", 80));
  EXPECT_FALSE(pc->mouse().PointerShown());
  EXPECT_TRUE(backend->CursorVisible());
  EXPECT_EQ(backend->CursorRow(), 24);  // below remark R3
  EXPECT_EQ(backend->CursorCol(), 1);
}

TEST_F(ZelSpecsProgram, AnyKeyInASheetBringsTheMenuBackOnItsGrade) {
  for (const char* key : {"x", "F1", "Right", "Esc"}) {
    SCOPED_TRACE(key);
    // Up moves the bar from item 11 to 10 without scrolling the list, hence row 8 + 10 = 18.
    Start(Script().Press("Up Enter").Press(key));
    RunUntilIdle();
    ExpectMenuOn("ISO RMF 25", 18);
  }
  // Clicks while the sheet is shown change nothing in the menu that follows.
  Start(Script()
            .Press("Enter")
            .Wait(1)
            .Click(12, 40)
            .Click(12, 40)
            .Wait(1)
            .Click(5, 5, 2)
            .Click(5, 5, 2)
            .Press("x"));
  RunUntilIdle();
  ExpectMenuOn("ISO RMG 35", 19);
}

TEST_F(ZelSpecsProgram, MonochromeByTheSwitchOrTheAdapter) {
  struct Case {
    int adapter;
    std::string tail;
    uint8_t bar;
  };
  // The switch counts even with other text around it, and adapters 1 and 4 give the monochrome bar
  // without it.
  for (const Case& c : {Case{7, "", 0x1F}, Case{7, "x/by", 0x0F}, Case{9, " /b", 0x0F},
                        Case{1, "", 0x0F}, Case{4, "", 0x0F}}) {
    Start(Script(), c.adapter);
    RunUntilIdle(c.tail);
    EXPECT_EQ(backend->Attr(19, 35), c.bar) << c.adapter << c.tail;
  }
}

TEST_F(ZelSpecsProgram, EscInTheMenuClearsToBlackOnGreyAndEnds) {
  // The first Esc only closes the sheet and the second leaves the menu; were the first to end the
  // program, ScriptDone would find a key left over.
  Start(Script().Press("Enter Esc Esc"));
  EXPECT_EQ(ZelSpecsMain(""), 0);
  EXPECT_TRUE(backend->ScriptDone());
  for (int row : {1, 13, 25}) {
    EXPECT_EQ(backend->Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(backend->AttrRow(row), Repeat("70", 80)) << row;
  }
}

}  // namespace
}  // namespace zelspecs
