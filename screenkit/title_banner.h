// The title banner of a menu program: a one-line framed box (frame style 4,
// bright white on the banner's colour) on rows 3 to 5 of the backdrop, with
// the program's texts set into it. The program gives the texts, places and
// colours as data.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "screenkit/window_box.h"

namespace screenkit {

// A text of the banner: its first cell, its colours and its CP437 bytes.
struct BannerText {
  int row = 0, col = 0;
  int fg = 15, bg = 0;
  std::string_view text;
};

struct TitleBannerSpec {
  int16_t left = 0, right = 0;  // the box's interior columns on row 4
  int16_t bg = 0;               // the box's colour
  ShadowForm shadow;            // a block shadow, or none
  // When not 0: a shade painted first in this attribute, one row down and two
  // columns right of the frame, through which the backdrop's words show.
  int16_t shadeAttr = 0;
  std::span<const BannerText> texts;  // written in order, after the box
};

void TitleBanner(const TitleBannerSpec& banner);

}  // namespace screenkit
