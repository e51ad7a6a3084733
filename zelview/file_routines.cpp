#include "zelview/file_routines.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "screenkit/console.h"

namespace zelview {

namespace {

using screenkit::Console;
using screenkit::ConsoleState;

// Every routine resumes at its own clean-up after a trapped critical error,
// which here is an early return.
constexpr uint32_t kResumeAtCleanUp = 1;
// The far address of the trap's critical-error handler.
constexpr uint32_t kCritHandlerVector = 0x1000'0024;

constexpr int16_t kIoErrorMap[34] = {0,   127, 53,  76, 78, 75, 52, 127, 127, 127, 127, 127,
                                     127, 127, 127, 77, 75, 74, 53, 64,  58,  61,  67,  62,
                                     80,  81,  82,  83, 84, 73, 85, 86,  87,  127};
constexpr int16_t kCriticalErrorMap[14] = {70, 68, 71, 57, 57, 57, 57, 72, 57, 27, 25, 57, 57, 127};

// The library's own error numbers.
constexpr int kBadHandle = 6;
constexpr int kInvalidName = 19;
constexpr int kShortWrite = 21;
constexpr int kNameNotFound = 22;
constexpr int kEndOfFile = 23;
constexpr int kLineContinues = 27;
constexpr int kLockViolation = 30;
constexpr int kSharingViolation = 31;
constexpr int kReadOnly = 32;
constexpr int kAccessDenied = 5;
// The DOS extended errors of a sharing and a lock violation.
constexpr uint16_t kExtSharing = 0x20;
constexpr uint16_t kExtLock = 0x21;

platform::Dos& Dos() { return platform::PC().dos(); }

void MapDosError(int number) { Console().ioErrorCode = IoErrorMap(number); }
void MapCritError(int number) { Console().ioErrorCode = CriticalErrorMap(number); }

// The DOS extended error, with a sharing violation as 31 and a lock violation
// as 30; any other case is 0.
int SharingOrLock() {
  switch (Dos().ExtendedError()) {
    case kExtSharing: return kSharingViolation;
    case kExtLock: return kLockViolation;
    default: return 0;
  }
}

// Interrupt 24h while a file routine runs: records the code and answers
// "ignore"; the routine sees the flag after the call and abandons its work.
uint8_t CritErrHandler(const platform::CriticalError& error) {
  ConsoleState& c = Console();
  int shared = c.dosMajor >= 3 ? SharingOrLock() : 0;
  if (shared != 0)
    MapDosError(shared);
  else
    MapCritError(error.number);
  c.critErrorFlag = 1;
  return platform::critical_action::kIgnore;
}

// Installed for the time of one file routine; the system's handler comes back
// at every exit.
class CritTrap {
 public:
  CritTrap() {
    ConsoleState& c = Console();
    c.resumePoint = kResumeAtCleanUp;
    c.savedCritVector = Dos().CriticalVector();
    Dos().SetCriticalVector(kCritHandlerVector, CritErrHandler);
    c.dosMajor = uint8_t(Dos().Major());
    c.ioErrorCode = 0;
    c.critErrorFlag = 0;
  }
  ~CritTrap() { Dos().SetCriticalVector(Console().savedCritVector); }
  CritTrap(const CritTrap&) = delete;
  CritTrap& operator=(const CritTrap&) = delete;
};

// A DOS call's reply after the critical-error check: `abandon` when a critical
// error happened and the routine goes to its resume point.
struct Checked {
  platform::DosReply reply;
  bool abandon = false;
};

Checked DosCallChecked(platform::DosReply reply) {
  ConsoleState& c = Console();
  if (c.critErrorFlag) {
    c.critErrorFlag = 0;
    if (c.resumePoint != 0) return {reply, true};
    reply.carry = true;
  }
  return {reply, false};
}

// A checked call that the routine goes on after only when it succeeded; a
// refusal records its DOS error. `value` gets the call's result.
bool Call(platform::DosReply reply, uint64_t* value = nullptr) {
  Checked r = DosCallChecked(reply);
  if (r.abandon) return false;
  if (r.reply.carry) {
    MapDosError(int(r.reply.value));
    return false;
  }
  if (value) *value = r.reply.value;
  return true;
}

int RefineOpenError(int number) {
  if (number != kAccessDenied || Console().dosMajor < 3) return number;
  int shared = SharingOrLock();
  return shared != 0 ? shared : number;
}

int RefineCreateError(int number, const std::string& name) {
  if (number != kAccessDenied) return number;
  platform::DosReply attr = Dos().Attributes(name);
  if (attr.carry) return kNameNotFound;
  return (attr.value & 1) ? kReadOnly : kAccessDenied;
}

// A name can be given to the system: not empty and without a 0 byte, which
// would end it early. No length limit: working directories are often long.
bool NameOk(const std::string& name) {
  if (!name.empty() && name.find('\0') == std::string::npos) return true;
  MapDosError(kInvalidName);
  return false;
}

// Opens `name` through a checked call, the refusal refined; the handle or -1.
int OpenChecked(platform::DosReply reply, bool create, const std::string& name) {
  Checked r = DosCallChecked(reply);
  if (r.abandon) return -1;
  if (r.reply.carry) {
    int number = int(r.reply.value);
    MapDosError(create ? RefineCreateError(number, name) : RefineOpenError(number));
    return -1;
  }
  return int(r.reply.value);
}

std::span<uint8_t> Bytes(std::string& s) {
  return {reinterpret_cast<uint8_t*>(s.data()), s.size()};
}

}  // namespace

int16_t IoErrorMap(int number) { return kIoErrorMap[number < 0 || number > 33 ? 33 : number]; }

int16_t CriticalErrorMap(int number) {
  return kCriticalErrorMap[number < 0 || number > 13 ? 13 : number];
}

int16_t IoErrorOccurred() { return Console().ioErrorCode != 0 ? -1 : 0; }
int16_t IoErrorCode() { return Console().ioErrorCode; }

void FileOpen(std::string& name, int16_t& handle) {
  CritTrap trap;
  handle = -1;
  if (!NameOk(name)) return;
  // Documents are read only: they often lie where the user may not write.
  handle = int16_t(OpenChecked(Dos().Open(name, 0), false, name));
}

void FileClose(int16_t& handle) {
  CritTrap trap;
  if (handle >= 0 && handle <= 4) {
    MapDosError(kBadHandle);
    return;
  }
  Call(Dos().Close(uint16_t(handle)));
}

void FileSeek(int16_t& handle, int64_t& pos) {
  CritTrap trap;
  if (handle == 0) {
    MapDosError(kBadHandle);
    return;
  }
  Call(Dos().Seek(uint16_t(handle), 0, pos));
}

int64_t FilePosition(int16_t& handle) {
  CritTrap trap;
  uint64_t at = 0;
  if (!Call(Dos().Seek(uint16_t(handle), 1, 0), &at)) return -1;
  return int64_t(at);
}

int64_t FileSize(int16_t& handle) {
  CritTrap trap;
  uint16_t h = uint16_t(handle);
  uint64_t at = 0, length = 0;
  if (!Call(Dos().Seek(h, 1, 0), &at) || !Call(Dos().Seek(h, 2, 0), &length) ||
      !Call(Dos().Seek(h, 0, int64_t(at))))
    return -1;
  return int64_t(length);
}

int16_t FileAtEnd(int16_t& handle) {
  CritTrap trap;
  uint16_t h = uint16_t(handle);
  uint8_t scratch = 0;
  uint64_t got = 0;
  if (!Call(Dos().Read(h, {&scratch, 1}), &got) || got == 0) return -1;
  if (!Call(Dos().Seek(h, 1, -1))) return -1;
  return 0;
}

std::string FileReadLine(int16_t& handle, std::string& buffer) {
  CritTrap trap;
  std::string line;
  uint64_t n = 0;
  if (!Call(Dos().Read(uint16_t(handle), Bytes(buffer)), &n)) return line;
  if (n == 0) {
    MapDosError(kEndOfFile);
    return line;
  }
  std::string_view got(buffer.data(), n);
  std::size_t cr = got.find('\r');
  line.assign(got.substr(0, cr));
  // The next read starts two bytes after the CR: the line feed is skipped unseen.
  if (cr != std::string_view::npos &&
      !Call(Dos().Seek(uint16_t(handle), 1, int64_t(cr) + 2 - int64_t(n))))
    return line;
  if (!line.empty() && line.back() == '\x1A') line.pop_back();
  if (cr == std::string_view::npos && n == buffer.size()) MapDosError(kLineContinues);
  return line;
}

void FileCopy(std::string& source, std::string& dest, std::string& buffer, int16_t& stage) {
  CritTrap trap;
  int16_t st = 0;
  int src = -1, dst = -1;
  // The copy itself; every way out of it leads to the clean-up below.
  [&] {
    if (buffer.size() <= 64) {
      MapDosError(kLineContinues);
      return;
    }
    st = 1;
    if (!NameOk(source)) return;
    src = OpenChecked(Dos().Open(source, 0), false, source);
    if (src < 0) return;
    // The date and time: the outcome is not examined (but a critical error counts).
    Checked time = DosCallChecked(Dos().FileTime(uint16_t(src)));
    if (time.abandon) return;
    uint32_t stamp = time.reply.carry ? 0 : uint32_t(time.reply.value);
    st = 2;
    if (!NameOk(dest)) return;
    dst = OpenChecked(Dos().Create(dest, 0), true, dest);
    if (dst < 0) return;
    // The file as long as it is now: what the destination adds to it (a
    // printer that is the file itself) is not copied again.
    uint64_t left = 0;
    if (!Call(Dos().Seek(uint16_t(src), 2, 0), &left) || !Call(Dos().Seek(uint16_t(src), 0, 0))) {
      return;
    }
    while (left > 0) {
      uint64_t got = 0, put = 0;
      auto room = Bytes(buffer);
      if (!Call(Dos().Read(uint16_t(src), room.first(std::min<std::size_t>(room.size(), left))),
                &got)) {
        return;
      }
      if (got == 0) break;
      left -= got;
      auto bytes = Bytes(buffer).first(got);
      if (!Call(Dos().Write(uint16_t(dst), bytes), &put)) return;
      if (put < got) {
        MapDosError(kShortWrite);
        st = 3;
        return;
      }
    }
    DosCallChecked(Dos().SetFileTime(uint16_t(dst), stamp));  // its outcome is not examined
  }();
  if (src >= 0) {
    if (dst >= 0) Dos().Close(uint16_t(dst));
    if (st == 3) {
      st = 2;
      Dos().Delete(dest);  // refused for a device: the printer's file is never deleted
    }
    Dos().Close(uint16_t(src));
  }
  stage = st;
}

int16_t CurrentDrive() {
  Console().ioErrorCode = 0;
  return int16_t('A' + Dos().CurrentDrive());
}

std::string CurrentDir(std::string& drive) {
  CritTrap trap;
  uint8_t number = 0;
  if (!drive.empty()) {
    unsigned char letter =
        static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(drive[0])));
    number = letter >= 'A' && letter <= 'Z' ? uint8_t(letter - 'A' + 1) : 0xFF;
  }
  std::string path;
  if (!Call(Dos().CurrentDirectory(number, path))) return "";
  return "\\" + path;
}

}  // namespace zelview
