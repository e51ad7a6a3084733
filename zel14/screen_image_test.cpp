/*
 * Tests the image loader and the two screen effects on a headless machine. Image files are written
 * with a known pattern, loaded, and compared cell by cell in the buffer or on the screen. What an
 * effect shows only for a moment is caught by a clock watcher, which looks at the screen while the
 * effect waits in its pauses. The failure tests load through one helper that turns the thrown
 * failure into its kind.
 */
#include "zel14/screen_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless_backend.h"
#include "platform/machine.h"
#include "runtime/failure.h"
#include "runtime/program.h"
#include "runtime/screen_text.h"
#include "screenkit/console.h"

namespace zel14 {
namespace {

using runtime::FailureKind;

struct Effects : testing::Test {
  platform::headless::HeadlessBackend backend;
  platform::Machine pc{backend};
  runtime::ProgramScope run{""};
  screenkit::ConsoleScope console;
  // One file per test: the tests of this suite may run at the same time.
  std::string path = testing::TempDir() + "zel_image_" +
                     testing::UnitTest::GetInstance()->current_test_info()->name() + ".scr";

  // Works for whatever a test left at the path: a file, a folder, a pipe, a link or nothing.
  void TearDown() override { std::filesystem::remove_all(path); }

  // A header with length `length` followed by `data` bytes of a pattern.
  void WriteImage(int length, int data) {
    // The length word and the data are set apart from each other, so that a file can promise more
    // than it holds.
    std::ofstream out(path, std::ios::binary);
    out << '\xFD' << '\x00' << '\xB8' << '\x34' << '\x12' << char(length & 0xFF)
        << char(length >> 8);
    // Even offsets hold letters, odd ones attributes from 10h to 16h. The periods of 26 and 7
    // cells share no factor, so a pair first repeats after 182 cells and a shifted copy shows.
    for (int i = 0; i < data; ++i) out << char(i % 2 == 0 ? 'A' + (i / 2) % 26 : 0x10 + i % 7);
  }
  FailureKind LoadFails() {
    ImageBuffer image{};
    try {
      LoadScreenImage(path, image);
    } catch (const runtime::Failure& f) {
      return f.kind();
    }
    // ADD_FAILURE does not leave the function, so a value is still needed; none of the callers
    // expects Overflow.
    ADD_FAILURE() << "no failure";
    return FailureKind::Overflow;
  }
};

TEST_F(Effects, FullImageIsWipedOnExactly) {
  WriteImage(4000, 4000);
  ImageBuffer image{};
  LoadScreenImage(path, image);
  EXPECT_EQ(image[0], 0);
  EXPECT_EQ(image[1], 0x1141);  // 'A' in attribute 11h
  EXPECT_EQ(image[2001], 0);
  runtime::Color(7, 0);
  runtime::Cls();
  bool checkedPassZero = false;
  backend.SetClockWatcher([&] {
    if (checkedPassZero) return;
    checkedPassZero = true;  // the first pause follows pass 0
    for (int col = 1; col <= 80; ++col) {
      bool strip = (col - 1) % 10 == 0;
      EXPECT_EQ(backend.Char(7, col) != ' ', strip) << col;
    }
  });
  SplashWipe(image, 1);
  // The watcher refers to a local of this test, while the backend belongs to the fixture and lives
  // longer.
  backend.SetClockWatcher(nullptr);
  EXPECT_TRUE(checkedPassZero);
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      // The byte offset in the file: row 2, column 1 gives 160, so the letter is 'A' + 80 % 26 =
      // 'C' and the attribute 10h + 161 % 7 = 10h.
      int i = ((row - 1) * 80 + (col - 1)) * 2;
      ASSERT_EQ(backend.Char(row, col), 'A' + (i / 2) % 26) << row << "," << col;
      ASSERT_EQ(backend.Attr(row, col), 0x10 + (i + 1) % 7) << row << "," << col;
    }
}

TEST_F(Effects, LongLengthWordLoadsOnlyTheBuffer) {
  WriteImage(5000, 5000);
  ImageBuffer image{};
  // EEh occurs in neither half of the pattern, so a cell that was not written stands out.
  image.fill(0xEEEE);
  LoadScreenImage(path, image);
  // Data bytes 0 to 4001 fill cells 1 to 2001; cell 0 is left as it was.
  EXPECT_EQ(image[0], 0xEEEE);
  for (std::size_t cell = 1; cell <= 2001; ++cell) {
    int i = int(cell - 1) * 2;
    uint16_t want = uint16_t((0x10 + (i + 1) % 7) << 8 | ('A' + (i / 2) % 26));
    ASSERT_EQ(image[cell], want) << cell;
  }
}

TEST_F(Effects, OnlyARegularFileIsAnImage) {
  std::filesystem::create_directory(path);  // a folder named like the file
  EXPECT_EQ(LoadFails(), FailureKind::FileNotFound);
  std::filesystem::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);  // would wait for a writer
  EXPECT_EQ(LoadFails(), FailureKind::FileNotFound);
  std::filesystem::remove(path);
  std::filesystem::create_symlink("/dev/zero", path);  // would never end
  EXPECT_EQ(LoadFails(), FailureKind::FileNotFound);
}

TEST_F(Effects, MissingOrShortFilesFail) {
  EXPECT_EQ(LoadFails(), FailureKind::FileNotFound);
  {
    // The block closes the stream, which puts the bytes in the file before it is loaded.
    std::ofstream out(path, std::ios::binary);
    out << "\xFD\x00";
  }
  EXPECT_EQ(LoadFails(), FailureKind::InputPastEndOfFile);
  // One byte short of the promised length is enough to fail.
  WriteImage(4000, 3999);
  EXPECT_EQ(LoadFails(), FailureKind::InputPastEndOfFile);
  // Only the header and 4002 bytes are read; the file's size still tells it short.
  WriteImage(6000, 5999);
  EXPECT_EQ(LoadFails(), FailureKind::InputPastEndOfFile);
}

TEST_F(Effects, ExitAnimationClosesTowardsRowThirteen) {
  runtime::Color(0, 7);
  runtime::Cls();
  bool onlyRow13Left = false, fullLine = false, dotLast = false;
  std::string closed;
  for (int i = 0; i < 80; ++i) closed += "17";
  backend.SetClockWatcher([&] {
    bool othersClosed = true;
    for (int row = 1; row <= 25; ++row)
      if (row != 13 && backend.AttrRow(row) != closed) othersClosed = false;
    // 70h is the black on grey set before the animation: row 13 must still be untouched when the
    // twelve closing steps are done.
    if (othersClosed && backend.Attr(13, 1) == 0x70) onlyRow13Left = true;
    if (backend.Char(13, 1) == 0xC4 && backend.Char(13, 80) == 0xC4 && backend.Attr(13, 1) == 0x1F)
      fullLine = true;
    if (backend.Char(13, 40) == '.' && backend.Attr(13, 40) == 0x1F) dotLast = true;
  });
  ExitAnimation(15);
  backend.SetClockWatcher(nullptr);
  EXPECT_TRUE(onlyRow13Left);
  EXPECT_TRUE(fullLine);
  EXPECT_TRUE(dotLast);
  // The final clearing uses 7 on 1, so the dot's cell is blank and back at 17h.
  EXPECT_EQ(backend.Attr(13, 40), 0x17);
  EXPECT_EQ(backend.Char(13, 40), ' ');
  EXPECT_TRUE(backend.CursorVisible());
  EXPECT_EQ(runtime::Program().foreground, 7);
  EXPECT_EQ(runtime::Program().background, 1);
}

}  // namespace
}  // namespace zel14
