/*
 * Builds the backdrop text once, on first use, then prints it or hands out single lines; the key
 * legend is printed over its last row.
 */
#include "screenkit/wallpaper.h"

#include <array>
#include <string>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"

namespace screenkit {

namespace {

using platform::Cp437Char;

const std::array<std::string, 25>& Lines() {
  static const auto* lines = [] {
    auto* l = new std::array<std::string, 25>;
    (*l)[0] = Cp437Char("╔") + std::string(78, Cp437Char("═")) + Cp437Char("╗");
    for (int row = 2; row <= 24; ++row) {
      std::string words;
      // Six copies of 13 characters fill the 78 columns between the two border characters.
      for (int i = 0; i < 6; ++i) words += row % 2 == 0 ? " Zelva Marine" : "Zelva Marine ";
      (*l)[row - 1] = Cp437Char("║") + words + Cp437Char("║");
    }
    (*l)[24] = Cp437Char("╚") + std::string(78, Cp437Char("═")) + Cp437Char("╝");
    // Never freed, so the views WallpaperLine hands out stay valid until the process ends.
    return l;
  }();
  return *lines;
}

}  // namespace

std::string_view WallpaperLine(int row) { return Lines()[std::size_t(row - 1) % 25]; }

void Wallpaper() {
  runtime::Color(0, 15);
  for (int row = 1; row <= 25; ++row) runtime::PrintAt(row, 1, WallpaperLine(row));
}

void KeyBar(std::string_view legend, int col, int fg, int bg) {
  runtime::PrintAt(25, col, fg, bg, legend);
}

}  // namespace screenkit
