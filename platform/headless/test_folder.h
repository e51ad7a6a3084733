// For tests that work with files: a fresh folder named after the running
// test, made the current directory for the fixture's lifetime and removed
// afterwards; and a sparse file.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::headless {

class TestFolder {
 public:
  explicit TestFolder(const std::string& prefix) : previous_(std::filesystem::current_path()) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) / (prefix + "_" + test->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    path_ = std::filesystem::canonical(path_);
    std::filesystem::current_path(path_);
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_, path_;
};

// Writes the file `name`: `head`, then `tail` from byte `at` on; the bytes
// between are NULs that take no room on the disk, so a test can have a file
// of gigabytes.
inline void WriteSparse(const std::string& name, const std::string& head, int64_t at,
                        const std::string& tail) {
  std::ofstream file(name, std::ios::binary);
  file << head;
  file.seekp(at);
  file << tail;
}

}  // namespace platform::headless
