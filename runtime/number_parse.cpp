#include "runtime/number_parse.h"

#include <charconv>
#include <string>
#include <system_error>

#include "runtime/failure.h"
#include "runtime/real.h"

namespace runtime {

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text character by character, with the skipped characters removed.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  char Peek() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Next() { ++pos_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// More significant digits than any double needs to round right (at most 767);
// the digits after them only tell whether something non-zero follows.
constexpr std::size_t kMaxDigits = 800;
// An exponent is read up to this, far beyond any text's length, so that the
// point moved by fraction digits and by the exponent always adds up right.
constexpr long long kExponentCap = 1'000'000'000'000'000;

// The significant digits without the point, and the power of ten they scale by.
struct Digits {
  std::string kept;
  long long scale = 0;
  bool droppedNonZero = false;

  void Take(char c, bool fraction) {
    if (kept.empty() && c == '0') {
      if (fraction) --scale;  // a leading zero only moves the point
      return;
    }
    if (kept.size() < kMaxDigits) {
      kept += c;
      if (fraction) --scale;
      return;
    }
    if (c != '0') droppedNonZero = true;
    if (!fraction) ++scale;
  }
};

}  // namespace

double ParseNumber(std::string_view text) {
  Reader in(text);
  bool negative = false;
  if (in.Peek() == '+' || in.Peek() == '-') {
    negative = in.Peek() == '-';
    in.Next();
  }
  Digits d;
  bool any_digit = false;
  while (IsDigit(in.Peek())) {
    d.Take(in.Peek(), false);
    any_digit = true;
    in.Next();
  }
  if (in.Peek() == '.') {
    in.Next();
    while (IsDigit(in.Peek())) {
      d.Take(in.Peek(), true);
      any_digit = true;
      in.Next();
    }
  }
  if (!any_digit) return 0.0;
  char marker = in.Peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    in.Next();
    bool exponent_negative = false;
    if (in.Peek() == '+' || in.Peek() == '-') {
      exponent_negative = in.Peek() == '-';
      in.Next();
    }
    long long exponent = 0;
    while (IsDigit(in.Peek())) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (in.Peek() - '0');
      in.Next();
    }
    d.scale += exponent_negative ? -exponent : exponent;
  }
  if (d.kept.empty()) return 0.0;  // all zeros: no negative zero either

  // The value lies in [10^(magnitude-1), 10^magnitude).
  long long magnitude = static_cast<long long>(d.kept.size()) + d.scale;
  if (magnitude > 400) Fail(FailureKind::Overflow);
  if (magnitude < -400) return 0.0;
  if (d.droppedNonZero) {  // a last digit that breaks a tie the way the rest would
    d.kept += '1';
    --d.scale;
  }
  std::string clean = d.kept + "e" + std::to_string(d.scale);
  double value = 0.0;
  auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (magnitude > 0) Fail(FailureKind::Overflow);
    return 0.0;
  }
  if (error != std::errc() || end != clean.data() + clean.size()) {
    Fail(FailureKind::IllegalFunctionCall);  // cannot happen: the text is well formed
  }
  return negative ? -value : value;
}

float ParseSingle(std::string_view text) { return StoreSingle(ParseNumber(text)); }

}  // namespace runtime
