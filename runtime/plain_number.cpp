#include "runtime/plain_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/failure.h"

namespace runtime {

namespace {

// Significant digits D (no leading or trailing zeros) and exponent e with
// value = D x 10^e.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// The decimal expansion of x > 0 with `precision` significant digits, rounded
// by to_chars (to nearest on the exact binary value); no digit is dropped.
Digits Expand(double x, int precision) {
  char buffer[900];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, precision - 1)
          .ptr;
  std::string_view text(buffer, end - buffer);  // "d.ddd...e+XX"
  size_t e_pos = text.find('e');
  Digits out;
  for (char c : text.substr(0, e_pos)) {
    if (c != '.') out.digits += c;
  }
  out.exponent = std::atoi(std::string(text.substr(e_pos + 1)).c_str()) -
                 static_cast<int>(out.digits.size()) + 1;
  return out;
}

// Keeps the first `keep` digits, adding one to the last when the next digit is
// 5 or more (carrying to the left), and drops trailing zeros.
Digits RoundHalfUp(Digits d, size_t keep) {
  if (d.digits.size() > keep) {
    bool up = d.digits[keep] >= '5';
    d.exponent += static_cast<int>(d.digits.size() - keep);
    d.digits.resize(keep);
    if (up) {
      size_t i = keep;
      while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
      if (i == 0) {
        d.digits = "1";  // all nines: one decimal place higher
        d.exponent += static_cast<int>(keep);
      } else {
        ++d.digits[i - 1];
      }
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

// Lays out D x 10^e: fixed form when -limit <= e and e + n <= limit, otherwise
// exponent form with the given letter and a signed exponent of two digits or more.
std::string Layout(bool negative, const Digits& d, int limit, char letter) {
  const int n = static_cast<int>(d.digits.size());
  const int p = d.exponent + n;  // digits before the decimal point
  std::string text(1, negative ? '-' : ' ');
  if (d.exponent >= -limit && p <= limit) {
    if (p >= n) {
      text += d.digits + std::string(p - n, '0');
    } else if (p > 0) {
      text += d.digits.substr(0, p) + "." + d.digits.substr(p);
    } else {
      text += "." + std::string(-p, '0') + d.digits;
    }
  } else {
    text += d.digits[0];
    if (n > 1) text += "." + d.digits.substr(1);
    int power = p - 1;
    text += letter;
    text += power < 0 ? '-' : '+';
    std::string magnitude = std::to_string(std::abs(power));
    if (magnitude.size() < 2) magnitude.insert(0, "0");
    text += magnitude;
  }
  return text + " ";
}

}  // namespace

// Single: the first 16 significant digits of |x|, then rounded half up to 7.
std::string PlainNumberText(float x) {
  if (!std::isfinite(x)) Fail(FailureKind::Overflow);
  if (x == 0.0f) return " 0 ";
  double magnitude = std::fabs(static_cast<double>(x));
  return Layout(x < 0.0f, RoundHalfUp(Expand(magnitude, 16), 7), 7, 'E');
}

// Double: the exact decimal expansion of |x| (a double has at most 767
// significant digits) rounded half up to 16 digits; fixed form when
// -16 <= e and e + n <= 16, exponent letter "D".
std::string PlainNumberTextDouble(double x) {
  if (!std::isfinite(x)) Fail(FailureKind::Overflow);
  if (x == 0.0) return " 0 ";
  return Layout(x < 0.0, RoundHalfUp(Expand(std::fabs(x), 800), 16), 16, 'D');
}

}  // namespace runtime
