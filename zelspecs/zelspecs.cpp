/*
 * Runs passes of a loop in which the menu comes first and the sheet of the picked grade follows,
 * until Esc is pressed in the menu. The item number belongs to ZelSpecsMain and goes through each
 * pass by reference, so the menu returns on the grade last viewed. The same number, counted from
 * 1, selects both the menu text and the sheet.
 */
#include "zelspecs/zelspecs.h"

#include <string_view>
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
#include "zelspecs/spec_sheet.h"

namespace zelspecs {

namespace {

// The order is binding: entry n - 1 is menu item n, and DrawSpecSheet gets that n, so a name moved
// here would open another grade's sheet.
const char* const kGrades[48] = {
    "ISO DMX",    "ISO DMA",    "ISO DMB",    "ISO DMC",    "ISO RMA 10", "ISO RMB 10",
    "ISO RMC 10", "ISO RMD 15", "ISO RME 25", "ISO RMF 25", "ISO RMG 35", "ISO RMH 35",
    "ISO RMK 35", "ISO RMH 45", "ISO RMK 45", "ISO RML 45", "ISO RMH 55", "ISO RMK 55",
    "ISO RML 55", "CIMAC DX",   "CIMAC DA",   "CIMAC DB",   "CIMAC DC",   "CIMAC A10",
    "CIMAC B10",  "CIMAC C10",  "CIMAC D15",  "CIMAC E25",  "CIMAC F25",  "CIMAC G35",
    "CIMAC H35",  "CIMAC K35",  "CIMAC H45",  "CIMAC K45",  "CIMAC H55",  "CIMAC K55",
    "BSI M1",     "BSI M2",     "BSI M3",     "BSI M4",     "BSI M5",     "BSI M6",
    "BSI M7",     "BSI M8",     "BSI M9",     "BSI M10",    "BSI M11",    "BSI M12",
};

// The red banner with the title centred and the date tag in its lower frame line.
constexpr std::string_view kTitle = " INTERNATIONAL MARINE FUEL SPECIFICATIONS ";
constexpr auto kDateTag = platform::Cp437("╡  August 1995 ╞");
constexpr screenkit::BannerText kBannerTexts[] = {
    {4, 40 - int(kTitle.size()) / 2, 15, 4, kTitle},
    {5, 48, 15, 4, kDateTag},
};
// The edges bound the inside of the banner; its frame stands one column further out, in 14 and 66.
constexpr screenkit::TitleBannerSpec kBanner{.left = 15,
                                             .right = 65,
                                             .bg = 4,
                                             .shadow = screenkit::BlockShadow(1, 2),
                                             .texts = kBannerTexts};

constexpr auto kKeyBar = platform::Cp437("│ Exit-Esc │ Select ↑↓ ◄┘ │");

// One pass of the main loop: backdrop, banner, key legend and the menu, then
// the sheet of the grade chosen until a key is pressed. Gives false when the
// user leaves with Esc.
bool MenuPass(screenkit::ScreenConfig& cfg, int16_t& choice) {
  screenkit::Wallpaper();
  screenkit::TitleBanner(kBanner);
  int16_t maxLen = 12, boxBot = 21, action = 0;
  // Items count from 1, so 48 grades take 49 strings and items[0] stays empty.
  std::vector<std::string> items(49);
  for (int n = 1; n <= 48; ++n) items[std::size_t(n)] = kGrades[n - 1];
  screenkit::KeyBar(kKeyBar, 27, 15, 4);
  const std::string key = screenkit::MainMenu(items, choice, maxLen, boxBot, action, 8, 32, cfg);
  if (key == "\x1B") return false;
  runtime::Cls();
  DrawSpecSheet(choice);
  while (runtime::Inkey().empty()) {
  }
  // This has to follow the wait, or clicks made over the sheet would act on the next menu.
  screenkit::DropMousePresses();
  return true;
}

}  // namespace

int ZelSpecsMain(const std::string& tail) {
  return screenkit::RunScreenProgram(tail, [] {
    screenkit::ScreenConfig cfg = screenkit::MenuStartup(screenkit::SpareColours::Mixed);
    // Item 11 is kGrades[10], ISO RMG 35.
    int16_t choice = 11;
    while (MenuPass(cfg, choice)) {
    }
    runtime::Color(0, 15);
    runtime::Cls();
  });
}

}  // namespace zelspecs
