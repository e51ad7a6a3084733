/*
 * Runs the menu loop: each pass repaints backdrop, banner and legend and lets a unit be picked,
 * whose conversion screen then draws over that picture. The choice is kept outside the passes, so
 * the menu opens again on the unit last picked.
 */
#include "zelconv/zelconv.h"

#include <vector>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/main_menu.h"
#include "screenkit/pick_list.h"
#include "screenkit/program_run.h"
#include "screenkit/screen_config.h"
#include "screenkit/title_banner.h"
#include "screenkit/wallpaper.h"
#include "zelconv/conversion_screen.h"
#include "zelconv/conversion_table.h"

namespace zelconv {

namespace {

constexpr screenkit::BannerText kBannerTexts[] = {{4, 28, 15, 4, "MEASUREMENT CONVERSIONS"}};
constexpr screenkit::TitleBannerSpec kBanner{.left = 24,
                                             .right = 54,
                                             .bg = 4,
                                             .shadow = screenkit::BlockShadow(1, 3),
                                             .texts = kBannerTexts};

constexpr auto kKeyBar = platform::Cp437("│ Exit - Esc │ Select ↑↓ ◄┘ │");

// One pass of the main loop: backdrop, banner, key legend and the unit menu.
// Gives false when the user leaves with Esc.
bool MenuPass(screenkit::ScreenConfig& cfg, int16_t& choice) {
  screenkit::Wallpaper();
  screenkit::TitleBanner(kBanner);
  int16_t maxLen = 25, boxBot = 21, action = 0;
  // The list starts with one empty element so that item n stands at index n, in step with choice
  // and the screen numbers, which count from 1.
  std::vector<std::string> items(1);
  for (std::string_view text : UnitMenuTexts()) items.emplace_back(text);
  screenkit::KeyBar(kKeyBar, 26, 15, 4);
  const std::string key = screenkit::MainMenu(items, choice, maxLen, boxBot, action, 8, 25, cfg);
  return key != "\x1B";
}

}  // namespace

int ZelConvMain(const std::string& tail) {
  return screenkit::RunScreenProgram(tail, [] {
    screenkit::ScreenConfig cfg = screenkit::MenuStartup(screenkit::SpareColours::YellowOnBlue);
    int16_t choice = 4;
    while (MenuPass(cfg, choice)) ShowConversionScreen(choice);
    // Set before Cls, which fills the screen with the current colours: black on white is left
    // behind.
    runtime::Color(0, 15);
    runtime::Cls();
  });
}

}  // namespace zelconv
