/*
 * Checks the exact text of a handed-over entry, its way back to keys, and the entries that must
 * yield none.
 */
#include "platform/terminal/type_ahead.h"

#include <gtest/gtest.h>

namespace platform::terminal {
namespace {

TEST(TypeAhead, KeysGoToTheChildOfTheProgramThatHandedThem) {
  std::vector<KeyWord> keys{MakeKey('l', 0x26), MakeKey(0, 0x48), MakeKey('\r', 0x1C)};
  std::string entry = EncodeTypeAhead(4242, keys);
  // The scan code is the high byte and the character the low one: 26h and 'l' (6Ch) give 266C.
  EXPECT_EQ(entry, "4242:266C48001C0D");
  EXPECT_EQ(DecodeTypeAhead(entry, 4242), keys);
  EXPECT_TRUE(DecodeTypeAhead(entry, 4243).empty());  // a grandchild: not its keys
}

TEST(TypeAhead, AtMostFifteenKeysAndNothingFromAMalformedEntry) {
  std::vector<KeyWord> many(20, MakeKey('x', 0x2D));
  EXPECT_EQ(DecodeTypeAhead(EncodeTypeAhead(7, many), 7).size(), kMaxHandedKeys);
  // "-7" parses as a number but differs from 7; the last entry is well formed but has too many
  // keys.
  for (const char* bad : {"", "7", "7:266", "7:26GC", "x7:266C", "7 :266C", "-7:266C",
                          "7:266C266C266C266C266C266C266C266C266C266C266C266C266C266C266C266C"})
    EXPECT_TRUE(DecodeTypeAhead(bad, 7).empty()) << bad;
  EXPECT_EQ(DecodeTypeAhead("7:", 7), std::vector<KeyWord>{});
}

}  // namespace
}  // namespace platform::terminal
