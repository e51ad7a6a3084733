#include "zelmsds/zelmsds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/program_bench.h"
#include "platform/headless/test_folder.h"

namespace zelmsds {
namespace {

namespace fs = std::filesystem;
using platform::headless::Repeat;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

struct ZelMsds : testing::Test, platform::headless::ProgramBench {
  void Start(Script script, int adapter = 7) {
    ProgramBench::Start(std::move(script), adapter);
    // The viewer's place is taken by a stand-in that sees the screen it got.
    pc->dos().RegisterProgram("Zelview", [this](const std::string&) {
      screenAtChild = backend->Row(10);
      return 0;
    });
  }
  std::string screenAtChild;
};

TEST_F(ZelMsds, FirstMenuScreen) {
  Start(Script());
  EXPECT_THROW(ZelMsdsMain(""), ScriptExhausted);
  // Banner: block shadow, green box, title.
  EXPECT_EQ(Cut(3, 11, 69), "╒" + Repeat("═", 57) + "╕");
  EXPECT_EQ(Cut(4, 11, 17), "│      ");
  EXPECT_EQ(Cut(4, 18, 60), " ZELVA MARINE PRODUCT HEALTH & SAFETY DATA ");
  EXPECT_EQ(Attrs(4, 18, 60), Repeat("2F", 43));
  EXPECT_EQ(Cut(5, 11, 69), "╘" + Repeat("═", 57) + "╛");
  EXPECT_EQ(Cut(4, 70, 71), "██");
  EXPECT_EQ(Cut(6, 14, 71), Repeat("█", 58));
  EXPECT_EQ(Cut(6, 13, 13), "n");  // the backdrop beside the shadow
  // Key bar in bright white on green.
  EXPECT_EQ(Cut(25, 26, 52), "│ Exit-Esc  │ Select ↑↓◄┘ │");
  EXPECT_EQ(Attrs(25, 26, 52), Repeat("2F", 27));
  // The list: items 1 to 9 on rows 11 to 19, the bar on BFO.
  EXPECT_EQ(Cut(10, 30, 44), "╔" + Repeat("═", 13) + "╗");
  EXPECT_EQ(Cut(11, 30, 44), "║ MGO........ ↑");
  EXPECT_EQ(Cut(14, 32, 42), "BFO........");
  EXPECT_EQ(Attrs(14, 31, 43), Repeat("1F", 13));
  EXPECT_EQ(Cut(19, 30, 44), "║ IF-100..... ↓");
  EXPECT_EQ(Cut(20, 30, 44), "╚" + Repeat("═", 13) + "╝");
  EXPECT_TRUE(pc->mouse().PointerShown());
}

TEST_F(ZelMsds, EachProductRunsItsSheetAndTheMenuComesBackOnIt) {
  const char* const sheets[18] = {"MGO", "MDO", "MDB", "BFO", "030", "040", "060", "080", "100",
                                  "120", "150", "180", "240", "280", "320", "380", "420", "460"};
  Script s;
  for (int item = 1; item <= 18; ++item) {
    s.Press("Home");
    for (int i = 1; i < item; ++i) s.Press("Down");
    s.Press("Enter");
  }
  Start(s);
  EXPECT_THROW(ZelMsdsMain(""), ScriptExhausted);
  std::vector<std::string> expected;
  for (const char* sheet : sheets) expected.push_back(std::string("Zelview MSDS-") + sheet);
  EXPECT_EQ(pc->dos().CommandLog(), expected);
  EXPECT_EQ(screenAtChild, std::string(80, ' '));  // the screen was cleared for the viewer
  EXPECT_EQ(Cut(19, 32, 42), "IF-460.....");       // back on the product last viewed
  EXPECT_EQ(Attrs(19, 31, 43), Repeat("1F", 13));
}

TEST_F(ZelMsds, BlendedMdoAndTheSwitchStaysHere) {
  Start(Script().Press("Up Enter"));
  EXPECT_THROW(ZelMsdsMain(" /b"), ScriptExhausted);
  EXPECT_EQ(pc->dos().CommandLog(), std::vector<std::string>{"Zelview MSDS-MDB"});
  EXPECT_EQ(Attrs(13, 31, 43), Repeat("0F", 13));  // monochrome bar on BLENDED MDO
  EXPECT_EQ(Attrs(12, 32, 42), Repeat("70", 11));
}

TEST_F(ZelMsds, EscClearsToGreyAndEnds) {
  Start(Script().Press("Esc"));
  EXPECT_EQ(ZelMsdsMain(""), 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(backend->Row(row), std::string(80, ' ')) << row;
    EXPECT_EQ(backend->AttrRow(row), Repeat("70", 80)) << row;
  }
  EXPECT_TRUE(pc->dos().CommandLog().empty());
}

TEST_F(ZelMsds, AnInterpreterThatCannotStartEndsTheProgram) {
  ProgramBench::Start(Script().Press("Enter").Type("q"));
  // No stand-in: "Zelview" is looked up on PATH, where it is a file with the
  // run bit that the system cannot start.
  fs::path dir = fs::path(testing::TempDir()) / "zelmsds_path";
  fs::create_directories(dir);
  std::ofstream(dir / "Zelview") << "not a program";
  fs::permissions(dir / "Zelview", fs::perms::owner_all);
  std::string path = std::getenv("PATH");
  setenv("PATH", dir.c_str(), 1);
  EXPECT_EQ(ZelMsdsMain(""), 0);
  setenv("PATH", path.c_str(), 1);
  fs::remove_all(dir);
  EXPECT_NE(backend->Text().find("Illegal function call in"), std::string::npos);
  EXPECT_NE(backend->Text().find("Hit any key to return to system"), std::string::npos);
}

}  // namespace
}  // namespace zelmsds
