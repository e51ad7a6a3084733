/*
 * Checks the built-in tables against the geometry that drawing a sheet relies on: rows in
 * sequence, fixed widths, a blank middle for the values and labels that end before the screen's
 * edge. kShapes holds the expected shape of the frames and serves both the frame test and the
 * column test. The column test also goes through LayoutOf and FrameOf, which ties the grades to
 * the frames they are drawn on.
 */
#include "zelspecs/spec_tables.h"

#include <gtest/gtest.h>

#include "zelspecs/spec_sheet.h"

namespace zelspecs {
namespace {

// The frames as the sheets need them: their rows, their width and the blank
// middle stretch (screen columns) that the grade column stands in.
struct FrameShape {
  char letter;
  int firstRow, lastRow, width, blankFrom, blankTo;
};
// The entries must stay in letter order, since the tests find them by position: 'C' - 'A' is 2, so
// frame C reads kShapes[2].
constexpr FrameShape kShapes[] = {
    {'A', 1, 22, 74, 36, 56}, {'B', 2, 21, 72, 36, 55}, {'C', 2, 23, 74, 36, 56},
    {'D', 2, 24, 72, 36, 55}, {'E', 2, 23, 74, 38, 56}, {'F', 3, 22, 72, 37, 55},
};

// Screen column of a frame line's character (lines are printed from column 4).
char At(std::string_view line, int col) { return line[std::size_t(col - 4)]; }

TEST(SpecTables, FramesHaveTheirRowsWidthsAndBlankMiddles) {
  ASSERT_EQ(PropertyFrames().size(), 6u);
  std::size_t lines = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    const FrameShape& s = kShapes[i];
    const PropertyFrame& f = PropertyFrames()[i];
    ASSERT_EQ(f.letter, s.letter);
    ASSERT_EQ(int(f.lines.size()), s.lastRow - s.firstRow + 1) << s.letter;
    lines += f.lines.size();
    for (std::size_t k = 0; k < f.lines.size(); ++k) {
      const SheetLine& l = f.lines[k];
      EXPECT_EQ(l.row, s.firstRow + int(k)) << s.letter;
      // An ASSERT, because At indexes the line unchecked and a shorter one would be read past its
      // end.
      ASSERT_EQ(int(l.text.size()), s.width) << s.letter << l.row;
      for (int col = s.blankFrom; col <= s.blankTo; ++col)
        EXPECT_EQ(At(l.text, col), ' ') << s.letter << l.row << " column " << col;
      // Together with the loop above, this fixes the blank stretch exactly: in frame A columns 36
      // to 56 are blank, while 35 and 57 are not.
      EXPECT_NE(At(l.text, s.blankFrom - 1), ' ') << s.letter << l.row;
      EXPECT_NE(At(l.text, s.blankTo + 1), ' ') << s.letter << l.row;
      if (s.width == 74) {  // the borders stand in columns 5 to 76
        EXPECT_EQ(At(l.text, 4), ' ');
        EXPECT_EQ(At(l.text, 77), ' ');
      }
      // The comparison adds 1 for a 74-wide frame, whose left border stands in column 5; otherwise
      // it is looked for in column 4.
      EXPECT_NE(At(l.text, 4 + (s.width == 74)), ' ') << s.letter << l.row;
    }
  }
  // Frames A to F have 22 + 20 + 22 + 23 + 22 + 20 lines.
  EXPECT_EQ(lines, 129u);
}

TEST(SpecTables, EachGradeColumnFillsItsFramesRowsInsideTheBlankMiddle) {
  ASSERT_EQ(GradeColumns().size(), 48u);
  std::size_t cells = 0;
  for (int grade = 1; grade <= 48; ++grade) {
    const GradeColumn& c = GradeColumns()[std::size_t(grade - 1)];
    ASSERT_EQ(c.grade, grade);
    GradeLayout layout = LayoutOf(grade);
    const PropertyFrame& f = FrameOf(layout.frame);
    const FrameShape& s = kShapes[f.letter - 'A'];
    ASSERT_EQ(c.cells.size(), f.lines.size()) << grade;
    cells += c.cells.size();
    for (std::size_t k = 0; k < c.cells.size(); ++k) {
      EXPECT_EQ(c.cells[k].row, f.lines[k].row) << grade;
      // The last cell of grade 1 is a wide footnote that runs past the blank middle over the
      // bottom border, so the column limits are not applied to it.
      bool footnote = grade == 1 && k + 1 == c.cells.size();
      EXPECT_EQ(c.cells[k].text.size(), footnote ? 36u : 12u) << grade << " row " << c.cells[k].row;
      if (!footnote) {
        EXPECT_GE(layout.textCol, s.blankFrom) << grade;
        // A cell is 12 wide, so its last column is textCol + 11: 51 for frame B, where the blank
        // ends at 55.
        EXPECT_LE(layout.textCol + 11, s.blankTo) << grade;
      }
    }
  }
  // Grades per frame times its rows: 3*22 + 16*20 + 4*22 + 13*23 + 3*22 + 9*20.
  EXPECT_EQ(cells, 1019u);
  EXPECT_EQ(LayoutOf(37).textCol, 41);
  EXPECT_EQ(LayoutOf(36).textCol, 40);
  EXPECT_EQ(LayoutOf(40).frame, 'F');
}

TEST(SpecTables, LabelsAndRemarkFormsEndBeforeColumn80) {
  // Gives the last column of a label. A CP437 character is one byte, so size() is the width: 31
  // characters from column 44 end in column 74.
  auto ends = [](const SheetLabel& l) { return l.col + int(l.text.size()) - 1; };
  ASSERT_EQ(RemarkForms().size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const RemarkForm& r = RemarkForms()[i];
    EXPECT_EQ(r.number, int(i) + 1);
    EXPECT_FALSE(r.pieces.empty());
    for (const SheetLabel& p : r.pieces) {
      EXPECT_EQ(p.row, 23) << "R" << r.number;
      EXPECT_LT(ends(p), 80) << "R" << r.number;
    }
  }
  ASSERT_EQ(SheetLabels().size(), 48u);
  for (int grade = 1; grade <= 48; ++grade) {
    const GradeLabels& g = SheetLabels()[std::size_t(grade - 1)];
    ASSERT_EQ(g.grade, grade);
    int remarks = 0;
    for (const SheetLabel& l : g.labels) {
      if (l.remark) {
        ++remarks;
        EXPECT_LE(l.remark, 7) << grade;
        // A remark entry is drawn through the pieces of its form, checked above, so its own text
        // and position are not looked at.
        continue;
      }
      EXPECT_FALSE(l.text.empty()) << grade;
      EXPECT_LT(ends(l), 80) << grade << " label at " << l.row << "," << l.col;
    }
    // The CIMAC sheets have no remark, all others one.
    EXPECT_EQ(remarks, grade >= 20 && grade <= 36 ? 0 : 1) << grade;
  }
}

}  // namespace
}  // namespace zelspecs
