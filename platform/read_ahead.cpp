#include "platform/read_ahead.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

bool ReadAhead::StampOf(int fd, Stamp& stamp) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  auto ns = [](const struct timespec& t) { return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
  stamp = {int64_t(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
  return true;
}

void ReadAhead::DropIfChanged(int fd) {
  sought_ = false;
  Stamp now;
  if (held_ && at_ < end_ && (!StampOf(fd, now) || !(now == stamp_))) Settle(fd);
}

bool ReadAhead::Fill(int fd) {
  int64_t offset = 0;
  if (held_) {
    offset = start_ + int64_t(end_);
  } else {
    off_t here = ::lseek(fd, 0, SEEK_CUR);
    if (here < 0) return false;
    offset = here;
  }
  // Taken before the read: a change during it is seen at the next check.
  Stamp stamp;
  if (!StampOf(fd, stamp)) return false;
  bytes_.resize(kSize);
  ssize_t n;
  do {
    n = ::read(fd, bytes_.data(), bytes_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) return false;
  if (n == 0 && held_) return true;  // nothing new: the held bytes stay
  held_ = true;
  stamp_ = stamp;
  start_ = offset;
  at_ = 0;
  end_ = std::size_t(n);
  return true;
}

int64_t ReadAhead::Read(int fd, std::span<uint8_t> out) {
  if (sought_) DropIfChanged(fd);
  std::size_t got = 0;
  while (got < out.size()) {
    if (held_ && at_ < end_) {
      std::size_t n = std::min(end_ - at_, out.size() - got);
      std::memcpy(out.data() + got, bytes_.data() + at_, n);
      at_ += n;
      got += n;
      continue;
    }
    std::size_t want = out.size() - got;
    if (want >= kSize) {
      // As much as a buffer or more goes straight to the caller.
      ssize_t n = -1;
      if (Settle(fd)) {
        do {
          n = ::read(fd, out.data() + got, want);
        } while (n < 0 && errno == EINTR);
      }
      if (n < 0) {
        if (got > 0) break;
        return -1;
      }
      if (n == 0) break;
      got += std::size_t(n);
      continue;
    }
    if (!Fill(fd)) {
      if (got > 0) break;
      return -1;
    }
    if (at_ == end_) break;  // the end of the file
  }
  return int64_t(got);
}

int64_t ReadAhead::Seek(int fd, int64_t offset, int whence) {
  if (held_) {
    // A place among the held bytes, the end of them included, is reached at once.
    const int64_t at = int64_t(at_), end = int64_t(end_);
    if (whence == SEEK_SET && offset >= start_ && offset - start_ <= end) {
      at_ = std::size_t(offset - start_);
      sought_ = true;
      return offset;
    }
    if (whence == SEEK_CUR && offset >= -at && offset <= end - at) {
      at_ = std::size_t(at + offset);
      sought_ = true;
      return start_ + at + offset;
    }
    if (!Settle(fd)) return -1;
  }
  off_t at = ::lseek(fd, off_t(offset), whence);
  return at < 0 ? -1 : int64_t(at);
}

bool ReadAhead::Settle(int fd) {
  if (!held_) return true;
  // With every held byte given, the descriptor already stands where reading goes on.
  if (at_ < end_ && ::lseek(fd, off_t(start_ + int64_t(at_)), SEEK_SET) < 0) return false;
  held_ = false;
  at_ = end_ = 0;
  return true;
}

}  // namespace platform
