#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::optional<DataFile> ReadDataFile(const std::string& path, std::size_t limit) {
  // Non-blocking, so that opening a pipe does not wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<DataFile> file;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    file.emplace();
    file->size = uint64_t(st.st_size);
    file->bytes.resize(std::min<uint64_t>(limit, file->size));
    std::size_t got = 0;
    while (got < file->bytes.size()) {
      ssize_t n = ::read(fd, file->bytes.data() + got, file->bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        file.reset();
        break;
      }
      if (n == 0) break;  // shorter than it was a moment ago
      got += std::size_t(n);
    }
    if (file) file->bytes.resize(got);
  }
  ::close(fd);
  return file;
}

}  // namespace platform
