#include "screenkit/window_box.h"

#include "runtime/screen_text.h"

namespace screenkit {

namespace {

struct FrameChars {
  char topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight, leftTee, rightTee;
};

// Styles 1 to 4: single; double; double vertical with single horizontal;
// single vertical with double horizontal.
constexpr FrameChars kStyles[4] = {
    {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9', '\xB4', '\xC3'},
    {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC', '\xB5', '\xC6'},
    {'\xD6', '\xC4', '\xB7', '\xBA', '\xD3', '\xBD', '\xB4', '\xC3'},
    {'\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xBE', '\xB5', '\xC6'},
};

// Sets tee + text + tee into `line` from 1-based position `pos`, cut at its end.
void SetInto(std::string& line, int pos, const std::string& text, const FrameChars& f) {
  std::string piece = f.leftTee + text + f.rightTee;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    std::size_t at = std::size_t(pos - 1) + i;
    if (at < line.size()) line[at] = piece[i];
  }
}

// Moves the cursor to (row, col) and prints there in the print colours, no line end.
void LocateAndPrint(int row, int col, const std::string& text) {
  runtime::Locate(row, col);
  runtime::Print(text, false);
}

}  // namespace

void WindowBox(WindowSpec& w, int titlePos, int footerPos, ShadowForm shadow) {
  const FrameChars& f = kStyles[(w.style >= 1 && w.style <= 4) ? w.style - 1 : 0];
  int width = w.right - w.left + 1;
  std::string top = f.topLeft + std::string(width, f.horizontal) + f.topRight;
  std::string middle = f.vertical + std::string(width, ' ') + f.vertical;
  std::string bottom = f.bottomLeft + std::string(width, f.horizontal) + f.bottomRight;

  bool titled = !w.title.empty() && int(w.title.size()) <= (width + 2) - 5;
  if (titled) {
    SetInto(top, titlePos, w.title, f);
    if (!w.footer.empty()) SetInto(bottom, footerPos, w.footer, f);
  }

  if (w.shadow != 0) {
    if (shadow.kind == ShadowForm::Kind::Left) {
      runtime::Color(0, 0);
      std::string run(w.right - w.left + 3, ' ');
      for (int row = w.top; row <= w.bottom + 2; ++row) LocateAndPrint(row, w.left - 3, run);
      w.shadow = 0;
    } else if (shadow.kind == ShadowForm::Kind::Block) {
      runtime::Color(0, 15);
      std::string run(w.right - w.left + shadow.extra, '\xDB');
      for (int row = w.top; row <= w.bottom + 2; ++row)
        LocateAndPrint(row, w.left + shadow.start, run);
    }
  }

  runtime::Color(w.fg, w.bg);
  LocateAndPrint(w.top - 1, w.left - 1, top);
  for (int row = w.top; row <= w.bottom; ++row) LocateAndPrint(row, w.left - 1, middle);
  LocateAndPrint(w.bottom + 1, w.left - 1, bottom);
}

}  // namespace screenkit
