// Zelview, the document viewer: shows the document named in its command tail,
// taken from the current directory, in a framed window over the backdrop.
#pragma once

#include <string>

namespace zelview {

// The document name of a command tail: leading blanks skipped, upper-cased,
// trailing blanks removed.
std::string DocumentName(const std::string& tail);

// One run of the viewer with its command tail; gives the exit status (0).
int ZelviewMain(const std::string& tail);

}  // namespace zelview
