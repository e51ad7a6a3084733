// The built-in tables of the grade sheets as CP437 text: the six
// property frames, the 48 grade columns, the labels of each grade and the
// remark forms. They are made at build time from the readable files in
// zelspecs/tables/ by make_spec_tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zelspecs {

// One printed line of a frame, or one cell of a grade column: its screen row
// and its text.
struct SheetLine {
  int16_t row;
  std::string_view text;
};

struct PropertyFrame {
  char letter;  // 'A' to 'F'
  std::span<const SheetLine> lines;
};

struct GradeColumn {
  int16_t grade;  // 1 to 48, the grade's place in the menu
  std::span<const SheetLine> cells;
};

// A text at its row and column in its colours; a label with `remark` 1 to 7
// stands instead for all the pieces of that remark form, in their order.
struct SheetLabel {
  int16_t row, col, fg, bg;
  std::string_view text;
  int16_t remark;
};

struct GradeLabels {
  int16_t grade;
  std::span<const SheetLabel> labels;  // in printing order
};

struct RemarkForm {
  int16_t number;                      // 1 to 7 (R1 to R7)
  std::span<const SheetLabel> pieces;  // in printing order
};

// In the order of the data files: frames A to F, grades 1 to 48, R1 to R7.
std::span<const PropertyFrame> PropertyFrames();
std::span<const GradeColumn> GradeColumns();
std::span<const GradeLabels> SheetLabels();
std::span<const RemarkForm> RemarkForms();

}  // namespace zelspecs
