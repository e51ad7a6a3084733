// The sheet of one grade: its property frame, the grade's own
// column of values set into the frame's blank middle, and its labels, drawn
// in that order so that later text covers earlier text cell by cell.
#pragma once

#include <cstdint>

#include "zelspecs/spec_tables.h"

namespace zelspecs {

// Where a grade's sheet takes its frame and at which column its values stand.
struct GradeLayout {
  char frame;       // 'A' to 'F'
  int16_t textCol;  // the column of the grade column's cells
};

// The layout of grade 1 to 48 (std::out_of_range for any other number).
GradeLayout LayoutOf(int grade);
// The frame with the letter (std::out_of_range when there is none).
const PropertyFrame& FrameOf(char letter);

// Draws the sheet of grade n (1 to 48) on a screen the caller has cleared.
// Nothing moves to a new row but the labels: after each label the cursor
// stands at column 1 of the next row. The colours are left at the last
// label's, and the cursor's visibility as it was.
void DrawSpecSheet(int n);

}  // namespace zelspecs
