/*
 * Packs held keys into one line of text and unpacks them again. The decoder is all or nothing: one
 * bad part and it returns no keys.
 */
#include "platform/terminal/type_ahead.h"

#include <charconv>
#include <cstdio>

namespace platform::terminal {

std::string EncodeTypeAhead(int parentPid, const std::vector<KeyWord>& keys) {
  std::string entry = std::to_string(parentPid) + ":";
  for (std::size_t i = 0; i < keys.size() && i < kMaxHandedKeys; ++i) {
    // Four digits and the terminating null.
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", unsigned(keys[i]));
    entry += hex;
  }
  return entry;
}

std::vector<KeyWord> DecodeTypeAhead(std::string_view entry, int parentPid) {
  std::size_t colon = entry.find(':');
  if (colon == std::string_view::npos) return {};
  int pid = 0;
  auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, pid);
  // The number must end exactly at the colon, which refuses "7 :266C"; from_chars skips no leading
  // blanks either.
  if (error != std::errc() || end != entry.data() + colon || pid != parentPid) return {};
  std::string_view words = entry.substr(colon + 1);
  if (words.size() % 4 != 0 || words.size() / 4 > kMaxHandedKeys) return {};
  std::vector<KeyWord> keys;
  for (std::size_t i = 0; i < words.size(); i += 4) {
    unsigned value = 0;
    auto [stop, bad] = std::from_chars(words.data() + i, words.data() + i + 4, value, 16);
    // "26GC" parses as 26h and stops at the G, so the end position is checked too.
    if (bad != std::errc() || stop != words.data() + i + 4) return {};
    keys.push_back(KeyWord(value));
  }
  return keys;
}

}  // namespace platform::terminal
