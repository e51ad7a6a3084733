// Builds the opening screen image file from its readable sources: a picture of
// 25 lines of 80 characters (UTF-8) and a map of the same size whose key
// characters name each cell's attribute.
//
//   make_screen_image PICTURE COLOURS OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage437.h"

namespace {

// Fails only when the file cannot be opened; an empty file gives no lines and is caught later by
// the row count.
bool ReadLines(const char* path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return true;
}

int Fail(const std::string& why) {
  std::cerr << "make_screen_image: " << why << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: make_screen_image PICTURE COLOURS OUTPUT");
  std::vector<std::string> picture, colours;
  if (!ReadLines(argv[1], picture)) return Fail(std::string("cannot read ") + argv[1]);
  if (!ReadLines(argv[2], colours)) return Fail(std::string("cannot read ") + argv[2]);

  std::map<char, int> legend;
  std::vector<std::string> keys;
  bool inMap = false;
  for (const std::string& line : colours) {
    // The first empty line ends the legend. After it each line is a map row, even an empty one or
    // one starting with #, so a stray blank line at the end makes 26 rows and is refused.
    if (!inMap) {
      if (line.empty()) {
        inMap = true;
      } else if (line[0] != '#') {
        char key;
        unsigned attr;
        // A legend line such as "a = 1F" gives the key a and the attribute 31. The leading blank
        // in the format skips white space, so a space cannot be a key.
        if (std::sscanf(line.c_str(), " %c = %x", &key, &attr) != 2)
          return Fail("bad legend line: " + line);
        legend[key] = int(attr);
      }
    } else {
      keys.push_back(line);
    }
  }
  if (picture.size() != 25 || keys.size() != 25) return Fail("picture and map need 25 rows each");

  std::string image;
  image += '\xFD';
  image += '\x00', image += '\xB8';                   // segment B800h
  image += '\x00', image += '\x00';                   // offset 0
  // 25 rows of 80 cells at two bytes each make 4000, or 0FA0h, stored low byte first as A0 0F.
  image += char(4000 & 0xFF), image += char(4000 >> 8);  // length
  for (int row = 0; row < 25; ++row) {
    std::string bytes = platform::Utf8ToCp437(picture[row]);
    // The picture is measured after conversion, when each cell is one byte. Map rows are measured
    // unconverted, so their keys must be single-byte characters.
    if (bytes.size() != 80 || keys[row].size() != 80)
      return Fail("row " + std::to_string(row + 1) + " is not 80 cells wide");
    for (int col = 0; col < 80; ++col) {
      auto it = legend.find(keys[row][col]);
      if (it == legend.end()) return Fail("unknown colour key in row " + std::to_string(row + 1));
      image += bytes[col];
      image += char(it->second);
    }
  }
  // Opened only once the image is complete, so a bad row leaves an existing output file untouched.
  std::ofstream out(argv[3], std::ios::binary);
  out.write(image.data(), std::streamsize(image.size()));
  return out ? 0 : Fail(std::string("cannot write ") + argv[3]);
}
