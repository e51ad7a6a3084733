/*
 * Lays out and runs a volume screen from a spec of texts and callbacks plus the caller's fields.
 * Each round redraws everything, takes the entries, then prints results or the range message and
 * prompts. The fields belong to the caller and outlive the rounds, so their contents carry over.
 */
#include "fuelcalc/volume_screen_parts.h"

#include "fuelcalc/calc_window_box.h"
#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

using platform::Cp437Char;

void DrawVolumeWindow(screenkit::WindowSpec& w, const std::string& title) {
  runtime::Color(0, 15);
  runtime::Cls();
  w.left = 15;
  w.top = 3;
  w.right = 65;
  w.bottom = 16;
  w.fg = 0;
  w.bg = 11;
  w.style = 4;
  w.shadow = 1;
  w.title = title;
  w.footer = " Esc To Cancel ";
  CalcWindowBox(w);
}

void VolumeHeadings(const std::string& prompt, int promptCol) {
  runtime::Color(0, 11);
  runtime::PrintAt(3, 18, " API/ASTM-IP/ISO Petroleum Measurement Table ");
  runtime::PrintAt(4, 18, std::string(45, Cp437Char("─")));
  runtime::PrintAt(5, promptCol, prompt);
}

void ResultHeadings() {
  runtime::Color(0, 11);
  runtime::PrintAt(10, 24, "Volume Correction Factor & Tonnes");
  runtime::PrintAt(11, 18, std::string(45, Cp437Char("─")));
}

void CloseResults() {
  runtime::Color(0, 11);
  runtime::PrintAt(17, 15, std::string(20, Cp437Char("═")));
}

void RunVolumeScreen(const VolumeScreenSpec& spec, std::span<NumberField> fields) {
  screenkit::WindowSpec w;
  for (;;) {
    DrawVolumeWindow(w, spec.title);
    // Must follow the window, which clears the screen. Notes may be unset, as in Tables 54B and
    // 24B, and calling an empty std::function throws; results has no such test and must be set.
    if (spec.notes) spec.notes();
    VolumeHeadings(spec.prompt, spec.promptCol);
    if (!EntrySequence(fields, kEditAttr, spec.accepted)) break;
    ResultHeadings();
    // The closing line is drawn only over valid results; the prompt follows in both cases.
    if (spec.results(fields))
      CloseResults();
    else
      RangeMessage(spec.table);
    if (!ResultPrompt(w)) break;
  }
  LeaveScreen();
}

NumberField VolumeField(int row, int col, int width, const std::string& text,
                        const std::string& moreFirstKeys, const std::string& label, int labelCol,
                        const std::string& unit, int unitCol, int eraseLength) {
  NumberField f;
  f.row = row;
  f.col = col;
  f.width = width;
  f.text = text;
  f.moreFirstKeys = moreFirstKeys;
  f.label = label;
  f.labelRow = row;
  f.labelCol = labelCol;
  f.unit = unit;
  f.unitRow = row;
  f.unitCol = unitCol;
  // Erasing starts at the label's column, not at the entry's.
  f.eraseCol = labelCol;
  f.eraseLength = eraseLength;
  return f;
}

}  // namespace fuelcalc
