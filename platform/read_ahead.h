// Reading a regular file by descriptor through a buffer of the bytes ahead,
// so that a program reading in small pieces costs one system call per buffer,
// not one per piece. While bytes are held, the descriptor's own offset stands
// at the end of them and the position read so far lies inside them.
//
// A read that reaches the end of the held bytes reads the file again, so a
// file that grows shows what was added. A seek to a place among the held bytes
// only moves within them; any other seek drops them and is made by the system
// as without a buffer, with the same results and errors. The first read after
// a seek uses the held bytes only while the file is unchanged since they were
// read (its length and times), so a file written again while it is read shows
// what it holds now.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class ReadAhead {
 public:
  static constexpr std::size_t kSize = 64 * 1024;

  // Fills `out` from the position read so far: the number of bytes, fewer at
  // the end of the file, or -1 with errno set when nothing could be read. What
  // is a buffer long or longer is read straight into `out`.
  int64_t Read(int fd, std::span<uint8_t> out);
  // lseek(2) with `whence` SEEK_SET, SEEK_CUR or SEEK_END: the new position,
  // or -1 with errno set.
  int64_t Seek(int fd, int64_t offset, int whence);
  // Puts the descriptor's offset back at the position read so far and drops
  // the held bytes, before the descriptor is used for anything else; false
  // with errno set when that fails.
  bool Settle(int fd);

 private:
  // Reads the bytes that follow the held ones; false with errno set on failure.
  bool Fill(int fd);
  // Drops the held bytes when the file changed since they were read.
  void DropIfChanged(int fd);

  // What tells a file written again: its length and times when bytes were read.
  struct Stamp {
    int64_t size = 0, modified = 0, changed = 0;
    bool operator==(const Stamp&) const = default;
  };
  static bool StampOf(int fd, Stamp& stamp);

  std::vector<uint8_t> bytes_;
  bool held_ = false;
  bool sought_ = false;           // a seek among the held bytes since the last read
  Stamp stamp_;                   // of the file when the held bytes were read
  int64_t start_ = 0;             // the file offset of bytes_[0]
  std::size_t at_ = 0, end_ = 0;  // the next byte to give, the number held
};

}  // namespace platform
