// The layout the three volume-correction screens share.
#pragma once

#include <string>

#include "fuelcalc/calc_screen.h"

namespace fuelcalc {

// Clears the screen and draws the main window with its title and footer.
void DrawVolumeWindow(screenkit::WindowSpec& w, const std::string& title);
// The headings over the entries, in black on cyan: the table's name, a rule,
// and what to enter (`prompt` at `promptCol` on row 5).
void VolumeHeadings(const std::string& prompt, int promptCol);
// The heading of the result area.
void ResultHeadings();
// The double line over the window's bottom border once results stand.
void CloseResults();

// A field of a volume screen.
NumberField VolumeField(int row, int col, int width, const std::string& text,
                        const std::string& moreFirstKeys, const std::string& label, int labelCol,
                        const std::string& unit, int unitCol, int eraseLength);

}  // namespace fuelcalc
