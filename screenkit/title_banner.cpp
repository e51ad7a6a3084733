#include "screenkit/title_banner.h"

#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace screenkit {

namespace {

// The frame runs from row 3 to 5 and one column beyond the interior on each side.
void PaintShade(int16_t left, int16_t right, int16_t attr) {
  int16_t top = 4, bottom = 6, shadeLeft = left + 1, shadeRight = right + 3;
  PaintAttrActive(top, shadeLeft, bottom, shadeRight, attr);
}

}  // namespace

void TitleBanner(const TitleBannerSpec& banner) {
  if (banner.shadeAttr != 0) PaintShade(banner.left, banner.right, banner.shadeAttr);
  // Interior row 4, no title or footer in the frame: their positions (10 and
  // 35) are never used.
  WindowSpec w;
  w.left = banner.left;
  w.right = banner.right;
  w.top = w.bottom = 4;
  w.fg = 15;
  w.bg = banner.bg;
  w.style = 4;
  w.shadow = banner.shadow.kind == ShadowForm::Kind::None ? 0 : 1;
  WindowBox(w, 10, 35, banner.shadow);
  for (const BannerText& t : banner.texts) runtime::PrintAt(t.row, t.col, t.fg, t.bg, t.text);
}

}  // namespace screenkit
