// The field editor on the test backend with everything fuzzed: start code,
// row and column over the whole 16-bit range, filters, the field's text and
// keys, then a resume with a second text of any length and more keys. The
// editor must never write outside its text; the sanitizers and the C++
// library's assertions catch the rest.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzzing/check.h"
#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "screenkit/field_editor.h"
#include "screenkit/program_run.h"

using platform::headless::HeadlessBackend;
using platform::headless::Script;
using platform::headless::ScriptExhausted;

namespace {

struct Input {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint8_t Byte() { return at < size ? data[at++] : 0; }
  int16_t Word() { return int16_t(Byte() | Byte() << 8); }
  std::string Text(size_t n) {
    std::string s;
    while (n-- > 0) s += char(Byte());
    return s;
  }
  Script Keys() {
    Script keys;
    for (int n = Byte() % 24; n > 0 && at < size; --n) keys.Key(uint16_t(Word()));
    return keys;
  }
};

// One editing call; the script's end ends it as a user who stops typing would.
void Edit(HeadlessBackend& backend, Script keys, std::string& text, int16_t code, int16_t numeric,
          int16_t upcase, int16_t row, int16_t col) {
  backend.SetScript(keys);
  const size_t width = text.size();
  int16_t len = 0, done = 0x30, edit = 0x1F;
  try {
    screenkit::FieldEditor(text, len, code, numeric, upcase, done, edit, row, col);
  } catch (const ScriptExhausted&) {
  }
  FUZZ_CHECK(text.size() == width);
  // The length counts the field's own cells, which a resume's text may not all hold.
  const screenkit::FieldEditorState& field = screenkit::FieldEditorMemory();
  FUZZ_CHECK(len >= 0 && len <= field.lastCol - field.firstCol + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Input in{data, size};
  const int16_t code = in.Word(), row = in.Word(), col = in.Word();
  const uint8_t flags = in.Byte();
  const int16_t numeric = flags & 1, upcase = (flags >> 1) & 1;
  const size_t width = in.Byte() % 100;
  std::string text = in.Text(width);
  Script first = in.Keys();
  const int16_t resume = int16_t(in.Word() % 3 == 0 ? 257 : in.Word() % 2 + 1);
  std::string second = in.Text(in.Byte() % 100);
  Script more = in.Keys();

  HeadlessBackend backend;
  backend.SetGrace(0.02);
  platform::Machine pc{backend};
  screenkit::RunScreenProgram("", [&] {
    Edit(backend, first, text, code, numeric, upcase, row, col);
    Edit(backend, more, second, resume, numeric, upcase, row, col);
  });
  return 0;
}
