// The one-line field editor: edits a field of fixed width in place on the
// screen (the field's cells are the edit buffer), in overwrite or insert
// mode, with an optional numeric filter and upper-casing, and returns on any
// key it does not handle itself.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/run_scope.h"

namespace screenkit {

// What a later call needs to resume editing the same field.
// Columns are kept as computed from the caller's column and the width, so a
// field may run off its row (or start left of column 1) without wrapping.
struct FieldEditorState {
  int firstCol = 0, lastCol = 0;  // 0-based; lastCol = firstCol + width - 1
  uint16_t firstOffset = 0, lastOffset = 0;
  int width = 0;
  uint8_t editAttr = 0;
  bool upcase = false;
  bool insert = false;
  uint8_t page = 0;
  uint16_t segment = 0;
  uint16_t rowBytes = 160;
  uint8_t cursorRow = 0;  // 0-based, at the last exit
  int cursorCol = 0;
};

// The running program's editor state.
FieldEditorState& FieldEditorMemory();

// Gives a run of a program a fresh editor state for the scope's lifetime.
using FieldEditorScope = runtime::RunScope<FieldEditorState>;

// Edits `text` (its length is the field width) at (`row`, `col`). `code` in:
// 1 resume, 2 resume with the cursor at `col`, anything else a fresh start;
// out: the key that ended editing, its character code 1 to 31 or minus the
// scan code of an extended key. `len` gets the length up to the last
// non-blank cell. `text` keeps its length: a resume with a text shorter than
// the field gets only the cells it holds. `numeric` 1 accepts only "-+.Ee0123456789"; `upcase` 1
// stores letters in upper case.
void FieldEditor(std::string& text, int16_t& len, int16_t& code, int16_t& numeric, int16_t& upcase,
                 int16_t& doneAttr, int16_t& editAttr, int16_t& row, int16_t& col);

}  // namespace screenkit
