// Builds the conversion table's C++ source from its readable files: the
// screens, their result lines and the menu items (UTF-8, texts in double
// quotes). Texts become CP437 bytes, factors float literals of their decimals.
//
//   make_conversion_table SCREENS EQUIVALENTS MENU OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage437.h"

namespace {

// Thrown with its message wherever input is refused. ReadLines catches it only to put path and
// line number in front; main prints it and gives status 1.
struct Problem {
  std::string what;
};

// The words of a line: bare words, and texts between double quotes (kept
// with their blanks, marked by a leading quote).
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
    } else if (line[i] == '"') {
      // A text runs to the next double quote with no escapes, so it cannot hold a double quote
      // itself.
      std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos) throw Problem{"unended text"};
      // The closing quote is dropped and the opening one kept, so TextLiteral can tell a text from
      // a bare word, and an empty text still counts as a field.
      words.push_back(line.substr(i, end - i));
      i = end + 1;
    } else {
      // A quote ends a bare word as well, even with no blank between them.
      std::size_t end = line.find_first_of(" \t\"", i);
      if (end == std::string::npos) end = line.size();
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// The lines of a file that are neither blank nor comments, as words, each
// with its line number for messages.
struct Line {
  int number;
  std::vector<std::string> words;
};

std::vector<Line> ReadLines(const char* path) {
  std::ifstream in(path);
  if (!in) throw Problem{std::string("cannot read ") + path};
  std::vector<Line> lines;
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    // Counted before blank lines and comments are skipped, so that messages give the line's place
    // in the file.
    ++number;
    // Only a # in the first column makes a comment; after a blank it is read as a word.
    if (text.find_first_not_of(" \t") == std::string::npos || text[0] == '#') continue;
    try {
      lines.push_back({number, Words(text)});
    } catch (const Problem& p) {
      throw Problem{std::string(path) + ":" + std::to_string(number) + ": " + p.what};
    }
  }
  return lines;
}

// A quoted word as a C++ string literal of its CP437 bytes.
std::string TextLiteral(const std::string& word) {
  if (word.empty() || word[0] != '"') throw Problem{"a text in double quotes is wanted: " + word};
  std::string utf8 = word.substr(1);
  // Converting there and back finds characters that CP437 lacks, as the text then comes back
  // different.
  std::string bytes = platform::Utf8ToCp437(utf8);
  if (platform::Cp437ToUtf8(bytes) != utf8)
    throw Problem{"no CP437 byte for a character of " + word + "\""};
  std::string out = "\"";
  for (char c : bytes) {
    // Where char is signed, bytes from 80h up are negative and would fail the range test below and
    // print as long octal numbers.
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char escape[8];
      // An octal escape ends after three digits at most, so the next character stays apart: "°C"
      // becomes \370C, while a hexadecimal escape would take in the C.
      std::snprintf(escape, sizeof escape, "\\%03o", b);
      out += escape;
    }
  }
  return out + "\"";
}

int Integer(const std::string& word) {
  // Three digits at most and no sign, so stoi can neither fail nor overflow, and the value fits
  // the record's int16_t fields.
  if (!std::regex_match(word, std::regex("[0-9]{1,3}")))
    throw Problem{"a number is wanted: " + word};
  return std::stoi(word);
}

// A decimal as a float literal: the compiler rounds it to the nearest single.
std::string FloatLiteral(const std::string& word) {
  if (!std::regex_match(word, std::regex("[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?")))
    throw Problem{"a decimal factor is wanted: " + word};
  // C++ allows no f after a bare integer: 12 becomes 12.0f, while 1e8 becomes 1e8f.
  bool plain = word.find_first_of(".eE") == std::string::npos;
  return word + (plain ? ".0f" : "f");
}

void Expect(const Line& line, std::size_t words, const char* file) {
  if (line.words.size() != words)
    throw Problem{std::string(file) + ":" + std::to_string(line.number) + ": " +
                  std::to_string(words) + " fields are wanted"};
}

std::string Generate(char** argv) {
  std::vector<Line> screens = ReadLines(argv[1]);
  std::vector<Line> lines = ReadLines(argv[2]);
  std::vector<Line> menu = ReadLines(argv[3]);
  std::ostringstream out;
  out << "// Made by make_conversion_table from screens.txt, equivalents.txt and menu.txt.\n"
         "#include \"zelconv/conversion_table.h\"\n\n"
         "namespace zelconv {\n\nnamespace {\n\nusing F = Formula;\n\n"
         "constexpr UnitEquivalent kLines[] = {\n";
  // Indexed by screen number from 1. A screen without lines keeps 0 and 0, which gives it an empty
  // span.
  std::vector<int> first(screens.size() + 2, 0), count(screens.size() + 2, 0);
  int previous = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    // A line is screen, label and factor, or screen, label, the word formula and a name. Expect is
    // sure to throw here, as the count is not 3.
    if (l.words.size() != 3 && l.words.size() != 4) Expect(l, 3, argv[2]);
    int screen = Integer(l.words[0]);
    // A screen's lines must lie side by side in kLines, because its span is just a first element
    // and a count: after the four lines of screen 1, screen 2 starts at element 4.
    if (screen < previous || screen < 1 || screen > int(screens.size()))
      throw Problem{std::string(argv[2]) + ":" + std::to_string(l.number) +
                    ": lines must come in screen order, for screens that exist"};
    if (screen != previous) first[std::size_t(screen)] = int(i);
    previous = screen;
    ++count[std::size_t(screen)];
    out << "    {" << TextLiteral(l.words[1]) << ", ";
    if (l.words.size() == 4) {
      if (l.words[2] != "formula") Expect(l, 3, argv[2]);
      // Only the letters are checked; a name that Formula lacks stops the compilation of the
      // generated source.
      if (!std::regex_match(l.words[3], std::regex("[A-Za-z]+")))
        throw Problem{"a formula name is wanted: " + l.words[3]};
      out << "0.0f, F::" << l.words[3];
    } else {
      out << FloatLiteral(l.words[2]) << ", F::None";
    }
    out << "},\n";
  }
  out << "};\n\nconstexpr ConversionScreen kScreens[] = {\n";
  for (std::size_t i = 0; i < screens.size(); ++i) {
    const Line& s = screens[i];
    Expect(s, 9, argv[1]);
    // The number is not written out: screens are found by position, so it must agree with the
    // line's place.
    if (Integer(s.words[0]) != int(i) + 1)
      throw Problem{std::string(argv[1]) + ":" + std::to_string(s.number) + ": screen " +
                    std::to_string(i + 1) + " is wanted"};
    out << "    {" << TextLiteral(s.words[1]);
    // The five numbers go out in the order of the record's fields, winLeft to echoBlank; a change
    // of order there needs the same change in screens.txt.
    for (int k = 2; k <= 6; ++k) out << ", " << Integer(s.words[std::size_t(k)]);
    out << ", " << TextLiteral(s.words[7]) << ", " << TextLiteral(s.words[8])
        << ", std::span<const UnitEquivalent>(kLines + " << first[i + 1] << ", " << count[i + 1]
        << ")},\n";
  }
  out << "};\n\nconstexpr std::string_view kMenu[] = {\n";
  for (std::size_t i = 0; i < menu.size(); ++i) {
    Expect(menu[i], 2, argv[3]);
    if (Integer(menu[i].words[0]) != int(i) + 1)
      throw Problem{std::string(argv[3]) + ":" + std::to_string(menu[i].number) + ": item " +
                    std::to_string(i + 1) + " is wanted"};
    out << "    " << TextLiteral(menu[i].words[1]) << ",\n";
  }
  out << "};\n\n}  // namespace\n\n"
         "std::span<const ConversionScreen> ConversionScreens() { return kScreens; }\n"
         "std::span<const std::string_view> UnitMenuTexts() { return kMenu; }\n\n"
         "}  // namespace zelconv\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_conversion_table SCREENS EQUIVALENTS MENU OUTPUT\n";
    return 1;
  }
  try {
    // The source is complete before the output is opened, so bad input leaves an earlier output
    // file as it was.
    std::string source = Generate(argv);
    std::ofstream out(argv[4], std::ios::binary);
    out << source;
    if (!out) throw Problem{std::string("cannot write ") + argv[4]};
  } catch (const Problem& p) {
    std::cerr << "make_conversion_table: " << p.what << "\n";
    return 1;
  }
  return 0;
}
