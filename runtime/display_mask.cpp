#include "runtime/display_mask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "runtime/failure.h"

namespace runtime {

namespace {

// The numeric field of a mask and the literal text around it.
struct Field {
  std::string_view before;
  std::string_view after;
  int lead = 0;    // positions left of the point: "#", "," and both of "$$"
  int hashes = 0;  // the "#" among them
  bool point = false;
  int decimals = 0;
  bool commas = false;
  bool dollar = false;
  int Width() const { return lead + (point ? 1 : 0) + decimals; }
};

bool StartsField(std::string_view mask, size_t i) {
  char next = i + 1 < mask.size() ? mask[i + 1] : '\0';
  return mask[i] == '#' || (mask[i] == '$' && next == '$') || (mask[i] == '.' && next == '#');
}

Field ParseMask(std::string_view mask) {
  size_t start = 0;
  while (start < mask.size() && !StartsField(mask, start)) ++start;
  if (start == mask.size()) Fail(FailureKind::IllegalFunctionCall);
  Field f;
  f.before = mask.substr(0, start);
  size_t i = start;
  if (mask[i] == '$') {
    f.dollar = true;
    f.lead = 2;
    i += 2;
  }
  for (; i < mask.size() && (mask[i] == '#' || mask[i] == ','); ++i) {
    ++f.lead;
    if (mask[i] == '#') ++f.hashes;
    if (mask[i] == ',') f.commas = true;
  }
  if (i < mask.size() && mask[i] == '.') {
    f.point = true;
    for (++i; i < mask.size() && mask[i] == '#'; ++i) ++f.decimals;
  }
  // One number uses one field: the literals after it run up to the next field.
  size_t end = i;
  while (end < mask.size() && !StartsField(mask, end)) ++end;
  f.after = mask.substr(i, end - i);
  return f;
}

// value = digits x 10^exponent; no digits means zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// The first 16 significant digits of x >= 0: the decimal value that is rounded.
Decimal Expand(double x) {
  if (x == 0.0) return {};
  char buffer[64];
  auto end =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 15).ptr;
  std::string_view text(buffer, end - buffer);  // "d.ddddddddddddddde+XX"
  size_t e_pos = text.find('e');
  Decimal d;
  for (char c : text.substr(0, e_pos)) {
    if (c != '.') d.digits += c;
  }
  d.exponent = std::atoi(std::string(text.substr(e_pos + 1)).c_str()) - 15;
  return d;
}

// Keeps the first `keep` digits (none or fewer than none: only the rounding),
// rounding half away from zero; a carry out of all nines adds a leading 1.
Decimal Round(Decimal d, long keep) {
  long n = static_cast<long>(d.digits.size());
  if (keep >= n) return d;
  bool up = keep >= 0 && d.digits[keep] >= '5';
  d.exponent += static_cast<int>(n - std::max(keep, 0L));
  d.digits.resize(std::max(keep, 0L));
  if (!up) {
    if (d.digits.find_first_not_of('0') == std::string::npos) d = {};
    return d;
  }
  size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i == 0) {
    d.digits.insert(0, "1");
  } else {
    ++d.digits[i - 1];
  }
  return d;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Exponent form (after the "%"): the sign, max(1, "#"s left of the point - 1) digits, the mask's
// decimals, "E", the exponent's sign and two digits or more ("##.#" with 1E10: "%1.0E+10").
std::string ExponentForm(const Field& f, bool negative, const Decimal& value) {
  const int before = std::max(1, f.hashes - 1);
  const int significant = before + f.decimals;
  Decimal d = Round(value, significant);
  if (static_cast<int>(d.digits.size()) > significant) {  // carried to one digit more
    d.digits.pop_back();
    ++d.exponent;
  }
  d.exponent -= significant - static_cast<int>(d.digits.size());
  d.digits.resize(significant, '0');
  int power = d.exponent + f.decimals;
  std::string text = negative ? "-" : "";
  text += d.digits.substr(0, before);
  if (f.point) text += "." + d.digits.substr(before);
  text += power < 0 ? "E-" : "E+";
  std::string magnitude = std::to_string(std::abs(power));
  if (magnitude.size() < 2) magnitude.insert(0, "0");
  return text + magnitude;
}

}  // namespace

std::string FormatMask(std::string_view mask, double value) {
  if (!std::isfinite(value)) Fail(FailureKind::Overflow);
  const Field f = ParseMask(mask);
  const bool negative = value < 0.0;
  const Decimal magnitude = Expand(std::fabs(value));
  const Decimal d = Round(
      magnitude, static_cast<long>(magnitude.digits.size()) + magnitude.exponent + f.decimals);

  // Split the rounded value into its integer digits and its decimals.
  std::string whole;
  std::string fraction;
  if (!d.digits.empty()) {
    int n = static_cast<int>(d.digits.size());
    int p = n + d.exponent;  // digits before the point
    if (p >= n) {
      whole = d.digits + std::string(d.exponent, '0');
    } else if (p > 0) {
      whole = d.digits.substr(0, p);
      fraction = d.digits.substr(p);
    } else {
      fraction = std::string(-p, '0') + d.digits;
    }
  }
  fraction.resize(f.decimals, '0');

  std::string prefix = std::string(negative ? "-" : "") + (f.dollar ? "$" : "");
  if (f.commas) whole = Grouped(whole);
  // Without decimals the zero is the number itself; with them it stands
  // before the point only where a position is left for it.
  if (whole.empty() && (f.decimals == 0 || prefix.size() + 1 <= static_cast<size_t>(f.lead))) {
    whole = "0";
  }
  std::string tail = f.point ? "." + fraction : "";
  std::string number = prefix + whole + tail;
  int needed = static_cast<int>(prefix.size() + whole.size());
  std::string field;
  if (needed <= f.lead) {
    field = std::string(f.lead - needed, ' ') + number;
  } else if (static_cast<int>(number.size()) <= f.Width() + 4) {  // at most 4 beyond the field
    field = "%" + number;
  } else {
    field = "%" + ExponentForm(f, negative, magnitude);
  }
  return std::string(f.before) + field + std::string(f.after);
}

}  // namespace runtime
