// In-place string helpers of the console library that the document viewer
// uses: counting a pattern, plain-text filters and rotating a run of strings.
// Arguments are taken by reference; none records an error code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelview {

// Non-overlapping occurrences of `pattern` in `text`, left to right; "?"
// matches any one character, every other character itself. 0 when either is
// empty.
int16_t CountMatches(std::string& text, std::string& pattern);
// Every character AND 127.
void StripHighBits(std::string& s);
// Every character below 32 becomes the first character of `with` (a blank
// when `with` is empty).
void ReplaceControlChars(std::string& s, std::string& with);
void SwapStrings(std::string& a, std::string& b);
// The strings a[first + 1] to a[first + n] move up to a[first] to
// a[first + n - 1], and the old a[first] goes to a[first + n]. Nothing for n < 1.
void RotateStringsUp(std::vector<std::string>& a, int first, int16_t& n);
// The strings a[first] to a[first + n - 1] move down to a[first + 1] to
// a[first + n], `spare` goes to a[first] and the old a[first + n] ends in
// `spare`. Nothing for n < 1.
void RotateStringsDown(std::vector<std::string>& a, int first, std::string& spare, int16_t& n);

}  // namespace zelview
