// Turns a document kept readable in git (UTF-8, lines ended by LF) into the
// bytes the viewer reads: code page 437, every line ended by CR LF, one
// end-of-file byte 1Ah after the last line.
//
// A source that cannot be turned exactly is refused, never patched: a
// character without a code-page-437 byte, a CR, a 1Ah, any other control
// character but the tab, bytes that are not UTF-8, or the glyph of a control
// byte (☺ for 01h to ▼ for 1Fh): the viewer would show it, but as a byte it
// could read as a tab, a line end or the end of the file, and a printer
// given the document acts on it (18h, ↑, cancels the line). Write a word.
#pragma once

#include <string>
#include <string_view>

namespace documents {

struct Converted {
  std::string bytes;  // the document as the viewer reads it; empty on error
  std::string error;  // empty when the source was taken, else "line N: why"
};

// The document of a UTF-8 source. A last line without its LF is ended too.
Converted ConvertDocument(std::string_view utf8);

}  // namespace documents
