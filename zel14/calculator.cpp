/*
 * Runs a tape calculator in a window over the current screen and puts the screen back afterwards.
 * Calculator saves the cells, draws the frame and alternates Window::Sum, which works through one
 * chain of entries, with Window::Another, which asks whether to start a new one. Each entry is
 * typed in CalcEntryField, which returns the text and the code of the key that ended it. Sum
 * applies the operator remembered from the entry before, so an operator takes effect only when the
 * next number arrives. While printing is on, CalculatorTape sends the same steps to the printer.
 */
#include "zel14/calculator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/display_mask.h"
#include "runtime/number_parse.h"
#include "runtime/printer_device.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace zel14 {

namespace {

using platform::Cp437;

// The width of kValueMask, so a formatted value covers the typed entry exactly.
constexpr int kFieldCells = 13;
constexpr double kLargestEntry = 1e10;
constexpr double kLargestResult = 9.99e10;
constexpr const char* kValueMask = "##########.##";
constexpr const char* kResultMask = "###########.##";
constexpr const char* kTapeResultMask = "###########.## *";
constexpr auto kTitle = Cp437("╡ CALCULATOR ╞");
constexpr auto kFooter = Cp437("╡ F7 for Printer ╞");
constexpr auto kFooterAgain = Cp437("═╡ F7 for Printer ╞═");
constexpr auto kTurnOn = Cp437("╡ Turn printer on ╞");
constexpr auto kPrinting = Cp437("═════╡ Print ╞═════");
constexpr auto kPrompt = Cp437("╡(A)nother / (Q)uit╞");
constexpr auto kInfinity = Cp437("             ∞");  // 13 blanks and ECh, in place of a result
// Sum indexes this by ending code less one, so the order must follow the codes of calc_key.
constexpr char kSymbols[] = "+-*/=";

void Paint(int row, int from, int to, int16_t attr) {
  int16_t r = int16_t(row), left = int16_t(from), right = int16_t(to), page = -1;
  screenkit::PaintAttrOnPage(r, left, r, right, attr, page);
}

void FieldCursor(bool insert) {
  runtime::CursorShape(insert ? 0 : 7, 7);
  runtime::ShowCursor(true);
}

// The code an ending key gives, or 0 for a key that does not end the entry.
int16_t EndingCode(const std::string& key) {
  using namespace calc_key;
  // Function keys arrive as two characters with the code second; here 65 is F7, not the letter A.
  if (key.size() == 2) return key[1] == 65 ? kF7 : 0;
  switch (key[0]) {
    case '+': return kPlus;
    case '-': return kMinus;
    case '*': return kTimes;
    case '/': return kDivide;
    case '=': return kEquals;
    case '\r': return kEnter;
    case '\x1B': return kEsc;
    default: return 0;
  }
}

// Applies an editing key to the field text; `i` is the cursor cell 0 to 12.
void Edit(const std::string& key, std::string& text, int& i, bool& insert) {
  constexpr int kLast = kFieldCells - 1;
  if (key.size() == 1) {
    const char c = key[0];
    if ((c >= '0' && c <= '9') || c == '.') {
      // Dropping the last cell keeps the field at 13: typing 9 in front of 12 gives 912 and loses
      // one trailing blank.
      if (insert) text.insert(std::size_t(i), 1, c).pop_back();
      text[std::size_t(i)] = c;
      i = std::min(i + 1, kLast);
    } else if (c == '\b' && i > 0) {
      // The cursor cannot move past the last cell, so there it may stand on the digit just typed:
      // that digit is blanked in place, and only a blank cell makes the cursor step back.
      if (i == kLast) {
        if (text[kLast] == ' ') --i;
      } else {
        --i;
      }
      // The cell is blanked without closing the gap, unlike Del.
      text[std::size_t(i)] = ' ';
    }
    return;
  }
  switch (key[1]) {
    case 83:  // Del
      text.erase(std::size_t(i), 1).push_back(' ');
      break;
    case 75: i = std::max(i - 1, 0); break;      // Left
    case 77: i = std::min(i + 1, kLast); break;  // Right
    case 71: i = 0; break;                       // Home
    case 79: {                                   // End
      const std::size_t lastUsed = text.find_last_not_of(' ');
      i = lastUsed == std::string::npos ? 0 : std::min(int(lastUsed) + 1, kLast);
      break;
    }
    case 82:  // Ins
      insert = !insert;
      FieldCursor(insert);
      break;
    default: break;
  }
}

// The printed tape: values from column 12, results and operators from column
// 9, an operator's line continued by the value after it; lines end in CR LF.
struct CalculatorTape {
  int column = 1;  // where the next byte lands on the current line

  void Send(std::string_view bytes) {
    runtime::PrintToDevice(bytes);
    column += int(bytes.size());
  }
  void Tab(int to) {
    // A line already past the column is ended first, which keeps the count of blanks below from
    // going negative.
    if (column > to) End();
    Send(std::string(std::size_t(to - column), ' '));
  }
  void End() {
    // Sent directly, since Send would count the two control characters as columns.
    runtime::PrintToDevice("\r\n");
    column = 1;
  }
  void Value(double v) {
    Tab(12);
    Send(runtime::FormatMask(kValueMask, v));
    End();
  }
  void Result(bool first, double result, bool dividedByZero) {
    Tab(9);
    // The number starts at column 11 with eleven digit places, a value at 12 with ten, so both
    // have their decimal point in column 22.
    Send(first ? "  " : "= ");
    Send(dividedByZero ? std::string_view(kInfinity)
                       : std::string_view(runtime::FormatMask(kTapeResultMask, result)));
    End();
  }
  void Operator(char symbol) {
    Tab(9);
    Send(std::string(1, symbol));
  }
};

// The open window: its place, attribute and what stays while it is open.
struct Window {
  int r, c;
  int16_t attr;
  bool printing = false;
  CalculatorTape tape;

  void Footer(std::string_view text) { screenkit::PutText(r + 17, c + 2, text, attr); }

  // F7: printing off waits for the printer to be ready or a key (which keeps
  // it off); printing on turns it off.
  void PrinterSwitch() {
    if (printing) {
      printing = false;
      Footer(kFooter);
      return;
    }
    std::string key;
    bool ready;
    do {
      key = runtime::Inkey();
      int16_t lpt1 = 1;
      ready = screenkit::PrinterReady(lpt1) != 0;
      Footer(kTurnOn);
    } while (key.empty() && !ready);
    if (key.empty()) {
      printing = true;
      Footer(kPrinting);
    }
  }

  void ResultLine(int row, bool first, double result, bool dividedByZero) {
    std::string shown;
    if (dividedByZero) {
      shown = kInfinity.str();
    } else if (std::fabs(result) > kLargestResult) {
      // Only the window's display gives up here; the sum goes on with the number itself.
      platform::PC().Warning();
      shown = std::string(14, '%');
    } else {
      shown = runtime::FormatMask(kResultMask, result);
    }
    screenkit::PutText(row, c + 3, first ? " " : "=", attr);
    screenkit::PutText(row, c + 4, shown, attr);
    Paint(row, c + 2, c + 19, attr);
    if (printing) tape.Result(first, result, dividedByZero);
  }

  // One sum, from row r + 2; false when it was left with Esc.
  bool Sum() {
    // For 100 + 50 Enter: 100 ends with +, is shown as the first result and leaves + pending; 50
    // ends with Enter, 150 appears on the row below it and the sum is over.
    double result = 0;
    char pending = '=';
    int e = r + 2;
    for (;;) {
      int16_t fieldAttr = 0x70, code = 0, row = int16_t(e), col = int16_t(c + 5);
      std::string text;
      CalcEntryField(fieldAttr, code, text, row, col);
      if (code == calc_key::kF7) {
        PrinterSwitch();
        // The loop then opens a blank field on the same row, so digits typed before F7 are lost.
        continue;
      }
      if (code == calc_key::kEsc) return false;
      const char symbol = code == calc_key::kEnter ? '=' : kSymbols[code - 1];
      const double v = runtime::ParseNumber(text);
      screenkit::PutText(e, c + 5, runtime::FormatMask(kValueMask, v), attr);
      Paint(e, c + 3, c + 19, attr);
      if (printing) tape.Value(v);

      const bool first = e == r + 2;
      if (first) {
        result = v;
        ResultLine(e, true, result, false);
      } else {
        bool dividedByZero = false;
        switch (pending) {
          case '+': result = runtime::StoreDouble(result + v); break;
          case '-': result = runtime::StoreDouble(result - v); break;
          case '*': result = runtime::StoreDouble(result * v); break;
          case '/':
            // Division by zero shows the infinity sign, and the sum carries on from 0.
            dividedByZero = v == 0;
            result = dividedByZero ? 0 : runtime::StoreDouble(result / v);
            break;
          default: break;  // "=": the entry is not used
        }
        ResultLine(e + 1, false, result, dividedByZero);
        // Enter ends the sum only from the second entry on; after the first it acts as =. The
        // entry following = closes the sum whichever operator or Enter ended it.
        if (pending == '=' || code == calc_key::kEnter) return true;
      }
      // A new line for the next entry, the tape area scrolled when it is full.
      e += first ? 1 : 2;
      // Entries stand on rows r + 2, r + 3, r + 5 and so on to r + 15, with later results one row
      // below their entry. The next step, r + 17, is the frame's bottom line, so two lines scroll
      // away and the entry takes r + 15 again.
      if (e > r + 15) {
        int16_t top = int16_t(r + 2), left = int16_t(c + 1), bottom = int16_t(r + 16),
                right = int16_t(c + 20), lines = 2, page = -1;
        screenkit::ScrollRectUp(top, left, bottom, right, lines, page);
        e = r + 15;
      }
      pending = symbol;
      screenkit::PutText(e, c + 3, std::string(1, symbol), attr);
      if (printing) tape.Operator(symbol);
    }
  }

  // The prompt after a sum: true for another sum. A key already waiting
  // closes the calculator.
  bool Another() {
    screenkit::PutText(r + 17, c + 1, kPrompt, attr);
    runtime::ShowCursor(false);
    if (!runtime::Inkey().empty()) return false;
    for (;;) {
      const std::string key = runtime::Inkey();
      if (key.size() != 1) continue;
      const char k = char(std::toupper(static_cast<unsigned char>(key[0])));
      if (k == 'Q' || k == '\x1B') return false;
      if (k == 'A') {
        int16_t top = int16_t(r + 1), left = int16_t(c + 1), bottom = int16_t(r + 16),
                right = int16_t(c + 20), page = -1;
        screenkit::ClearRectOnPage(top, left, bottom, right, attr, page);
        // Covers the same 20 cells as the prompt, so none of it remains.
        screenkit::PutText(r + 17, c + 1, kFooterAgain, attr);
        return true;
      }
    }
  }
};

}  // namespace

void CalcEntryField(int16_t& attr, int16_t& code, std::string& text, int16_t& row, int16_t& col) {
  const int first = col;
  text.assign(kFieldCells, ' ');
  screenkit::PutText(row, first, text, attr);
  bool insert = false;
  FieldCursor(insert);
  for (;;) {
    int16_t left = int16_t(first);
    // The screen holds the field: each pass reads it back before a key is applied.
    screenkit::ReadScreenText(row, left, text);
    col = int16_t(std::clamp(int(col), first, first + kFieldCells - 1));
    runtime::Locate(row, col);
    const std::string key = runtime::Inkey();
    if (key.empty()) continue;
    if (int16_t end = EndingCode(key)) {
      // This check applies to each ending key, Esc and F7 included; the text stays in the field to
      // be corrected.
      if (runtime::ParseNumber(text) > kLargestEntry) {
        platform::PC().Warning();
        continue;
      }
      code = end;
      return;
    }
    int i = col - first;
    Edit(key, text, i, insert);
    screenkit::PutText(row, first, text, attr);
    col = int16_t(first + i);
  }
}

void Calculator(int16_t& row, int16_t& col, int16_t& fg, int16_t& bg) {
  const int cursorRow = runtime::CursorRow(), cursorCol = runtime::CursorCol();
  int16_t top = row, left = col, bottom = int16_t(row + 17), right = int16_t(col + 21);
  std::vector<uint16_t> saved(std::size_t(screenkit::RectCells(top, left, bottom, right)));
  screenkit::SaveRect(top, left, bottom, right, saved);

  Window w{row, col, screenkit::MakeAttr(fg, bg), false, {}};
  int16_t style = 2, page = -1;
  screenkit::ClearRectOnPage(top, left, bottom, right, w.attr, page);
  screenkit::DrawFrame(top, left, bottom, right, style, w.attr, page);
  screenkit::PutText(row, col + 4, kTitle, w.attr);
  w.Footer(kFooter);
  // Esc in Sum skips the question; the printing state and the tape's column live in w and so carry
  // over to the next sum.
  while (w.Sum() && w.Another()) {
  }
  screenkit::RestoreRect(top, left, bottom, right, saved);
  runtime::Locate(cursorRow, cursorCol);
}

}  // namespace zel14
