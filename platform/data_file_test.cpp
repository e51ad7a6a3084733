/*
 * Checks ReadDataFile against real files, links, a folder and a pipe, which each test creates in a
 * temporary folder of its own.
 */
#include "platform/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DataFileTest : testing::Test {
  // Named after the running test, so that tests run side by side do not share files.
  fs::path dir =
      fs::path(testing::TempDir()) /
      ("zel_data_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override { fs::create_directories(dir); }
  // Removes the links themselves, not what they point to.
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DataFileTest, RegularFileGivesItsFirstBytesAndItsSize) {
  std::string path = (dir / "f").string();
  // The temporary stream closes at the end of this statement, so the bytes are on file before the
  // read.
  std::ofstream(path, std::ios::binary) << "0123456789";
  auto all = ReadDataFile(path, 100);
  ASSERT_TRUE(all);
  EXPECT_EQ(std::string(all->bytes.begin(), all->bytes.end()), "0123456789");
  EXPECT_EQ(all->size, 10u);
  // The limit of 4 cuts only the bytes; the size still reports all 10.
  auto head = ReadDataFile(path, 4);
  ASSERT_TRUE(head);
  EXPECT_EQ(std::string(head->bytes.begin(), head->bytes.end()), "0123");
  EXPECT_EQ(head->size, 10u);
  // Through a link to a regular file it is the same file.
  fs::create_symlink(path, dir / "link");
  ASSERT_TRUE(ReadDataFile((dir / "link").string(), 4));
}

// The missing name fails when it is opened; the other three are turned away by their file type
// before any open. The type check follows links, so the link counts as the device behind it.
TEST_F(DataFileTest, AnythingButARegularFileIsNoFile) {
  fs::create_directory(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);  // no writer: opening must not wait
  fs::create_symlink("/dev/zero", dir / "zero");         // would never end
  for (const char* name : {"missing", "folder", "fifo", "zero"})
    EXPECT_FALSE(ReadDataFile((dir / name).string(), 1 << 20)) << name;
}

}  // namespace
}  // namespace platform
