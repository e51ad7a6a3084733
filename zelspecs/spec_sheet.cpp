/*
 * Turns a grade number into a painted sheet. LayoutOf maps the grade to a frame letter and a value
 * column, FrameOf finds the lines of that frame, and DrawSpecSheet prints frame, values and labels
 * from the shared tables.
 */
#include "zelspecs/spec_sheet.h"

#include <stdexcept>
#include <string>

#include "runtime/screen_text.h"

namespace zelspecs {

namespace {

struct GradeRange {
  int first, last;
  GradeLayout layout;
};

constexpr GradeRange kLayouts[] = {
    {1, 3, {'A', 40}},   {4, 19, {'B', 40}},  {20, 23, {'C', 40}},
    {24, 36, {'D', 40}}, {37, 39, {'E', 41}}, {40, 48, {'F', 40}},
};

constexpr int kFrameCol = 4;

}  // namespace

GradeLayout LayoutOf(int grade) {
  for (const GradeRange& r : kLayouts)
    if (grade >= r.first && grade <= r.last) return r.layout;
  throw std::out_of_range("no grade " + std::to_string(grade));
}

const PropertyFrame& FrameOf(char letter) {
  for (const PropertyFrame& f : PropertyFrames())
    if (f.letter == letter) return f;
  throw std::out_of_range(std::string("no frame ") + letter);
}

void DrawSpecSheet(int n) {
  // Throws for a grade outside 1 to 48 before anything is printed, which also keeps the n - 1
  // indexes below in range.
  GradeLayout layout = LayoutOf(n);
  for (const SheetLine& line : FrameOf(layout.frame).lines)
    runtime::PrintAt(line.row, kFrameCol, 11, 0, line.text, false);
  for (const SheetLine& cell : GradeColumns()[std::size_t(n - 1)].cells)
    runtime::PrintAt(cell.row, layout.textCol, 0, 15, cell.text, false);
  for (const SheetLabel& label : SheetLabels()[std::size_t(n - 1)].labels) {
    // A plain label becomes a span of one piece, so one loop prints both kinds; remark 3 swaps in
    // RemarkForms()[2].
    std::span<const SheetLabel> pieces(&label, 1);
    if (label.remark) pieces = RemarkForms()[std::size_t(label.remark - 1)].pieces;
    for (const SheetLabel& p : pieces) runtime::PrintAt(p.row, p.col, p.fg, p.bg, p.text, true);
  }
}

}  // namespace zelspecs
