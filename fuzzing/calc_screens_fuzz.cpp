// The calculation screens of the hub program with fuzzed keys: the first byte
// picks the screen, the rest are its keys, so every field gets fuzzed texts.
// A screen may end only in the arithmetic failures of its calculations
// ("Overflow", "Division by zero", "Illegal function call") and, where it
// prints, in the printer's (no printer is attached); no number text on the
// screen is NaN or inf.
#include <array>
#include <cstdint>
#include <string_view>

#include "fuelcalc/blending_screen.h"
#include "fuelcalc/fuel_screens.h"
#include "fuelcalc/volume_screens.h"
#include "fuzzing/screen_fuzz.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"

namespace {

struct Screen {
  void (*run)();
  bool prints;
};

constexpr std::array<Screen, 8> kScreens = {{
    {fuelcalc::Table54B, false},
    {fuelcalc::Table6B, false},
    {fuelcalc::Table24B, false},
    {fuelcalc::ViscosityBlending, false},
    {fuelcalc::IgnitionQuality, false},
    {fuelcalc::SpecificEnergy, true},
    {fuelcalc::FuelPreheating, false},
    {fuelcalc::PriceConversion, false},
}};

bool Named(const Screen& screen, runtime::FailureKind kind) {
  using runtime::FailureKind;
  switch (kind) {
    case FailureKind::Overflow:
    case FailureKind::DivisionByZero:
    case FailureKind::IllegalFunctionCall: return true;
    case FailureKind::DeviceTimeout:
    case FailureKind::OutOfPaper:
    case FailureKind::DeviceIoError: return screen.prints;
    default: return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Screen& screen = kScreens[data[0] % kScreens.size()];
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzzing::CheckedBackend backend(fuzzing::KeysOf(keys));
  platform::Machine pc{backend};
  try {
    // As the hub's dispatch runs a screen: on a screen cleared to black.
    screenkit::RunScreenProgram("", [&] {
      runtime::Color(0, 0);
      runtime::Cls();
      try {
        screen.run();
      } catch (const runtime::Failure& f) {
        FUZZ_CHECK(Named(screen, f.kind()));
      }
    });
  } catch (const platform::headless::ScriptExhausted&) {
  }
  backend.Check();
  return 0;
}
