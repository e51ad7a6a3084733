#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/dos.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/test_folder.h"
#include "platform/machine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using headless::HeadlessBackend;

// A machine working in a folder of its own.
struct DosFiles : testing::Test {
  // The order of these members matters: the folder must exist before its path is taken, and the
  // backend must be built before the machine that refers to it and outlive it.
  headless::TestFolder work{"dos"};
  fs::path folder = work.path();
  HeadlessBackend backend;
  Machine machine{backend};

  void SetUp() override {
    fs::create_directory("sub");
    // Eight bytes, a number the seek test relies on. Binary mode keeps the line ends as written.
    Write("DOC", "AB\r\nCD\r\n");
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  Dos& dos() { return machine.dos(); }
  // The error number of a refused call (0 when it was not refused).
  static uint32_t Refusal(DosReply r) { return r.carry ? r.value : 0; }
};

// Whether some descriptor of this process that is open on `path` is close-on-exec.
bool OpenCloseOnExec(const fs::path& path) {
  for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    // The error code keeps an entry that cannot be read from throwing; it simply does not match.
    if (fs::read_symlink(entry.path(), ec) == path) {
      int fd = std::stoi(entry.path().filename().string());
      return (::fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0;
    }
  }
  return false;
}

TEST_F(DosFiles, OpenTakesOnlyRegularFilesAndNeverWaits) {
  // Nobody holds the other end of this FIFO, so an ordinary blocking open would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo("FIFO", 0644), 0);
  struct Case {
    std::string name;
    uint8_t mode;
    uint32_t refusal;
  };
  for (const Case& c :
       {Case{"DOC", 0, 0}, Case{"c:DOC", 0, 0}, Case{"sub\\..\\DOC", 0, 0}, Case{"MISSING", 0, 2},
        Case{"NOWHERE\\DOC", 0, 3}, Case{"D:\\DOC", 0, 3}, Case{"DOC", 3, 12}, Case{"sub", 0, 5},
        Case{"sub", 2, 5}, Case{"FIFO", 0, 5}, Case{"FIFO", 1, 5}, Case{"/dev/zero", 0, 5},
        Case{"prn", 0, 5}}) {
    DosReply r = dos().Open(c.name, c.mode);
    EXPECT_EQ(Refusal(r), c.refusal) << c.name << " mode " << int(c.mode);
    if (!r.carry) {
      // Each successful case is closed again, so the number stays 5 throughout the loop.
      EXPECT_EQ(r.value, 5u) << c.name;  // the first free handle after the standard devices
      dos().Close(uint16_t(r.value));
    }
  }
  // The absolute DOS form of the working directory, "\" for "/".
  std::string absolute = "C:" + folder.string() + "/DOC";
  // Yields a name such as "C:\tmp\x\DOC", which HostPath has to turn back into the real path.
  std::replace(absolute.begin(), absolute.end(), '/', '\\');
  EXPECT_FALSE(dos().Open(absolute, 0).carry) << absolute;
}

TEST_F(DosFiles, HandlesFromFiveToNineteenAreCloseOnExec) {
  // Opening one file fifteen times fills the table, since every open takes an entry of its own.
  for (uint32_t h = 5; h < 20; ++h) EXPECT_EQ(dos().Open("DOC", 0).value, h);
  EXPECT_EQ(Refusal(dos().Open("DOC", 0)), 4u);  // too many open files
  EXPECT_TRUE(OpenCloseOnExec(folder / "DOC"));
  // 4 is a standard device and 20 lies just past the table, so both ends of the range are tried.
  EXPECT_EQ(Refusal(dos().Close(4)), 6u);
  EXPECT_EQ(Refusal(dos().Close(20)), 6u);
  EXPECT_FALSE(dos().Close(7).carry);
  EXPECT_EQ(Refusal(dos().Close(7)), 6u);
  // The entry freed by closing 7 is the only one free, so Create must get it.
  EXPECT_EQ(dos().Create("NEW", 0).value, 7u);
  EXPECT_TRUE(OpenCloseOnExec(folder / "NEW"));
}

TEST_F(DosFiles, ReadSeekWriteAndAttributes) {
  uint16_t h = uint16_t(dos().Open("DOC", 0).value);
  uint8_t buf[5] = {};
  // The pointer is now at 5. Two back gives 3, the end is 8, and from 6 only the last two bytes
  // remain, so the later read returns 2 although the buffer holds 5.
  EXPECT_EQ(dos().Read(h, buf).value, 5u);
  EXPECT_EQ(std::string(buf, buf + 5), "AB\r\nC");
  EXPECT_EQ(dos().Seek(h, 1, -2).value, 3u);
  EXPECT_EQ(dos().Seek(h, 2, 0).value, 8u);
  EXPECT_EQ(dos().Read(h, buf).value, 0u);  // at the end
  EXPECT_EQ(dos().Seek(h, 0, 6).value, 6u);
  EXPECT_EQ(dos().Read(h, buf).value, 2u);
  EXPECT_EQ(Refusal(dos().Seek(h, 0, -1)), 25u);
  EXPECT_EQ(Refusal(dos().Write(h, std::span<const uint8_t>(buf, 1))), 5u);  // opened to read

  uint16_t out = uint16_t(dos().Create("OUT", 0).value);
  // The zero in the middle shows that bytes are counted and not treated as a string that ends
  // there.
  const uint8_t bytes[3] = {'x', 0, 'y'};
  EXPECT_EQ(dos().Write(out, bytes).value, 3u);
  // Comes after the write, which would otherwise set the modification time anew.
  EXPECT_FALSE(dos().SetFileTime(out, dos().FileTime(h).value).carry);
  dos().Close(out);
  // The length has to be given, as the text would otherwise stop at the zero byte.
  EXPECT_EQ(Contents("OUT"), std::string("x\0y", 3));
  struct stat doc, copy;
  // The single "|" runs both calls, so both structures are filled before the times are compared.
  ASSERT_EQ(::stat("DOC", &doc) | ::stat("OUT", &copy), 0);
  EXPECT_EQ(copy.st_mtime, doc.st_mtime - doc.st_mtime % 2);  // DOS keeps even seconds

  EXPECT_EQ(dos().Attributes("OUT").value, 0u);
  fs::permissions("OUT", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(dos().Attributes("OUT").value, 1u);  // read-only
  EXPECT_EQ(dos().Attributes("sub").value, 0x10u);
  EXPECT_EQ(Refusal(dos().Attributes("MISSING")), 2u);
  // The file is read-only by now, but unlink needs write permission on the folder and not on the
  // file.
  EXPECT_FALSE(dos().Delete("OUT").carry);
  EXPECT_FALSE(fs::exists("OUT"));
  EXPECT_EQ(Refusal(dos().Delete("sub")), 5u);
}

// Positions past 2 and 4 GiB, in a sparse file, and a write after reads on
// a handle open both ways, which lands where the reads ended.
TEST_F(DosFiles, PositionsOfAnySizeAndWritesAfterReads) {
  constexpr int64_t kFar = (int64_t(1) << 32) + 7;
  headless::WriteSparse("BIG", "head", kFar, "far\r\n");
  uint16_t h = uint16_t(dos().Open("BIG", 2).value);
  uint8_t buf[6] = {};
  EXPECT_EQ(dos().Seek(h, 2, 0).value, uint64_t(kFar + 5));
  EXPECT_EQ(dos().Seek(h, 0, (int64_t(1) << 31) + 1).value, (uint64_t(1) << 31) + 1);
  EXPECT_EQ(dos().Seek(h, 1, kFar - (int64_t(1) << 31) - 1).value, uint64_t(kFar));
  EXPECT_EQ(dos().Read(h, buf).value, 5u);
  EXPECT_EQ(std::string(buf, buf + 5), "far\r\n");
  EXPECT_EQ(dos().Seek(h, 1, -5).value, uint64_t(kFar));
  EXPECT_EQ(dos().Seek(h, 0, 1).value, 1u);
  EXPECT_EQ(dos().Read(h, {buf, 2}).value, 2u);
  const uint8_t x = 'X';
  EXPECT_EQ(dos().Write(h, {&x, 1}).value, 1u);
  EXPECT_EQ(dos().Seek(h, 1, 0).value, 4u);
  dos().Close(h);
  std::ifstream in("BIG", std::ios::binary);
  char head[4] = {};
  in.read(head, 4);
  EXPECT_EQ(std::string(head, 4), "heaX");
}

TEST_F(DosFiles, ThePrinterDeviceIsNeverAFile) {
  // A real file with the device's name, made without Dos, which the calls below must leave
  // untouched.
  Write("prn", "kept");
  uint16_t h = uint16_t(dos().Create("sub\\PRN", 0).value);
  // Attached only after Create, which opens the device without asking whether a printer is there.
  machine.printer().AttachMemory();
  const uint8_t bytes[4] = {'a', '\r', '\n', 0x1A};
  EXPECT_EQ(dos().Write(h, bytes).value, 4u);
  EXPECT_EQ(machine.printer().Printed(), "a\r\n\x1A");
  EXPECT_EQ(Refusal(dos().Delete("Prn")), 5u);
  EXPECT_EQ(Refusal(dos().Delete("lpt1")), 5u);
  EXPECT_EQ(Contents("prn"), "kept");
  EXPECT_FALSE(fs::exists("sub/PRN"));
  EXPECT_FALSE(dos().Close(h).carry);
}

TEST_F(DosFiles, APrinterThatRefusesIsACriticalError) {
  uint16_t h = uint16_t(dos().Create("prn", 0).value);  // nothing attached
  const uint8_t bytes[2] = {'a', 'b'};
  // With DOS's own handler in place no one answers: the call fails.
  EXPECT_EQ(dos().CriticalVector(), kDosCriticalVector);
  // No routine is stored for this vector, so Critical answers with fail and Write turns that into
  // 83.
  EXPECT_EQ(Refusal(dos().Write(h, bytes)), 83u);

  std::vector<CriticalError> seen;
  uint8_t answer = critical_action::kRetry;
  // The routine refers to local variables, so it may only be called while this test runs.
  dos().SetCriticalVector(0x1234'0010, [&](const CriticalError& e) {
    seen.push_back(e);
    uint8_t a = answer;
    answer = critical_action::kIgnore;  // retry once, then ignore
    return a;
  });
  DosReply r = dos().Write(h, bytes);
  EXPECT_FALSE(r.carry);  // ignored: the call goes on as if it had worked
  // 'a' is refused, retried and refused again, then ignored. Ignoring ends the whole write, so 'b'
  // causes no third call.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].number, 2);  // drive not ready
  EXPECT_TRUE(seen[0].writing);
  EXPECT_EQ(dos().ExtendedError(), 2 + 19);
  // Putting DOS's vector back leaves the handler out of play; setting the
  // program's vector again calls it again.
  dos().SetCriticalVector(kDosCriticalVector);
  EXPECT_EQ(Refusal(dos().Write(h, bytes)), 83u);
  // The answer is still ignore, so this write calls the stored routine once and the count goes
  // from 2 to 3.
  dos().SetCriticalVector(0x1234'0010);
  dos().Write(h, bytes);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(DosFiles, CurrentDirectoryWithBackslashes) {
  std::string path;
  EXPECT_FALSE(dos().CurrentDirectory(0, path).carry);
  std::string expected = folder.string().substr(1);
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(path, expected);
  EXPECT_FALSE(dos().CurrentDirectory(3, path).carry);  // C:
  EXPECT_EQ(Refusal(dos().CurrentDirectory(1, path)), 15u);
  // The root is the one folder whose name is empty once the leading slash is gone.
  fs::current_path("/");
  EXPECT_FALSE(dos().CurrentDirectory(0, path).carry);
  EXPECT_EQ(path, "");
  EXPECT_EQ(dos().CurrentDrive(), 2);
}

}  // namespace
}  // namespace platform
