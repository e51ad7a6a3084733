/*
 * Edits strings, and runs of strings in a vector, in place. Both rotations return early for a
 * count below 1, let CheckRun test the whole run before anything moves, then carry one element
 * along by swapping neighbours. The counting and filter functions keep no state between calls.
 */
#include "zelview/string_helpers.h"

#include <algorithm>
#include <stdexcept>

namespace zelview {

namespace {

// The rotations stay inside the array; a caller that asks for more is wrong.
void CheckRun(const std::vector<std::string>& a, int first, int n) {
  // A run of n touches n + 1 elements: three strings with `first` 0 allow n = 2, while n = 3
  // throws.
  if (first < 0 || std::size_t(first) + std::size_t(n) >= a.size())
    throw std::out_of_range("string rotation beyond the array");
}

}  // namespace

int16_t CountMatches(std::string& text, std::string& pattern) {
  if (text.empty() || pattern.empty()) return 0;
  int16_t count = 0;
  std::size_t at = 0;
  while (at + pattern.size() <= text.size()) {
    bool match = std::equal(pattern.begin(), pattern.end(), text.begin() + long(at),
                            [](char p, char t) { return p == '?' || p == t; });
    if (match) {
      ++count;
      at += pattern.size();
    } else {
      ++at;
    }
  }
  return count;
}

void StripHighBits(std::string& s) {
  for (char& c : s) c = char(static_cast<unsigned char>(c) & 127);
}

void ReplaceControlChars(std::string& s, std::string& with) {
  char replacement = with.empty() ? ' ' : with[0];
  // Without the cast, a signed char such as C1h would be negative and count as below 32.
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32) c = replacement;
}

void SwapStrings(std::string& a, std::string& b) { a.swap(b); }

void RotateStringsUp(std::vector<std::string>& a, int first, int16_t& n) {
  if (n < 1) return;
  CheckRun(a, first, n);
  for (int i = first; i < first + n; ++i) SwapStrings(a[i], a[i + 1]);
}

void RotateStringsDown(std::vector<std::string>& a, int first, std::string& spare, int16_t& n) {
  if (n < 1) return;
  CheckRun(a, first, n);
  // Going from the top down brings the old a[first + n] to a[first], where the last swap trades it
  // for `spare`.
  for (int i = first + n; i > first; --i) SwapStrings(a[i], a[i - 1]);
  SwapStrings(a[first], spare);
}

}  // namespace zelview
