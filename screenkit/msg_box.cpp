/*
 * Wraps a message into lines, saves the full-width rows that the box and its shadow touch, draws
 * over them, and on a later call with empty text writes those rows back. The two calls are linked
 * only by the state behind one process-wide pointer, so both must run under the same scope.
 */
#include "screenkit/msg_box.h"

#include <algorithm>

#include "platform/codepage437.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace screenkit {

namespace {

using platform::Cp437Char;

MsgBoxState processState;
MsgBoxState* current = &processState;

constexpr std::size_t kMaxLines = 23;
constexpr uint8_t kShadowAttr = 0x08;

void Shade(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  int16_t attr = kShadowAttr;
  PaintAttrActive(top, left, bottom, right, attr);
}

}  // namespace

MsgBoxState& MsgBoxMemory() { return *current; }
MsgBoxScope::MsgBoxScope() : previous_(current) { current = &state_; }
// Scopes must close in reverse order of opening, since each puts back the pointer it found.
MsgBoxScope::~MsgBoxScope() { current = previous_; }

std::vector<std::string> WrapMsgText(const std::string& text, int16_t width) {
  if (width < 0) runtime::Fail(runtime::FailureKind::IllegalFunctionCall);
  std::vector<std::string> lines;
  const long length = long(text.size());
  auto blank = [&](long pos) { return text[std::size_t(pos - 1)] == ' '; };
  long p = 1;  // positions from 1, as the steps count them
  do {
    while (p <= length && blank(p)) ++p;
    // One past the piece, so a word that fills the width exactly still fits. "abc defghij" at
    // width 10 starts with e = 11, backs up to the blank at 4 and yields "abc", then "defghij".
    long e = p + width;
    bool split = false;
    if (e <= length) {
      while (e > p && !blank(e)) --e;
      // At width 0 a split would leave p where it is, adding empty lines up to the limit.
      if (e == p && width > 0) {  // no blank within reach: a word longer than the width
        e = p + width;
        split = true;
      }
    }
    if (lines.size() == kMaxLines) runtime::Fail(runtime::FailureKind::SubscriptOutOfRange);
    lines.push_back(text.substr(std::size_t(p - 1), std::size_t(e - p)));
    p = split ? e : e + 1;  // the blank at a break is dropped
  } while (p <= length);
  return lines;
}

void MsgBox(std::string& text, int16_t& width, ScreenConfig& cfg) {
  MsgBoxState& s = MsgBoxMemory();
  int16_t first = 1, last = 80;
  if (text.empty()) {
    if (s.shown == 1) {
      RestoreRectActive(s.top, first, s.bandBottom, last, s.saved);
      s.saved.clear();
      s.shown = 0;
    }
    return;
  }
  // Wrapping comes first, so its failures leave screen and state untouched.
  const std::vector<std::string> lines = WrapMsgText(text, width);
  const int n = int(lines.size());
  const int row = runtime::CursorRow(), col = runtime::CursorCol();
  s.top = int16_t(row);
  // One row below the bottom border for the shadow, at most 25: row 10 with one line gives 13.
  s.bandBottom = int16_t(std::min(row + n + 1, 24) + 1);
  s.saved.assign(std::size_t(RectCells(s.top, first, s.bandBottom, last)), 0);
  SaveRectActive(s.top, first, s.bandBottom, last, s.saved);

  const int w = width;
  const int c = 40 - (w + 4) / 2;
  const std::string rule(std::size_t(w + 2), Cp437Char("═"));
  PutTextActive(row, c, Cp437Char("╔") + rule + Cp437Char("╗"), cfg.frameAttr);
  for (int i = 1; i <= n; ++i) {
    PutTextActive(row + i, c,
                  Cp437Char("║") + std::string(std::size_t(w + 2), ' ') + Cp437Char("║"),
                  cfg.frameAttr);
    // Only the line's own cells take textAttr; the padding after it keeps frameAttr.
    PutTextActive(row + i, c + 2, lines[std::size_t(i - 1)], cfg.textAttr);
  }
  PutTextActive(row + n + 1, c, Cp437Char("╚") + rule + Cp437Char("╝"), cfg.frameAttr);
  Shade(int16_t(row + 1), int16_t(c + w + 4), int16_t(row + n + 1), int16_t(c + w + 5));
  Shade(int16_t(row + n + 2), int16_t(c + 2), int16_t(row + n + 2), int16_t(c + w + 5));
  s.shown = 1;
  runtime::Locate(row, col);
}

}  // namespace screenkit
