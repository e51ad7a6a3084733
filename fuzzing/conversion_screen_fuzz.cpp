// A screen of the conversions program with fuzzed keys: the first byte picks
// the screen, the rest are the keys of its value entry and after. Its only
// failure is "Overflow", and no number text on the screen is NaN or inf.
#include <cstdint>
#include <string_view>

#include "fuzzing/screen_fuzz.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "screenkit/program_run.h"
#include "zelconv/conversion_screen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int screen = 1 + data[0] % 75;
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  fuzzing::CheckedBackend backend(fuzzing::KeysOf(keys));
  platform::Machine pc{backend};
  try {
    screenkit::RunScreenProgram("", [&] {
      try {
        zelconv::ShowConversionScreen(screen);
      } catch (const runtime::Failure& f) {
        FUZZ_CHECK(f.kind() == runtime::FailureKind::Overflow);
      }
    });
  } catch (const platform::headless::ScriptExhausted&) {
  }
  backend.Check();
  return 0;
}
