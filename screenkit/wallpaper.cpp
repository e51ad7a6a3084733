/*
 * Builds the backdrop lines once and prints them, and prints the key legend over row 25. KeyBar
 * therefore has to come after Wallpaper, which would overwrite the legend.
 */
#include "screenkit/wallpaper.h"

#include <array>
#include <string>

#include "runtime/screen_text.h"

namespace screenkit {

namespace {

const std::array<std::string, 25>& Lines() {
  // Built on the first call and never freed, so the views WallpaperLine returns stay valid until
  // the program ends.
  static const auto* lines = [] {
    auto* l = new std::array<std::string, 25>;
    (*l)[0] = "\xC9" + std::string(78, '\xCD') + "\xBB";
    for (int row = 2; row <= 24; ++row) {
      std::string words;
      // Six pieces of 13 characters fill exactly the 78 cells between the side lines.
      for (int i = 0; i < 6; ++i) words += row % 2 == 0 ? " Zelva Marine" : "Zelva Marine ";
      (*l)[row - 1] = "\xBA" + words + "\xBA";
    }
    (*l)[24] = "\xC8" + std::string(78, '\xCD') + "\xBC";
    return l;
  }();
  return *lines;
}

}  // namespace

// Rows count from 1 and wrap, so row 26 gives the first line again.
std::string_view WallpaperLine(int row) { return Lines()[std::size_t(row - 1) % 25]; }

void Wallpaper() {
  runtime::Color(0, 15);
  for (int row = 1; row <= 25; ++row) {
    runtime::Locate(row, 1);
    runtime::Print(WallpaperLine(row), false);
  }
}

void KeyBar(std::string_view legend, int col, int fg, int bg) {
  runtime::Color(fg, bg);
  runtime::Locate(25, col);
  runtime::Print(legend, false);
}

}  // namespace screenkit
