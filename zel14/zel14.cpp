#include "zel14/zel14.h"

#include <vector>

#include "fuelcalc/blending_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/volume_screens.h"
#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/number_parse.h"
#include "runtime/program.h"
#include "runtime/real.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/main_menu.h"
#include "screenkit/program_run.h"
#include "screenkit/run_command.h"
#include "screenkit/screen_config.h"
#include "screenkit/title_banner.h"
#include "screenkit/wallpaper.h"
#include "zel14/calculator.h"
#include "zel14/calendar.h"
#include "zel14/help_box.h"
#include "zel14/screen_image.h"

namespace zel14 {

namespace {

using runtime::Failure;
using runtime::FailureKind;

const char* const kItems[18] = {
    "ADDRESSES......", "API TABLE 6B...", "API TABLE 24B..", "API TABLE 54B..", "BLENDING.......",
    "CALCULATOR.....", "CALENDAR.......", "CCAI/CII/CNp...", "ENERGY VALUE...", "FUEL QUALITY...",
    "HEALTH/SAFETY..", "HELP INFO......", "ISO SPECS......", "LUBE TYPICALS..", "MEASUREMENT....",
    "PREHEAT........", "SYSTEM [DOS]...", "VOLUME/WEIGHT..",
};

// The red banner, its shadow painted in dark grey over the backdrop's words.
constexpr auto kSuiteTitle = platform::Cp437(" ◄ FUELBENCH-SUITE ► ");
constexpr auto kVersionTag = platform::Cp437("╡ Version 3.2 ╞");
constexpr screenkit::BannerText kBannerTexts[] = {
    {4, 22, 15, 4, " ZELVA MARINE "},
    {4, 36, 4, 15, kSuiteTitle},
    {5, 45, 15, 4, kVersionTag},
};
constexpr screenkit::TitleBannerSpec kBanner{
    .left = 20, .right = 60, .bg = 4, .shadow = {}, .shadeAttr = 0x08, .texts = kBannerTexts};

constexpr auto kKeyBar = platform::Cp437("│ Exit-Esc  │ Select ↑↓◄┘ │");

// The main program's state for the run that the pop-ups borrow: the screen
// configuration built at start-up, and the menu's Action, which the calendar
// loop takes as its show, redraw and hide flag.
screenkit::ScreenConfig config;
int16_t action = 0;

// Item 6: the calculator with Num Lock on, so that the keypad types digits;
// Num Lock ends off whatever it was before.
void CalculatorItem() {
  screenkit::NumLockOn();
  int16_t row = 4, col = 27, fg = 2, bg = 0;
  Calculator(row, col, fg, bg);
  screenkit::NumLockOff();
}

// Item 7: the calendar over the menu, opened on today's month with today's
// day marked; the arrow keys (or the capitals of their scan codes, P, H, M
// and K) step months and years until Esc. The menu's Action is the box's
// show, redraw and hide flag.
void CalendarLoop() {
  runtime::PrintAt(4, 21, 15, 1, " Use Arrow Keys To Change Month & Year ", true);
  const std::string date = platform::PC().Date();  // MM-DD-YYYY
  auto number = [&date](std::size_t at, std::size_t n) {
    return runtime::ToInt16(runtime::ParseNumber(date.substr(at, n)));
  };
  int16_t month = number(0, 2), day = number(3, 2), year = number(6, 4);
  int16_t row = 10, col = 27, frameAttr = 0x02, textAttr = 0x0F;
  action = 1;
  CalendarBox(month, day, year, row, col, frameAttr, textAttr, action);
  for (;;) {
    std::string key;
    while (key.empty()) key = runtime::Inkey();
    switch (uint8_t(key.back())) {
      case 80:  // Down
        if (++month == 13) {
          month = 1;
          year = runtime::ToInt16(year + 1.0);
        }
        break;
      case 72:  // Up
        if (--month == 0) {
          month = 12;
          year = runtime::ToInt16(year - 1.0);
        }
        break;
      case 77: year = runtime::ToInt16(year + 1.0); break;  // Right
      case 75: year = runtime::ToInt16(year - 1.0); break;  // Left
      case 27:
        action = 0;
        CalendarBox(month, day, year, row, col, frameAttr, textAttr, action);
        return;
      default: continue;
    }
    action = 2;
    CalendarBox(month, day, year, row, col, frameAttr, textAttr, action);
  }
}

MenuAction Command(const char* line) {
  return {true, [line] { screenkit::RunCommandLine(line); }};
}

// One pass of the main loop: backdrop, banner, key legend and the menu.
// Gives false when the user leaves with Esc.
bool MenuPass(int16_t& choice, const ActionTable& actions) {
  screenkit::Wallpaper();
  screenkit::TitleBanner(kBanner);
  std::vector<std::string> items(19);
  for (int n = 1; n <= 18; ++n) items[n] = kItems[n - 1];
  action = 0;
  screenkit::KeyBar(kKeyBar, 26, 15, 4);
  if (screenkit::MainMenu(items, choice, 14, 20, action, 10, 30, config) == "\x1B") return false;
  const MenuAction& chosen = actions[std::size_t(choice)];
  if (chosen.clear) runtime::Cls();
  if (chosen.run) chosen.run();
  return true;
}

}  // namespace

void RunSystemShell() {
  runtime::Color(0, 15);
  runtime::Cls();
  runtime::PrintAt(5, 20, 15, 1, " To Return, Type EXIT and Press Enter ", true);
  switch (platform::PC().dos().RunShell()) {
    case platform::SpawnResult::OutOfMemory: runtime::Fail(FailureKind::OutOfMemory);
    case platform::SpawnResult::Ran: break;
    default: runtime::Fail(FailureKind::IllegalFunctionCall);
  }
}

ActionTable DefaultActions() {
  ActionTable t;
  for (auto& a : t) a = {true, nullptr};
  t[1] = Command("Zelview ADDRESS");
  t[2].run = fuelcalc::Table6B;
  t[3].run = fuelcalc::Table24B;
  t[4].run = fuelcalc::Table54B;
  t[5].run = fuelcalc::ViscosityBlending;
  t[6] = {false, CalculatorItem};
  t[7] = {false, CalendarLoop};
  t[8].run = fuelcalc::IgnitionQuality;
  t[9].run = fuelcalc::SpecificEnergy;
  t[10] = Command("Zelview FUELQUAL");
  t[11] = Command("ZelMSDS.exe");
  t[12] = {false, [] { HelpBox(config); }};
  t[13] = Command("ZelSPECS.exe");
  t[14] = Command("Zelview LUBES");
  t[15] = Command("ZelCONV.exe");
  t[16].run = fuelcalc::FuelPreheating;
  t[17] = {false, RunSystemShell};
  t[18].run = fuelcalc::PriceConversion;
  return t;
}

int Zel14Main(const std::string& tail) { return Zel14Run(tail, DefaultActions()); }

int Zel14Run(const std::string& tail, const ActionTable& actions) {
  return screenkit::RunScreenProgram(tail, [&actions] {
    config = screenkit::MenuStartup(screenkit::SpareColours::Mixed);
    int16_t choice = 12;
    bool trapArmed = true;  // the first failure returns to the menu, a second one ends the run
    bool starting = true;
    for (;;) {
      try {
        if (starting) {
          starting = false;
          ImageBuffer image{};
          LoadScreenImage("Zel.Scr", image);
          SplashWipe(image, 1);
        }
        while (MenuPass(choice, actions)) {
        }
        break;
      } catch (const Failure&) {
        if (!trapArmed) throw;
        trapArmed = false;
      }
    }
    ExitAnimation(15);
    runtime::Color(0, 15);
    runtime::Cls();
  });
}

}  // namespace zel14
