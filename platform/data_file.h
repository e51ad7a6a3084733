// Reading a data file of the suite (screen image, documents, tables). Only a
// regular file counts: a folder, a pipe or a device under the file's name is
// as if there were no file, so that a name pointing elsewhere can neither hang
// the program nor feed it without end. At most `limit` bytes are read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct DataFile {
  std::vector<uint8_t> bytes;  // the first bytes of the file, at most the limit asked for
  uint64_t size = 0;           // the size of the whole file
};

// The file at `path`, or nothing when there is no regular file there or it
// cannot be read.
std::optional<DataFile> ReadDataFile(const std::string& path, std::size_t limit);

}  // namespace platform
