// Keys typed ahead of a child program go with it: the program that starts a
// child of the suite hands over the keys it holds in an environment entry
// that names it as the parent, and the child takes them as the first keys it
// reads. A grandchild, seeing another parent named, ignores them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform::terminal {

constexpr const char* kTypeAheadVariable = "ZEL_TYPEAHEAD";
// As many as the PC's type-ahead holds.
constexpr std::size_t kMaxHandedKeys = 15;

// "PID:" and four hex digits per key word; the first kMaxHandedKeys keys.
std::string EncodeTypeAhead(int parentPid, const std::vector<KeyWord>& keys);
// The keys of an entry written by `parentPid`; none when another parent wrote
// it or it is not well formed.
std::vector<KeyWord> DecodeTypeAhead(std::string_view entry, int parentPid);

}  // namespace platform::terminal
