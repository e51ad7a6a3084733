/*
 * Runs the whole hub program against scripted keys and checks the screen, the command log and the
 * exit status. A test starts a machine with a script, changes the machine or the action table if
 * it needs to, and runs the program in a folder that holds a small image file. Most runs stop when
 * the script is used up, which leaves the menu or screen standing for inspection; the others leave
 * through Esc or a second failure and return a status. The menu opens on item 12, so the key
 * sequences count from there or begin with Home.
 */
#include "zel14/zel14.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/codepage437.h"
#include "platform/headless/program_bench.h"
#include "platform/headless/test_folder.h"
#include "platform/machine.h"
#include "runtime/failure.h"

namespace zel14 {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;
namespace fs = std::filesystem;

// Runs the hub program in a folder of its own, with or without a screen image.
struct Zel14Test : testing::Test, platform::headless::ProgramBench {
  platform::headless::TestFolder work{"zel14"};

  void SetUp() override { WriteImage(); }
  // `work` is a member of this struct and is destroyed before the bench it derives from, so the
  // machine is dropped here, while the folder still exists.
  void TearDown() override { pc.reset(); }
  void WriteImage() {
    std::ofstream out("Zel.Scr", std::ios::binary);
    // The length word is A0h 0Fh, low byte first: 0FA0h = 4000 bytes, the 2000 cells written
    // below.
    out << '\xFD' << '\x00' << '\xB8' << '\x00' << '\x00' << '\xA0' << '\x0F';
    for (int i = 0; i < 2000; ++i) out << '*' << '\x1E';
  }
  // Runs until the script is used up while the program waits.
  void RunUntilIdle(const std::string& tail = "", const ActionTable& actions = DefaultActions()) {
    // ScriptExhausted is no runtime::Failure, so the trap in Zel14Run lets it through and the
    // screen stays as the program last drew it.
    EXPECT_THROW(Zel14Run(tail, actions), ScriptExhausted);
  }
};

TEST_F(Zel14Test, FirstMenuScreen) {
  Start(Script());
  RunUntilIdle();
  HeadlessBackend& b = *backend;
  // Backdrop with its words shifted on alternate rows.
  EXPECT_EQ(Cut(1, 1, 3), "╔══");
  EXPECT_EQ(Cut(2, 1, 14), "║ Zelva Marine");
  EXPECT_EQ(Cut(7, 1, 14), "║Zelva Marine ");
  EXPECT_EQ(b.Attr(2, 5), 0x70);
  // Banner: box, texts, the painted shadow.
  EXPECT_EQ(Cut(3, 19, 20), "╒═");
  EXPECT_EQ(b.Char(3, 61), 0xB8);
  EXPECT_EQ(Cut(4, 22, 35), " ZELVA MARINE ");
  EXPECT_EQ(Cut(4, 36, 56), " ◄ FUELBENCH-SUITE ► ");
  // The text is given as 4 on 15, and the background arrives in the attribute as 7.
  EXPECT_EQ(b.Attr(4, 36), 0x74);
  EXPECT_EQ(b.Attr(4, 22), 0x4F);
  EXPECT_EQ(Cut(5, 45, 59), "╡ Version 3.2 ╞");
  for (int col : {62, 63}) EXPECT_EQ(b.Attr(4, col), 0x08);
  // The shadow lies one row under the box and two columns to the right: the box covers columns 19
  // to 61, the shadow 21 to 63.
  EXPECT_EQ(Attrs(6, 21, 63), Repeat("08", 43));
  EXPECT_EQ(b.Attr(6, 20), 0x70);
  // Key legend.
  EXPECT_EQ(Cut(25, 26, 52), "│ Exit-Esc  │ Select ↑↓◄┘ │");
  EXPECT_EQ(Attrs(25, 26, 52), Repeat("4F", 27));
  // The menu box: items 4 to 12 with the bar on item 12 (row 19).
  EXPECT_EQ(Cut(10, 30, 47), "╔" + Repeat("═", 16) + "╗");
  EXPECT_EQ(Cut(11, 30, 47), "║ API TABLE 54B..↑");
  EXPECT_EQ(Cut(19, 30, 47), "║ HELP INFO......↓");
  EXPECT_EQ(Cut(20, 30, 47), "╚" + Repeat("═", 16) + "╝");
  EXPECT_EQ(Attrs(19, 31, 46), Repeat("1F", 16));
  EXPECT_EQ(Attrs(18, 32, 46), Repeat("30", 15));
  EXPECT_EQ(b.Attr(18, 30), 0x31);
  // Scroll bar: thumb on row 11 + 1 + INT(12 / 17 x 6) = 16, the track elsewhere.
  EXPECT_EQ(b.Char(16, 47), 0x08);
  EXPECT_EQ(b.Char(15, 47), 0xB2);
  EXPECT_EQ(b.Attr(15, 47), 0x13);
  // Shadow.
  EXPECT_EQ(b.Attr(12, 48), 0x08);
  EXPECT_EQ(b.Attr(21, 32), 0x08);
  EXPECT_EQ(b.Attr(21, 31), 0x70);
  EXPECT_TRUE(pc->mouse().PointerShown());
}

TEST_F(Zel14Test, AdapterAndSwitchChooseTheBarColours) {
  struct Case {
    int adapter;
    std::string tail;
    uint8_t bar;
  };
  // The last digit pair tells the bar's background: 1Fh is white on blue, 0Fh white on black. The
  // switch also counts in the middle of the tail.
  for (const Case& c : {Case{3, "", 0x1F}, Case{3, "x/bx", 0x0F}, Case{1, "", 0x0F},
                        Case{4, "", 0x0F}, Case{10, "", 0x0F}, Case{11, "", 0x1F}}) {
    // A new machine for each case, so that no colours carry over from the one before.
    Start(Script(), c.adapter);
    RunUntilIdle(c.tail);
    EXPECT_EQ(backend->Attr(19, 35), c.bar) << c.adapter << c.tail;
  }
}

TEST_F(Zel14Test, ItemsThatStartProgramsIssueTheirCommandLines) {
  // Item n is reached from item 12 by Home and n - 1 Downs.
  Script s;
  for (int item : {1, 10, 11, 13, 14, 15}) {
    // The menu comes back on the item just run, so Home is needed before counting the next one.
    s.Press("Home");
    for (int i = 1; i < item; ++i) s.Press("Down");
    s.Press("Enter");
  }
  Start(s);
  RunUntilIdle();
  std::vector<std::string> expected{"Zelview ADDRESS", "Zelview FUELQUAL", "ZelMSDS.exe",
                                    "ZelSPECS.exe",    "Zelview LUBES",    "ZelCONV.exe"};
  EXPECT_EQ(pc->dos().CommandLog(), expected);
  EXPECT_EQ(Cut(19, 32, 46), "MEASUREMENT....");  // the menu came back on the last choice
}

TEST_F(Zel14Test, ChildProgramRunsInProcessAndTheMenuComesBack) {
  Start(Script().Type("L").Press("Enter"));
  std::string tail;
  pc->dos().RegisterProgram("Zelview", [&](const std::string& t) {
    // The tail keeps the blank that parts it from the program's name.
    tail = t;
    return 0;
  });
  RunUntilIdle();
  EXPECT_EQ(tail, " LUBES");
  EXPECT_EQ(Cut(19, 32, 46), "LUBE TYPICALS..");
}

TEST_F(Zel14Test, SystemItemShowsTheGreyScreenBeforeTheShell) {
  Start(Script().Type("S").Press("Enter"));
  std::string screenAtShell;
  int cursorRow = 0;
  pc->dos().RegisterProgram("", [&](const std::string&) {
    // Recorded while the shell stands in, because the menu is drawn over this screen as soon as it
    // returns.
    screenAtShell = backend->Row(5);
    cursorRow = backend->CursorRow();
    return 0;
  });
  RunUntilIdle();
  EXPECT_EQ(screenAtShell.substr(19, 38), " To Return, Type EXIT and Press Enter ");
  EXPECT_EQ(cursorRow, 6);
  EXPECT_EQ(pc->dos().CommandLog(), std::vector<std::string>{""});
  EXPECT_EQ(Cut(19, 32, 46), "SYSTEM [DOS]...");
}

TEST_F(Zel14Test, VolumeCorrectionFromTheMenuAndBack) {
  // Home and three Downs reach item 4 and the first Enter opens it; the other three go to its
  // screen. This run stops there with the result showing, the next adds Esc to get back to the
  // menu.
  Start(Script().Press("Home Down Down Down Enter Enter Enter Enter"));
  RunUntilIdle();
  EXPECT_EQ(Cut(16, 17, 63), " Quantity     =       242.40 tonnes   [in Air] ");
  Start(Script().Press("Home Down Down Down Enter Enter Enter Enter Esc"));
  RunUntilIdle();
  EXPECT_EQ(Cut(14, 32, 46), "API TABLE 54B..");  // item 4 fits in the first window
  EXPECT_EQ(Attrs(14, 31, 46), Repeat("1F", 16));
}

TEST_F(Zel14Test, FuelScreensFromTheMenu) {
  struct Case {
    int item;
    int row, from, to;
    std::string text;
  } cases[] = {
      {8, 7, 19, 61, "Enter Temperature, Viscosity & Density Data"},
      {9, 5, 21, 56, "Enter Fuel Inspections and Cost Data"},
      {16, 6, 30, 50, " FUEL OIL PREHEATING "},
      {18, 7, 24, 55, "PRICE CONVERSION - WEIGHT/VOLUME"},
  };
  // The script ends with the Enter that opens the item, so the run stops with its first screen up.
  for (const Case& c : cases) {
    Script s;
    s.Press("Home");
    for (int i = 1; i < c.item; ++i) s.Press("Down");
    Start(s.Press("Enter"));
    RunUntilIdle();
    EXPECT_EQ(Cut(c.row, c.from, c.to), c.text) << c.item;
  }
}

TEST_F(Zel14Test, PrintWithoutAPrinterIsCaughtByTheTrap) {
  // Specific energy with its defaults, then F2: the form feed finds no
  // printer, and the menu comes back on the item.
  Script s;
  s.Press("Home");
  for (int i = 1; i < 9; ++i) s.Press("Down");
  s.Press("Enter");
  for (int i = 0; i < 15; ++i) s.Press("Enter");
  Start(s.Press("F2"));
  RunUntilIdle();
  // `choice` lives outside the try block in Zel14Run, so it survives the failure and the bar
  // returns to item 9.
  EXPECT_EQ(Cut(19, 32, 46), "ENERGY VALUE...");
  EXPECT_EQ(Attrs(19, 31, 46), Repeat("1F", 16));
}

TEST_F(Zel14Test, BlendingFailureIsTrappedOnceThenEndsTheRun) {
  // A flux viscosity of 0 has no logarithm: the trap brings the menu back on BLENDING.
  Script once = std::move(Script().Type("B").Press("Enter").Type("1").Type("0").Press("Enter"));
  Start(once);
  RunUntilIdle();
  EXPECT_EQ(Cut(15, 32, 46), "BLENDING.......");
  EXPECT_EQ(Attrs(15, 31, 46), Repeat("1F", 16));
  // The same keys again, followed by a second failure in one run; the q answers the closing
  // prompt.
  Start(std::move(once.Type("B").Press("Enter").Type("1").Type("0").Press("Enter").Type("q")));
  // The status is 0 even though a failure ended the run.
  EXPECT_EQ(Zel14Run("", DefaultActions()), 0);
  EXPECT_NE(backend->Text().find("Illegal function call in"), std::string::npos);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(Zel14Test, FirstFailureReturnsToTheMenuAndTheSecondEndsTheRun) {
  ActionTable actions = DefaultActions();
  // Item 12 is where the menu opens, so a bare Enter runs this action, both the first time and
  // after the trap has brought the menu back.
  actions[12] = {true, [] { runtime::Fail(runtime::FailureKind::Overflow); }};
  Start(Script().Press("Enter").Press("Enter").Type("q"));
  EXPECT_EQ(Zel14Run("", actions), 0);
  // The screen was cleared to black for the action; the ending is readable in
  // light grey on black, from the top left where the clearing left the cursor.
  EXPECT_EQ(Cut(1, 1, 11), "Overflow in");
  EXPECT_EQ(Attrs(1, 1, 11), Repeat("07", 11));
  EXPECT_EQ(Cut(2, 1, 31), "Hit any key to return to system");
  EXPECT_EQ(Attrs(2, 1, 31), Repeat("07", 31));
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(Zel14Test, ShellThatCannotStartIsAFailure) {
  // The interpreter named here does not exist, so the shell's start fails on both tries, and both
  // still appear in the command log.
  setenv("COMSPEC", "/nonexistent/command-interpreter", 1);
  Start(Script().Type("S").Press("Enter").Type("S").Press("Enter").Type("q"));
  EXPECT_EQ(Zel14Run("", DefaultActions()), 0);
  // The environment belongs to the whole test process and would reach the tests after this one.
  unsetenv("COMSPEC");
  EXPECT_NE(backend->Text().find("Illegal function call in"), std::string::npos);
  EXPECT_EQ(pc->dos().CommandLog(), (std::vector<std::string>{"", ""}));
}

TEST_F(Zel14Test, MissingImageSpendsTheTrap) {
  // Loading the image happens inside the trap and is not tried again, so the menu still appears,
  // but the first failing action already ends the run: one Enter is enough.
  fs::remove("Zel.Scr");
  ActionTable actions = DefaultActions();
  actions[12] = {true, [] { runtime::Fail(runtime::FailureKind::DivisionByZero); }};
  Start(Script().Press("Enter").Type("q"));
  EXPECT_EQ(Zel14Run("", actions), 0);
  EXPECT_NE(backend->Text().find("Division by zero in"), std::string::npos);
}

TEST_F(Zel14Test, EscRunsTheExitAnimationAndLeavesAGreyScreen) {
  Start(Script().Press("Esc"));
  bool row13Last = false;
  backend->SetClockWatcher([&] {
    if (backend->Attr(1, 1) == 0x17 && backend->Attr(25, 1) == 0x17 &&
        backend->Attr(12, 5) == 0x17 && backend->Attr(14, 5) == 0x17 &&
        backend->Char(13, 1) == 0xBA)
      row13Last = true;
  });
  EXPECT_EQ(Zel14Run("", DefaultActions()), 0);
  EXPECT_TRUE(row13Last);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(backend->Row(row), std::string(80, ' '));
  EXPECT_EQ(backend->AttrRow(13), Repeat("70", 80));
  EXPECT_TRUE(backend->CursorVisible());
}

// The row of the menu box on which `item` stands under the bar, 0 if none.
int BarRowOf(HeadlessBackend& b, const std::string& item) {
  // Rows 11 to 19 are the nine item rows between the borders on rows 10 and 20.
  for (int row = 11; row <= 19; ++row)
    if (b.Cut(row, 32, 46) == item && b.Attr(row, 32) == 0x1F) return row;
  return 0;
}

TEST_F(Zel14Test, CalendarLeftWithEscBringsTheMenuBackOnItsItem) {
  Start(Script().Press("Home Down Down Down Down Down Down Enter").Press("Down Esc"));
  RunUntilIdle();
  EXPECT_EQ(BarRowOf(*backend, "CALENDAR......."), 17);
  EXPECT_EQ(Cut(4, 22, 35), " ZELVA MARINE ");  // the prompt over the banner is gone
  EXPECT_EQ(backend->Row(12).find("Su Mo"), std::string::npos);
}

TEST_F(Zel14Test, CalendarYearBeyondSixteenBitsIsAFailureForTheTrap) {
  Script s;
  s.Press("Home Down Down Down Down Down Down Enter");
  // The loop gives 32767 - 9999 + 1 = 22769 presses; the last one asks for year 32768, one more
  // than 16 bits hold.
  for (int year = 9999; year <= 32767; ++year) s.Press("Right");
  Start(s);
  // The calendar reads the date when it opens, so setting it after Start is early enough.
  backend->SetDate(6, 1, 9999);
  RunUntilIdle();
  EXPECT_EQ(BarRowOf(*backend, "CALENDAR......."), 17);  // the trap brought the menu back
  EXPECT_EQ(Cut(4, 22, 35), " ZELVA MARINE ");
  // The failure skips the call that hides the calendar; the backdrop of the next menu pass covers
  // it.
  EXPECT_EQ(backend->Row(12).find("Su Mo"), std::string::npos);
}

TEST_F(Zel14Test, CalculatorLeavesNumLockOff) {
  Start(Script().Press("Home Down Down Down Down Down Enter").Type("2+2\r").Wait(1).Type("q"));
  // Num Lock is on beforehand, which shows that the item switches it off and does not restore it.
  pc->memory().SetBda(platform::bda::kShiftFlags, platform::kNumLockBit);
  RunUntilIdle();
  EXPECT_EQ(pc->memory().Bda(platform::bda::kShiftFlags) & platform::kNumLockBit, 0);
  EXPECT_EQ(BarRowOf(*backend, "CALCULATOR....."), 16);
}

TEST_F(Zel14Test, HelpBoxOverTheMenuUntilAKey) {
  Start(Script().Press("Enter"));
  RunUntilIdle();
  EXPECT_EQ(Cut(4, 6, 11), "║ ....");
  EXPECT_EQ(Cut(20, 6, 7), "╚═");
  // The box waits for a key typed after it appeared, so x has to come after a pause.
  Start(Script().Press("Enter").Wait(1).Type("x"));
  RunUntilIdle();
  EXPECT_EQ(BarRowOf(*backend, "HELP INFO......"), 19);
  EXPECT_EQ(Cut(4, 22, 35), " ZELVA MARINE ");
}

}  // namespace
}  // namespace zel14
