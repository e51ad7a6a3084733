/*
 * Drives the calculator with scripted keys on a headless machine and checks what it leaves behind:
 * screen text, colours, cursor, sounds, printed bytes and the kind of failure. Each test calls
 * Run, which opens the window directly or through the main menu's action, and then reads the
 * bench's state. Rows 6 to 20 of the window hold the tape and row 21 the frame text. A script that
 * stops without quitting leaves the window up, which is what lets the tape be read afterwards.
 */
#include "zel14/calculator.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "zel14/popup_test_bench.h"
#include "zel14/zel14.h"

namespace zel14 {
namespace {

using platform::headless::Script;

// The interior of a tape row (columns 28 to 47) holding a sign at column 30
// and a number ending at column 44.
std::string Line(char sign, const std::string& number) {
  // The pieces add up to 20 cells: 2 blanks, the sign, 14 for the number, 3 blanks. "5.00" gets 10
  // blanks in front. `number` may have at most 14 characters; beyond that the unsigned subtraction
  // wraps round and the string constructor throws.
  return "  " + std::string(1, sign) + std::string(14 - number.size(), ' ') + number + "   ";
}
const std::string kEmpty(20, ' ');

// The calculator of the main menu (window at row 4, column 27, 02h) over the
// stars; `paper` attaches a printer that holds that many bytes.
struct Calc : ::testing::Test, testing::PopupBench {
  void Run(Script script, std::optional<std::size_t> paper = std::nullopt,
           bool throughMenuItem = false) {
    auto calculator = [&] {
      if (throughMenuItem) {
        DefaultActions()[6].run();
      } else {
        int16_t row = 4, col = 27, fg = 2, bg = 0;
        Calculator(row, col, fg, bg);
      }
    };
    PopupBench::Run(std::move(script), calculator, [&](platform::Machine& m) {
      if (paper) m.printer().AttachMemory(*paper);
    });
  }
  std::string Tape(int row) { return backend->Cut(row, 28, 47); }
  // Counts the pairs 311, 247 and then demands that they account for every sound, so a stray or
  // unpaired sound fails the test too: three sounds give at most n = 1, and 3 is not 2.
  int Tunes() const {
    int n = 0;
    const auto& sounds = backend->Sounds();
    for (std::size_t i = 0; i + 1 < sounds.size(); i += 2)
      if (sounds[i].first == 311 && sounds[i + 1].first == 247) ++n;
    EXPECT_EQ(sounds.size(), std::size_t(2 * n));
    return n;
  }
  bool NumLock() const {
    return pc->memory().Bda(platform::bda::kShiftFlags) & platform::kNumLockBit;
  }
  void ExpectScreenGivenBack() {
    ExpectStars();
    EXPECT_EQ(backend->CursorRow(), 23);
    EXPECT_EQ(backend->CursorCol(), 5);
  }
};

TEST_F(Calc, FivePlusThreeRowByRow) {
  Run(Script().Type("5+3\r"));
  EXPECT_EQ(Cut(4, 27, 48), "╔═══╡ CALCULATOR ╞═══╗");
  EXPECT_EQ(Cut(5, 27, 48), "║" + kEmpty + "║");
  EXPECT_EQ(Tape(6), Line(' ', "5.00"));
  EXPECT_EQ(Tape(7), Line('+', "3.00"));
  EXPECT_EQ(Cut(7, 41, 44), "3.00");
  EXPECT_EQ(Tape(8), Line('=', "8.00"));
  for (int row = 9; row <= 20; ++row) EXPECT_EQ(Tape(row), kEmpty) << row;
  EXPECT_EQ(Cut(21, 27, 48), "╚╡(A)nother / (Q)uit╞╝");
  for (int row = 4; row <= 21; ++row)
    for (int col = 27; col <= 48; ++col)
      ASSERT_EQ(backend->Attr(row, col), 0x02) << row << "," << col;
  EXPECT_EQ(Cut(22, 26, 49), std::string(24, '*'));
  EXPECT_FALSE(backend->CursorVisible());
  EXPECT_EQ(Tunes(), 0);
  EXPECT_FALSE(closed);
}

TEST_F(Calc, TheFieldWaitsInSeventyHexWithAnUnderlineCursor) {
  Run(Script().Type("12"));
  EXPECT_EQ(Cut(21, 27, 48), "╚═╡ F7 for Printer ╞═╝");
  EXPECT_EQ(Cut(6, 32, 44), "12           ");
  std::string attrs = "02";
  for (int i = 0; i < 13; ++i) attrs += "70";
  // Columns 31 and 45 are included to show that the field's colour stops at its 13 cells, 32 to
  // 44.
  EXPECT_EQ(backend->Attrs(6, 31, 45), attrs + "02");
  EXPECT_EQ(backend->CursorRow(), 6);
  EXPECT_EQ(backend->CursorCol(), 34);
  EXPECT_TRUE(backend->CursorVisible());
  // The mask keeps the five scan line bits of the cursor's start value; start and end both at 7
  // make a one-line underline.
  EXPECT_EQ(pc->video().Shape().start & 0x1F, 7);
  EXPECT_EQ(pc->video().Shape().end, 7);
}

TEST_F(Calc, EqualsEndsTheNextEntryWithTheResultOnceMore) {
  Run(Script().Type("5+3=\r"));
  EXPECT_EQ(Tape(8), Line('=', "8.00"));
  EXPECT_EQ(Tape(9), Line('=', "0.00"));
  EXPECT_EQ(Tape(10), Line('=', "8.00"));
  EXPECT_EQ(Cut(21, 28, 47), "╡(A)nother / (Q)uit╞");
}

TEST_F(Calc, EnterOnTheFirstEntryActsAsEquals) {
  Run(Script().Type("7\r\r"));
  EXPECT_EQ(Tape(6), Line(' ', "7.00"));
  EXPECT_EQ(Tape(7), Line('=', "0.00"));
  EXPECT_EQ(Tape(8), Line('=', "7.00"));
  EXPECT_EQ(Cut(21, 28, 47), "╡(A)nother / (Q)uit╞");
}

TEST_F(Calc, DivisionByZeroShowsInfinityAndTheSumGoesOnFromZero) {
  // Line() would pad this wrongly, since it counts bytes and the sign takes three in UTF-8: 11
  // blanks instead of 13.
  const std::string infinity = "  =" + std::string(13, ' ') + "∞   ";
  Run(Script().Type("10/0\r"));
  EXPECT_EQ(Tape(8), infinity);
  EXPECT_EQ(backend->Char(8, 44), 0xEC);
  Run(Script().Type("10/0+4\r"));
  EXPECT_EQ(Tape(8), infinity);
  EXPECT_EQ(Tape(9), Line('+', "4.00"));
  EXPECT_EQ(Tape(10), Line('=', "4.00"));
}

// The eight tunes are the five operator keys plus F7, Enter and Esc, each refused in turn while
// the same entry stays open. Even Esc cannot leave while the value is above 1E10, hence `closed`
// is false; with ten nines it closes the window.
TEST_F(Calc, ElevenNinesAreRefusedWhateverKeyEndsThemTenAreTaken) {
  Run(Script().Type("99999999999+-*/=").Press("F7 Enter Esc"));
  EXPECT_EQ(Tunes(), 8);
  EXPECT_FALSE(closed);
  EXPECT_EQ(Cut(6, 32, 44), "99999999999  ");
  for (const char* end : {"+", "-", "*", "/", "=", "\r"}) {
    Run(Script().Type("9999999999").Type(end));
    EXPECT_EQ(Tunes(), 0) << end;
    EXPECT_EQ(Tape(6), Line(' ', "9999999999.00")) << end;
  }
  Run(Script().Type("9999999999").Press("Esc"));
  EXPECT_TRUE(closed);
  // Exactly 1E10 is taken, shown in the mask's overflow form inside the window.
  Run(Script().Type("1+10000000000\r"));
  EXPECT_EQ(Tunes(), 0);
  // The overflow form is 15 characters long and starts at the field's first column, 32, so this
  // number ends at column 46 instead of 44. Column 47 must still be blank, or the frame would be
  // hit.
  EXPECT_EQ(Cut(7, 30, 47), "+ %10000000000.00 ");
  EXPECT_EQ(Tape(8), Line('=', "10000000001.00"));
}

// A result has 14 cells. 99999 * 9999999 is 999989900001.00, 15 characters, so percent signs
// replace it, while -9999999999.00 has exactly 14 and is shown. Only the display is cut: dividing
// by 9999999 again gives 99999.00.
TEST_F(Calc, ResultsBeyondTheWindowShowPercentSignsWithTheTune) {
  Run(Script().Type("99999*9999999/9999999\r"));
  EXPECT_EQ(Tape(7), Line('*', "9999999.00"));
  EXPECT_EQ(Tape(8), "  =" + std::string(14, '%') + "   ");
  EXPECT_EQ(Tunes(), 1);
  EXPECT_EQ(Tape(10), Line('=', "99999.00"));  // the true value went on
  Run(Script().Type("0-99999*9999999\r"));
  EXPECT_EQ(Tape(8), Line('=', "-99999.00"));
  EXPECT_EQ(Tape(10), "  =" + std::string(14, '%') + "   ");
  EXPECT_EQ(Tunes(), 1);
  Run(Script().Type("0-9999999999\r"));
  EXPECT_EQ(Tape(8), Line('=', "-9999999999.00"));
  EXPECT_EQ(Tunes(), 0);
}

// Each factor is exactly 1E10, the largest value an entry accepts. The 31st brings the product to
// 1E310, past the double limit of about 1.8E308, so the 32 factors typed are enough.
TEST_F(Calc, ResultBeyondTheDoubleRangeIsOverflow) {
  Script s;
  s.Type("10000000000");
  for (int i = 0; i < 31; ++i) s.Type("*10000000000");
  Run(s.Type("\r"));
  EXPECT_EQ(failure, runtime::FailureKind::Overflow);
}

// The first entry takes one row and each later one two, its own and the result's, so eight entries
// fill 1 + 7 * 2 = 15 rows, 6 to 20. The ninth needs two more: the tape moves up by two, "= 2.00"
// goes from row 8 to row 6, and the field opens on row 19.
TEST_F(Calc, TheTapeScrollsFromTheNinthEntry) {
  Run(Script().Type("1+1+1+1+1+1+1+1+"));
  EXPECT_EQ(Tape(6), Line('=', "2.00"));
  EXPECT_EQ(Tape(17), Line('+', "1.00"));
  EXPECT_EQ(Tape(18), Line('=', "8.00"));
  EXPECT_EQ(Cut(19, 28, 31), "  + ");
  EXPECT_EQ(backend->Attr(19, 32), 0x70);
  EXPECT_EQ(Tape(20), kEmpty);
  EXPECT_EQ(backend->CursorRow(), 19);
  Run(Script().Type("1+1+1+1+1+1+1+1+1+1\r"));
  EXPECT_EQ(Tape(16), Line('=', "8.00"));
  EXPECT_EQ(Tape(17), Line('+', "1.00"));
  EXPECT_EQ(Tape(18), Line('=', "9.00"));
  EXPECT_EQ(Tape(19), Line('+', "1.00"));
  EXPECT_EQ(Tape(20), Line('=', "10.00"));
}

TEST_F(Calc, FieldEditing) {
  struct Case {
    Script keys;
    std::string cells;  // the field after the keys
    int cursorCol;
  };
  // The field starts at column 32 and the cursor stops at 44, so in a full field it stands on the
  // last character instead of after it. That is why the first Backspace there blanks column 44
  // without moving, and the second blanks 43 and moves to it. No script has an ending key, so the
  // 1E10 limit does not interfere with the 13-digit fields.
  Case cases[] = {
      // Insert at the first cell of a full field drops the last character.
      {Script().Type("1234567890123").Press("Home Ins").Type("9"), "9123456789012", 33},
      {Script().Type("1234567890123").Press("Home Ins Ins").Type("9"), "9234567890123", 33},
      // Backspace in the middle leaves a blank; Del pulls the rest left.
      {Script().Type("12345").Press("Left Left Backspace"), "12 45        ", 34},
      {Script().Type("12345").Press("Left Left Backspace Del"), "1245         ", 34},
      // Backspace on the last cell: a character there is blanked first.
      {Script().Type("0000000000123").Press("Backspace"), "000000000012 ", 44},
      {Script().Type("0000000000123").Press("Backspace Backspace"), "00000000001  ", 43},
      {Script().Press("Backspace").Type("5"), "5            ", 33},
      // End: after the last character, the last cell when full.
      {Script().Type("1").Press("Right").Type("3").Press("Home End"), "1 3          ", 35},
      {Script().Type("1234567890123").Press("Home End"), "1234567890123", 44},
      {Script().Type("12").Press("Home Right Right Right Left"), "12           ", 34},
      // Keys that are neither digits, "." nor editing keys do nothing.
      {Script().Type("1a,E ").Press("Up F1 Tab"), "1            ", 33},
  };
  for (Case& c : cases) {
    Run(c.keys);
    EXPECT_EQ(Cut(6, 32, 44), c.cells) << c.cells;
    EXPECT_EQ(backend->CursorCol(), c.cursorCol) << c.cells;
  }
  Run(Script().Press("Ins"));
  EXPECT_EQ(pc->video().Shape().start & 0x1F, 0);  // a block in insert mode
}

// Blanks are dropped before the value is read, so "12 45" counts as 1245, not 12. Reading stops at
// a second point: "1.5.5" is 1.5.
TEST_F(Calc, BlanksInsideTheFieldJoinTheDigits) {
  Run(Script().Type("12345").Press("Left Left Backspace").Type("\r"));
  EXPECT_EQ(Tape(6), Line(' ', "1245.00"));
  Run(Script().Type("1.5.5+"));
  EXPECT_EQ(Tape(6), Line(' ', "1.50"));
}

// Wait(1) lets the prompt appear before the next key arrives. Then "a" starts a new sum, "x" and
// Up are ignored, and "q", "Q" or Esc quit. With Burst the "A" is already waiting when the prompt
// comes up, and it closes the window instead of starting a sum.
TEST_F(Calc, ThePromptTakesAnotherSumQuitsOrClosesOnAWaitingKey) {
  Run(Script().Type("5+3\r").Wait(1).Type("a").Type("2*4"));
  EXPECT_EQ(Tape(6), Line(' ', "2.00"));
  EXPECT_EQ(Cut(7, 28, 33), "  * 4 ");
  EXPECT_EQ(Tape(8), kEmpty);
  EXPECT_EQ(Cut(21, 27, 48), "╚═╡ F7 for Printer ╞═╝");
  for (const char* quit : {"q", "Q", "\x1B"}) {
    Run(Script().Type("5+3\r").Wait(1).Type("x").Press("Up").Type(quit));
    EXPECT_TRUE(closed) << quit;
    ExpectScreenGivenBack();
    EXPECT_TRUE(backend->ScriptDone());
  }
  // A key typed before the prompt appears closes at once and is used up.
  Run(Script().Burst("5+3\rA"));
  EXPECT_TRUE(closed);
  ExpectScreenGivenBack();
  // Esc in an entry closes too.
  Run(Script().Type("5+").Press("Esc"));
  EXPECT_TRUE(closed);
  ExpectScreenGivenBack();
}

// The notice is still in the frame after the "5": the key that ends the wait resumes the entry
// without restoring the F7 text.
TEST_F(Calc, PrinterSwitchWithoutAPrinterWaitsForAKey) {
  Run(Script().Press("F7").Wait(1).Type("x").Type("5"));
  EXPECT_EQ(Cut(21, 27, 48), "╚═╡ Turn printer on ╞╝");
  EXPECT_EQ(Cut(6, 32, 33), "5 ");  // the key was taken; the entry goes on
  EXPECT_FALSE(pc->printer().Attached());
}

// Printed lines: values from column 12, results and operators from column 9.
std::string Printed(std::initializer_list<const char*> lines) {
  std::string out = " \b";  // the ready test's blank and backspace
  for (const char* line : lines) out += line;
  return out;
}

// On paper the first entry is followed by a result line of its own, which the screen tape does not
// show. The operator is printed as soon as its key ends an entry, before the next value is known,
// so switching off with F7 during that next entry leaves a bare "+" as the last output.
TEST_F(Calc, PrintingPutsTheTapeOnThePrinter) {
  Run(Script().Press("F7").Wait(1).Type("5+3\r").Wait(1).Type("A").Type("2+").Press("F7").Type("1"),
      SIZE_MAX);
  EXPECT_EQ(pc->printer().Printed(), Printed({
                                         "                    5.00\r\n",
                                         "                    5.00 *\r\n",
                                         "        +           3.00\r\n",
                                         "        =           8.00 *\r\n",
                                         "                    2.00\r\n",
                                         "                    2.00 *\r\n",
                                         "        +",
                                     }));
  EXPECT_EQ(Cut(21, 27, 48), "╚═╡ F7 for Printer ╞═╝");
}

// Printed entries have 13 columns, 12 to 24, and results 14, from column 11. 10000000000.00 has 14
// characters, so it gets "%" as an entry but fits as a result; 100000000000.00 with 15 gets it as
// a result too. The single tune comes from the screen, where that result does not fit either.
TEST_F(Calc, PrintingShowsInTheFrameAndPrintsTooWideValuesInOverflowForm) {
  Run(Script().Press("F7").Wait(1).Type("10000000000*10/0+"), SIZE_MAX);
  EXPECT_EQ(Cut(21, 27, 48), "╚══════╡ Print ╞═════╝");
  EXPECT_EQ(Tunes(), 1);
  EXPECT_EQ(pc->printer().Printed(), Printed({
                                         "           %10000000000.00\r\n",
                                         "          10000000000.00 *\r\n",
                                         "        *          10.00\r\n",
                                         "        = %100000000000.00 *\r\n",
                                         "        /           0.00\r\n",
                                         "        =              \xEC\r\n",
                                         "        +",
                                     }));
}

TEST_F(Calc, MenuItemLeavesNumLockOffOrOnAfterAFailure) {
  Run(Script().Type("5\r\r").Wait(1).Type("q"), std::nullopt, true);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(NumLock());
  // Out of paper in the middle of the tape: a failure, Num Lock stays on.
  Run(Script().Press("F7").Wait(1).Type("5+3\r"), 40, true);
  EXPECT_EQ(failure, runtime::FailureKind::OutOfPaper);
  EXPECT_TRUE(NumLock());
  // The ready test takes 2 bytes and the line for the first entry 26, so the 40 bytes run out 12
  // bytes into the result line after it.
  EXPECT_EQ(pc->printer().Printed().size(), 40u);
}

}  // namespace
}  // namespace zel14
