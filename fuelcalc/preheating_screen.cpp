// The preheating screens: an action menu leading to the preheat temperature
// for a target viscosity or to the viscosity at a preheat temperature.
#include "fuelcalc/calc_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/preheating.h"
#include "fuelcalc/volume_screen_parts.h"
#include "platform/codepage437.h"
#include "runtime/display_mask.h"
#include "runtime/plain_number.h"
#include "runtime/screen_text.h"

namespace fuelcalc {

namespace {

using platform::Cp437;
using platform::Cp437Char;

// Runs two related calculations behind one menu. FuelPreheating owns the window description and
// the offered texts and passes both by reference to the chosen screen, which repeats entry,
// calculation and result line until Esc or its prompt ends it. The temperature screen leads back
// to the menu, while the viscosity screen returns a bool that tells the menu loop whether to go on
// or to leave.
const std::string kCst = "=          cSt";  // the field lies in the blanks

// The texts the fields offer; the action menu resets the first two.
struct PreheatTexts {
  // The screens write accepted texts back here, so the next pass offers them again: after 380.0
  // the viscosity field starts from 380.0, not from 180.0. Only the injection-viscosity screen
  // uses the temperature.
  std::string viscosity, temperature;
};

void DrawCalculationWindow(screenkit::WindowSpec& w, const std::string& title,
                           const std::string& heading) {
  DrawMainWindow(w, {15, 6, 65, 14, 4, title, " Esc To Cancel "});
  runtime::PrintAt(7, 20, heading);
  runtime::PrintAt(8, 19, std::string(42, Cp437Char("─")));
}

NumberField ViscosityField(const std::string& text) {
  return VolumeField(10, 47, 5, text, "", Cp437("Viscosity @ 50 °C").str(), 22, kCst, 44, 36);
}

void PrintResultLine(int col, const std::string& text) {
  runtime::Color(15, 1);
  runtime::PrintAt(13, col, text);
}

// The preheat-temperature screen until Esc leads back to the action menu.
void PreheatTemperatureScreen(screenkit::WindowSpec& w, PreheatTexts& texts) {
  for (;;) {
    DrawCalculationWindow(w, " Injection Temperature ",
                          Cp437("Enter cSt @ 50 °C & Target Viscosity Data").str());
    NumberField fields[2] = {
        ViscosityField(texts.viscosity),
        VolumeField(11, 47, 5, " 11.2", "", "Target Viscosity ", 22, kCst, 44, 36),
    };
    float v50 = 0, target = 0;
    bool entered = EntrySequence(fields, kDoneAttr, [&](NumberField& f, int index) {
      float v = FieldNumber(f);
      PrintMasked(f, "###.#", v);
      if (index == 0) {
        // Accepting a viscosity puts the target back to its default, so a target typed before
        // stepping back to the first field is dropped.
        v50 = v;
        texts.viscosity = f.text;
        fields[1].text = " 11.2";
      } else {
        target = v;
      }
    });
    if (!entered) return;
    float t = PreheatTemperature(v50, target);
    PrintResultLine(20, " Heat Fuel to " + runtime::FormatMask("###.#", t) + Cp437(" °C").str() +
                            " to meet" + runtime::PlainNumberText(target) + "cSt ");
    if (!ResultPrompt(w)) return;
  }
}

// The injection-viscosity screen: false when Esc in its temperature field
// leaves the preheating screens altogether.
bool InjectionViscosityScreen(screenkit::WindowSpec& w, PreheatTexts& texts) {
  for (;;) {
    DrawCalculationWindow(w, " Injection Viscosity ",
                          Cp437("Enter cSt @ 50 °C & Preheat Temperature").str());
    NumberField viscosity = ViscosityField(texts.viscosity);
    // The two fields are entered one at a time instead of through EntrySequence because Esc ends
    // the screen from either of them, with a different result for the caller.
    if (EnterFieldText(viscosity) == FieldEnd::Escaped) return true;
    float v50 = FieldNumber(viscosity);
    PrintMasked(viscosity, "###.#", v50);
    texts.viscosity = viscosity.text;
    NumberField temperature =
        VolumeField(11, 47, 5, texts.temperature, "", " Preheat Temperature   = ", 21,
                    Cp437("         °C").str(), 46, 36);
    if (EnterFieldText(temperature) == FieldEnd::Escaped) {
      EraseFieldRow(temperature);
      return false;
    }
    float preheat = FieldNumber(temperature);
    PrintMasked(temperature, "###.#", preheat);
    texts.temperature = temperature.text;
    // The relation takes the logarithm of log10(v50 + 0.7), so v50 must be above 0.3: with 0.2 the
    // inner value log10(0.9) is negative and the call fails.
    float v = InjectionViscosity(v50, preheat);
    PrintResultLine(18, " Injection Viscosity is " + runtime::FormatMask("###.#", v) + " cSt @ " +
                            runtime::FormatMask("###.#", preheat) + Cp437(" °C ").str());
    if (!ResultPrompt(w)) return true;
  }
}

void DrawActionMenu(screenkit::WindowSpec& w) {
  DrawMainWindow(w, {20, 5, 60, 13, 4, " Select Action ", " Esc To Exit "});
  PrintCentred(6, " FUEL OIL PREHEATING ");
  runtime::PrintAt(8, 19, Separator(41));
  PrintCentred(8, Cp437("╡ Using 3.55 ASTM Constant ╞").str());
  PrintCentred(10, "1... Determine Preheat Temperature");
  PrintCentred(12, "2... Calculate Injection Viscosity");
}

}  // namespace

void FuelPreheating() {
  screenkit::WindowSpec w;
  PreheatTexts texts;
  for (;;) {
    // Set again before each menu, so a kept entry lasts only while its screen is open and does not
    // carry over to the other calculation.
    texts = {"180.0", "125.0"};
    DrawActionMenu(w);
    std::string key = WaitForKey({"1", "2", "\x1B"});
    runtime::Cls();
    if (key == "\x1B") return;
    if (key == "1") {
      PreheatTemperatureScreen(w, texts);
    } else if (!InjectionViscosityScreen(w, texts)) {
      // Reached only on false; Esc at the menu returns above, after Cls, without this call.
      LeaveScreen();
      return;
    }
  }
}

}  // namespace fuelcalc
