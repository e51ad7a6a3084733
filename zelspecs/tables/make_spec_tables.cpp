// Builds the C++ source of the grade sheet tables from their readable
// files (UTF-8, one record a line, texts between double quotes; lines that are
// empty or start with # are skipped):
//
//   frames   LETTER ROW "TEXT"
//   columns  GRADE ROW "CELL"
//   labels   Rn ROW COL FG BG "TEXT"            a piece of remark form n
//            GRADE ORDER ROW COL FG BG "TEXT"   a label of a grade
//            GRADE ORDER Rn                     the remark form in that place
//
// Every text must be made of glyphs that code page 437 has; the output holds
// the CP437 bytes.
//
//   make_spec_tables FRAMES COLUMNS LABELS OUTPUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage437.h"

namespace {

struct Bad {
  std::string why;
};

struct Record {
  std::vector<std::string> fields;  // the words before the text
  std::string text;                 // CP437 bytes
  bool hasText = false;
};

struct Label {
  int row = 0, col = 0, fg = 0, bg = 0, remark = 0;
  std::string text;
};

// The CP437 bytes of a UTF-8 text; a glyph the code page lacks is refused.
std::string Cp437Of(const std::string& utf8) {
  std::string bytes = platform::Utf8ToCp437(utf8);
  if (platform::Cp437ToUtf8(bytes) != utf8) throw Bad{"a glyph without a code page 437 byte"};
  return bytes;
}

std::vector<Record> ReadRecords(const char* path) {
  std::ifstream in(path);
  if (!in) throw Bad{std::string("cannot read ") + path};
  std::vector<Record> out;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    try {
      Record r;
      std::size_t open = line.find('"'), close = line.rfind('"');
      if (open != std::string::npos) {
        if (close == open || line.find_first_not_of(' ', close + 1) != std::string::npos)
          throw Bad{"the text must end the line between double quotes"};
        r.text = Cp437Of(line.substr(open + 1, close - open - 1));
        r.hasText = true;
      }
      std::istringstream words(line.substr(0, open));
      for (std::string w; words >> w;) r.fields.push_back(w);
      out.push_back(r);
    } catch (const Bad& bad) {
      throw Bad{std::string(path) + ":" + std::to_string(number) + ": " + bad.why};
    }
  }
  return out;
}

int Number(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos)
    throw Bad{"not a number: " + word};
  return std::stoi(word);
}

// "R3" gives 3; anything else 0.
int RemarkNumber(const std::string& word) {
  return word.size() > 1 && word[0] == 'R' ? Number(word.substr(1)) : 0;
}

void Expect(const Record& r, std::size_t fields, bool text) {
  if (r.fields.size() != fields || r.hasText != text) throw Bad{"a record of the wrong shape"};
}

// The bytes as a C++ string literal: printable ASCII as it is, the rest as
// three-digit octal escapes, which cannot run into the next character.
std::string Literal(const std::string& bytes) {
  std::string out = "\"";
  for (unsigned char b : bytes) {
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
      out += char(b);
    } else {
      char esc[5];
      std::snprintf(esc, sizeof esc, "\\%03o", b);
      out += esc;
    }
  }
  return out + "\"sv";
}

using Lines = std::vector<std::pair<int, std::string>>;

void WriteLines(std::ostream& out, const std::string& name, const Lines& lines) {
  out << "constexpr SheetLine " << name << "[] = {\n";
  for (const auto& [row, text] : lines) out << "    {" << row << ", " << Literal(text) << "},\n";
  out << "};\n";
}

void WriteLabels(std::ostream& out, const std::string& name, const std::vector<Label>& labels) {
  out << "constexpr SheetLabel " << name << "[] = {\n";
  for (const Label& l : labels)
    out << "    {" << l.row << ", " << l.col << ", " << l.fg << ", " << l.bg << ", "
        << Literal(l.text) << ", " << l.remark << "},\n";
  out << "};\n";
}

Label TextLabel(const Record& r, std::size_t from) {
  Label l;
  l.row = Number(r.fields[from]);
  l.col = Number(r.fields[from + 1]);
  l.fg = Number(r.fields[from + 2]);
  l.bg = Number(r.fields[from + 3]);
  l.text = r.text;
  return l;
}

void Generate(char** argv) {
  std::map<char, Lines> frames;
  for (const Record& r : ReadRecords(argv[1])) {
    Expect(r, 2, true);
    if (r.fields[0].size() != 1 || r.fields[0][0] < 'A' || r.fields[0][0] > 'Z')
      throw Bad{"not a frame letter: " + r.fields[0]};
    frames[r.fields[0][0]].emplace_back(Number(r.fields[1]), r.text);
  }
  std::map<int, Lines> columns;
  for (const Record& r : ReadRecords(argv[2])) {
    Expect(r, 2, true);
    columns[Number(r.fields[0])].emplace_back(Number(r.fields[1]), r.text);
  }
  std::map<int, std::vector<Label>> remarks;
  std::map<int, std::map<int, Label>> labels;  // grade, order
  for (const Record& r : ReadRecords(argv[3])) {
    if (int form = r.fields.empty() ? 0 : RemarkNumber(r.fields[0])) {
      Expect(r, 5, true);
      remarks[form].push_back(TextLabel(r, 1));
      continue;
    }
    Label l;
    if (r.hasText) {
      Expect(r, 6, true);
      l = TextLabel(r, 2);
    } else {
      Expect(r, 3, false);
      l.remark = RemarkNumber(r.fields[2]);
      if (l.remark == 0) throw Bad{"not a remark form: " + r.fields[2]};
    }
    if (!labels[Number(r.fields[0])].emplace(Number(r.fields[1]), l).second)
      throw Bad{"grade " + r.fields[0] + " has order " + r.fields[1] + " twice"};
  }
  for (const auto& [grade, list] : labels)
    for (const auto& [order, l] : list)
      if (l.remark && !remarks.count(l.remark))
        throw Bad{"grade " + std::to_string(grade) + " names the missing form R" +
                  std::to_string(l.remark)};

  std::ostringstream out;
  out << "// Made by make_spec_tables from zelspecs/tables; not to be edited.\n"
      << "#include \"zelspecs/spec_tables.h\"\n\nnamespace zelspecs {\n\nnamespace {\n\n"
      << "using namespace std::string_view_literals;\n\n";
  for (const auto& [letter, lines] : frames) WriteLines(out, std::string("kFrame") + letter, lines);
  for (const auto& [grade, lines] : columns)
    WriteLines(out, "kColumn" + std::to_string(grade), lines);
  for (const auto& [form, pieces] : remarks)
    WriteLabels(out, "kRemark" + std::to_string(form), pieces);
  for (const auto& [grade, list] : labels) {
    std::vector<Label> ordered;
    for (const auto& [order, l] : list) ordered.push_back(l);
    WriteLabels(out, "kLabels" + std::to_string(grade), ordered);
  }
  out << "\nconstexpr PropertyFrame kFrames[] = {\n";
  for (const auto& [letter, lines] : frames)
    out << "    {'" << letter << "', kFrame" << letter << "},\n";
  out << "};\nconstexpr GradeColumn kColumns[] = {\n";
  for (const auto& [grade, lines] : columns)
    out << "    {" << grade << ", kColumn" << grade << "},\n";
  out << "};\nconstexpr GradeLabels kLabels[] = {\n";
  for (const auto& [grade, list] : labels)
    out << "    {" << grade << ", kLabels" << grade << "},\n";
  out << "};\nconstexpr RemarkForm kRemarks[] = {\n";
  for (const auto& [form, pieces] : remarks)
    out << "    {" << form << ", kRemark" << form << "},\n";
  out << "};\n\n}  // namespace\n\n"
      << "std::span<const PropertyFrame> PropertyFrames() { return kFrames; }\n"
      << "std::span<const GradeColumn> GradeColumns() { return kColumns; }\n"
      << "std::span<const GradeLabels> SheetLabels() { return kLabels; }\n"
      << "std::span<const RemarkForm> RemarkForms() { return kRemarks; }\n\n"
      << "}  // namespace zelspecs\n";

  std::ofstream file(argv[4], std::ios::binary);
  file << out.str();
  if (!file) throw Bad{std::string("cannot write ") + argv[4]};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_spec_tables FRAMES COLUMNS LABELS OUTPUT\n";
    return 1;
  }
  try {
    Generate(argv);
  } catch (const Bad& bad) {
    std::cerr << "make_spec_tables: " << bad.why << "\n";
    std::remove(argv[4]);
    return 1;
  }
  return 0;
}
