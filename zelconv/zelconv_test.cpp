#include "zelconv/zelconv.h"

#include <gtest/gtest.h>

#include "platform/codepage437.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/program_bench.h"
#include "platform/machine.h"

namespace zelconv {
namespace {

using platform::headless::HeadlessBackend;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

// The menu keys that open screen n from any place in the menu.
std::string Open(int n) {
  std::string keys = "Home";
  for (int i = 1; i < n; ++i) keys += " Down";
  return keys + " Enter";
}

struct ZelConvTest : testing::Test, platform::headless::ProgramBench {
  // Runs until the script is used up while the program waits.
  void RunUntilIdle(Script script, const std::string& tail = "", int adapter = 7) {
    Start(std::move(script), adapter);
    EXPECT_THROW(ZelConvMain(tail), ScriptExhausted);
  }
  bool PointerShown() { return pc->mouse().PointerShown(); }
};

TEST_F(ZelConvTest, FirstMenuScreen) {
  RunUntilIdle(Script());
  HeadlessBackend& b = *backend;
  // Banner, its title and its block shadow.
  EXPECT_EQ(Cut(3, 23, 55), "╒" + Repeat("═", 31) + "╕");
  EXPECT_EQ(Cut(4, 23, 55), "│    MEASUREMENT CONVERSIONS    │");
  EXPECT_EQ(Attrs(4, 23, 55), Repeat("4F", 33));
  EXPECT_EQ(Cut(5, 23, 55), "╘" + Repeat("═", 31) + "╛");
  for (int row : {4, 5}) {
    EXPECT_EQ(Cut(row, 56, 57), "██");
    EXPECT_EQ(Attrs(row, 56, 57), "7070");
  }
  EXPECT_EQ(Cut(6, 25, 57), Repeat("█", 33));
  EXPECT_NE(b.Char(6, 24), 0xDB);
  EXPECT_NE(b.Char(6, 58), 0xDB);
  // Key legend.
  EXPECT_EQ(Cut(25, 26, 54), "│ Exit - Esc │ Select ↑↓ ◄┘ │");
  EXPECT_EQ(Attrs(25, 26, 54), Repeat("4F", 29));
  // The menu box: 12 item rows with a scroll bar, the bar on item 4.
  EXPECT_EQ(Cut(8, 25, 53), "╔" + Repeat("═", 27) + "╗");
  EXPECT_EQ(Cut(9, 25, 53), "║ Angstrom unit (Å)........ ↑");
  EXPECT_EQ(Cut(12, 25, 53), "║ barrel petroleum (bbl)... ▓");
  EXPECT_EQ(Cut(20, 25, 53), "║ centimetre of Hg (0°C)... ↓");
  EXPECT_EQ(Cut(21, 25, 53), "╚" + Repeat("═", 27) + "╝");
  EXPECT_EQ(Attrs(12, 26, 52), Repeat("1F", 27));
  EXPECT_EQ(Attrs(11, 27, 52), Repeat("30", 26));
  // Thumb on row 9 + 1 + INT(4 / 74 x 9) = 10.
  EXPECT_EQ(b.Char(10, 53), 0x08);
  EXPECT_EQ(b.Char(11, 53), 0xB2);
  // Shadow.
  EXPECT_EQ(Attrs(9, 54, 55), "0808");
  EXPECT_EQ(Attrs(21, 54, 55), "0808");
  EXPECT_EQ(Attrs(22, 27, 55), Repeat("08", 29));
  EXPECT_EQ(b.Attr(22, 26), 0x70);
  EXPECT_EQ(b.Attr(8, 54), 0x70);
  EXPECT_TRUE(PointerShown());
}

TEST_F(ZelConvTest, MonochromeByAdapterOrSwitch) {
  struct Case {
    int adapter;
    std::string tail;
    uint8_t bar;
  };
  for (const Case& c : {Case{7, "", 0x1F}, Case{7, "x/bx", 0x0F}, Case{3, "/B", 0x0F},
                        Case{1, "", 0x0F}, Case{10, "", 0x0F}}) {
    RunUntilIdle(Script(), c.tail, c.adapter);
    EXPECT_EQ(backend->Attr(12, 30), c.bar) << c.adapter << c.tail;
  }
}

TEST_F(ZelConvTest, ScreenOneOnTheDefault) {
  // Waiting for the value: the window (0 on 11 is attribute 30h), the note on
  // row 4, the field.
  RunUntilIdle(Script().Press(Open(1)));
  EXPECT_EQ(Cut(9, 23, 55), "╒═╡ Input Angstroms ╞" + Repeat("═", 11) + "╕");
  EXPECT_EQ(Attrs(9, 23, 55), Repeat("30", 3) + Repeat("1F", 17) + Repeat("30", 13));
  EXPECT_EQ(Cut(11, 23, 55), "│" + std::string(9, ' ') + "1.00000000" + std::string(12, ' ') + "│");
  EXPECT_EQ(Attrs(11, 33, 42), Repeat("1F", 10));
  EXPECT_EQ(Attrs(11, 23, 32), Repeat("30", 10));
  EXPECT_TRUE(backend->CursorVisible());
  EXPECT_EQ(backend->CursorRow(), 11);
  EXPECT_EQ(backend->CursorCol(), 33);
  EXPECT_EQ(Cut(4, 26, 52), " Exponential Form Allowed  ");
  EXPECT_EQ(Attrs(4, 26, 52), Repeat("1F", 27));
  EXPECT_EQ(Cut(25, 26, 57), Repeat("═", 32));
  EXPECT_EQ(Attrs(25, 26, 57), Repeat("70", 32));
  EXPECT_FALSE(PointerShown());

  // Enter: the echo and the four results, rows 17 and 18 blank.
  RunUntilIdle(Script().Press(Open(1) + " Enter"));
  const std::string rows[] = {
      "",
      "  Angstroms      =  1 ",
      "",
      "  inch           =  3.937E-09 ",
      "  micron         =  .0001 ",
      "  centimetre     =  1E-08 ",
      "  metre          =  1E-10 ",
      "",
      "",
  };
  for (int r = 10; r <= 18; ++r) {
    std::string inner = rows[r - 10];
    inner.resize(31, ' ');
    EXPECT_EQ(Cut(r, 23, 55), "│" + inner + "│") << r;
    EXPECT_EQ(Attrs(r, 23, 55), Repeat("30", 33)) << r;
    EXPECT_EQ(Cut(r, 56, 57), "██") << r;
    EXPECT_EQ(Attrs(r, 56, 57), "7070") << r;
  }
  EXPECT_EQ(Cut(19, 23, 57), "╘" + Repeat("═", 15) + "╡ Esc To Exit ╞═╛██");
  EXPECT_EQ(Attrs(19, 23, 55), Repeat("30", 33));
  EXPECT_EQ(Cut(20, 25, 57), Repeat("█", 33));
  EXPECT_NE(backend->Char(20, 24), 0xDB);
  EXPECT_EQ(Cut(25, 26, 57), "═════│ Press Any Key │" + Repeat("═", 10));
  EXPECT_EQ(Attrs(25, 26, 57), Repeat("70", 5) + Repeat("4F", 17) + Repeat("70", 10));
  EXPECT_FALSE(backend->CursorVisible());
  EXPECT_EQ(backend->CursorRow(), 1);
  EXPECT_EQ(backend->CursorCol(), 1);
  EXPECT_FALSE(PointerShown());
}

TEST_F(ZelConvTest, EachScreenHasItsOwnWindow) {
  // Screen 33 ("g" finds item 32, then 33): interior rows 7 to 21, columns 23 to 55.
  RunUntilIdle(Script().Press("g g Enter"));
  EXPECT_EQ(Cut(6, 22, 30), "╒═╡ Input");
  EXPECT_EQ(backend->Char(6, 56), 0xB8);
  EXPECT_EQ(Cut(22, 22, 38), "╘" + Repeat("═", 15) + "╡");
  EXPECT_EQ(backend->Char(22, 56), 0xBE);
  EXPECT_EQ(Cut(8, 32, 41), "1.00000000");
  EXPECT_EQ(Attrs(8, 32, 41), Repeat("1F", 10));
  RunUntilIdle(Script().Press("g g Enter Enter"));
  EXPECT_EQ(Cut(8, 25, 43), "gallon (U.S.)  =  1");
  EXPECT_EQ(Cut(10, 25, 55), "cubic metre    =  3.785412E-03 ");
  EXPECT_EQ(Cut(20, 25, 42), "barrel         =  ");
  EXPECT_EQ(Cut(21, 23, 55), std::string(33, ' '));
  // Esc in the value entry: the menu again, on the same unit.
  RunUntilIdle(Script().Press("g g Enter Esc"));
  EXPECT_EQ(Cut(20, 27, 51), "gallon (U.S.) (gal)......");
  EXPECT_EQ(Attrs(20, 26, 52), Repeat("1F", 27));
  EXPECT_TRUE(PointerShown());
  // Then screen 1 stands at its own place.
  RunUntilIdle(Script().Press("g g Enter Esc " + Open(1)));
  EXPECT_EQ(Cut(9, 23, 25), "╒═╡");
  EXPECT_EQ(Cut(19, 23, 24), "╘═");
  EXPECT_EQ(Cut(11, 33, 42), "1.00000000");
  EXPECT_NE(backend->Char(6, 22), 0xD5);
  EXPECT_NE(backend->Char(22, 22), 0xD4);
}

TEST_F(ZelConvTest, EchoAndResultLines) {
  struct Case {
    int screen;
    const char* typed;  // "" takes the default with Enter
    int row, col;
    const char* shown;
  };
  const Case cases[] = {
      {6, "", 11, 26, "btu/gal =  1     "},
      {6, "", 13, 26, "kJ/m3   =  278.7163 "},
      {6, "", 14, 26, "cal/l   =  66.5702 "},
      {18, "", 11, 26, "Celsius (°C)    =  1 "},
      {18, "", 13, 26, "kelvin (°K)     =  274.15 "},
      {18, "", 14, 26, "Fahrenheit (°F) =  33.8 "},
      {18, "", 15, 26, "Rankine (°R)    =  493.47 "},
      {19, "", 14, 26, "Celsius (°C) = -17.22222 "},
      // "E" alone has no digits: 0.
      {18, "E", 11, 26, "Celsius (°C)    =  0   "},
      {18, "E", 13, 26, "kelvin (°K)     =  273.15 "},
      {18, "E", 14, 26, "Fahrenheit (°F) =  32 "},
      {18, "E", 15, 26, "Rankine (°R)    =  491.67 "},
      {21, "1.8", 15, 26, "kelvin (°K)     =  1 "},
      {12, "", 13, 26, "atm          =  1.315789E-02 "},
      {51, "", 11, 26, "km/hr     =  1   "},
      // The blank run covers the field before the shorter echo.
      {11, "", 11, 26, "   cm    =  1         "},
      {30, "-1", 11, 26, "ft∙lbf/min =-1       "},
      {42, "", 11, 26, "square inch  =   1  "},
      {1, "-2.5E1", 11, 26, "Angstroms      = -25 "},
      {1, "+3", 11, 26, "Angstroms      =  3 "},
  };
  for (const Case& c : cases) {
    Script script;
    script.Press(Open(c.screen));
    if (*c.typed) script.Type(c.typed);
    script.Press("Enter");
    RunUntilIdle(std::move(script));
    std::string want = c.shown;
    EXPECT_EQ(Cut(c.row, c.col, c.col + int(platform::Utf8ToCp437(want).size()) - 1), want)
        << c.screen << " " << c.typed;
  }
}

TEST_F(ZelConvTest, KeysOfTheValueEntry) {
  // Only Esc, Enter, "E", "+", "-", "." and the digits act.
  RunUntilIdle(Script().Press(Open(1) + " e x Tab F1 Up Left Ins Del Backspace"));
  EXPECT_EQ(Cut(11, 33, 42), "1.00000000");
  EXPECT_EQ(Attrs(11, 33, 42), Repeat("1F", 10));
  EXPECT_TRUE(backend->CursorVisible());
  // A first key opens a blank field with that key in it.
  RunUntilIdle(Script().Press(Open(1) + " 5"));
  EXPECT_EQ(Cut(11, 33, 42), "5         ");
  // Esc, Tab or an extended key in the editor accepts the text typed so far.
  for (const char* end : {"Esc", "Tab", "F1"}) {
    RunUntilIdle(Script().Press(Open(1) + " 5 " + end));
    EXPECT_EQ(Cut(11, 26, 45), "Angstroms      =  5 ") << end;
    EXPECT_EQ(Cut(25, 31, 47), "│ Press Any Key │") << end;
  }
}

TEST_F(ZelConvTest, ScreensFollowOneAnother) {
  // Any key after the results, an extended one too, brings the menu back on the same unit.
  RunUntilIdle(Script().Press(Open(1) + " Enter x Down Enter Esc End Enter Enter F1"));
  EXPECT_EQ(Cut(20, 27, 51), "yard (yd)................");
  EXPECT_EQ(Attrs(20, 26, 52), Repeat("1F", 27));
  EXPECT_EQ(Cut(25, 26, 54), "│ Exit - Esc │ Select ↑↓ ◄┘ │");
  EXPECT_EQ(Cut(4, 23, 55), "│    MEASUREMENT CONVERSIONS    │");
  EXPECT_TRUE(PointerShown());
  RunUntilIdle(Script().Press(Open(75) + " Enter Space"));
  EXPECT_EQ(Cut(20, 27, 51), "yard (yd)................");
}

TEST_F(ZelConvTest, ClicksOnAScreenDoNothingInTheMenuThatFollows) {
  // Two clicks on item 7's row while the value is asked for or the results are
  // shown; the menu comes back with the bar on item 1 all the same.
  for (const char* leave : {"Esc", "x"}) {
    SCOPED_TRACE(leave);
    Script script;
    script.Press(Open(1));
    if (std::string(leave) == "x") script.Press("Enter");
    script.Wait(1).Click(15, 40).Click(15, 40).Wait(1).Press(leave);
    RunUntilIdle(std::move(script));
    EXPECT_EQ(Attrs(9, 26, 52), Repeat("1F", 27));
    EXPECT_EQ(Attrs(15, 26, 52), "31" + Repeat("30", 26));
    EXPECT_TRUE(PointerShown());
  }
}

TEST_F(ZelConvTest, EscInTheMenuEnds) {
  Start(Script().Press("Esc"));
  EXPECT_EQ(ZelConvMain(""), 0);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(Cut(r, 1, 80), std::string(80, ' ')) << r;
    EXPECT_EQ(backend->AttrRow(r), Repeat("70", 80)) << r;
  }
}

TEST_F(ZelConvTest, OverflowEndsTheProgram) {
  struct Case {
    int screen;
    const char* typed;
  };
  for (const Case& c : {Case{1, "1E39"}, Case{1, "1E309"}, Case{57, "1E30"}}) {
    Start(Script().Press(Open(c.screen)).Type(c.typed).Press("Enter x"));
    EXPECT_EQ(ZelConvMain(""), 0) << c.typed;
    std::string text = backend->Text();
    EXPECT_NE(text.find("Overflow in "), std::string::npos) << c.typed;
    EXPECT_NE(text.find("Hit any key to return to system"), std::string::npos) << c.typed;
    EXPECT_TRUE(backend->ScriptDone());
  }
  // Screen 57 echoed the value before its first result overflowed.
  EXPECT_EQ(Cut(11, 26, 48), "metre         =  1E+30 ");
}

}  // namespace
}  // namespace zelconv
