/*
 * Plays scripted keys into the blending menu on an emulated screen and compares the text and
 * attributes it shows with literal expectations. A script that ends early leaves the display where
 * the menu waits for its next key, so one more key moves a check one step further. Each run is a
 * new call that starts without components, which is why the scripts repeat the entry keys before a
 * later screen. Text that shows only during a pause is caught by `clockWatcher` while the run goes
 * on, and `left` tells whether the call came back.
 */
#include "fuelcalc/blending_screen.h"

#include <gtest/gtest.h>

#include "fuelcalc/screen_test_bench.h"

namespace fuelcalc {
namespace {

using platform::headless::Script;

struct BlendingScreen : ScreenBench {
  void Run(Script script) { ScreenBench::Run(ViscosityBlending, std::move(script)); }
  bool ActionMenuShown() {
    return Cut(4, 19, 36) == "╒╡ Select Action ╞" &&
           Cut(6, 23, 56) == " TWO COMPONENT VISCOSITY BLENDING ";
  }
  // Row 9 of the results: the target, the flux share, the density, the CCAI.
  std::vector<std::string> Row9() {
    // The share starts in column 31, right after the target's last cell, so a long target runs
    // into it.
    return {Cut(9, 17, 30), Cut(9, 31, 35), Cut(9, 46, 51), Cut(9, 61, 63)};
  }
  // The two columns of the data check: rows 7 to 14 from column 14 and from 46.
  std::vector<std::string> DataCheckValues() {
    // Row 10 holds a value only in the resid column, so the list is six flux texts followed by
    // seven resid texts, 22 cells each.
    std::vector<std::string> v;
    for (int row : {7, 8, 9, 12, 13, 14}) v.push_back(Cut(row, 14, 35));
    for (int row : {7, 8, 9, 10, 12, 13, 14}) v.push_back(Cut(row, 46, 67));
    return v;
  }
};

// `n` must not be negative, as the cast would turn it into a huge length; Target() can therefore
// take at most 14 characters.
std::string Blanks(int n) { return std::string(std::size_t(n), ' '); }
// The target's text and the blanks after it up to column 30.
std::string Target(const std::string& text) { return text + Blanks(14 - int(text.size())); }
using Row = std::vector<std::string>;

// "1" and the four component defaults accepted with Enter.
constexpr const char* kDefaultComponents = "1 Enter Enter Enter Enter";

TEST_F(BlendingScreen, ActionMenu) {
  // None of these four keys is a choice, so the menu stays as it was drawn.
  Run(Script().Press("x 5 F1 Enter"));
  EXPECT_TRUE(ActionMenuShown());
  EXPECT_EQ(Cut(4, 19, 61), "╒╡ Select Action ╞" + Repeat("═", 24) + "╕");
  EXPECT_EQ(Cut(16, 19, 61), "╘╡ Esc To Exit ╞" + Repeat("═", 26) + "╛");
  EXPECT_EQ(Cut(8, 19, 61), "╞" + Repeat("═", 41) + "╡");
  EXPECT_EQ(Cut(10, 22, 58), "1... Enter Component Information     ");
  EXPECT_EQ(Cut(12, 22, 58), "2... Check or Revise Data Entered    ");
  EXPECT_EQ(Cut(14, 22, 58), "3... Calculate Volume % of Components");
  // 30h is black on 3: background 11 loses its top bit in the attribute (11 - 8 = 3), just as 15
  // becomes the 7 of the 70h checked next.
  EXPECT_EQ(Attrs(10, 20, 60), Repeat("30", 41));
  EXPECT_EQ(Attrs(1, 1, 80), Repeat("70", 80));
  EXPECT_EQ(Attrs(10, 17, 18), "0000");  // the shadow on the left
  EXPECT_FALSE(left);
  Run(Script().Press("Esc"));
  EXPECT_TRUE(left);
  EXPECT_EQ(Attrs(10, 1, 80), Repeat("30", 80));  // cleared in the window's colours
}

TEST_F(BlendingScreen, CalculateBeforeAnyEntryAsksForComponentsFirst) {
  std::string message, attrs;
  clockWatcher = [&] {
    // Only the first sighting is kept; by the time the script runs out the component entry has
    // replaced the message.
    if (message.empty() && backend->Cut(8, 23, 57).find("First") != std::string::npos) {
      message = backend->Cut(8, 23, 57);
      attrs = backend->Attrs(8, 23, 57);
    }
  };
  Run(Script().Press("3"));
  EXPECT_EQ(message, " First Enter Component Information ");
  EXPECT_EQ(attrs, Repeat("1F", 35));
  // Then the component entry, and after it the action menu, not the blend.
  EXPECT_EQ(Cut(5, 23, 56), "FLUX COMPONENT - [LOWER VISCOSITY]");
  Run(Script().Press("3 Enter Enter Enter Enter"));
  EXPECT_TRUE(ActionMenuShown());
}

TEST_F(BlendingScreen, DataCheckBeforeAnyEntryShowsZeros) {
  Run(Script().Press("2"));
  EXPECT_EQ(Cut(2, 9, 23), "╒╡ Data Check ╞");
  EXPECT_EQ(Cut(4, 18, 58), "Input Values for Viscosity & Density are:");
  EXPECT_EQ(Cut(6, 20, 23), "Flux");
  EXPECT_EQ(Cut(6, 52, 56), "Resid");
  // With no density entered the API and SG figures have to be plain zeros; the conversion itself
  // would divide by the density.
  std::vector<std::string> zeros = {
      "cSt @ 40C  =  0.0     ", "SSU @ 100F =  0.0     ", "cSt @ 50C  =  0.0     ",
      "Density @ 15C = 0.0000", "API @ 60F     =  0.0  ", "SG @ 60F      = 0.0000",
      "cSt @ 50C  =    0.0   ", "SSF @ 122F =    0.0   ", "cSt @ 80C  =    0.0   ",
      "cSt @ 100C =    0.0   ", "Density @ 15C = 0.0000", "API @ 60F     =  0.0  ",
      "SG @ 60F      = 0.0000",
  };
  EXPECT_EQ(DataCheckValues(), zeros);
  EXPECT_EQ(Cut(16, 15, 64), " Press Number to Continue or Correct Input Data : ");
  EXPECT_EQ(Attrs(16, 15, 64), Repeat("1F", 50));
  EXPECT_EQ(Cut(18, 16, 64), "Add/Change Input Data for Viscosity/Density   (1)");
  EXPECT_EQ(Cut(19, 16, 64), "Data is OK- Calculate a Two Component Blend   (2)");
  Run(Script().Press("2 Esc"));
  EXPECT_TRUE(ActionMenuShown());
  Run(Script().Press("2 1"));
  EXPECT_EQ(Cut(5, 23, 56), "FLUX COMPONENT - [LOWER VISCOSITY]");
  // "2" goes on as "3": with nothing entered, components first.
  Run(Script().Press("2 2 Enter Enter Enter Enter"));
  EXPECT_TRUE(ActionMenuShown());
}

TEST_F(BlendingScreen, DataCheckOfTheDefaultComponents) {
  Run(Script().Press(kDefaultComponents).Press("2"));
  // API and SG follow from the density through the gravity bands. For the flux, 141.5 / 0.895 -
  // 131.5 = 26.6 picks the row from 25.8, and 141.342 / (0.895 - 0.000511) - 131.5 gives 26.5. Its
  // SG is (0.895 - 0.000511) / 0.998881 = 0.8955.
  std::vector<std::string> values = {
      "cSt @ 40C  =  6.5     ", "SSU @ 100F = 48.9     ", "cSt @ 50C  =  4.9     ",
      "Density @ 15C = 0.8950", "API @ 60F     = 26.5  ", "SG @ 60F      = 0.8955",
      "cSt @ 50C  =  450.0   ", "SSF @ 122F =  212.5   ", "cSt @ 80C  =   85.6   ",
      "cSt @ 100C =   38.4   ", "Density @ 15C = 0.9960", "API @ 60F     = 10.5  ",
      "SG @ 60F      = 0.9966",
  };
  EXPECT_EQ(DataCheckValues(), values);
  Run(Script().Press(kDefaultComponents).Press("2 2"));
  EXPECT_EQ(Cut(6, 14, 41), "╒╡ Enter Target Blend Data ╞");
}

TEST_F(BlendingScreen, SampleDataThenEscKeepsOnlyTheSampleValues) {
  // Key 4 is not among the three choices the menu lists, yet it loads sample components and opens
  // the target entry. Esc there comes before the calculation, so the values derived from the
  // samples are still zero.
  Run(Script().Press("4 Esc 2"));
  std::vector<std::string> values = {
      "cSt @ 40C  =  0.0     ", "SSU @ 100F =  0.0     ", "cSt @ 50C  =  5.5     ",
      "Density @ 15C = 0.8800", "API @ 60F     =  0.0  ", "SG @ 60F      = 0.0000",
      "cSt @ 50C  =  550.0   ", "SSF @ 122F =    0.0   ", "cSt @ 80C  =    0.0   ",
      "cSt @ 100C =    0.0   ", "Density @ 15C = 0.9950", "API @ 60F     =  0.0  ",
      "SG @ 60F      = 0.0000",
  };
  EXPECT_EQ(DataCheckValues(), values);
}

TEST_F(BlendingScreen, ComponentScreens) {
  Run(Script().Press("1"));
  EXPECT_EQ(Cut(3, 19, 61), "╒╡ Enter Component Data ╞" + Repeat("═", 17) + "╕");
  EXPECT_EQ(Cut(12, 19, 34), "╘╡ Esc To Exit ╞");
  EXPECT_EQ(Cut(5, 23, 56), "FLUX COMPONENT - [LOWER VISCOSITY]");
  EXPECT_EQ(Cut(7, 19, 61), "╞" + Repeat("═", 41) + "╡");
  EXPECT_EQ(Cut(9, 23, 56), "Viscosity @ 40 °C   =   6.5    cSt");
  EXPECT_EQ(Attrs(9, 46, 49), Repeat("1F", 4));
  // From here each run accepts one field more than the run before and stops at the next one.
  Run(Script().Press("1 Enter"));
  EXPECT_EQ(Cut(9, 46, 50), "  6.5");  // the 4-cell field reprinted through ###.#
  EXPECT_EQ(Attrs(9, 46, 50), Repeat("30", 5));
  EXPECT_EQ(Cut(10, 25, 58), "Density @ 15 °C   =  895.0   kg/m3");
  EXPECT_EQ(Attrs(10, 45, 50), Repeat("1F", 6));
  Run(Script().Press("1 Enter Enter"));
  EXPECT_EQ(Cut(5, 22, 57), "RESID COMPONENT - [HIGHER VISCOSITY]");
  EXPECT_EQ(Cut(9, 23, 56), "Viscosity @ 50 °C   =   450.0  cSt");
  Run(Script().Press("1 Enter Enter Enter"));
  EXPECT_EQ(Cut(9, 46, 51), " 450.0");
  EXPECT_EQ(Cut(10, 25, 58), "Density @ 15 °C   =   996.0  kg/m3");
  Run(Script().Press("1 Enter Enter Enter Enter"));
  EXPECT_TRUE(ActionMenuShown());
}

TEST_F(BlendingScreen, DensitiesReprintedWithTheirUnits) {
  // 895 is above 500 and counts as kg/m3, 0.895 is below 2 and counts as kg/l, and 300 lies
  // between the limits and fits neither.
  struct Case {
    const char* typed;
    const char* shown;  // columns 45 to 59
  } cases[] = {
      {"895", " 895.0   kg/m3 "},
      {"0.895", "0.8950   kg/l  "},
      {"300", "300      kg/m3 "},  // taken as typed, the field and unit left alone
  };
  // What the density row shows during the pause after it, the flux screen still up.
  std::string shown;
  // The row is sampled repeatedly and the last sample under the flux heading wins, so `shown` ends
  // with the reprinted value and not with the digits as they were typed.
  clockWatcher = [&] {
    if (backend->Cut(5, 23, 56) == "FLUX COMPONENT - [LOWER VISCOSITY]")
      shown = backend->Cut(10, 45, 59);
  };
  for (const Case& c : cases) {
    Run(Script().Press("1 Enter").Type(c.typed).Press("Enter"));
    EXPECT_EQ(shown, c.shown) << c.typed;
  }
  clockWatcher = nullptr;
  // Each screen starts with the unit "kg/m3" again.
  Run(Script().Press("1 Enter").Type("0.9").Press("Enter Enter"));
  EXPECT_EQ(Cut(10, 54, 59), "kg/m3 ");
}

TEST_F(BlendingScreen, FluxViscosityOfOneShowsAsOne) {
  // The default of 6.5 cSt at 40 °C falls to 4.9 at 50 °C, but a viscosity of 1 has to stay 1.0 at
  // both temperatures.
  Run(Script().Press("1").Type("1").Press("Enter"));
  EXPECT_EQ(Cut(9, 46, 50), "  1.0");
  Run(Script().Press("1").Type("1").Press("Enter Enter Enter Enter 2"));
  EXPECT_EQ(Cut(7, 14, 35), "cSt @ 40C  =  1.0     ");
  EXPECT_EQ(Cut(9, 14, 35), "cSt @ 50C  =  1.0     ");
}

TEST_F(BlendingScreen, EscPathsOfTheComponentEntry) {
  // Flux viscosity: the action menu, values accepted before kept.
  Run(Script().Press("1 Esc"));
  EXPECT_TRUE(ActionMenuShown());
  // Flux density: its row blanked from column 21, the viscosity waits again.
  Run(Script().Press("1").Type("8").Press("Enter Esc"));
  EXPECT_EQ(Cut(10, 21, 57), std::string(37, ' '));
  // The accepted text comes back, padded to the field's four cells, and not the masked form that
  // was printed over it.
  EXPECT_EQ(Cut(9, 46, 49), "8   ");
  EXPECT_EQ(Attrs(9, 46, 49), Repeat("1F", 4));
  // Resid viscosity: the flux screen afresh with its defaults.
  Run(Script().Press("1").Type("8").Press("Enter").Type("900").Press("Enter Esc"));
  // Esc in the first resid field gives up the whole resid screen, and the flux entry starts over:
  // the 8 typed before is gone and 6.5 is offered again.
  EXPECT_EQ(Cut(5, 23, 56), "FLUX COMPONENT - [LOWER VISCOSITY]");
  EXPECT_EQ(Cut(9, 46, 49), " 6.5");
  Run(Script().Press("1").Type("8").Press("Enter").Type("900").Press("Enter Esc Enter"));
  EXPECT_EQ(Cut(10, 45, 50), " 895.0");
  // Resid density: back to the resid viscosity with the text accepted.
  Run(Script().Press("1 Enter Enter").Type("600").Press("Enter Esc"));
  // Within one screen Esc goes back a single field, so the resid heading stays and the 600 is
  // kept.
  EXPECT_EQ(Cut(10, 21, 57), std::string(37, ' '));
  EXPECT_EQ(Cut(9, 46, 51), "600   ");
  EXPECT_EQ(Cut(5, 22, 57), "RESID COMPONENT - [HIGHER VISCOSITY]");
}

TEST_F(BlendingScreen, TargetEntryAndItsEscPaths) {
  Run(Script().Press("4"));
  EXPECT_EQ(Cut(6, 14, 41), "╒╡ Enter Target Blend Data ╞");
  EXPECT_EQ(Cut(11, 14, 66), "╘" + Repeat("═", 51) + "╛");  // no footer
  EXPECT_EQ(Cut(8, 21, 54), "Viscosity @ 50 °C   =   180.0  cSt");
  Run(Script().Press("4 Enter"));
  EXPECT_EQ(Cut(9, 23, 56), "Density @ 15 °C   =   991.0  kg/m3");
  Run(Script().Press("4").Type("200").Press("Enter Esc"));
  EXPECT_EQ(Cut(9, 19, 55), std::string(37, ' '));
  EXPECT_EQ(Cut(8, 44, 49), "200   ");
  EXPECT_EQ(Attrs(8, 44, 49), Repeat("1F", 6));
  Run(Script().Press("4 Enter").Type("0.98").Press("Enter"));
  Run(Script().Press("4 Esc"));
  EXPECT_TRUE(ActionMenuShown());
}

TEST_F(BlendingScreen, ResultsOfTheDefaults) {
  // With components entered, 3 goes straight to the target entry, where the two Enters accept 180
  // cSt and 991.0 kg/m3.
  Run(Script().Press(kDefaultComponents).Press("3 Enter Enter"));
  EXPECT_EQ(Cut(5, 9, 26), "╒╡ Blend Results ╞");
  EXPECT_EQ(Cut(14, 9, 71), "╘" + Repeat("═", 61) + "╛");
  EXPECT_EQ(Cut(7, 16, 63),
            "cSt @ 50C" + Blanks(4) + "  % Flux" + Blanks(6) + "  Density" + Blanks(5) + "   CCAI");
  EXPECT_EQ(Cut(8, 16, 63), Repeat("─", 9) + Blanks(6) + Repeat("─", 6) + Blanks(8) +
                                Repeat("─", 7) + Blanks(8) + Repeat("─", 4));
  // The density is the mean weighted by volume: 0.139 × 0.8950 + 0.861 × 0.9960 is about 0.982.
  // That is below the target's 0.9910, so the viscosity alone sets the share and row 10 carries no
  // message.
  EXPECT_EQ(Row9(), Row({Target(" 180 "), " 13.9", "0.9819", "851"}));
  EXPECT_EQ(Cut(10, 10, 70), Blanks(61));
  EXPECT_EQ(Cut(11, 11, 68), "Flux-Viscosity cSt @ 40 C =   6.5   Density @ 15C = 0.8950");
  EXPECT_EQ(Cut(12, 11, 68), "BFO-Viscosity cSt @ 50 C =  450.0   Density @ 15C = 0.9960");
  EXPECT_EQ(Cut(21, 19, 59), "Press [Enter] To Continue - [Esc] To Exit");
  EXPECT_EQ(Attrs(21, 19, 59), Repeat("47", 41));
  // Enter: the action menu; Esc: straight back without clearing.
  Run(Script().Press(kDefaultComponents).Press("3 Enter Enter Enter"));
  EXPECT_TRUE(ActionMenuShown());
  Run(Script().Press(kDefaultComponents).Press("3 Enter Enter Esc"));
  EXPECT_TRUE(left);
  EXPECT_EQ(Cut(5, 9, 26), "╒╡ Blend Results ╞");
}

TEST_F(BlendingScreen, ResultMessages) {
  // In the first case 975 kg/m3 is below the 0.9819 that the viscosity blend would have, so the
  // density decides: (0.9960 - 0.9750) / (0.9960 - 0.8950) = 20.8 %. The mix then has 119.8 cSt,
  // and the CCAI of 849 belongs to that viscosity, not to the 180 asked for.
  struct Case {
    const char* viscosity;  // typed in the target entry; "" accepts the default
    const char* density;
    // A target of 500 cSt needs no flux, as the resid has only 450. A limit of 1000 kg/m3 lets the
    // pure resid pass at 0.9960, while the default 991 still takes 0.005 / 0.101 = 5.0 % of flux.
    Row row9;
    // The message's first column, not used by the case that expects no message.
    int messageCol;
    std::string message;
  } cases[] = {
      {"",
       "975",
       {Target(" 180 "), " 20.8", "0.9750", "849"},
       14,
       " This is a Density Blend. Actual cSt @ 50 C = 119.8 "},
      {"500",
       "1000",
       {Target(" 500 "), "  0.0", "0.9960", "855"},
       16,
       " Target At or Greater Than BFO cSt @ 50C of 450.0 "},
      // φ negative, yet denser than the target: the density limit, not the resid's.
      {"500",
       "",
       {Target(" 500 "), "  5.0", "0.9910", "854"},
       14,
       " This is a Density Blend. Actual cSt @ 50 C = 320.6 "},
      // A target below the flux: above 100 % and no message.
      {"3", "", {Target(" 3 "), "119.8", "0.8750", "827"}, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Script s;
    // An empty text types nothing, so the Enter after it accepts the field's default.
    s.Press(kDefaultComponents).Press("3").Type(c.viscosity).Press("Enter");
    s.Type(c.density).Press("Enter");
    Run(std::move(s));
    EXPECT_EQ(Row9(), c.row9);
    if (c.message.empty()) {
      EXPECT_EQ(Cut(10, 10, 70), Blanks(61));
      continue;
    }
    int last = c.messageCol + int(c.message.size()) - 1;
    EXPECT_EQ(Cut(10, c.messageCol, last), c.message);
    EXPECT_EQ(Attrs(10, c.messageCol, last), Repeat("1F", int(c.message.size())));
    // The next cell is back in the window's colours, which shows that the message ends exactly
    // where expected.
    EXPECT_EQ(Attrs(10, last + 1, last + 1), "30");
  }
}

TEST_F(BlendingScreen, SampleDataResultsAndTheTargetAsTyped) {
  Run(Script().Press("4 Enter Enter"));
  EXPECT_EQ(Row9(), Row({Target(" 180 "), " 17.2", "0.9752", "844"}));
  // The sample flux is given as 5.5 cSt at 50 °C; the 7.4 at 40 °C is worked back from it.
  EXPECT_EQ(Cut(11, 11, 68), "Flux-Viscosity cSt @ 40 C =   7.4   Density @ 15C = 0.8800");
  EXPECT_EQ(Cut(12, 11, 68), "BFO-Viscosity cSt @ 50 C =  550.0   Density @ 15C = 0.9950");
  // The back-converted flux viscosity stays for the data check.
  Run(Script().Press("4 Enter Enter Enter 2"));
  EXPECT_EQ(Cut(7, 14, 35), "cSt @ 40C  =  7.4     ");
  // The typed single-precision target, widened, with its 16 digits; the flux
  // share is printed over its tail.
  Run(Script().Press("4").Type("180.1").Press("Enter Enter"));
  // The float nearest to 180.1 is 180.1000061035..., of which the 14 cells hold a leading blank
  // and 13 characters.
  EXPECT_EQ(Cut(9, 17, 30), " 180.100006103");
}

}  // namespace
}  // namespace fuelcalc
