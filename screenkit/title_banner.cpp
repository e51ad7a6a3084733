#include "screenkit/title_banner.h"

#include <string>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/window_box.h"

namespace screenkit {

namespace {

using platform::Cp437;

// Banners stand on rows 3 to 5: interior row 4, style 4, no title or footer
// in the frame; title position 10 and footer position 35.
void BannerBox(int16_t left, int16_t right, int16_t bg, int16_t shadow, ShadowForm form) {
  WindowSpec w;
  w.left = left;
  w.right = right;
  w.top = w.bottom = 4;
  w.fg = 15;
  w.bg = bg;
  w.style = 4;
  w.shadow = shadow;
  WindowBox(w, 10, 35, form);
}

}  // namespace

void Zel14Banner() {
  // Its shadow is painted first: the backdrop's words show through in dark grey.
  int16_t top = 4, left = 21, bottom = 6, right = 63, attr = 0x08;
  PaintAttrActive(top, left, bottom, right, attr);
  BannerBox(20, 60, 4, 0, {});
  runtime::PrintAt(4, 22, 15, 4, " ZELVA MARINE ");
  runtime::PrintAt(4, 36, 4, 15, Cp437(" ◄ FUELBENCH-SUITE ► "));
  runtime::PrintAt(5, 45, 15, 4, Cp437("╡ Version 3.2 ╞"));
}

void SpecsBanner() {
  BannerBox(15, 65, 4, 1, BlockShadow(1, 2));
  std::string title = " INTERNATIONAL MARINE FUEL SPECIFICATIONS ";
  runtime::PrintAt(4, 40 - int(title.size()) / 2, 15, 4, title);
  runtime::PrintAt(5, 48, 15, 4, Cp437("╡  August 1995 ╞"));
}

void ConvBanner() {
  BannerBox(24, 54, 4, 1, BlockShadow(1, 3));
  runtime::PrintAt(4, 28, 15, 4, "MEASUREMENT CONVERSIONS");
}

void MsdsBanner() {
  BannerBox(12, 68, 2, 1, BlockShadow(2, 2));
  runtime::PrintAt(4, 18, 15, 2, " ZELVA MARINE PRODUCT HEALTH & SAFETY DATA ");
}

}  // namespace screenkit
