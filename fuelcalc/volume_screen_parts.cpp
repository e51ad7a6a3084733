#include "fuelcalc/volume_screen_parts.h"

#include "fuelcalc/calc_window_box.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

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
  PrintAt(3, 18, " API/ASTM-IP/ISO Petroleum Measurement Table ");
  PrintAt(4, 18, std::string(45, '\xC4'));
  PrintAt(5, promptCol, prompt);
}

void ResultHeadings() {
  runtime::Color(0, 11);
  PrintAt(10, 24, "Volume Correction Factor & Tonnes");
  PrintAt(11, 18, std::string(45, '\xC4'));
}

void CloseResults() {
  runtime::Color(0, 11);
  PrintAt(17, 15, std::string(20, '\xCD'));
}

void RunVolumeScreen(const VolumeScreenSpec& spec, std::span<NumberField> fields) {
  screenkit::WindowSpec w;
  for (;;) {
    DrawVolumeWindow(w, spec.title);
    if (spec.notes) spec.notes();
    VolumeHeadings(spec.prompt, spec.promptCol);
    if (!EntrySequence(fields, kEditAttr, spec.accepted)) break;
    ResultHeadings();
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
  f.eraseCol = labelCol;
  f.eraseLength = eraseLength;
  return f;
}

}  // namespace fuelcalc
