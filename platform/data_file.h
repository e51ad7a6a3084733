// Reading a data file of the suite (screen image, documents, tables). Only a
// regular file counts: a folder, a pipe or a device under the file's name is
// as if there were no file, so that a name pointing elsewhere can neither hang
// the program nor feed it without end. At most `limit` bytes are read.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DataFile {
  std::vector<uint8_t> bytes;  // the first bytes of the file, at most the limit asked for
  uint64_t size = 0;           // the size of the whole file
};

// Opens a regular file at `path` without waiting, close-on-exec, with the
// open(2) `flags` and `mode`; the descriptor is left blocking. Gives -1 with
// errno set, EISDIR for anything that is not a regular file.
int OpenRegularFile(const std::string& path, int flags, mode_t mode = 0);

// The file at `path`, or nothing when there is no regular file there or it
// cannot be read.
std::optional<DataFile> ReadDataFile(const std::string& path, std::size_t limit);

}  // namespace platform
