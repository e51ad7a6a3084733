#include "platform/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int OpenRegularFile(const std::string& path, int flags, mode_t mode) {
  struct stat st {};
  // A name that is there and is no regular file is never opened at all.
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    errno = EISDIR;
    return -1;
  }
  // Non-blocking, so that a pipe put there meanwhile does not wait for its other end.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::optional<DataFile> ReadDataFile(const std::string& path, std::size_t limit) {
  int fd = OpenRegularFile(path, O_RDONLY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<DataFile> file;
  if (::fstat(fd, &st) == 0) {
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
