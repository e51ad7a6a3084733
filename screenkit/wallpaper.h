// The backdrop every program prints first, and the key legend on row 25.
#pragma once

#include <string_view>

namespace screenkit {

// The 25 backdrop lines of 80 characters: a double frame filled with the
// words "Zelva Marine", shifted by one column on alternate rows.
std::string_view WallpaperLine(int row);
// Prints the 25 lines at column 1 of rows 1 to 25 in black on light grey.
void Wallpaper();
// Prints a key legend at row 25 from `col` in the given colours.
void KeyBar(std::string_view legend, int col, int fg, int bg);

}  // namespace screenkit
