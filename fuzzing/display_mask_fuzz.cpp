// Display masks and the plain number text, with the mask and the value taken
// from the input's bytes: the first 8 bytes are a double (also read as a
// float from its first 4), the rest is the mask.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzzing/check.h"
#include "runtime/display_mask.h"
#include "runtime/failure.h"
#include "runtime/number_parse.h"
#include "runtime/plain_number.h"

namespace {

// A numeric field begins at "#", at "$$" or at a "." before a "#".
bool StartsField(std::string_view m, std::size_t i) {
  const char next = i + 1 < m.size() ? m[i + 1] : '\0';
  return m[i] == '#' || (m[i] == '$' && next == '$') || (m[i] == '.' && next == '#');
}

void CheckMask(std::string_view mask, double value) {
  std::size_t start = 0;
  while (start < mask.size() && !StartsField(mask, start)) ++start;
  const bool hasField = start < mask.size();
  std::string text;
  try {
    text = runtime::FormatMask(mask, value);
  } catch (const runtime::Failure& f) {
    FUZZ_CHECK((f.kind() == runtime::FailureKind::Overflow && !std::isfinite(value)) ||
               (f.kind() == runtime::FailureKind::IllegalFunctionCall && !hasField));
    return;
  }
  FUZZ_CHECK(hasField && std::isfinite(value));
  // The field: "$$", then "#" and ",", then "." and its "#"s; the literal
  // text after it runs up to the next field.
  std::size_t i = start;
  if (mask[i] == '$') i += 2;
  while (i < mask.size() && (mask[i] == '#' || mask[i] == ',')) ++i;
  if (i < mask.size() && mask[i] == '.') {
    ++i;
    while (i < mask.size() && mask[i] == '#') ++i;
  }
  const std::size_t width = i - start;
  std::size_t end = i;
  while (end < mask.size() && !StartsField(mask, end)) ++end;
  const std::string_view before = mask.substr(0, start);
  const std::string_view after = mask.substr(i, end - i);
  FUZZ_CHECK(text.size() >= before.size() + after.size());
  FUZZ_CHECK(text.compare(0, before.size(), before) == 0);
  FUZZ_CHECK(text.compare(text.size() - after.size(), after.size(), after) == 0);
  const std::string field = text.substr(before.size(), text.size() - before.size() - after.size());
  FUZZ_CHECK(field.find_first_not_of(" %-$0123456789.,E+") == std::string::npos);
  FUZZ_CHECK(!field.empty() && (field[0] == '%' || field.size() == width));
  FUZZ_CHECK(field.find('%', 1) == std::string::npos);
}

// " 1.5 ", "-.25 ", " 1.234568E+07 ": sign, digits and point, an exponent, a blank.
void CheckPlainText(const std::string& text, char letter, double value, double tolerance) {
  FUZZ_CHECK(text.size() >= 3 && (text[0] == ' ' || text[0] == '-') && text.back() == ' ');
  const std::string body = text.substr(1, text.size() - 2);
  const std::size_t e = body.find(letter);
  const std::string mantissa = body.substr(0, e);
  FUZZ_CHECK(!mantissa.empty() && mantissa.find_first_not_of("0123456789.") == std::string::npos);
  if (e != std::string::npos) {
    const std::string exponent = body.substr(e + 1);
    FUZZ_CHECK(exponent.size() >= 2 && (exponent[0] == '+' || exponent[0] == '-') &&
               exponent.find_first_not_of("0123456789", 1) == std::string::npos);
  }
  // Read back, the text gives the value to its digits (the largest doubles
  // round up past the double range in 16 digits).
  if (std::fabs(value) > 1e308) return;
  const double back = runtime::ParseNumber(text);
  FUZZ_CHECK(std::fabs(back - value) <= std::fabs(value) * tolerance);
}

// The plain text of a value: Overflow for one that is not finite, else a sound text.
template <typename Real, typename Print>
void CheckPlain(Real value, char letter, double tolerance, Print print) {
  try {
    const std::string text = print(value);
    FUZZ_CHECK(std::isfinite(value));
    CheckPlainText(text, letter, value, tolerance);
  } catch (const runtime::Failure& e) {
    FUZZ_CHECK(e.kind() == runtime::FailureKind::Overflow && !std::isfinite(value));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  double d;
  float f;
  std::memcpy(&d, data, sizeof d);
  std::memcpy(&f, data, sizeof f);
  const std::string_view mask(reinterpret_cast<const char*>(data) + 8, size - 8);
  CheckMask(mask, d);
  CheckMask(mask, f);

  CheckPlain(f, 'E', 1e-6, [](float v) { return runtime::PlainNumberText(v); });
  CheckPlain(d, 'D', 1e-15, [](double v) { return runtime::PlainNumberTextDouble(v); });
  return 0;
}
