// Files by handle: DOS names on drive C: over the real file system, the
// handle table, the printer device and its critical errors.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>

#include "platform/data_file.h"
#include "platform/dos.h"
#include "platform/machine.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The path of the real file system for a DOS name; false for a drive other than C.
bool HostPath(const std::string& name, std::string& path) {
  path = name;
  // The colon test comes before any other use of the name, so "c:sub\DOC" becomes "sub/DOC",
  // "C:\DOC" becomes "/DOC" and "D:\DOC" is refused. A "/" already in the name stays as it is.
  if (path.size() >= 2 && path[1] == ':') {
    if (std::toupper(static_cast<unsigned char>(path[0])) != 'C') return false;
    path.erase(0, 2);
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  return true;
}

// Whether a DOS name names the printer device, in whatever folder.
bool IsPrinterDevice(const std::string& name) {
  // The colon counts as a separator too, so "C:prn" and "sub\PRN" both name the device, while
  // "prn.txt" does not.
  std::size_t at = name.find_last_of("\\/:");
  std::string last = at == std::string::npos ? name : name.substr(at + 1);
  for (char& c : last) c = char(std::tolower(static_cast<unsigned char>(c)));
  return last == "prn" || last == "lpt1";
}

uint16_t DosError(int err) {
  switch (err) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case ENXIO:
    case ENODEV:
    case EAGAIN:
    case EBADF: return 5;  // EBADF: a handle used against its access mode
    default: return 1;
  }
}

// The error of a call on a name: a name whose folder does not exist is
// "path not found" (3), not "file not found" (2).
uint16_t NameError(int err, const std::string& path) {
  // Only ENOENT is ambiguous: the system gives it for a missing file and for a missing folder
  // alike, so the parent is looked at. An empty parent means the current directory, hence 2.
  if (err != ENOENT) return DosError(err);
  fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  return folder.empty() || fs::is_directory(folder, ec) ? 2 : 3;
}

// A name that exists and is not a regular file; such a name is never deleted.
bool ExistsAndIsNotRegular(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Bit 7 is forced on and bit 6 masked off, so neither decides; the other bits must be exactly
// 0x10. 0x90, 0x10 and 0xD0 pass, 0x91 does not.
bool PrinterAccepted(uint8_t status) { return ((status | 0x80) & 0xBF) == 0x90; }

}  // namespace

Dos::~Dos() {
  for (OpenFile& f : files_)
    if (f.fd >= 0) ::close(f.fd);
}

DosReply Dos::Fail(uint16_t error) {
  extended_ = error;
  return {true, error};
}

Dos::OpenFile* Dos::Find(uint16_t handle) {
  if (handle < 5 || handle >= kHandles || files_[handle].kind == OpenFile::Kind::Free)
    return nullptr;
  return &files_[handle];
}

// Takes over the descriptor in `file`: it goes into the lowest free slot, or is closed here when
// the table is full, so callers have nothing to clean up.
DosReply Dos::Take(OpenFile file) {
  for (uint16_t h = 5; h < kHandles; ++h) {
    if (files_[h].kind == OpenFile::Kind::Free) {
      files_[h] = std::move(file);
      return {false, h};
    }
  }
  if (file.fd >= 0) ::close(file.fd);
  return Fail(4);
}

uint8_t Dos::Critical(uint8_t number, bool writing) {
  // Set before the handler runs, so the handler can already ask for it: number 2 gives 21. If the
  // call then fails, Write replaces it with 83.
  extended_ = uint16_t(number + 19);  // the extended errors 13h on stand for critical errors
  auto it = critRoutines_.find(critVector_);
  if (it == critRoutines_.end()) return critical_action::kFail;
  return it->second(CriticalError{number, writing});
}

void Dos::SetCriticalVector(uint32_t vector, CriticalRoutine routine) {
  critVector_ = vector;
  // An empty routine leaves the one registered earlier for this vector, so a program can switch
  // back to its handler by number alone.
  if (routine) critRoutines_[vector] = std::move(routine);
}

DosReply Dos::Open(const std::string& name, uint8_t mode) {
  int access = 0;
  // Only the low three bits choose the access; 0x42 opens for both, as 2 does.
  switch (mode & 7) {
    case 0: access = O_RDONLY; break;
    case 1: access = O_WRONLY; break;
    case 2: access = O_RDWR; break;
    default: return Fail(12);
  }
  std::string path;
  if (!HostPath(name, path)) return Fail(3);
  if (IsPrinterDevice(name)) return Fail(5);
  int fd = OpenRegularFile(path, access);
  if (fd < 0) return Fail(NameError(errno, path));
  return Take({OpenFile::Kind::File, fd, {}});
}

DosReply Dos::Create(const std::string& name, uint16_t attributes) {
  std::string path;
  if (!HostPath(name, path)) return Fail(3);
  if (IsPrinterDevice(name)) return Take({OpenFile::Kind::Printer, -1, {}});
  // The permissions matter only when the file is made now, and do not limit this descriptor: a new
  // read-only file can still be written through the handle.
  int fd = OpenRegularFile(path, O_WRONLY | O_CREAT | O_TRUNC, (attributes & 1) ? 0444 : 0666);
  if (fd < 0) return Fail(NameError(errno, path));
  return Take({OpenFile::Kind::File, fd, {}});
}

DosReply Dos::Close(uint16_t handle) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  if (f->fd >= 0) ::close(f->fd);
  *f = {};
  return {};
}

DosReply Dos::Read(uint16_t handle, std::span<uint8_t> buffer) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  if (f->kind == OpenFile::Kind::Printer) return {};
  int64_t got = f->ahead.Read(f->fd, buffer);
  if (got < 0) return Fail(DosError(errno));
  return {false, uint64_t(got)};
}

DosReply Dos::Write(uint16_t handle, std::span<const uint8_t> bytes) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  if (f->kind == OpenFile::Kind::Printer) {
    for (uint8_t b : bytes) {
      for (;;) {
        uint8_t status = HaveMachine() ? PC().printer().Send(b) : printer_status::kTimeOut;
        if (PrinterAccepted(status)) break;
        // A status with both bits set counts as a time-out, since that one is tested first.
        uint8_t number = (status & printer_status::kTimeOut)      ? 2
                         : (status & printer_status::kOutOfPaper) ? 9
                                                                  : 10;
        uint8_t action = Critical(number, true);
        // Ignore gives up the rest of the buffer, not just this byte, yet reports it all as
        // written. Retry goes round the inner loop and sends the same byte again.
        if (action == critical_action::kIgnore) return {false, uint32_t(bytes.size())};
        if (action != critical_action::kRetry) return Fail(83);  // failed on interrupt 24h
      }
    }
    return {false, uint32_t(bytes.size())};
  }
  // Reading ahead can leave the descriptor past the place the program has read to. This must come
  // before the write, which has to land where the reads ended.
  if (!f->ahead.Settle(f->fd)) return Fail(DosError(errno));
  std::size_t put = 0;
  while (put < bytes.size()) {
    ssize_t n = ::write(f->fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Bytes already written must be reported, so after a partial write any error ends as a short
      // count without carry. With nothing written, only a full disk, quota or size limit does so,
      // giving 0.
      if (put > 0 || errno == ENOSPC || errno == EFBIG || errno == EDQUOT) break;  // disk full
      return Fail(DosError(errno));
    }
    put += std::size_t(n);
  }
  return {false, uint64_t(put)};
}

DosReply Dos::Seek(uint16_t handle, uint8_t method, int64_t offset) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  if (method > 2) return Fail(1);
  if (f->kind == OpenFile::Kind::Printer) return {};
  // Indexed by the method number; the check above keeps it within the three entries.
  static constexpr int kWhence[3] = {SEEK_SET, SEEK_CUR, SEEK_END};
  int64_t at = f->ahead.Seek(f->fd, offset, kWhence[method]);
  if (at < 0) return Fail(errno == EINVAL ? 25 : DosError(errno));  // 25: seek error
  return {false, uint64_t(at)};
}

DosReply Dos::Delete(const std::string& name) {
  std::string path;
  if (!HostPath(name, path)) return Fail(3);
  // Both tests must precede unlink, which would itself remove a FIFO or a file that happens to be
  // called "prn".
  if (IsPrinterDevice(name) || ExistsAndIsNotRegular(path)) return Fail(5);
  if (::unlink(path.c_str()) != 0) return Fail(NameError(errno, path));
  return {};
}

DosReply Dos::Attributes(const std::string& name) {
  std::string path;
  if (!HostPath(name, path)) return Fail(3);
  if (IsPrinterDevice(name)) return {};
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return Fail(NameError(errno, path));
  uint32_t attr = (st.st_mode & 0222) ? 0 : 0x01;
  if (S_ISDIR(st.st_mode)) attr |= 0x10;
  return {false, attr};
}

DosReply Dos::FileTime(uint16_t handle) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  // The present time stands in for the printer, or when fstat fails.
  std::time_t t = std::time(nullptr);
  struct stat st;
  if (f->kind == OpenFile::Kind::File && ::fstat(f->fd, &st) == 0) t = st.st_mtime;
  std::tm tm{};
  ::localtime_r(&t, &tm);
  // The year has seven bits counted from 1980, so years outside 1980 to 2107 are held at the
  // nearest end.
  int year = std::clamp(tm.tm_year + 1900, 1980, 2107);
  // For 15 March 2024, 13:45:31, the date is 44, 3 and 15 packed to 0x586F, and the time 13, 45
  // and 15 packed to 0x6DAF. Seconds are halved to fit five bits, so an odd second is lost.
  uint32_t date = uint32_t((year - 1980) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  uint32_t time = uint32_t(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return {false, date << 16 | time};
}

DosReply Dos::SetFileTime(uint16_t handle, uint32_t stamp) {
  OpenFile* f = Find(handle);
  if (!f) return Fail(6);
  if (f->kind != OpenFile::Kind::File) return {};
  std::tm tm{};
  // tm_year counts from 1900 and the stamp from 1980, so 44 becomes 124.
  tm.tm_year = int((stamp >> 25) & 0x7F) + 80;
  tm.tm_mon = int((stamp >> 21) & 0x0F) - 1;
  tm.tm_mday = int((stamp >> 16) & 0x1F);
  tm.tm_hour = int((stamp >> 11) & 0x1F);
  tm.tm_min = int((stamp >> 5) & 0x3F);
  tm.tm_sec = int(stamp & 0x1F) * 2;
  // Lets mktime work out whether summer time applied on that date, so that the stamp is read as
  // the local time FileTime gives.
  tm.tm_isdst = -1;
  // The access time is left alone; only the modification time is set.
  struct timespec times[2] = {{0, UTIME_OMIT}, {std::mktime(&tm), 0}};
  if (::futimens(f->fd, times) != 0) return Fail(DosError(errno));
  return {};
}

DosReply Dos::CurrentDirectory(uint8_t drive, std::string& path) const {
  // Drives count from 1 here but from 0 in CurrentDrive, so C is 3.
  if (drive != 0 && drive != CurrentDrive() + 1) return {true, 15};
  std::error_code ec;
  std::string cwd = fs::current_path(ec).string();
  if (ec) return {true, DosError(ec.value())};
  // In the root there is nothing but "/", the search finds no position, and min turns that into
  // the length, giving an empty path where substr would otherwise throw.
  path = cwd.substr(std::min(cwd.find_first_not_of('/'), cwd.size()));
  std::replace(path.begin(), path.end(), '/', '\\');
  return {};
}

}  // namespace platform
