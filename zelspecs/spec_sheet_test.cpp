/*
 * Draws grade sheets on a headless screen and compares whole rows, text and attributes apart, with
 * the expected picture. The Sheet fixture sets up the machine and the running program, Draw paints
 * one grade on a black screen, and ExpectRow and ExpectCursor check what is left there. The grades
 * picked for the row checks take in all six frames, A to F. The last test draws all 48 grades and
 * compares each sheet with itself.
 */
#include "zelspecs/spec_sheet.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/headless/program_bench.h"
#include "platform/machine.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace zelspecs {
namespace {

using platform::headless::AttrRuns;

// A sheet drawn as the program draws it, on a screen cleared in 0 on 0.
struct Sheet : testing::Test {
  // The order of the members matters: pc is built on backend and must follow it, and since members
  // are destroyed in reverse, console and run end before the machine does.
  platform::headless::HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  screenkit::ConsoleScope console;

  void Draw(int grade) {
    // Clearing in 0 on 0 gives the cells attribute 00h, so a cell the sheet never printed differs
    // from a printed blank, which carries the colours of its text.
    runtime::Color(0, 0);
    runtime::Cls();
    DrawSpecSheet(grade);
  }
  // Each pair in attrs is a run length and an attribute, from column 1 rightwards; the lengths of
  // a row add up to 80, as in 3 + 36 + 12 + 26 + 3.
  void ExpectRow(int row, const std::string& text, std::vector<std::pair<int, int>> attrs) {
    EXPECT_EQ(backend.Row(row), text) << "row " << row;
    EXPECT_EQ(backend.AttrRow(row), AttrRuns(std::move(attrs))) << "row " << row;
  }
  // The column is 1 because a label ends its line. The colours are compared as they were passed to
  // the print call, so a background of 15 is expected here although the cells show it as 7, in
  // 74h.
  void ExpectCursor(int row, int fg, int bg) {
    EXPECT_EQ(backend.CursorRow(), row);
    EXPECT_EQ(backend.CursorCol(), 1);
    EXPECT_EQ(runtime::Program().foreground, fg);
    EXPECT_EQ(runtime::Program().background, bg);
  }
};

// Attributes: 0Bh the frame, 70h the column, 0Eh and 74h labels, 00h untouched.
TEST_F(Sheet, IsoDmxFootnoteOverTheBottomBorderAndItsRemark) {
  Draw(1);
  ExpectRow(2, "    ║ ISO 8217: 1994  ║ EMERGENCY ║    ║   DMX    ║     ║  Units   ║ Limit ║    ",
            {{3, 0x00},
             {3, 0x0B},
             {14, 0x0E},
             {4, 0x0B},
             {9, 0x0E},
             {6, 0x0B},
             {4, 0x70},
             {3, 0x74},
             {5, 0x70},
             {26, 0x0B},
             {3, 0x00}});
  // The last cell of grade 1 is 36 characters wide instead of 12. From column 40 it reaches column
  // 75 and covers the frame's bottom border there, while the right corner at column 76 is still
  // the frame's.
  ExpectRow(22, "    ╚═════════════════════════════╝    ╚ [1] A max limit in some countries ╝    ",
            {{3, 0x00}, {36, 0x0B}, {36, 0x70}, {2, 0x0B}, {3, 0x00}});
  // Frame A ends on row 22, so this row holds nothing but the pieces of the remark, each in its
  // own colours.
  ExpectRow(23, "     Similar to BSMA 100: 1989 and ASTM D 2069 - 91 (Carbon Residue was 0.2)    ",
            {{4, 0x00}, {11, 0x0B}, {15, 0x0E}, {4, 0x0B}, {42, 0x0E}, {4, 0x00}});
  ExpectRow(1, "    ╔═════════════════╦═══════════╗    ╔══════════╗     ╔══════════╦═══════╗    ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {26, 0x0B}, {3, 0x00}});
  ExpectCursor(3, 4, 15);  // the grade code is its last label
}

TEST_F(Sheet, IsoDmcLabelsReplaceFrameWords) {
  Draw(4);
  // Frame B is 72 characters wide, so from column 4 it reaches column 75 and leaves five untouched
  // columns on the right, where the 74 of frame A leave three.
  ExpectRow(3, "   ║  ISO 8217: 1994 ║ BLENDED MDO║    ║   DMC    ║    ║  Units   ║ Limit ║     ",
            {{3, 0x00},
             {3, 0x0B},
             {14, 0x0E},
             {3, 0x0B},
             {11, 0x0E},
             {5, 0x0B},
             {4, 0x70},
             {3, 0x74},
             {5, 0x70},
             {24, 0x0B},
             {5, 0x00}});
  // The label is just the two digits in columns 19 and 20; the words around them remain the
  // frame's.
  ExpectRow(7, "   ║  Viscosity @ 40  °C          ║    ║   14.0   ║    ║    cSt   ║  max  ║     ",
            {{3, 0x00}, {15, 0x0B}, {2, 0x0E}, {19, 0x0B}, {12, 0x70}, {24, 0x0B}, {5, 0x00}});
  ExpectRow(8, "   ║            @ 100 °C          ║    ║    ──    ║    ║    cSt   ║  max  ║     ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {24, 0x0B}, {5, 0x00}});
  // The run of 12 in 0Eh is the eight letters of the last word and four blanks after it, which
  // only the attributes reveal.
  ExpectRow(15, "   ║  Total Sediment Existent     ║    ║   0.10   ║    ║  % mass  ║  max  ║     ",
            {{3, 0x00}, {18, 0x0B}, {12, 0x0E}, {6, 0x0B}, {12, 0x70}, {24, 0x0B}, {5, 0x00}});
  // A column separator against a frame row of double lines is kept as it is.
  ExpectRow(9, "   ╠══════════════════════════════╣    ╟──────────╢    ╠══════════╬═══════╣     ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {24, 0x0B}, {5, 0x00}});
  ExpectCursor(4, 4, 15);
}

TEST_F(Sheet, IsoRmaCodeOverTheColumnHeadingAndRemarkR3) {
  Draw(5);
  ExpectRow(3, "   ║  ISO 8217: 1994 ║   IF-40    ║    ║  RMA 10  ║    ║  Units   ║ Limit ║     ",
            {{3, 0x00},
             {3, 0x0B},
             {14, 0x0E},
             {5, 0x0B},
             {5, 0x0E},
             {9, 0x0B},
             {3, 0x70},
             {6, 0x74},
             {3, 0x70},
             {24, 0x0B},
             {5, 0x00}});
  ExpectRow(23, "       Similar to BSMA 100:1989 & ASTM D 2069-91 (TSE and Al+Si new)            ",
            {{7, 0x00}, {11, 0x0B}, {14, 0x0E}, {2, 0x0B}, {34, 0x0E}, {12, 0x00}});
  // Row 22 lies between the last row of frame B, 21, and the remark on row 23, so it stays as it
  // was cleared.
  ExpectRow(22, std::string(80, ' '), {{80, 0x00}});
  // Here the remark is printed last, so the cursor is below row 23 in yellow on black; for grades
  // 1 and 4 the grade code on top comes last.
  ExpectCursor(24, 14, 0);
}

TEST_F(Sheet, BsiM1ColumnOneToTheRightAndR7OverTheBorders) {
  Draw(37);
  ExpectRow(3, "    ║   Low Temp      ║ BSMA 100:82 ║   ║   M1*    ║    ║  Units   ║ Limit ║    ",
            {{3, 0x00},
             {5, 0x0B},
             {8, 0x0E},
             {8, 0x0B},
             {11, 0x0E},
             {5, 0x0B},
             {4, 0x70},
             {3, 0x74},
             {5, 0x70},
             {25, 0x0B},
             {3, 0x00}});
  // Frame E ends on row 23, the row of the remark. The value cell stands in columns 41 to 52 and
  // the label in 44 to 74, so the label covers the cell's last nine characters and 22 columns of
  // the frame.
  ExpectRow(23, "    ╚═══════════════════════════════╝   ╚══ * Obsoleted by BSMA 100: 1989 ═╝    ",
            {{3, 0x00}, {37, 0x0B}, {3, 0x70}, {31, 0x74}, {3, 0x0B}, {3, 0x00}});
  ExpectCursor(24, 4, 15);
}

TEST_F(Sheet, BsiResidualSheetLeavesTheOuterRowsBlack) {
  Draw(46);
  ExpectRow(4, "   ║    IF - 380     ║ BSMA 100:82 ║   ║   M10*   ║    ║  Units   ║ Limit ║     ",
            {{3, 0x00},
             {5, 0x0B},
             {8, 0x0E},
             {7, 0x0B},
             {11, 0x0E},
             {5, 0x0B},
             {4, 0x70},
             {4, 0x74},
             {4, 0x70},
             {24, 0x0B},
             {5, 0x00}});
  // The label begins with a blank in column 44. The text cannot tell it from the 43 untouched
  // columns before it, but attribute 74h does.
  ExpectRow(23, std::string(44, ' ') + "* Obsoleted by BSMA 100: 1989       ",
            {{43, 0x00}, {31, 0x74}, {6, 0x00}});
  // Frame F takes rows 3 to 22 and the remark row 23, which leaves these four untouched.
  for (int row : {1, 2, 24, 25}) ExpectRow(row, std::string(80, ' '), {{80, 0x00}});
}

TEST_F(Sheet, CimacSheetsFillBlankNameCellsAndHaveNoRemark) {
  Draw(22);
  // The name cell is in 0Bh throughout, so a label printed there in the frame's own colours can be
  // checked through the text alone.
  ExpectRow(13, "    ║    Microcarbon              ║    ║   0.25   ║     ║  % mass  ║  max  ║    ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {26, 0x0B}, {3, 0x00}});
  ExpectRow(16, "    ║  Sediment by Extraction     ║    ║   0.02   ║     ║  % mass  ║  max  ║    ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {26, 0x0B}, {3, 0x00}});
  // Row 23 is the bottom border of frame C and also the row where remarks go; an unbroken border
  // shows that none was printed.
  ExpectRow(23, "    ╚═════════════════════════════╝    ╚══════════╝     ╚══════════╩═══════╝    ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {26, 0x0B}, {3, 0x00}});
  ExpectCursor(4, 4, 15);
  // Frame D's last line is on row 24: printed without a line end, nothing scrolls.
  Draw(24);
  ExpectRow(24, "   ╚══════════════════════════════╝    ╚══════════╝    ╚══════════╩═══════╝     ",
            {{3, 0x00}, {36, 0x0B}, {12, 0x70}, {24, 0x0B}, {5, 0x00}});
  ExpectRow(3, "   ║    IF - 40      ║  CIMAC:'90 ║    ║   A 10   ║    ║  Units   ║ Limit ║     ",
            {{3, 0x00},
             {5, 0x0B},
             {7, 0x0E},
             {9, 0x0B},
             {9, 0x0E},
             {6, 0x0B},
             {4, 0x70},
             {4, 0x74},
             {4, 0x70},
             {24, 0x0B},
             {5, 0x00}});
  // Frame D takes rows 2 to 24. Had the screen scrolled, the frame's top border would have moved
  // up into row 1.
  for (int row : {1, 25}) ExpectRow(row, std::string(80, ' '), {{80, 0x00}});
}

TEST_F(Sheet, SheetsDrawnAgainLookTheSame) {
  for (int grade = 1; grade <= 48; ++grade) {
    Draw(grade);
    std::string text = backend.Text(), attrs;
    for (int row = 1; row <= 25; ++row) attrs += backend.AttrRow(row);
    // Another grade is drawn in between, so anything it left behind would show in the second
    // picture. The next grade is taken, and 48 wraps round: 48 % 48 + 1 is 1.
    Draw(grade % 48 + 1);
    Draw(grade);
    EXPECT_EQ(backend.Text(), text) << grade;
    std::string again;
    for (int row = 1; row <= 25; ++row) again += backend.AttrRow(row);
    EXPECT_EQ(again, attrs) << grade;
  }
}

}  // namespace
}  // namespace zelspecs
