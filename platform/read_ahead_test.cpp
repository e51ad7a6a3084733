#include "platform/read_ahead.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <set>
#include <string>

#include "platform/headless/test_folder.h"

namespace platform {
namespace {

constexpr std::size_t kSize = ReadAhead::kSize;

// A file of `size` bytes that differ from their neighbours, opened for reading.
struct AheadFile : testing::Test {
  headless::TestFolder work{"ahead"};
  std::string bytes;
  int fd = -1;
  ReadAhead ahead;

  void Make(std::size_t size) {
    bytes.clear();
    for (std::size_t i = 0; i < size; ++i) bytes += char('a' + i % 23 + i / 1000 % 3);
    std::ofstream("F", std::ios::binary) << bytes;
    fd = ::open("F", O_RDONLY);
    ASSERT_GE(fd, 0);
  }
  void TearDown() override {
    if (fd >= 0) ::close(fd);
  }
  std::string Read(std::size_t n) {
    std::string out(n, '\0');
    int64_t got = ahead.Read(fd, {reinterpret_cast<uint8_t*>(out.data()), n});
    out.resize(got < 0 ? 0 : std::size_t(got));
    return out;
  }
  off_t SystemOffset() const { return ::lseek(fd, 0, SEEK_CUR); }
};

TEST_F(AheadFile, SmallPiecesCostOneSystemReadPerBuffer) {
  Make(3 * kSize + 100);
  std::string all;
  std::set<off_t> offsets;  // where the descriptor stood after each piece
  for (std::string piece; !(piece = Read(82)).empty();) {
    all += piece;
    offsets.insert(SystemOffset());
  }
  EXPECT_EQ(all, bytes);
  EXPECT_EQ(offsets, (std::set<off_t>{kSize, 2 * kSize, 3 * kSize, off_t(bytes.size())}));
  // Pieces of any size, one larger than the buffer among them, join up too.
  ASSERT_EQ(ahead.Seek(fd, 0, SEEK_SET), 0);
  all.clear();
  for (std::size_t n : {1ul, 82ul, kSize + 5, 4096ul, kSize, 2 * kSize}) all += Read(n);
  EXPECT_EQ(all, bytes);
}

TEST_F(AheadFile, SeeksInsideTheHeldBytesAndOutside) {
  Make(2 * kSize);
  ASSERT_EQ(Read(100), bytes.substr(0, 100));
  struct Case {
    int64_t offset;
    int whence;
    int64_t position;  // where reading goes on
    bool system;       // the seek needed the system
  };
  const Case cases[] = {
      {-98, SEEK_CUR, 2, false},
      {40, SEEK_SET, 40, false},
      {0, SEEK_CUR, 44, false},                   // 4 bytes are read after each seek
      {kSize, SEEK_SET, kSize, false},            // the end of the held bytes
      {kSize + 10, SEEK_SET, kSize + 10, false},  // the next buffer is held now
      {-20, SEEK_CUR, kSize - 6, true},           // before the bytes held
      {-10, SEEK_END, 2 * kSize - 10, true},
      {3, SEEK_SET, 3, true},
  };
  for (const Case& c : cases) {
    off_t before = SystemOffset();
    EXPECT_EQ(ahead.Seek(fd, c.offset, c.whence), c.position) << c.offset;
    if (!c.system) {
      EXPECT_EQ(SystemOffset(), before) << c.offset;
    }
    EXPECT_EQ(Read(4), bytes.substr(std::size_t(c.position), 4)) << c.offset;
  }
  // A seek before the start fails as the system's does and moves nothing.
  for (int whence : {SEEK_SET, SEEK_CUR, SEEK_END}) {
    errno = 0;
    EXPECT_EQ(ahead.Seek(fd, -3 * int64_t(kSize), whence), -1) << whence;
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(Read(2), bytes.substr(7 + 2 * std::size_t(whence), 2)) << whence;
  }
}

TEST_F(AheadFile, AFileThatGrowsAfterTheBufferWasFilled) {
  Make(10);
  EXPECT_EQ(Read(4), bytes.substr(0, 4));  // the whole file is held now
  std::ofstream("F", std::ios::binary | std::ios::app) << "XYZ";
  EXPECT_EQ(Read(20), bytes.substr(4) + "XYZ");
  EXPECT_EQ(Read(1), "");
  std::ofstream("F", std::ios::binary | std::ios::app) << "W";
  EXPECT_EQ(Read(1), "W");
  EXPECT_EQ(ahead.Seek(fd, -3, SEEK_CUR), 11);
  EXPECT_EQ(Read(3), "YZW");
}

// A file written again while its bytes are held: what reading finds after a
// seek is the file as it is now, as without a buffer.
TEST_F(AheadFile, AFileWrittenAgainIsReadAfreshAfterASeek) {
  Make(1000);
  ASSERT_EQ(Read(10), bytes.substr(0, 10));  // the whole file is held now
  std::ofstream("F", std::ios::binary | std::ios::trunc) << "cut short";
  EXPECT_EQ(ahead.Seek(fd, 4, SEEK_SET), 4);
  EXPECT_EQ(Read(20), "short");
  EXPECT_EQ(ahead.Seek(fd, 10, SEEK_SET), 10);
  EXPECT_EQ(Read(1), "");
  // The same length, another modification time.
  ASSERT_EQ(ahead.Seek(fd, 0, SEEK_SET), 0);
  ASSERT_EQ(Read(3), "cut");
  std::ofstream("F", std::ios::binary | std::ios::trunc) << "new bytes";
  const struct timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
  ASSERT_EQ(::futimens(fd, times), 0);
  EXPECT_EQ(ahead.Seek(fd, -3, SEEK_CUR), 0);
  EXPECT_EQ(Read(9), "new bytes");
}

TEST_F(AheadFile, SettlePutsTheDescriptorWhereReadingStands) {
  Make(1000);
  Read(10);
  EXPECT_EQ(SystemOffset(), 1000);
  EXPECT_TRUE(ahead.Settle(fd));
  EXPECT_EQ(SystemOffset(), 10);
  EXPECT_EQ(Read(3), bytes.substr(10, 3));
}

}  // namespace
}  // namespace platform
