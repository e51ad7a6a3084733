/*
 * Turns the command tail into a full DOS path and hands it to the view routine, inside a screen
 * program run that supplies the tail and the exit status. The backdrop and key bar are drawn
 * first, so the document window goes on top of them.
 */
#include "zelview/zelview.h"

#include <cctype>

#include "platform/codepage437.h"
#include "runtime/screen_text.h"
#include "screenkit/program_run.h"
#include "screenkit/wallpaper.h"
#include "zelview/file_routines.h"
#include "zelview/view_file.h"

namespace zelview {

namespace {

constexpr auto kKeyBar =
    platform::Cp437("│ Esc to Exit │ To View - Use ↑↓, PgUp, PgDn, Home, or Ctrl-left │");

// The document in the current directory of the current drive, as DOS names it.
std::string DocumentPath(const std::string& name) {
  std::string currentDrive;
  std::string dir = CurrentDir(currentDrive);
  std::string path(1, char(CurrentDrive()));
  path += ":" + dir;
  // The root already ends in a backslash: "\" gives "C:\A.TXT", while "\DOCS" needs one added to
  // give "C:\DOCS\A.TXT".
  if (dir != "\\") path += "\\";
  return path + name;
}

}  // namespace

std::string DocumentName(const std::string& tail) {
  std::size_t from = tail.find_first_not_of(' ');
  // An empty or all-blank tail stops here, so the substr below never starts at npos.
  if (from == std::string::npos) return "";
  std::string name = tail.substr(from, tail.find_last_not_of(' ') - from + 1);
  // The cast matters because toupper is undefined for negative char values, which bytes above 127
  // can be.
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

int ZelviewMain(const std::string& tail) {
  return screenkit::RunScreenProgram(tail, [] {
    runtime::Cls();
    screenkit::Wallpaper();
    // The lambda captures nothing, so the tail is read back from the runtime.
    std::string path = DocumentPath(DocumentName(runtime::CommandTail()));
    screenkit::KeyBar(kKeyBar, 8, 15, 4);
    runtime::Locate(4, 5);
    int16_t width = 70, rows = 17, attr = 0x30, filter = 0, state = 0;
    ViewFile(path, width, rows, attr, filter, state);
    // A document that did not open: the screen cleared, no message.
    if (IoErrorOccurred()) runtime::Cls();
  });
}

}  // namespace zelview
