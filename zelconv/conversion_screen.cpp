/*
 * Takes one conversion screen from its window to the final key. ShowConversionScreen looks up the
 * record and fixes the order: the framed window first, then the number read in its field, then the
 * echo and result lines printed over that field. Each step draws on what the one before left on
 * the console. Esc in the entry skips the results and the wait, and both ways out drop the mouse
 * presses.
 */
#include "zelconv/conversion_screen.h"

#include <string>

#include "platform/codepage437.h"
#include "runtime/number_parse.h"
#include "runtime/plain_number.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/field_editor.h"
#include "screenkit/main_menu.h"
#include "screenkit/window_box.h"
#include "zelconv/conversions.h"

namespace zelconv {

namespace {

constexpr int16_t kEditAttr = 0x1F;  // the field waiting or being edited
constexpr int16_t kDoneAttr = 0x30;  // the field once edited

// The keys that open the field editor as its first character.
bool OpensEditor(const std::string& key) {
  // The length test must come first: Inkey gives an empty string while no key waits.
  return key.size() == 1 && std::string_view("E+-.0123456789").find(key[0]) != std::string::npos;
}

}  // namespace

void InputWindow(const ConversionScreen& s) {
  screenkit::WindowSpec w;
  w.left = s.winLeft;
  w.top = s.winTop;
  w.right = s.winRight;
  // winBottom counts from winTop: on screen 1, 10 + 8 gives 18 as the last interior row, with the
  // border on row 19.
  w.bottom = int16_t(s.winTop + s.winBottom);
  w.fg = 0;
  w.bg = 11;
  w.style = 4;
  w.shadow = 1;
  w.title = " Input " + std::string(s.unitTitle) + " ";
  w.footer = " Esc To Exit ";
  screenkit::WindowBox(w, 3, 17, screenkit::BlockShadow(1, 3));
  runtime::Color(15, 1);
  runtime::PrintAt(w.top - 1, w.left + 2, w.title);
}

bool ValueEntry(const ConversionScreen& s, float& value) {
  runtime::Color(0, 15);
  runtime::PrintAt(
      25, 26, std::string(32, platform::Cp437Char("═")));  // the legend gives way to the border
  runtime::Color(15, 1);
  runtime::PrintAt(4, 26, " Exponential Form Allowed  ");
  runtime::Color(0, 11);
  std::string text = "1.00000000";
  text.resize(kFieldWidth, ' ');
  int16_t row = int16_t(s.winTop + 1), col = int16_t(s.winLeft + 9);
  screenkit::PutText(row, col, text, kEditAttr);
  for (;;) {
    std::string key = runtime::Inkey();
    if (key == "\x1B") return false;
    if (key == "\r") break;
    if (!OpensEditor(key)) continue;
    text.assign(kFieldWidth, ' ');
    // The key is already read, so it is handed back for the editor to find as its first character.
    screenkit::StuffKeys(key);
    runtime::ShowCursor(false);
    int16_t len = 0, code = 13, numeric = 1, upcase = 0, done = kDoneAttr, edit = kEditAttr;
    screenkit::FieldEditor(text, len, code, numeric, upcase, done, edit, row, col);
    text.resize(std::size_t(len));
    break;
  }
  value = runtime::ParseSingle(text);
  return true;
}

void ResultLines(const ConversionScreen& s, float value) {
  runtime::Color(0, 11);
  int col = s.winLeft + 2;
  if (s.echoBlank != 0)
    runtime::PrintAt(s.winTop + 1, col, std::string(std::size_t(s.echoBlank), ' '), true);
  runtime::PrintAt(
      s.winTop + 1, col,
      std::string(s.echoLabel) + runtime::PlainNumberText(value) + std::string(s.echoTail), true);
  int row = s.winTop + 3;
  // Each value is worked out just before its line is printed, so an overflow on the first line
  // leaves the echo standing.
  for (const UnitEquivalent& line : s.equivalents) {
    runtime::PrintAt(
        row++, col,
        std::string(line.label) + runtime::PlainNumberText(EquivalentValue(line, value)), true);
  }
}

void WaitAnyKey() {
  runtime::Color(15, 4);
  runtime::PrintAt(25, 31, platform::Cp437("│ Press Any Key │"));
  runtime::Locate(1, 1);
  runtime::ShowCursor(false);
  while (runtime::Inkey().empty()) {
  }
}

void ShowConversionScreen(int n) {
  const ConversionScreen& s = ConversionScreens()[std::size_t(n - 1)];
  InputWindow(s);
  float value = 0;
  if (ValueEntry(s, value)) {
    ResultLines(s, value);
    WaitAnyKey();
  }
  // Clicks made during the screen would otherwise act on the menu that follows.
  screenkit::DropMousePresses();
}

}  // namespace zelconv
