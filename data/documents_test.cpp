// The documents as the build leaves them in the suite folder, read back byte
// by byte and held against their sources, and what the sources themselves
// must offer the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codepage437.h"

namespace {

namespace fs = std::filesystem;

// The one list the tests share: a document added to or taken from the sources must be changed here
// as well, or the folder comparison fails.
const std::vector<std::string> kNames = {
    "ADDRESS",  "FUELQUAL", "LUBES",    "MSDS-MGO", "MSDS-MDO", "MSDS-MDB", "MSDS-BFO",
    "MSDS-030", "MSDS-040", "MSDS-060", "MSDS-080", "MSDS-100", "MSDS-120", "MSDS-150",
    "MSDS-180", "MSDS-240", "MSDS-280", "MSDS-320", "MSDS-380", "MSDS-420", "MSDS-460",
};

// Binary mode keeps CR, LF and 1Ah as they are on disk. A file that cannot be opened reads as an
// empty string, so callers notice it only by its missing content.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Source(const std::string& name) {
  return ReadAll(fs::path(ZEL_DOCUMENT_SOURCES) / name);
}

// The LF is dropped from each line, and one at the very end adds no empty line: "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> Lines(const std::string& source) {
  std::vector<std::string> lines;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Characters on the screen once tabs go to stops of 8 (UTF-8 counted by code point).
std::size_t ShownWidth(const std::string& line) {
  std::size_t column = 0;
  for (unsigned char c : line) {
    if (c == '\t') {
      // A tab moves to the next stop even when it already stands on one: from column 2 it goes to
      // 8, from column 8 to 16.
      column += 8 - column % 8;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return column;
}

TEST(Documents, TheSuiteFolderHoldsTheTwentyOneAndTheSourcesNoOthers) {
  std::set<std::string> sources;
  // Names starting with a dot are passed over, so hidden files among the sources do not count as
  // documents.
  for (const auto& entry : fs::directory_iterator(ZEL_DOCUMENT_SOURCES))
    if (entry.path().filename().string()[0] != '.') sources.insert(entry.path().filename());
  EXPECT_EQ(sources, std::set<std::string>(kNames.begin(), kNames.end()));
  for (const std::string& name : kNames)
    EXPECT_TRUE(fs::is_regular_file(fs::path(ZEL_SUITE_DIR) / name)) << name;
}

TEST(Documents, BuiltAsCodePage437WithCrLfAndOneFinalEndOfFileByte) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    std::string built = ReadAll(fs::path(ZEL_SUITE_DIR) / name);
    // Guards the substr below, whose start would wrap around for a file of fewer than three bytes.
    // As an ASSERT it ends the whole test, leaving the later names unchecked.
    ASSERT_GE(built.size(), 3u);
    EXPECT_EQ(built.substr(built.size() - 3), "\r\n\x1A");
    EXPECT_EQ(std::count(built.begin(), built.end(), '\x1A'), 1);
    std::string back;  // the built bytes read back as the source was written
    // Stops one short of the end: the final 1Ah has no counterpart in the source, and built[i + 1]
    // stays in range. A CR adds nothing to the text read back; its LF stands for the whole line
    // end.
    for (std::size_t i = 0; i + 1 < built.size(); ++i) {
      unsigned char b = built[i];
      if (b == '\r') {
        ASSERT_EQ(built[i + 1], '\n') << "a CR without its LF at byte " << i;
      } else if (b == '\n') {
        ASSERT_EQ(built[i - 1], '\r') << "an LF without its CR at byte " << i;
        back += '\n';
      } else if (b == '\t') {
        back += '\t';
      } else {
        back += platform::Cp437ToUtf8(std::string(1, char(b)));
      }
    }
    // Also requires each source to end with an LF: the build adds a missing one, which would then
    // show up here as a difference.
    EXPECT_EQ(back, Source(name));
  }
}

TEST(Documents, SeveralRunPastOneWindow) {
  int longDocuments = 0;
  for (const std::string& name : kNames) {
    std::vector<std::string> lines = Lines(Source(name));
    EXPECT_GT(lines.size(), 5u) << name;
    if (lines.size() > 17) ++longDocuments;
  }
  EXPECT_GE(longDocuments, 3);
}

// The window is 70 columns wide. A line past it is read only by scrolling
// sideways, so only one table of a document may run past it, and the
// document then says so; LUBES's table of properties does, with tabs.
TEST(Documents, LinesFitTheWindowButForOneTableThatSaysItIsWider) {
  int wideDocuments = 0;
  for (const std::string& name : kNames) {
    SCOPED_TRACE(name);
    std::string source = Source(name);
    std::vector<std::string> lines = Lines(source);
    std::vector<std::size_t> wide;  // 1-based numbers of the lines past the window
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (ShownWidth(lines[i]) > 70) wide.push_back(i + 1);
    if (wide.empty()) continue;
    ++wideDocuments;
    EXPECT_NE(source.find("wider than the window"), std::string::npos)
        << "line " << wide.front() << " runs past the window unannounced";
    EXPECT_EQ(wide.back() - wide.front() + 1, wide.size())
        << "lines " << wide.front() << " to " << wide.back() << " are not one table";
  }
  EXPECT_GE(wideDocuments, 1) << "nothing to scroll sideways";
  std::string lubes = Source("LUBES");
  EXPECT_GE(std::count(lubes.begin(), lubes.end(), '\t'), 20) << "LUBES keeps its columns by tabs";
}

TEST(Documents, EverySheetIsMarkedGeneralAndCoversTheSameTopics) {
  const char* topics[] = {"HAZARDS",
                          "EXPOSURE",
                          "FIRST AID",
                          "FIRE FIGHTING",
                          "SPILL",
                          "STORAGE",
                          "HYDROGEN SULPHIDE (H2S)",
                          "general guidance",
                          "not a supplier's safety data sheet"};
  for (const std::string& name : kNames) {
    // With a start position of 0, rfind looks only at the beginning of the name, so this passes
    // over ADDRESS, FUELQUAL and LUBES.
    if (name.rfind("MSDS-", 0) != 0) continue;
    std::string sheet = Source(name);
    // The search is for exact text: letter case counts, and a topic broken across two lines would
    // not be found.
    for (const char* topic : topics)
      EXPECT_NE(sheet.find(topic), std::string::npos) << name << ": " << topic;
  }
}

TEST(Documents, EachResidualSheetCarriesItsOwnGrade) {
  for (const char* grade : {"030", "040", "060", "080", "100", "120", "150", "180", "240", "280",
                            "320", "380", "420", "460"}) {
    std::string sheet = Source(std::string("MSDS-") + grade);
    // Going through a number drops the leading zero of the file name: "030" is looked for as
    // "IF-30" and "30 mm²/s at 50 °C".
    std::string cst = std::to_string(std::stoi(grade));
    EXPECT_NE(sheet.find("IF-" + cst), std::string::npos) << grade;
    EXPECT_NE(sheet.find(cst + " mm²/s at 50 °C"), std::string::npos) << grade;
  }
}

}  // namespace
