// The calculation screens of the hub program with fuzzed keys: the first byte
// picks the screen, the rest are its keys, so every field gets fuzzed texts.
// A screen may end only in the arithmetic failures of its calculations
// ("Overflow", "Division by zero", "Illegal function call"), and no number
// text on the screen is NaN or inf.
#include <array>
#include <cstdint>
#include <string_view>

#include "fuelcalc/volume_screens.h"
#include "fuzzing/screen_fuzz.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"

namespace {

constexpr std::array kScreens = {fuelcalc::Table54B, fuelcalc::Table6B, fuelcalc::Table24B};

bool Named(runtime::FailureKind kind) {
  using runtime::FailureKind;
  return kind == FailureKind::Overflow || kind == FailureKind::DivisionByZero ||
         kind == FailureKind::IllegalFunctionCall;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto screen = kScreens[data[0] % kScreens.size()];
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzzing::CheckedBackend backend(fuzzing::KeysOf(keys));
  platform::Machine pc{backend};
  try {
    // As the hub's dispatch runs a screen: on a screen cleared to black.
    screenkit::RunScreenProgram("", [&] {
      runtime::Color(0, 0);
      runtime::Cls();
      try {
        screen();
      } catch (const runtime::Failure& f) {
        FUZZ_CHECK(Named(f.kind()));
      }
    });
  } catch (const platform::headless::ScriptExhausted&) {
  }
  backend.Check();
  return 0;
}
