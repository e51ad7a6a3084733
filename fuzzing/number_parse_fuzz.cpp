// Number conversion of typed text against an independent reading: the
// skipped characters removed, the longest numeric prefix taken, D read as E,
// and the C library's strtod in the C locale.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzzing/check.h"
#include "runtime/failure.h"
#include "runtime/number_parse.h"

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The numeric prefix of `text` as strtod reads it; empty when it has no digit.
std::string NumericPrefix(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
  }
  std::size_t i = 0;
  std::string out;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) out += s[i++];
  bool digits = false;
  while (i < s.size() && Digit(s[i])) out += s[i++], digits = true;
  if (i < s.size() && s[i] == '.') {
    out += s[i++];
    while (i < s.size() && Digit(s[i])) out += s[i++], digits = true;
  }
  if (!digits) return "";
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    bool any = false;
    while (j < s.size() && Digit(s[j])) exponent += s[j++], any = true;
    if (any) out += exponent;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string prefix = NumericPrefix(text);
  const double expected = prefix.empty() ? 0.0 : std::strtod(prefix.c_str(), nullptr);
  double got = 0;
  try {
    got = runtime::ParseNumber(text);
  } catch (const runtime::Failure& f) {
    FUZZ_CHECK(f.kind() == runtime::FailureKind::Overflow && !std::isfinite(expected));
    return 0;
  }
  FUZZ_CHECK(std::isfinite(got) && std::isfinite(expected));
  // Beyond the normal range the conversion may give 0 where strtod gives a denormal.
  FUZZ_CHECK(got == expected || (std::fabs(expected) < DBL_MIN && got == 0.0));

  try {
    const float single = runtime::ParseSingle(text);
    FUZZ_CHECK(std::isfinite(single) && single == static_cast<float>(got));
  } catch (const runtime::Failure& f) {
    FUZZ_CHECK(f.kind() == runtime::FailureKind::Overflow &&
               !std::isfinite(static_cast<float>(got)));
  }
  return 0;
}
