/*
 * Runs the number entry and draws the windows of the calculation screens. EntrySequence steps
 * through the fields with EnterFieldText and hands each accepted one to its caller, which can
 * convert the text and reprint it over the field. Many prints use the current colours and drawing
 * a box changes them, so the window functions end by setting the colours for what follows.
 */
#include "fuelcalc/calc_screen.h"

#include "fuelcalc/calc_window_box.h"
#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/display_mask.h"
#include "runtime/number_parse.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/field_editor.h"

namespace fuelcalc {

// Escaped can only come from the first key and leaves the field's text unchanged. Once the editor
// has been opened, the field counts as accepted.
FieldEnd EnterFieldText(NumberField& f, int16_t enterAttr) {
  std::string padded = f.text;
  if (int(padded.size()) < f.width) padded.resize(std::size_t(f.width), ' ');
  runtime::PrintAt(f.labelRow, f.labelCol, f.label);
  runtime::PrintAt(f.unitRow, f.unitCol, f.unit);
  screenkit::PutText(f.row, f.col, padded, kEditAttr);
  for (;;) {
    std::string key = runtime::Inkey();
    if (key.empty()) continue;
    if (key == "\x1B") return FieldEnd::Escaped;
    if (key == "\r") {
      screenkit::PutText(f.row, f.col, padded, enterAttr);
      f.text = padded;
      return FieldEnd::Accepted;
    }
    // Keys that arrive as more than one character, such as the function keys, cannot open the
    // field.
    if (key.size() != 1) continue;
    char c = key[0];
    bool first =
        (c >= '0' && c <= '9') || (c != '\0' && f.moreFirstKeys.find(c) != std::string::npos);
    if (!first) continue;
    std::string text(std::size_t(f.width), ' ');
    // The first key goes back into the keyboard buffer so that the editor reads it as its own
    // first input. The editor starts from blanks, so typing replaces the default instead of
    // changing it.
    screenkit::StuffKeys(key);
    runtime::ShowCursor(false);
    int16_t len = 0, code = 13, numeric = 1, upcase = 0, done = kDoneAttr, edit = kEditAttr;
    int16_t row = int16_t(f.row), col = int16_t(f.col);
    screenkit::FieldEditor(text, len, code, numeric, upcase, done, edit, row, col);
    // Cut to the length the editor reports, so typed text carries no padding; the next display of
    // the field pads it again.
    text.resize(std::size_t(len));
    f.text = text;
    return FieldEnd::Accepted;
  }
}

float FieldNumber(const NumberField& f) { return runtime::ParseSingle(f.text); }

void PrintMasked(const NumberField& f, const std::string& mask, double value) {
  runtime::PrintAt(f.row, f.col, runtime::FormatMask(mask, value));
}

void EraseFieldRow(const NumberField& f) {
  runtime::PrintAt(f.row, f.eraseCol, std::string(std::size_t(f.eraseLength), ' '));
}

bool EntrySequence(std::span<NumberField> fields, int16_t firstEnterAttr,
                   const std::function<void(NumberField&, int)>& accepted) {
  int k = 0;
  while (k < int(fields.size())) {
    NumberField& f = fields[std::size_t(k)];
    if (EnterFieldText(f, k == 0 ? firstEnterAttr : kDoneAttr) == FieldEnd::Escaped) {
      if (k == 0) return false;
      EraseFieldRow(f);
      --k;
      continue;
    }
    // This runs again when a field is accepted a second time after Esc, so the callback must bear
    // repeating.
    accepted(f, k);
    ++k;
  }
  return true;
}

void PrintResult(int row, int col, int fg, int bg, const std::string& label,
                 const std::string& mask, double value, const std::string& unit) {
  runtime::PrintAt(row, col, fg, bg, label + runtime::FormatMask(mask, value) + unit);
}

// Both limits are exclusive: exactly 2 and exactly 500 are taken as typed.
DensityUnit DensityUnitOf(double v) {
  if (v < 2) return DensityUnit::KgPerLitre;
  if (v > 500) return DensityUnit::KgPerCubicMetre;
  return DensityUnit::AsTyped;
}

// 895 gives 0.895 and shows " 895.0", while 0.895 is returned as it is and shows "0.8950". Between
// the limits the number is returned unchanged and `unit` keeps the text it came with.
float TakeDensityInKgPerLitre(const NumberField& f, std::string& unit,
                              const std::string& kgPerLitreUnit) {
  float v = FieldNumber(f);
  float rho = v;
  switch (DensityUnitOf(v)) {
    case DensityUnit::KgPerLitre:
      PrintMasked(f, "#.####", v);
      unit = kgPerLitreUnit;
      break;
    case DensityUnit::KgPerCubicMetre:
      unit = "kg/m3 ";
      PrintMasked(f, "####.#", v);
      rho = runtime::StoreSingle(double(v) / 1000.0f);
      break;
    case DensityUnit::AsTyped: break;
  }
  runtime::PrintAt(f.unitRow, f.unitCol, unit);
  return rho;
}

// Counts bytes as cells, so the text must be in the one-byte code page; up to 79 characters the
// column stays at 1 or more.
int CentredColumn(const std::string& text) { return 40 - int(text.size()) / 2; }

void PrintCentred(int row, const std::string& text) {
  runtime::PrintAt(row, CentredColumn(text), text);
}

std::string Separator(int width) {
  using platform::Cp437Char;
  return Cp437Char("╞") + std::string(std::size_t(width), Cp437Char("═")) + Cp437Char("╡");
}

// Polls until a whole key string matches; an empty list would never return.
std::string WaitForKey(std::initializer_list<std::string_view> keys) {
  for (;;) {
    std::string key = runtime::Inkey();
    for (std::string_view k : keys) {
      if (key == k) return key;
    }
  }
}

void VideoBlank(bool displayOff) { platform::PC().Out(0x3D8, displayOff ? 0x01 : 0x29); }

namespace {

void DrawWindow(screenkit::WindowSpec& w, bool blank) {
  if (blank) VideoBlank(true);
  CalcWindowBox(w);
  if (blank) VideoBlank(false);
}

}  // namespace

void DrawMainWindow(screenkit::WindowSpec& w, const MainWindowSpec& spec) {
  runtime::Color(0, 15);
  runtime::Cls();
  w.left = spec.left;
  w.top = spec.top;
  w.right = spec.right;
  w.bottom = spec.bottom;
  w.fg = 0;
  w.bg = 11;
  w.style = spec.style;
  // Set for each window, because drawing the box resets the flag in the spec.
  w.shadow = 1;
  w.title = spec.title;
  w.footer = spec.footer;
  DrawWindow(w, spec.blank);
  // The box leaves 7 on 0, so the window's colours must be set after it.
  runtime::Color(0, 11);
}

void RangeMessage(const std::string& table) {
  runtime::Color(15, 1);
  runtime::PrintAt(13, 20, " Data is Outside the Range of Table " + table + " ");
  runtime::Color(0, 11);
}

void DrawResultPrompt(screenkit::WindowSpec& w, bool blank) {
  w.left = 15;
  w.top = 21;
  w.right = 65;
  w.bottom = 21;
  w.fg = 7;
  w.bg = 4;
  w.style = 3;
  w.shadow = 1;
  w.title.clear();
  DrawWindow(w, blank);
  runtime::Color(7, 4);
  runtime::PrintAt(21, 19, "Press [Enter] To Continue - [Esc] To Exit");
}

bool ResultPrompt(screenkit::WindowSpec& w) {
  DrawResultPrompt(w);
  return WaitForKey({"\r", "\x1B"}) == "\r";
}

void LeaveScreen() { runtime::Cls(); }

}  // namespace fuelcalc
