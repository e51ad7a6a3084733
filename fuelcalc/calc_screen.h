// What the calculation screens share: number fields opened by their first
// key, the density entry rule, the window and prompt, centring, the range
// message and leaving a screen.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screenkit/window_box.h"

namespace fuelcalc {

// Attributes of a field: waiting for its first key or being edited, and accepted.
constexpr int16_t kEditAttr = 0x1F;
constexpr int16_t kDoneAttr = 0x30;

struct NumberField {
  int row = 0, col = 0, width = 0;  // the field's first cell and its width
  std::string text;                 // the current text (the default at first)
  std::string moreFirstKeys;        // first keys besides the digits: "." and/or "-"
  std::string label;
  int labelRow = 0, labelCol = 0;
  std::string unit;
  int unitRow = 0, unitCol = 0;
  std::string mask;  // the display mask of the converted value
  float value = 0;
  // The blank run that erases the field's row when Esc goes back from it.
  int eraseCol = 0, eraseLength = 0;
};

enum class FieldEnd { Accepted, Escaped };

// Shows the label, the unit and the padded text, then waits for Enter, Esc
// or a first key that opens the editor. `enterAttr` is what Enter writes the
// padded text back in (30h, or 1Fh in the first field of a volume screen).
// The field's text is updated; converting it is the caller's step.
FieldEnd EnterFieldText(NumberField& f, int16_t enterAttr = kDoneAttr);

// The field's text as a single-precision number (no digits: 0); a number
// beyond single precision is "Overflow".
float FieldNumber(const NumberField& f);

// Prints a value through a mask at the field's first cell in the current colours.
void PrintMasked(const NumberField& f, const std::string& mask, double value);

// Erases a field's row (Esc going back to the previous field).
void EraseFieldRow(const NumberField& f);

// Takes the fields top to bottom; `accepted` is called with each accepted
// field and its index. Esc in a later field erases its row and goes back to
// the previous one; Esc in the first field ends the sequence: false.
// `firstEnterAttr` is what Enter writes the first field back in.
bool EntrySequence(std::span<NumberField> fields, int16_t firstEnterAttr,
                   const std::function<void(NumberField&, int)>& accepted);

// One result line: a label, a value through a mask and a unit text.
void PrintResult(int row, int col, int fg, int bg, const std::string& label,
                 const std::string& mask, double value, const std::string& unit);

// Density entry rule for a value v: below 2 kg/l, above 500 kg/m3, else as
// typed in the screen's own unit.
enum class DensityUnit { KgPerLitre, KgPerCubicMetre, AsTyped };
DensityUnit DensityUnitOf(double v);
// The rule in a screen that works in kg/l: the field's value shown over it
// ("#.####" or "####.#"; nothing when taken as typed), `unit` becomes
// `kgPerLitreUnit` or "kg/m3 " and is printed at the field's unit place.
// Gives the density in kg/l.
float TakeDensityInKgPerLitre(const NumberField& f, std::string& unit,
                              const std::string& kgPerLitreUnit);

// A text centred on a row starts at column 40 - floor(n / 2).
int CentredColumn(const std::string& text);
// Prints a text centred on a row in the current colours.
void PrintCentred(int row, const std::string& text);
// The rule that splits a double-framed window across: ╞, `width` times ═, ╡.
std::string Separator(int width);

// Waits for one of `keys` (as runtime::Inkey gives them); other keys are ignored.
std::string WaitForKey(std::initializer_list<std::string_view> keys);

// The colour adapter's mode-control port: display off (01h) while a window is
// drawn, then 80 x 25 text, display on, blinking (29h). Written whatever the adapter.
void VideoBlank(bool displayOff);

// A screen's main window: the screen cleared in 0 on 15, the window drawn in
// 0 on 11 with a shadow (bracketed by VideoBlank when `blank`), then the
// colours 0 on 11.
struct MainWindowSpec {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  int16_t style = 4;
  std::string title, footer;
  bool blank = false;
};
void DrawMainWindow(screenkit::WindowSpec& w, const MainWindowSpec& spec);

// The volume screens' answer to values outside their table, at row 13,
// column 20 in bright white on blue; colours back to 0 on 11 afterwards.
void RangeMessage(const std::string& table);

// The prompt box at the foot of a screen with its text, colours 7 on 4
// afterwards (bracketed by VideoBlank when `blank`).
void DrawResultPrompt(screenkit::WindowSpec& w, bool blank = false);
// The prompt box; waits for Enter (true) or Esc (false).
bool ResultPrompt(screenkit::WindowSpec& w);

// Leaving a screen: the whole screen cleared in the current colours.
void LeaveScreen();

}  // namespace fuelcalc
