#include "platform/terminal/screen_writer.h"

#include <array>
#include <utility>

#include "platform/codepage437.h"

// Last: the curses header defines macros with common names.
#include <ncursesw/curses.h>

namespace platform::terminal {

namespace {

const std::string& GlyphUtf8(uint8_t byte) {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int b = 0; b < 256; ++b) t[std::size_t(b)] = Utf8Of(Cp437ToUnicode(uint8_t(b)));
    return t;
  }();
  return table[byte];
}

std::string Param(const std::string& cap, int a) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a);
  return s ? std::string(s) : std::string();
}

std::string Param(const std::string& cap, int a, int b) {
  if (cap.empty()) return {};
  const char* s = tiparm(cap.c_str(), a, b);
  return s ? std::string(s) : std::string();
}

std::string Repeat(const std::string& s, int n) {
  if (s.empty()) return {};
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The shortest of the motions that exist (empty ones do not).
void Keep(std::string& best, std::string candidate) {
  if (!candidate.empty() && (best.empty() || candidate.size() < best.size()))
    best = std::move(candidate);
}

// The shortest way from `from` to `to` along a line: to the place itself, or
// back or forth one step at a time or all steps at once; empty: none exists.
std::string Along(int from, int to, const std::string& absolute, const std::string& back1,
                  const std::string& back, const std::string& forth1, const std::string& forth) {
  std::string best;
  Keep(best, Param(absolute, to));
  if (to < from) {
    Keep(best, Repeat(back1, from - to));
    Keep(best, Param(back, from - to));
  } else {
    Keep(best, Repeat(forth1, to - from));
    Keep(best, Param(forth, to - from));
  }
  return best;
}

// Whether `s` is one Select Graphic Rendition sequence: ESC [ digits and ; m.
bool IsSgr(std::string_view s) {
  if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm') return false;
  for (char ch : s.substr(2, s.size() - 3))
    if ((ch < '0' || ch > '9') && ch != ';') return false;
  return true;
}

// Appends `seq` to `out`; where the bytes of this change since `from` end with
// an SGR sequence and `seq` is one too, the two become one sequence.
void AppendSgr(std::string& out, std::size_t from, std::string_view seq) {
  std::size_t k = out.rfind('\x1b');
  if (k == std::string::npos || k < from || !IsSgr(std::string_view(out).substr(k)) ||
      !IsSgr(seq)) {
    out += seq;
    return;
  }
  std::string before = out.substr(k + 2, out.size() - k - 3);
  std::string_view after = seq.substr(2, seq.size() - 3);
  out.resize(k);
  out += "\x1b[";
  out += before.empty() ? "0" : before;
  out += ';';
  out += after.empty() ? "0" : after;
  out += 'm';
}

CellStyle Plain() { return CellStyle{}; }

bool AnyAttribute(const CellStyle& s) { return s.bold || s.blink || s.underline || s.reverse; }

}  // namespace

ScreenWriter::ScreenWriter(TerminalControls controls, ColourMode mode)
    : c_(std::move(controls)), mode_(mode) {}

void ScreenWriter::SetSize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
}

void ScreenWriter::Forget() {
  row_ = col_ = -1;
  attrsKnown_ = coloursKnown_ = false;
}

void ScreenWriter::SetStyle(const CellStyle& want, std::string& out) {
  std::size_t from = out.size();
  const CellStyle& is = style_;
  bool reset = !attrsKnown_ || (is.bold && !want.bold) || (is.blink && !want.blink) ||
               (is.underline && !want.underline) || (is.reverse && !want.reverse);
  CellStyle now = attrsKnown_ ? is : Plain();
  if (reset) {
    AppendSgr(out, from, c_.sgr0);
    now = Plain();
    attrsKnown_ = true;
    coloursKnown_ = false;  // the terminal's own colours now
  }
  if (want.bold && !now.bold) AppendSgr(out, from, c_.bold);
  if (want.blink && !now.blink) AppendSgr(out, from, c_.blink);
  if (want.underline && !now.underline) AppendSgr(out, from, c_.smul);
  if (want.reverse && !now.reverse) AppendSgr(out, from, c_.rev);
  if (mode_ != ColourMode::Monochrome) {
    // The PC's order exchanges red and blue (bits 0 and 2) of the terminal's.
    auto number = [this](int colour) {
      return c_.pcColourOrder ? (colour & 0xA) | (colour & 1) << 2 | (colour & 4) >> 2 : colour;
    };
    if (!coloursKnown_ || want.fg != is.fg) AppendSgr(out, from, Param(c_.setaf, number(want.fg)));
    if (!coloursKnown_ || want.bg != is.bg) AppendSgr(out, from, Param(c_.setab, number(want.bg)));
    coloursKnown_ = true;
  }
  style_ = want;
  style_.hidden = false;
}

std::string ScreenWriter::Horizontal(int from, int to) const {
  if (to == from) return {};
  return Along(from, to, c_.hpa, c_.cub1, c_.cub, c_.cuf1, c_.cuf);
}

std::string ScreenWriter::Vertical(int from, int to) const {
  // Not the one-line step down: it is a line feed, which the terminal may take
  // for a new line.
  return Along(from, to, c_.vpa, c_.cuu1, c_.cuu, std::string(), c_.cud);
}

std::string ScreenWriter::Motion(int row, int col) const {
  std::string best = Param(c_.cup, row, col);
  if (row_ < 0 || col_ < 0) return best;
  if (row == row_) {
    std::string h = Horizontal(col_, col);
    if (!h.empty() && h.size() < best.size()) best = h;
    return best;
  }
  std::string v = Vertical(row_, row);
  if (v.empty()) return best;
  std::string h = col == col_ ? std::string() : Horizontal(col_, col);
  if (col != col_ && h.empty()) return best;
  if (v.size() + h.size() < best.size()) best = v + h;
  return best;
}

void ScreenWriter::MoveTo(int row, int col, std::string& out) {
  if (row == row_ && col == col_) return;
  // Where moving would smear the attributes, they go first.
  if (!c_.movesInStandout && attrsKnown_ && AnyAttribute(style_)) {
    out += c_.sgr0;
    style_ = Plain();
    coloursKnown_ = false;
  }
  out += Motion(row, col);
  row_ = row;
  col_ = col;
}

void ScreenWriter::Advance(int cells) {
  col_ += cells;
  // At the right margin the terminal waits to wrap: where the cursor stands
  // then differs between terminals.
  if (col_ >= cols_) row_ = col_ = -1;
}

void ScreenWriter::PutCell(uint16_t cell, std::string& out) {
  CellStyle s = StyleOf(uint8_t(cell >> 8), mode_);
  bool hidden = s.hidden;
  s.hidden = false;
  if (!attrsKnown_ || !(s == style_) || (mode_ != ColourMode::Monochrome && !coloursKnown_))
    SetStyle(s, out);
  out += hidden ? std::string(" ") : GlyphUtf8(uint8_t(cell));
  Advance(1);
}

bool ScreenWriter::PutLastCell(const Frame& frame, std::string& out) {
  bool insertMode = !c_.smir.empty() && !c_.rmir.empty();
  std::string insert = insertMode ? std::string() : !c_.ich1.empty() ? c_.ich1 : Param(c_.ich, 1);
  if (!insertMode && insert.empty()) return false;
  // The last cell's glyph goes one cell to the left; the glyph of that cell,
  // inserted in front of it, pushes it into the corner.
  int row = rows_ - 1, col = cols_ - 2;
  MoveTo(row, col, out);
  PutCell(frame[std::size_t(row * kColumns + col + 1)], out);
  MoveTo(row, col, out);
  out += insertMode ? c_.smir : insert;
  PutCell(frame[std::size_t(row * kColumns + col)], out);
  if (insertMode) out += c_.rmir;
  return true;
}

void ScreenWriter::WriteRun(int row, int col, int end, const Frame& frame, std::string& out) {
  // A short gap on the row is written again where that is cheaper than a move.
  if (row == row_ && col > col_ && col_ >= 0 && attrsKnown_) {
    std::string gap;
    bool same = true;
    for (int k = col_; k < col && same; ++k) {
      uint16_t cell = frame[std::size_t(row * kColumns + k)];
      CellStyle s = StyleOf(uint8_t(cell >> 8), mode_);
      bool hidden = s.hidden;
      s.hidden = false;
      same = s == style_;
      gap += hidden ? std::string(" ") : GlyphUtf8(uint8_t(cell));
    }
    if (same && gap.size() < Motion(row, col).size()) {
      out += gap;
      Advance(col - col_);
    }
  }
  MoveTo(row, col, out);
  for (int k = col; k < end; ++k) PutCell(frame[std::size_t(row * kColumns + k)], out);
}

void ScreenWriter::Cells(const std::vector<CellRun>& runs, const Frame& frame, std::string& out) {
  for (const CellRun& run : runs) {
    int col = run.col, end = run.col + run.length;
    // The terminal's last cell scrolls the screen when written on a terminal
    // that wraps at once: it is put in by inserting, or else left as it is.
    if (c_.autoMargins && !c_.eatsNewline && run.row == rows_ - 1 && end >= cols_) {
      int beforeLast = cols_ - 2;
      if (col < beforeLast) WriteRun(run.row, col, beforeLast, frame, out);
      if (!PutLastCell(frame, out) && col <= beforeLast)
        WriteRun(run.row, beforeLast, beforeLast + 1, frame, out);
      continue;
    }
    if (col < end) WriteRun(run.row, col, end, frame, out);
  }
}

void ScreenWriter::Clear(std::string& out) {
  SetStyle(Plain(), out);
  out += c_.clear;
  row_ = col_ = 0;
}

void ScreenWriter::Text(int row, int col, std::string_view text, std::string& out) {
  MoveTo(row, col, out);
  if (!attrsKnown_ || !(style_ == Plain()) || (mode_ != ColourMode::Monochrome && !coloursKnown_))
    SetStyle(Plain(), out);
  out += text;
  Advance(int(text.size()));
}

}  // namespace platform::terminal
