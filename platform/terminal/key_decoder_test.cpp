#include "platform/terminal/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

InputEvent Key(uint8_t ascii, uint8_t scan) {
  return {InputEvent::Kind::Key, MakeKey(ascii, scan), {}};
}
InputEvent Ext(uint8_t scan) { return Key(0, scan); }
InputEvent Mouse(int col, int row, int buttons) {
  return {InputEvent::Kind::Mouse, 0, {col, row, buttons}};
}

std::vector<InputEvent> DecodeAll(const std::string& bytes, bool numLock = false) {
  KeyDecoder d;
  d.SetNumLock(numLock);
  std::vector<InputEvent> out;
  d.Feed(bytes, out);
  d.Expire(out);
  return out;
}

// The same bytes arriving one at a time (a slow link) decode the same way.
std::vector<InputEvent> DecodeBytewise(const std::string& bytes, bool numLock = false) {
  KeyDecoder d;
  d.SetNumLock(numLock);
  std::vector<InputEvent> out;
  for (char c : bytes) d.Feed(std::string(1, c), out);
  d.Expire(out);
  return out;
}

struct Case {
  const char* name;
  std::string bytes;
  std::vector<InputEvent> want;
};

class KeyTable : public ::testing::TestWithParam<Case> {};

TEST_P(KeyTable, DecodesWholeAndBytewise) {
  const Case& c = GetParam();
  EXPECT_EQ(DecodeAll(c.bytes), c.want) << c.name;
  EXPECT_EQ(DecodeBytewise(c.bytes), c.want) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        // Plain keys carry the scan code of their key position.
        Case{"letters", "aZ5 ", {Key('a', 0x1E), Key('Z', 0x2C), Key('5', 0x06), Key(' ', 0x39)}},
        Case{"enter esc tab bs",
             "\r\t\x7f\x08",
             {Key(13, 0x1C), Key(9, 0x0F), Key(8, 0x0E), Key(8, 0x0E)}},
        Case{"ctrl letters", "\x01\x03\x1a", {Key(1, 0x1E), Key(3, 0x2E), Key(26, 0x2C)}},
        Case{"esc alone", "\x1b", {Key(27, 0x01)}},
        Case{"esc esc", "\x1b\x1b", {Key(27, 0x01), Key(27, 0x01)}},
        Case{"alt letters",
             "\x1b"
             "c"
             "\x1bR"
             "\x1bq",
             {Ext(0x2E), Ext(0x13), Ext(0x10)}},
        Case{"alt digit",
             "\x1b"
             "1",
             {Ext(0x78)}},
        // Cursor block, xterm normal and application cursor modes.
        Case{"arrows csi", "\x1b[A\x1b[B\x1b[D\x1b[C", {Ext(72), Ext(80), Ext(75), Ext(77)}},
        Case{"arrows ss3", "\x1bOA\x1bOB\x1bOD\x1bOC", {Ext(72), Ext(80), Ext(75), Ext(77)}},
        Case{"home end",
             "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
             {Ext(71), Ext(79), Ext(71), Ext(79), Ext(71), Ext(79), Ext(71), Ext(79)}},
        Case{"ins del pgup pgdn",
             "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
             {Ext(82), Ext(83), Ext(73), Ext(81)}},
        Case{"f1-f4 ss3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
        Case{"f1-f5 vt", "\x1b[11~\x1b[15~", {Ext(59), Ext(63)}},
        Case{"f6-f10",
             "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
             {Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
        Case{"f1-f5 linux console", "\x1b[[A\x1b[[E", {Ext(59), Ext(63)}},
        // Ctrl-Left/Right in every form: xterm, older SS3 and CSI forms, rxvt.
        Case{"ctrl arrows xterm", "\x1b[1;5D\x1b[1;5C", {Ext(115), Ext(116)}},
        Case{"ctrl arrows short", "\x1b[5D\x1bO5C\x1bO1;5D", {Ext(115), Ext(116), Ext(115)}},
        Case{"ctrl arrows rxvt", "\x1bOd\x1bOc", {Ext(115), Ext(116)}},
        Case{"shift f1 ctrl f2 alt f3",
             "\x1b[1;2P\x1b[1;5Q\x1b[1;3R",
             {Ext(0x54), Ext(0x5F), Ext(0x6A)}},
        Case{"shift tab", "\x1b[Z", {Ext(0x0F)}},
        // Unknown or answer sequences vanish whole; the next key stays intact.
        Case{"device attributes", "\x1b[?62;22cx", {Key('x', 0x2D)}},
        Case{"unknown tilde", "\x1b[200~y\x1b[99~", {Key('y', 0x15)}},
        Case{"focus report", "\x1b[I\x1b[Oz", {Key('z', 0x2C)}},
        Case{"broken sequence", "\x1b[1;\x0d", {Key(13, 0x1C)}},
        Case{"unfinished at end", "\x1b[1;5", {}},
        // UTF-8: a character of the code page becomes its byte, others vanish.
        Case{"utf8", "\xc3\xa9\xe2\x82\xac\xe2\x96\x91", {Key(0x82, 0), Key(0xB0, 0)}},
        Case{"stray utf8 bytes", "\x80\xc3q", {Key('q', 0x10)}},
        // Mouse reports: cell position and the PC's button bits.
        Case{"sgr press drag release",
             "\x1b[<0;10;5M\x1b[<32;12;6M\x1b[<0;12;6m",
             {Mouse(10, 5, 1), Mouse(12, 6, 1), Mouse(12, 6, 0)}},
        Case{"sgr right and middle",
             "\x1b[<2;1;1M\x1b[<1;1;1M\x1b[<2;1;1m",
             {Mouse(1, 1, 2), Mouse(1, 1, 6), Mouse(1, 1, 4)}},
        Case{"sgr wheel keeps buttons", "\x1b[<64;3;4M", {Mouse(3, 4, 0)}},
        Case{"x10 press release", "\x1b[M *%\x1b[M#*%", {Mouse(10, 5, 1), Mouse(10, 5, 0)}},
        Case{"x10 far column", std::string("\x1b[M \x90!"), {Mouse(112, 1, 1)}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST(KeyDecoder, EscWaitsForWhatFollowsUntilTheDelay) {
  KeyDecoder d;
  std::vector<InputEvent> out;
  d.Feed("\x1b", out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(d.Pending());
  EXPECT_EQ(d.PendingDelayMs(), KeyDecoder::kEscDelayMs);
  d.Feed("c", out);  // within the delay: Alt-C
  EXPECT_EQ(out, std::vector<InputEvent>{Ext(0x2E)});
  out.clear();
  d.Feed("\x1b", out);
  d.Expire(out);  // the delay passed: Esc, and a later letter is a letter
  d.Feed("c", out);
  EXPECT_EQ(out, (std::vector<InputEvent>{Key(27, 1), Key('c', 0x2E)}));
  EXPECT_FALSE(d.Pending());
}

TEST(KeyDecoder, AltOAndAltBracketTypedByHandAfterTheDelay) {
  EXPECT_EQ(DecodeAll("\x1bO"), std::vector<InputEvent>{Ext(0x18)});
  EXPECT_EQ(DecodeAll("\x1b["), std::vector<InputEvent>{Ext(0x1A)});
}

TEST(KeyDecoder, InsideASequenceTheWaitIsLonger) {
  KeyDecoder d;
  std::vector<InputEvent> out;
  d.Feed("\x1b[1;", out);
  EXPECT_GT(d.PendingDelayMs(), KeyDecoder::kEscDelayMs);
  d.Feed("5C", out);
  EXPECT_EQ(out, std::vector<InputEvent>{Ext(116)});
}

TEST(KeyDecoder, KeypadFollowsNumLock) {
  // ESC O p..y: keypad 0-9, ESC O n: its point.
  const std::string keypad = "\x1bOw\x1bOx\x1bOp\x1bOn\x1bOu\x1bOM\x1bOk";
  EXPECT_EQ(DecodeAll(keypad, true),
            (std::vector<InputEvent>{Key('7', 0x47), Key('8', 0x48), Key('0', 0x52), Key('.', 0x53),
                                     Key('5', 0x4C), Key(13, 0x1C), Key('+', 0x4E)}));
  EXPECT_EQ(DecodeAll(keypad, false), (std::vector<InputEvent>{Ext(71), Ext(72), Ext(82), Ext(83),
                                                               Key(13, 0x1C), Key('+', 0x4E)}));
}

TEST(KeyDecoder, LongGarbageIsDroppedNotHoarded) {
  KeyDecoder d;
  std::vector<InputEvent> out;
  d.Feed("\x1b[" + std::string(100, '1'), out);
  EXPECT_FALSE(d.Pending());
  d.Feed("Aa", out);  // the garbage's final byte goes with it
  EXPECT_EQ(out, std::vector<InputEvent>{Key('a', 0x1E)});
}

// A sequence too long to be real is dropped whole, with its final byte, however
// the terminal's bytes are cut into reads.
TEST(KeyDecoder, LongGarbageIsDroppedAlikeWholeAndBytewise) {
  const std::vector<InputEvent> a{Key('a', 0x1E)};
  const std::vector<InputEvent> enterA{Key(13, 0x1C), Key('a', 0x1E)};
  const struct {
    std::string bytes;
    std::vector<InputEvent> want;
  } cases[] = {
      {"\x1b[" + std::string(70, '#') + "a", {}},  // intermediates, then the final
      {"\x1b[" + std::string(70, '#') + "1a", {Key('1', 0x02), a[0]}},  // broken off by a digit
      {"\x1b[" + std::string(80, '1') + "##~a", a},      // parameters and intermediates
      {"\x1bO" + std::string(70, ';') + "Pa", a},        // SS3 form
      {"\x1b[" + std::string(70, '1') + "\ra", enterA},  // broken off by Enter
      {"\x1b[" + std::string(63, '7') + "$Aa", a},       // too long for rxvt's Shift mark
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodeAll(c.bytes), c.want) << c.bytes.size();
    EXPECT_EQ(DecodeBytewise(c.bytes), c.want) << c.bytes.size();
  }
}

// A click whose press and release arrive in one read (a touchpad tap): the
// release waits for a later read, so that a poll in between sees the button
// down; a release of a button held since an earlier read goes at once.
TEST(KeyDecoder, AReleaseWaitsWhenItsPressCameInTheSameRead) {
  const std::vector<InputEvent> rightClick = DecodeAll("\x1b[<2;33;14M\x1b[<2;33;14ma");
  ASSERT_EQ(rightClick,
            (std::vector<InputEvent>{Mouse(33, 14, 2), Mouse(33, 14, 0), Key('a', 0x1E)}));
  EXPECT_EQ(EventsBeforeUnseenRelease(rightClick, 0), 1u);
  EXPECT_EQ(EventsBeforeUnseenRelease(rightClick, 2), 3u);

  const std::vector<InputEvent> drag{Mouse(47, 12, 1), Mouse(47, 15, 1), Mouse(47, 15, 0)};
  EXPECT_EQ(EventsBeforeUnseenRelease(drag, 0), 2u);
  EXPECT_EQ(EventsBeforeUnseenRelease({Key('a', 0x1E), Mouse(5, 5, 0)}, 0), 2u);
  // Right held from before, left pressed and let go in this read.
  EXPECT_EQ(EventsBeforeUnseenRelease({Mouse(5, 5, 3), Mouse(5, 5, 2), Mouse(5, 5, 0)}, 2), 1u);
}

}  // namespace
}  // namespace platform::terminal
