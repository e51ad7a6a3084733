/*
 * Checks key stuffing, the flushing wait and the Num Lock flag on an emulated PC that a Bench sets
 * up. Some checks read the head, tail and key words straight from the BIOS data area, others take
 * the keys back through the keyboard, so both the layout and its effect are covered. Keys typed by
 * a user come from a headless Script handed to the Bench.
 */
#include <gtest/gtest.h>

#include "screenkit/console.h"
#include "screenkit/console_test_bench.h"

namespace screenkit {
namespace {

using platform::MakeKey;
using platform::headless::Script;
using testing::Bench;
namespace bda = platform::bda;

struct Keys : ::testing::Test {
  Bench bench;
  uint16_t Head() { return bench.memory().BdaWord(bda::kKbdHead); }
  uint16_t Tail() { return bench.memory().BdaWord(bda::kKbdTail); }
  // Takes every key in the type-ahead, without asking the backend for more.
  std::vector<platform::KeyWord> Drain() {
    // Reading empties the buffer too, so a test can go on to its next case with no keys left over.
    std::vector<platform::KeyWord> keys;
    while (auto k = bench.pc().keyboard().Take()) keys.push_back(*k);
    return keys;
  }
};

TEST_F(Keys, StuffKeysWritesTheBufferAndPointers) {
  std::string keys = "5";
  StuffKeys(keys);
  EXPECT_EQ(Head(), 0x1E);
  EXPECT_EQ(Tail(), 0x20);
  EXPECT_EQ(bench.pc().WaitKey(), MakeKey('5', 0));

  keys = std::string("\0", 1) + char(60);  // F2
  StuffKeys(keys);
  // The tail is 0x20 again, not 0x22, because a call with keys starts over at 0x1E.
  EXPECT_EQ(Tail(), 0x20);
  EXPECT_EQ(bench.pc().WaitKey(), MakeKey(0, 60));

  // The literal is split because 'b' is a hex digit and would otherwise join the \x48 escape. The
  // length 4 keeps the zero byte from ending the string.
  keys = std::string(
      "A\0\x48"
      "b",
      4);
  StuffKeys(keys);
  EXPECT_EQ(bench.memory().BdaWord(0x1E), 'A');
  EXPECT_EQ(bench.memory().BdaWord(0x20), 0x4800);
  EXPECT_EQ(bench.memory().BdaWord(0x22), 'b');
  EXPECT_EQ(Tail(), 0x24);
  EXPECT_EQ(Drain(), (std::vector<platform::KeyWord>{'A', 0x4800, 'b'}));
}

TEST_F(Keys, StuffKeysReplacesWhatWasTypedAheadButEmptyKeepsIt) {
  bench.pc().keyboard().Put(MakeKey('x', 0x2D));
  bench.pc().keyboard().Put(MakeKey('y', 0x15));
  std::string none;
  StuffKeys(none);
  EXPECT_EQ(Drain(), (std::vector<platform::KeyWord>{MakeKey('x', 0x2D), MakeKey('y', 0x15)}));

  bench.pc().keyboard().Put(MakeKey('x', 0x2D));
  std::string keys = "12";
  StuffKeys(keys);
  EXPECT_EQ(Drain(), (std::vector<platform::KeyWord>{'1', '2'}));
}

TEST_F(Keys, StuffKeysTakesAtMostFifteenKeysAndDropsALoneZero) {
  std::string keys = "abcdefghijklmnopqrst";
  StuffKeys(keys);
  // Twenty keys are offered, and fifteen two-byte words end at 0x3C.
  EXPECT_EQ(Tail(), 0x1E + 2 * 15);
  std::vector<platform::KeyWord> expected;
  for (char c : std::string("abcdefghijklmno")) expected.push_back(uint8_t(c));
  EXPECT_EQ(Drain(), expected);

  // No scan code follows the zero, so the loop stops with two words stored.
  keys = std::string("ab\0", 3);
  StuffKeys(keys);
  EXPECT_EQ(Tail(), 0x22);
  EXPECT_EQ(Drain(), (std::vector<platform::KeyWord>{'a', 'b'}));
}

TEST(FlushWaitKey, GivesAsciiOrMinusTheScanCode) {
  struct Case {
    const char* key;
    int16_t result;
  };
  // Up arrives as 0x4800: the low byte is zero, so the high byte, 72, comes back negated.
  const Case cases[] = {{"Enter", 13}, {"Esc", 27}, {"Up", -72}, {"F2", -60}, {"a", 97}};
  for (Case c : cases) {
    Bench bench(platform::kDefaultAdapter, true, Script().Press(c.key));
    EXPECT_EQ(FlushWaitKey(), c.result) << c.key;
  }
}

TEST(FlushWaitKey, DiscardsKeysTypedBeforeTheCall) {
  Bench bench(platform::kDefaultAdapter, true, Script().Burst("xyz").Wait(0.5).Press("Esc"));
  bench.pc().backend().Poll();  // the burst has been typed: "x" waits in the type-ahead
  std::string pushed = "q";
  StuffKeys(pushed);
  EXPECT_EQ(FlushWaitKey(), 27);
}

TEST(NumLock, SetsAndClearsBitFiveOnly) {
  Bench bench;
  bench.memory().SetBda(bda::kShiftFlags, 0x03);
  NumLockOn();
  EXPECT_EQ(bench.memory().Bda(bda::kShiftFlags), 0x23);
  EXPECT_TRUE(bench.pc().keyboard().NumLock());
  NumLockOff();
  EXPECT_EQ(bench.memory().Bda(bda::kShiftFlags), 0x03);
}

}  // namespace
}  // namespace screenkit
