#include "zelview/file_routines.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless_backend.h"
#include "platform/headless/test_folder.h"
#include "platform/machine.h"
#include "screenkit/console.h"

namespace zelview {
namespace {

namespace fs = std::filesystem;

// A machine and a fresh console state working in a folder of small fixtures.
struct FileRoutines : testing::Test {
  platform::headless::TestFolder work{"files"};
  fs::path folder = work.path();
  platform::headless::HeadlessBackend backend;
  platform::Machine machine{backend};
  screenkit::ConsoleScope console;

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int16_t Open(std::string name) {
    int16_t handle = 0;
    FileOpen(name, handle);
    return handle;
  }
  // Every piece FileReadLine gives with an 82-byte buffer up to and with the
  // first empty piece of code 62, each with its code.
  std::vector<std::pair<std::string, int>> Pieces(const std::string& bytes) {
    Write("DOC", bytes);
    int16_t h = Open("DOC");
    std::string buffer(82, ' ');
    std::vector<std::pair<std::string, int>> out;
    for (int i = 0; i < 10; ++i) {
      std::string piece = FileReadLine(h, buffer);
      out.emplace_back(piece, IoErrorCode());
      if (IoErrorCode() == 62) break;
    }
    FileClose(h);
    return out;
  }
};

using PieceList = std::vector<std::pair<std::string, int>>;

TEST_F(FileRoutines, ReadLineInPiecesOf82Bytes) {
  const std::string a82(82, 'a'), b100(100, 'b');
  struct Case {
    std::string bytes;
    PieceList pieces;
  };
  const Case cases[] = {
      {"AB\r\nCD\r\n", {{"AB", 0}, {"CD", 0}, {"", 62}}},
      {b100 + "\r\n", {{b100.substr(0, 82), 83}, {b100.substr(82), 0}, {"", 62}}},
      {a82 + "\r\n", {{a82, 83}, {"", 0}, {"", 62}}},
      {"XY\x1A", {{"XY", 0}, {"", 62}}},
      // The byte after a CR is skipped whatever it is; a lone CR at the end too.
      {"AB\rXCD\r", {{"AB", 0}, {"CD", 0}, {"", 62}}},
      // A Ctrl-Z is dropped only from the end of a piece.
      {"A\x1A"
       "B\r\n\x1A",
       {{"A\x1A"
         "B",
         0},
        {"", 0},
        {"", 62}}},
      {std::string(81, 'c') + "\x1A"
                              "d\r\n",
       {{std::string(81, 'c'), 83}, {"d", 0}, {"", 62}}},
      // Bytes are kept as they are: a NUL, control bytes, high bytes.
      {std::string("a\0\t\x1B\xFF", 5) + "\r\n", {{std::string("a\0\t\x1B\xFF", 5), 0}, {"", 62}}},
      {"", {{"", 62}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pieces(c.bytes), c.pieces) << c.bytes;
}

TEST_F(FileRoutines, SizeEndAndSeekKeepThePointer) {
  Write("DOC", "AB\r\nCD\r\n");
  int16_t h = Open("DOC");
  std::string buffer(82, ' ');
  EXPECT_EQ(FileSize(h), 8);
  EXPECT_EQ(FileAtEnd(h), 0);
  EXPECT_EQ(FileReadLine(h, buffer), "AB");  // neither moved the pointer
  EXPECT_EQ(FilePosition(h), 4);
  int64_t pos = 8;
  FileSeek(h, pos);
  EXPECT_EQ(FileAtEnd(h), -1);
  EXPECT_EQ(IoErrorCode(), 0);
  pos = 2;
  FileSeek(h, pos);
  EXPECT_EQ(FileSize(h), 8);
  EXPECT_EQ(FilePosition(h), 2);
  FileClose(h);
  EXPECT_EQ(IoErrorCode(), 0);
  // A closed handle: every routine gives its failure result and code 52.
  EXPECT_EQ(FileSize(h), -1);
  EXPECT_EQ(IoErrorCode(), 52);
  EXPECT_EQ(FileAtEnd(h), -1);
  EXPECT_EQ(FileReadLine(h, buffer), "");
  EXPECT_EQ(IoErrorCode(), 52);
}

// A document past 2 GiB, a sparse file: positions and its length are exact.
TEST_F(FileRoutines, PositionsPastTwoGiB) {
  constexpr int64_t kFar = (int64_t(1) << 31) + 3;
  platform::headless::WriteSparse("BIG", "A\r\n", kFar, "far line\r\nlast");
  int16_t h = Open("BIG");
  std::string buffer(82, ' ');
  EXPECT_EQ(FileSize(h), kFar + 14);
  int64_t pos = kFar;
  FileSeek(h, pos);
  EXPECT_EQ(IoErrorCode(), 0);
  EXPECT_EQ(FilePosition(h), kFar);
  EXPECT_EQ(FileReadLine(h, buffer), "far line");
  EXPECT_EQ(FilePosition(h), kFar + 10);
  EXPECT_EQ(FileAtEnd(h), 0);
  EXPECT_EQ(FileReadLine(h, buffer), "last");
  EXPECT_EQ(IoErrorCode(), 0);
  EXPECT_EQ(FileAtEnd(h), -1);
  FileClose(h);
}

TEST_F(FileRoutines, OpenAndCloseRefusals) {
  Write("RO", "x\r\n");
  ::chmod("RO", 0444);
  fs::create_directory("DIR");
  ASSERT_EQ(::mkfifo("FIFO", 0644), 0);
  // A working directory far longer than 64 characters.
  fs::path deep = folder / std::string(70, 'd') / std::string(70, 'e');
  fs::create_directories(deep);
  std::ofstream(deep / "LONG") << "x";
  std::string longName = "C:" + deep.string() + "/LONG";
  std::replace(longName.begin(), longName.end(), '/', '\\');
  struct Case {
    std::string name;
    bool opens;
    int code;
  };
  for (const Case& c :
       {Case{"RO", true, 0}, Case{longName, true, 0}, Case{"MISSING", false, 53},
        Case{"NODIR\\X", false, 76}, Case{"DIR", false, 75}, Case{"FIFO", false, 75},
        Case{"PRN", false, 75}, Case{"", false, 64}, Case{std::string("RO\0X", 4), false, 64}}) {
    int16_t h = Open(c.name);
    EXPECT_EQ(h >= 5, c.opens) << c.name;
    if (!c.opens) {
      EXPECT_EQ(h, -1) << c.name;
    }
    EXPECT_EQ(IoErrorCode(), c.code) << c.name;
    if (h >= 5) {
      // Opened for reading only: a document the user may not write still opens.
      const uint8_t byte = 'x';
      EXPECT_EQ(machine.dos().Write(uint16_t(h), {&byte, 1}).value, 5u) << c.name;
      FileClose(h);
    }
  }
  for (int16_t h : {0, 3, 4}) {
    FileClose(h);
    EXPECT_EQ(IoErrorCode(), 52) << h;
  }
  int16_t zero = 0;
  int64_t pos = 0;
  FileSeek(zero, pos);
  EXPECT_EQ(IoErrorCode(), 52);
}

TEST_F(FileRoutines, CopyStages) {
  std::string doc("line\r\n\x1A\0\xFF", 9);
  Write("DOC", doc);
  struct Case {
    std::string source, dest;
    std::size_t buffer;
    int stage, code;
  };
  for (const Case& c : {Case{"DOC", "OUT", 64, 0, 83}, Case{"MISSING", "OUT", 65, 1, 53},
                        Case{"", "OUT", 65, 1, 64}, Case{"DOC", "", 65, 2, 64},
                        Case{"DOC", "NODIR\\OUT", 65, 2, 76}}) {
    std::string source = c.source, dest = c.dest, buffer(c.buffer, ' ');
    int16_t stage = -1;
    FileCopy(source, dest, buffer, stage);
    EXPECT_EQ(stage, c.stage) << c.source << " " << c.dest;
    EXPECT_EQ(IoErrorCode(), c.code) << c.source << " " << c.dest;
  }
  EXPECT_FALSE(fs::exists("OUT"));
  // A buffer smaller than the file: the whole file, byte for byte.
  std::string source = "DOC", dest = "OUT", buffer(65, ' ');
  std::string big(1000, 'z');
  Write("DOC", big + doc);
  int16_t stage = -1;
  FileCopy(source, dest, buffer, stage);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(IoErrorCode(), 0);
  EXPECT_EQ(Contents("OUT"), big + doc);
}

TEST_F(FileRoutines, CopyShortOfSpaceDeletesThePartialFile) {
  Write("DOC", std::string(1000, 'z'));
  Write("OUT", "old");
  std::string source = "DOC", dest = "OUT", buffer(300, ' ');
  int16_t stage = -1;
  // A file size limit stands in for a full disk: writes past 400 bytes fall short.
  struct rlimit previous {};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  auto handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = previous;
  limit.rlim_cur = 400;
  ::setrlimit(RLIMIT_FSIZE, &limit);
  FileCopy(source, dest, buffer, stage);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, handler);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(IoErrorCode(), 61);  // disk full
  EXPECT_FALSE(fs::exists("OUT"));
  EXPECT_TRUE(fs::exists("DOC"));
}

TEST_F(FileRoutines, CopyToThePrinter) {
  Write("DOC", "AB\r\nCD\r\n\x1A");
  Write("prn", "not the printer");
  std::string source = "DOC", dest = "prn", buffer(4096, ' ');
  int16_t stage = -1;
  // Nothing attached: "not ready", caught by the trap; the copy ends quietly.
  FileCopy(source, dest, buffer, stage);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(IoErrorCode(), 71);
  EXPECT_EQ(screenkit::Console().critErrorFlag, 0);
  // The system's own handler is back once the routine has ended.
  EXPECT_EQ(machine.dos().CriticalVector(), platform::kDosCriticalVector);
  machine.printer().AttachMemory();
  dest = "PRN";
  FileCopy(source, dest, buffer, stage);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(IoErrorCode(), 0);
  EXPECT_EQ(machine.printer().Printed(), "AB\r\nCD\r\n\x1A");
  EXPECT_EQ(Contents("prn"), "not the printer");
}

// A printer that is the document's own file: the copy takes the document as
// long as it was when the copy began, and does not go on reading what it adds.
TEST_F(FileRoutines, CopyToAPrinterThatIsTheDocumentItself) {
  Write("DOC", "AB\r\n\x1A");
  platform::Machine printing{backend, platform::kDefaultAdapter, (folder / "DOC").string()};
  std::string source = "DOC", dest = "prn", buffer(4096, ' ');
  int16_t stage = -1;
  FileCopy(source, dest, buffer, stage);
  EXPECT_EQ(stage, 2);
  EXPECT_EQ(IoErrorCode(), 0);
  EXPECT_EQ(Contents("DOC"),
            "AB\r\n\x1A"
            "AB\r\n\x1A");
}

TEST_F(FileRoutines, CopyToAFolderOrAReadOnlyFile) {
  Write("DOC", "x");
  fs::create_directory("DIR");
  Write("RO", "old");
  ::chmod("RO", 0444);
  std::string source = "DOC", buffer(100, ' ');
  struct Case {
    std::string dest;
    int code;
  };
  std::vector<Case> cases{{"DIR", 75}};
  if (::geteuid() != 0) cases.push_back({"RO", 87});  // root may write anyway
  for (Case c : cases) {
    int16_t stage = -1;
    FileCopy(source, c.dest, buffer, stage);
    EXPECT_EQ(stage, 2) << c.dest;
    EXPECT_EQ(IoErrorCode(), c.code) << c.dest;
  }
  EXPECT_TRUE(fs::is_directory("DIR"));
}

TEST_F(FileRoutines, DriveAndDirectory) {
  std::string none, lower = "c", upper = "C", invalid = "q", digit = "1";
  EXPECT_EQ(CurrentDrive(), 'C');
  std::string expected = folder.string();
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(CurrentDir(none), expected);
  EXPECT_EQ(CurrentDir(lower), expected);
  EXPECT_EQ(CurrentDir(upper), expected);
  EXPECT_EQ(CurrentDir(invalid), "");
  EXPECT_EQ(IoErrorCode(), 77);
  EXPECT_EQ(CurrentDir(digit), "");
  EXPECT_EQ(IoErrorCode(), 77);
  EXPECT_EQ(CurrentDrive(), 'C');
  EXPECT_EQ(IoErrorCode(), 0);
  fs::current_path("/");
  EXPECT_EQ(CurrentDir(none), "\\");
}

TEST(ErrorMaps, EdgesOfTheTables) {
  struct Case {
    int number, io, critical;
  };
  for (Case c : {Case{0, 0, 70}, Case{2, 53, 71}, Case{9, 127, 27}, Case{10, 127, 25},
                 Case{12, 127, 57}, Case{13, 127, 127}, Case{23, 62, 127}, Case{27, 83, 127},
                 Case{32, 87, 127}, Case{33, 127, 127}, Case{200, 127, 127}}) {
    EXPECT_EQ(IoErrorMap(c.number), c.io) << c.number;
    EXPECT_EQ(CriticalErrorMap(c.number), c.critical) << c.number;
  }
}

}  // namespace
}  // namespace zelview
