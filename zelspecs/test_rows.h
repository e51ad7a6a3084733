// Expected screen rows for the tests of this folder.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zelspecs {

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

// A row's attributes from runs of (cells, attribute), in the form the headless
// backend gives them.
inline std::string AttrRuns(const std::vector<std::pair<int, int>>& runs) {
  std::string out;
  char hex[3];
  for (auto [count, attr] : runs) {
    std::snprintf(hex, sizeof hex, "%02X", attr);
    out += Repeat(hex, count);
  }
  return out;
}

}  // namespace zelspecs
