/*
 * Turns the byte stream of a terminal into PC key words and mouse events. Feed appends new bytes
 * to pending_ and lets DecodeOne take one key or sequence at a time from the front; a result of 0
 * means the sequence is still incomplete, and its bytes wait for the next Feed or for Expire.
 * Overlong sequences switch discard_ on, and Discarded then swallows their remainder, even across
 * several Feed calls. Mouse reports update buttons_, so each mouse event carries the full button
 * state.
 */
#include "platform/terminal/key_decoder.h"

#include <optional>

#include "platform/codepage437.h"
#include "platform/terminal/scan_codes.h"

namespace platform::terminal {

namespace {

constexpr char kEsc = '\x1b';

// An empty key adds no event. Callers still count the bytes as used, so a well-formed but unknown
// sequence vanishes instead of showing up as typed characters.
void Emit(std::vector<InputEvent>& out, std::optional<KeyWord> key) {
  if (key) out.push_back({InputEvent::Kind::Key, *key, {}});
}

// Parameters of a control sequence: numbers separated by ';' (or ':').
struct Params {
  char prefix = 0;  // '<', '=', '>' or '?' before the numbers
  std::vector<int> n;
  bool onlyDigits = true;
  // A parameter that is absent, empty or 0 gives `missing`, so ESC [ ; 5 D reads like ESC [ 1 ; 5
  // D.
  int At(std::size_t i, int missing) const { return i < n.size() && n[i] > 0 ? n[i] : missing; }
  // xterm's modifier parameter (1 + Shift 1, Alt 2, Ctrl 4) at index i.
  int Modifiers(std::size_t i) const { return At(i, 1) - 1; }
};

// Empty text leaves n empty, which callers tell apart from a given number; "1;5" gives {1, 5} and
// clears onlyDigits because of the separator.
Params ParseParams(std::string_view text) {
  Params p;
  if (!text.empty() && text[0] >= 0x3C && text[0] <= 0x3F) {
    p.prefix = text[0];
    text.remove_prefix(1);
  }
  if (text.empty()) return p;
  p.n.push_back(0);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // The cap keeps a long run of digits from overflowing int: at most 100000 * 10 + 9 is
      // computed before it is cut back.
      p.n.back() = std::min(p.n.back() * 10 + (c - '0'), 100000);
    } else {
      p.onlyDigits = false;
      if (c == ';' || c == ':') p.n.push_back(0);
    }
  }
  return p;
}

// The codes of the function keys have gaps at 16 and 22, hence the three offsets: 15 is F5, 17 is
// 17 - 11 = F6, 23 is 23 - 12 = F11.
std::optional<KeyWord> TildeKey(int code, int mods) {
  switch (code) {
    case 1:
    case 7: return NamedKey(Named::Home, mods);
    case 2: return NamedKey(Named::Ins, mods);
    case 3: return NamedKey(Named::Del, mods);
    case 4:
    case 8: return NamedKey(Named::End, mods);
    case 5: return NamedKey(Named::PgUp, mods);
    case 6: return NamedKey(Named::PgDn, mods);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return FunctionKey(code - 10, mods);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return FunctionKey(code - 11, mods);
    case 23:
    case 24: return FunctionKey(code - 12, mods);
    default: return std::nullopt;
  }
}

// Cursor keys and F1-F4 by the final byte shared by CSI and SS3 forms.
std::optional<KeyWord> LetterKey(char final, int mods) {
  switch (final) {
    case 'A': return NamedKey(Named::Up, mods);
    case 'B': return NamedKey(Named::Down, mods);
    case 'C': return NamedKey(Named::Right, mods);
    case 'D': return NamedKey(Named::Left, mods);
    case 'H': return NamedKey(Named::Home, mods);
    case 'F': return NamedKey(Named::End, mods);
    case 'E': return NamedKey(Named::Centre, mods);
    case 'P':
    case 'Q':
    case 'R':
    case 'S': return FunctionKey(final - 'P' + 1, mods);
    default: return std::nullopt;
  }
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, std::vector<InputEvent>& out) {
  pending_.append(bytes);
  std::size_t at = 0;
  while (at < pending_.size()) {
    // This view stays valid through the round because pending_ is not changed until the loop is
    // over.
    std::string_view rest = std::string_view(pending_).substr(at);
    if (discard_ != Discard::None) {  // uses all of `rest`, or ends the discarding
      at += Discarded(rest);
      continue;
    }
    std::size_t used = DecodeOne(rest, out);
    if (used == 0) break;
    at += used;
  }
  pending_.erase(0, at);
}

// Returns how many bytes of s to drop. If the sequence ends here, discard_ goes back to None, so
// Feed moves on even when the result is 0. A byte that cannot belong to the sequence, such as a
// new ESC, is left for DecodeOne.
std::size_t KeyDecoder::Discarded(std::string_view s) {
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    const uint8_t b = uint8_t(s[i]);
    const bool parameter = b >= 0x30 && b <= 0x3F, intermediate = b >= 0x20 && b <= 0x2F;
    if (discard_ == Discard::Parameters && intermediate) discard_ = Discard::Intermediates;
    const bool more = discard_ == Discard::Ss3          ? (b >= '0' && b <= '9') || b == ';'
                      : discard_ == Discard::Parameters ? parameter || intermediate
                                                        : intermediate;
    if (more) continue;
    discard_ = Discard::None;
    return b >= 0x40 && b <= 0x7E ? i + 1 : i;  // its final byte goes with it
  }
  return i;
}

// Settles what is left once no more bytes are expected. A lone ESC is the Esc key; ESC with one
// byte can only be the start of a CSI or SS3 form, so it becomes an Alt key. Longer remains and
// unfinished UTF-8 are dropped.
void KeyDecoder::Expire(std::vector<InputEvent>& out) {
  if (pending_.empty()) return;
  if (pending_ == "\x1b") {
    Emit(out, KeyOfByte(0x1B));
  } else if (pending_.size() == 2 && pending_[0] == kEsc) {
    Emit(out, AltKeyOf(uint8_t(pending_[1])));  // Alt-[ or Alt-O typed by hand
  }
  pending_.clear();
  discard_ = Discard::None;
}

// One or two bytes starting with ESC may be a key typed by hand, so they get a delay of their own;
// anything longer is a sequence still arriving.
int KeyDecoder::PendingDelayMs() const {
  return pending_.size() <= 2 && !pending_.empty() && pending_[0] == kEsc ? kEscDelayMs
                                                                          : kSequenceDelayMs;
}

// Returns the number of bytes used from the front of s, or 0 to wait for more. s must not be
// empty.
std::size_t KeyDecoder::DecodeOne(std::string_view s, std::vector<InputEvent>& out) {
  uint8_t b = uint8_t(s[0]);
  if (b >= 0x80) return DecodeUtf8(s, out);
  if (b != 0x1B) {
    Emit(out, KeyOfByte(b));
    return 1;
  }
  if (s.size() < 2) return 0;
  uint8_t c = uint8_t(s[1]);
  if (c == '[') return DecodeCsi(s, out);
  if (c == 'O') return DecodeSs3(s, out);
  if (c >= 0x80) return 1;  // Alt with a non-ASCII character: the character alone
  if (auto alt = AltKeyOf(c)) {
    Emit(out, alt);
    return 2;
  }
  Emit(out, KeyOfByte(0x1B));  // Esc, then the byte after it on its own
  return 1;
}

std::size_t KeyDecoder::DecodeCsi(std::string_view s, std::vector<InputEvent>& out) {
  // s starts with ESC [
  if (s.size() < 3) return 0;
  if (s[2] == '[') {  // Linux console: ESC [ [ A..E are F1..F5
    if (s.size() < 4) return 0;
    if (s[3] >= 'A' && s[3] <= 'E') Emit(out, FunctionKey(s[3] - 'A' + 1, 0));
    return 4;
  }
  if (s[2] == 'M') {  // X10 mouse report: three bytes, each value + 32
    if (s.size() < 6) return 0;
    // Each byte carries 32 extra, so a column byte of 33 is column 1. This form reports a release
    // as button 3, hence release is passed as false.
    Mouse(uint8_t(s[3]) - 32, uint8_t(s[4]) - 32, uint8_t(s[5]) - 32, false, false, out);
    return 6;
  }
  std::size_t i = 2;
  while (i < s.size() && uint8_t(s[i]) >= 0x30 && uint8_t(s[i]) <= 0x3F) ++i;
  std::size_t paramEnd = i;
  // Tested before asking for more input; otherwise an endless run of parameters would pile up in
  // pending_.
  if (paramEnd > kLongestSequence) {  // garbage, whatever follows the parameters
    discard_ = Discard::Parameters;
    return paramEnd;
  }
  Params p = ParseParams(s.substr(2, paramEnd - 2));
  // rxvt marks Shift with a final '$' after plain digits (ESC [ 7 $ is Shift-Home).
  if (i < s.size() && s[i] == '$' && p.prefix == 0 && p.onlyDigits && !p.n.empty()) {
    // '$' is itself an intermediate byte, so it must be caught before the loop below takes it and
    // waits for a final byte.
    Emit(out, TildeKey(p.At(0, 0), kShift));
    return i + 1;
  }
  while (i < s.size() && uint8_t(s[i]) >= 0x20 && uint8_t(s[i]) <= 0x2F) ++i;
  if (i > kLongestSequence) {
    // Once intermediates have begun, a parameter byte no longer belongs to the sequence, so the
    // discarding has to know which part was reached.
    discard_ = i > paramEnd ? Discard::Intermediates : Discard::Parameters;
    return i;
  }
  if (i >= s.size()) return 0;
  uint8_t final = uint8_t(s[i]);
  // The offending byte is not counted as used: an ESC here starts the next sequence.
  if (final < 0x40 || final > 0x7E) return i;  // broken off: drop what came so far
  bool plain = p.prefix == 0 && i == paramEnd;
  if (p.prefix == '<' && (final == 'M' || final == 'm') && i == paramEnd) {
    Mouse(p.At(0, 0), p.At(1, 1), p.At(2, 1), final == 'm', true, out);
  } else if (plain && final == '~') {
    // ESC [ 3 ; 5 ~ gives code 3 and modifiers 5 - 1 = 4, which is Ctrl-Del.
    Emit(out, TildeKey(p.At(0, 0), p.Modifiers(1)));
  } else if (plain && final == '^') {
    Emit(out, TildeKey(p.At(0, 0), kCtrl));
  } else if (plain && final == '@') {
    Emit(out, TildeKey(p.At(0, 0), kCtrl | kShift));
  } else if (plain && final == 'Z') {
    Emit(out, MakeKey(0, scan::kTab));  // Shift-Tab
  } else if (plain && final >= 'a' && final <= 'd') {
    Emit(out, LetterKey(char("ABCD"[final - 'a']), kShift));  // rxvt Shift-arrows
  } else if (plain) {
    // ESC [ 1 ; 5 D (xterm) or ESC [ 5 D (older forms): the modifier is the last number.
    int mods = p.n.size() >= 2 ? p.Modifiers(1) : p.Modifiers(0);
    Emit(out, LetterKey(char(final), mods));
  }
  return i + 1;
}

std::size_t KeyDecoder::DecodeSs3(std::string_view s, std::vector<InputEvent>& out) {
  // s starts with ESC O
  std::size_t i = 2;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
  if (i > kLongestSequence) {
    discard_ = Discard::Ss3;
    return i;
  }
  if (i >= s.size()) return 0;
  uint8_t final = uint8_t(s[i]);
  if (final < 0x40 || final > 0x7E) {
    if (i > 2) return i;  // broken off
    // Nothing stood between ESC O and a byte that cannot end the form, so this was Alt-O; that
    // byte is decoded on its own next.
    Emit(out, AltKeyOf('O'));
    return 2;
  }
  Params p = ParseParams(s.substr(2, i - 2));
  // The last number is the modifier: both ESC O 5 P and ESC O 1 ; 5 P give 4, Ctrl-F1.
  int mods = p.n.empty() ? 0 : p.Modifiers(p.n.size() - 1);
  if (final >= 'a' && final <= 'd') {
    Emit(out, LetterKey(char("ABCD"[final - 'a']), kCtrl));  // rxvt Ctrl-arrows
  } else if ((final >= 'j' && final <= 'y') || final == 'M' || final == 'X') {
    Keypad(char(final), out);
  } else {
    Emit(out, LetterKey(char(final), mods));
  }
  return i + 1;
}

// Num Lock decides between the digit and the cursor key on the same cap. Both tables are indexed
// by digit: 'w' - 'p' = 7 gives '7' with scan code 47h, or Home.
void KeyDecoder::Keypad(char final, std::vector<InputEvent>& out) {
  // ESC O p..y are the digits 0-9 of the keypad, ESC O n its point.
  static constexpr uint8_t kDigitScan[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B,
                                             0x4C, 0x4D, 0x47, 0x48, 0x49};
  static constexpr Named kCursor[10] = {Named::Ins,  Named::End,    Named::Down,  Named::PgDn,
                                        Named::Left, Named::Centre, Named::Right, Named::Home,
                                        Named::Up,   Named::PgUp};
  if (final >= 'p' && final <= 'y') {
    int d = final - 'p';
    Emit(out, numLock_ ? std::optional<KeyWord>(MakeKey(uint8_t('0' + d), kDigitScan[d]))
                       : NamedKey(kCursor[d], 0));
    return;
  }
  switch (final) {
    case 'n':
      Emit(out,
           numLock_ ? std::optional<KeyWord>(MakeKey('.', scan::kDel)) : NamedKey(Named::Del, 0));
      break;
    case 'M': Emit(out, MakeKey(0x0D, scan::kEnter)); break;
    case 'j': Emit(out, MakeKey('*', 0x37)); break;
    case 'k':
    case 'l': Emit(out, MakeKey('+', 0x4E)); break;
    case 'm': Emit(out, MakeKey('-', 0x4A)); break;
    case 'o': Emit(out, MakeKey('/', 0x35)); break;
    default: break;  // keypad '=' and the rest: no PC key
  }
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view s, std::vector<InputEvent>& out) {
  uint8_t lead = uint8_t(s[0]);
  std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The second test is needed because leads from F5h up also pass the >= E0h check above and come
  // out with length 3.
  if (length == 0 || lead >= 0xF5) return 1;  // stray continuation or invalid lead: dropped
  // The mask keeps the payload bits of the lead: 1Fh, 0Fh or 07h for lengths 2, 3 and 4. C3 A9
  // gives 3, then 3 << 6 | 29h = E9h.
  char32_t ch = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= s.size()) return 0;
    uint8_t cont = uint8_t(s[k]);
    if ((cont & 0xC0) != 0x80) return k;  // broken: drop what came so far
    ch = ch << 6 | (cont & 0x3F);
  }
  // A character without a code page 437 byte of 80h or above is used up without an event.
  if (auto byte = UnicodeToCp437(ch); byte && *byte >= 0x80) Emit(out, MakeKey(*byte, 0));
  return length;
}

void KeyDecoder::Mouse(int code, int col, int row, bool release, bool sgr,
                       std::vector<InputEvent>& out) {
  static constexpr int kPcBit[3] = {1, 4, 2};  // terminal buttons left, middle, right
  int button = code & 3;
  bool wheel = (code & 64) != 0 || (code & 128) != 0;
  bool motion = (code & 32) != 0;
  // Wheel reports leave buttons_ alone, since their low bits do not name a held button; they still
  // produce an event with the current position.
  if (!wheel) {
    if (button == 3) {
      // X10 release (which button is not said), or motion with no button held.
      if (!sgr || motion) buttons_ = 0;
    } else if (release) {
      buttons_ &= ~kPcBit[button];
    } else {
      buttons_ |= kPcBit[button];
    }
  }
  InputEvent e;
  e.kind = InputEvent::Kind::Mouse;
  e.mouse = {std::max(col, 1), std::max(row, 1), buttons_};
  out.push_back(e);
}

// Finds the first event that releases a button pressed within this same batch, so that a caller
// can stop before it and let the press be seen. With none held before, states 1 then 0 return
// index 1. A button already down in buttonsBefore may be released freely, and without a match the
// whole size is returned.
std::size_t EventsBeforeUnseenRelease(const std::vector<InputEvent>& events, int buttonsBefore) {
  int buttons = buttonsBefore, pressedHere = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (events[i].kind != InputEvent::Kind::Mouse) continue;
    int now = events[i].mouse.buttons;
    if (buttons & ~now & pressedHere) return i;
    pressedHere |= now & ~buttons;
    buttons = now;
  }
  return events.size();
}

}  // namespace platform::terminal
