/*
 * Loops over a menu of fixed products and turns the number picked into a command line for the
 * command interpreter. ZelMsdsMain owns the choice and lends it by reference to each MenuPass, so
 * the bar comes back on the product last viewed. A pass paints the screen afresh because the one
 * before it cleared the screen to run its command. Esc ends the loop.
 */
#include "zelmsds/zelmsds.h"

#include <vector>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"
#include "screenkit/main_menu.h"
#include "screenkit/program_run.h"
#include "screenkit/run_command.h"
#include "screenkit/screen_config.h"
#include "screenkit/title_banner.h"
#include "screenkit/wallpaper.h"

namespace zelmsds {

const std::array<Product, 18> kProducts = {{
    {"MGO........", "MSDS-MGO"},
    {"MDO........", "MSDS-MDO"},
    {"BLENDED MDO", "MSDS-MDB"},
    {"BFO........", "MSDS-BFO"},
    {"IF-30......", "MSDS-030"},
    {"IF-40......", "MSDS-040"},
    {"IF-60......", "MSDS-060"},
    {"IF-80......", "MSDS-080"},
    {"IF-100.....", "MSDS-100"},
    {"IF-120.....", "MSDS-120"},
    {"IF-150.....", "MSDS-150"},
    {"IF-180.....", "MSDS-180"},
    {"IF-240.....", "MSDS-240"},
    {"IF-280.....", "MSDS-280"},
    {"IF-320.....", "MSDS-320"},
    {"IF-380.....", "MSDS-380"},
    {"IF-420.....", "MSDS-420"},
    {"IF-460.....", "MSDS-460"},
}};

namespace {

// The banner in green.
constexpr screenkit::BannerText kBannerTexts[] = {
    {4, 18, 15, 2, " ZELVA MARINE PRODUCT HEALTH & SAFETY DATA "}};
// The border stands one column outside left and right: the inside is 57 columns, 12 to 68, with
// the border at 11 and 69.
constexpr screenkit::TitleBannerSpec kBanner{.left = 12,
                                             .right = 68,
                                             .bg = 2,
                                             .shadow = screenkit::BlockShadow(2, 2),
                                             .texts = kBannerTexts};

constexpr auto kKeyBar = platform::Cp437("│ Exit-Esc  │ Select ↑↓◄┘ │");

// One pass of the main loop: backdrop, banner, key legend and the menu; the
// chosen sheet is shown. Gives false when the user leaves with Esc.
bool MenuPass(screenkit::ScreenConfig& cfg, int16_t& choice) {
  screenkit::Wallpaper();
  screenkit::TitleBanner(kBanner);
  std::vector<std::string> items(19);
  // The menu counts its items from 1, so slot 0 stays empty: product 4, kProducts[3], goes to slot
  // 4.
  for (int n = 1; n <= 18; ++n) items[std::size_t(n)] = kProducts[std::size_t(n - 1)].item;
  screenkit::KeyBar(kKeyBar, 26, 15, 2);
  int16_t action = 0;
  if (screenkit::MainMenu(items, choice, 11, 20, action, 10, 30, cfg) == "\x1B") return false;
  runtime::Cls();
  screenkit::RunCommandLine(SheetCommand(choice));
  return true;
}

}  // namespace

std::string SheetCommand(int choice) {
  // The index is not checked, so choice must lie in 1 to 18; 4 gives "Zelview MSDS-BFO".
  return std::string("Zelview ") + kProducts[std::size_t(choice - 1)].document;
}

int ZelMsdsMain(const std::string& tail) {
  return screenkit::RunScreenProgram(tail, [] {
    screenkit::ScreenConfig cfg = screenkit::MenuStartup(screenkit::SpareColours::YellowOnBlue);
    int16_t choice = 4;
    while (MenuPass(cfg, choice)) {
    }
    // The colours are set first because Cls fills the screen with them; background 15 shows as 7,
    // giving attribute 70h.
    runtime::Color(0, 15);
    runtime::Cls();
  });
}

}  // namespace zelmsds
