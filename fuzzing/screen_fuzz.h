// What the fuzz targets of the screens share: a key script made from the
// input's bytes, and a test backend that checks a property of the screen
// (by default: no number text of a value that is not finite) before every
// key it hands over.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "fuzzing/check.h"
#include "platform/headless/headless_backend.h"

namespace fuzzing {

// A byte below 80h is that character's key, one from 80h on an extended key
// with the scan code byte - 7Fh (1 to 128).
inline platform::headless::Script KeysOf(std::string_view bytes) {
  platform::headless::Script keys;
  for (char c : bytes) {
    const uint8_t b = uint8_t(c);
    if (b < 0x80)
      keys.Type(std::string(1, c));
    else
      keys.Key(platform::MakeKey(0, uint8_t(b - 0x7F)));
  }
  return keys;
}

// Whether the screen shows "nan", "inf" or "infinity" in any case as a word of
// its own (so "Information" does not count).
inline bool ShowsNonFinite(const platform::headless::HeadlessBackend& backend) {
  std::string text;  // the screen's CP437 bytes in lower case, rows ended by line ends
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) text += char(std::tolower(backend.Char(row, col)));
    text += '\n';
  }
  auto letter = [&](std::size_t i) { return i < text.size() && std::isalpha(uint8_t(text[i])); };
  for (std::string_view word : {"nan", "infinity", "inf"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      if ((at == 0 || !letter(at - 1)) && !letter(at + word.size())) return true;
    }
  }
  return false;
}

// Fails the run when the screen shows a number text of a value that is not
// finite; the screen goes to the error output, to show where it happened.
inline void NoNonFiniteNumber(const platform::headless::HeadlessBackend& backend) {
  if (!ShowsNonFinite(backend)) return;
  std::fputs(backend.Text().c_str(), stderr);
  FUZZ_CHECK(!"the screen shows a number that is not finite");
}

// The test backend with a property of the screen checked before every key but
// the printable characters (which a field only echoes), and once more on request.
class CheckedBackend : public platform::headless::HeadlessBackend {
 public:
  using Property = std::function<void(const platform::headless::HeadlessBackend&)>;
  explicit CheckedBackend(platform::headless::Script script, Property property = NoNonFiniteNumber)
      : HeadlessBackend(std::move(script)), property_(std::move(property)) {
    SetGrace(0.02);
  }
  std::optional<platform::KeyWord> TakeKey() override {
    std::optional<platform::KeyWord> key = HeadlessBackend::TakeKey();
    if (key && (*key & 0xFF) < 0x20) Check();
    return key;
  }
  void Check() const { property_(*this); }

 private:
  Property property_;
};

}  // namespace fuzzing
