/*
 * Runs the hub menu: a splash, then one menu pass after another until Esc, then the closing
 * animation. Zel14Main hands Zel14Run a table of actions indexed by the menu's item number.
 * MenuPass draws the whole screen afresh, lets the user pick and runs the entry picked, which may
 * be a calculation screen called in-process, a child program or the command shell. A failure
 * thrown on the way travels up to the loop in Zel14Run, which absorbs the first and lets the
 * second out.
 */
#include "shell/zel14.h"

#include <vector>

#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/viscosity_blending.h"
#include "fuelcalc/volume_screens.h"
#include "platform/codepage437.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"
#include "screenkit/pick_list.h"
#include "screenkit/program_run.h"
#include "screenkit/screen_config.h"
#include "screenkit/title_banner.h"
#include "screenkit/wallpaper.h"
#include "shell/screen_image.h"

namespace shell {

namespace {

using runtime::Failure;
using runtime::FailureKind;

const char* const kItems[18] = {
    "ADDRESSES......", "API TABLE 6B...", "API TABLE 24B..", "API TABLE 54B..",
    "BLENDING.......", "CALCULATOR.....", "CALENDAR.......", "CCAI/CII/CNp...",
    "ENERGY VALUE...", "FUEL QUALITY...", "HEALTH/SAFETY..", "HELP INFO......",
    "ISO SPECS......", "LUBE TYPICALS..", "MEASUREMENT....", "PREHEAT........",
    "SYSTEM [DOS]...", "VOLUME/WEIGHT..",
};

constexpr auto kKeyBar = platform::Cp437("│ Exit-Esc  │ Select ↑↓◄┘ │");

// Only the pointer is captured, so the text must outlive the table; the string literals passed
// below do.
MenuAction Command(const char* line) {
  return {true, [line] { RunCommandLine(line); }};
}

// One pass of the main loop: backdrop, banner, key legend and the menu.
// Gives false when the user leaves with Esc.
bool MenuPass(screenkit::ScreenConfig& cfg, int16_t& choice, const ActionTable& actions) {
  screenkit::Wallpaper();
  screenkit::Zel14Banner();
  // Slot 0 stays empty because items, choices and actions are all numbered from 1.
  std::vector<std::string> items(19);
  for (int n = 1; n <= 18; ++n) items[n] = kItems[n - 1];
  int16_t maxLen = 14, boxBot = 20, action = 0;
  screenkit::KeyBar(kKeyBar, 26, 15, 4);
  runtime::Color(15, 0);
  runtime::Locate(10, 30);
  runtime::ShowCursor(false);
  int16_t fg = -2, bg = -2;
  screenkit::MouseTextPointer(fg, bg);
  screenkit::MouseShow();
  std::string key;
  screenkit::PickList(items, choice, maxLen, boxBot, key, action, cfg);
  // The pointer is hidden before the action draws or another program takes the screen.
  screenkit::MouseHide();
  if (key == "\x1B") return false;
  const MenuAction& chosen = actions[std::size_t(choice)];
  // An entry with no run function falls straight through to the next pass, which redraws
  // everything.
  if (chosen.clear) runtime::Cls();
  if (chosen.run) chosen.run();
  return true;
}

}  // namespace

void RunCommandLine(const std::string& line) {
  switch (platform::PC().dos().RunCommand(line)) {
    // The cases have no break because they rely on Fail not returning.
    case platform::SpawnResult::OutOfMemory: runtime::Fail(FailureKind::OutOfMemory);
    case platform::SpawnResult::Refused: runtime::Fail(FailureKind::IllegalFunctionCall);
    default: break;
  }
}

void RunSystemShell() {
  runtime::Color(0, 15);
  runtime::Cls();
  runtime::Locate(5, 20);
  runtime::Color(15, 1);
  runtime::Print(" To Return, Type EXIT and Press Enter ");
  switch (platform::PC().dos().RunShell()) {
    case platform::SpawnResult::OutOfMemory: runtime::Fail(FailureKind::OutOfMemory);
    case platform::SpawnResult::Ran: break;
    default: runtime::Fail(FailureKind::IllegalFunctionCall);
  }
}

ActionTable DefaultActions() {
  ActionTable t;
  for (auto& a : t) a = {true, nullptr};  // screens still to come return at once
  t[1] = Command("Zelview ADDRESS");
  t[2].run = fuelcalc::Table6B;
  t[3].run = fuelcalc::Table24B;
  t[4].run = fuelcalc::Table54B;
  t[5].run = fuelcalc::ViscosityBlending;
  t[6].clear = t[7].clear = t[12].clear = false;
  t[8].run = fuelcalc::IgnitionQuality;
  t[9].run = fuelcalc::SpecificEnergy;
  t[10] = Command("Zelview FUELQUAL");
  t[11] = Command("ZelMSDS.exe");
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
    screenkit::ScreenConfig cfg = screenkit::MenuStartup(screenkit::MenuFamily::HubAndSpecs);
    // The menu opens on item 12; choice lives outside the passes, so a pick carries over to the
    // next one.
    int16_t choice = 12;
    bool trapArmed = true;  // the first failure returns to the menu, a second one ends the run
    bool starting = true;
    for (;;) {
      try {
        if (starting) {
          // Cleared before the load, so a failure in the splash goes on to the menu instead of
          // trying the splash again; it still uses up the trap.
          starting = false;
          ImageBuffer image{};
          LoadScreenImage("Zel.Scr", image);
          SplashWipe(image, 1);
        }
        while (MenuPass(cfg, choice, actions)) {
        }
        break;
      } catch (const Failure&) {
        // A second failure leaves through RunScreenProgram, so the closing animation and the final
        // clear are skipped.
        if (!trapArmed) throw;
        trapArmed = false;
      }
    }
    ExitAnimation(15);
    runtime::Color(0, 15);
    runtime::Cls();
  });
}

}  // namespace shell
