// The layout the three volume-correction screens share.
#pragma once

#include <functional>
#include <span>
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

// The course of a volume screen: drawn (again after Enter at the prompt,
// with the texts last accepted), its three entries, then either its results
// or the range message of `table`, then the prompt; Esc in the first field
// or at the prompt leaves it. `notes` prints what stands below the window;
// `results` computes and prints the results, false when the values lie
// outside the table.
struct VolumeScreenSpec {
  std::string table;  // "54B", "6B" or "24B"
  std::string title;
  std::string prompt;
  int promptCol = 0;
  std::function<void()> notes;
  std::function<void(NumberField&, int)> accepted;
  std::function<bool(std::span<NumberField>)> results;
};
void RunVolumeScreen(const VolumeScreenSpec& spec, std::span<NumberField> fields);

// A field of a volume screen.
NumberField VolumeField(int row, int col, int width, const std::string& text,
                        const std::string& moreFirstKeys, const std::string& label, int labelCol,
                        const std::string& unit, int unitCol, int eraseLength);

}  // namespace fuelcalc
