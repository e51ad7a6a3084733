/*
 * Gives each failure kind its message text and throws it as an exception. Fail builds a Failure,
 * whose constructor hands the text from FailureText to std::runtime_error, so that what() returns
 * it, and stores the place as the short string Place makes. The location argument defaults at the
 * call, so a plain Fail(kind) names the line that called it.
 */
#include "runtime/failure.h"

namespace runtime {

const char* FailureText(FailureKind kind) {
  switch (kind) {
    case FailureKind::Overflow: return "Overflow";
    case FailureKind::DivisionByZero: return "Division by zero";
    case FailureKind::IllegalFunctionCall: return "Illegal function call";
    case FailureKind::FileNotFound: return "File not found";
    case FailureKind::OutOfMemory: return "Out of memory";
    case FailureKind::SubscriptOutOfRange: return "Subscript out of range";
    case FailureKind::DeviceTimeout: return "Device timeout";
    case FailureKind::DeviceIoError: return "Device I/O error";
    case FailureKind::OutOfPaper: return "Out of paper";
    case FailureKind::BadFileName: return "Bad file name";
    case FailureKind::PathNotFound: return "Path not found";
    case FailureKind::PermissionDenied: return "Permission denied";
    case FailureKind::InputPastEndOfFile: return "Input past end of file";
    case FailureKind::BadFileNumber: return "Bad file number";
    case FailureKind::DiskNotReady: return "Disk not ready";
    case FailureKind::DiskFull: return "Disk full";
    case FailureKind::DeviceUnavailable: return "Device unavailable";
    case FailureKind::OutOfStringSpace: return "Out of string space";
  }
  // Reached only by a value that is none of the enumerators, such as one made with a cast.
  return "Unprintable error";
}

namespace {
std::string Place(const std::source_location& where) {
  std::string file = where.file_name();
  auto slash = file.find_last_of('/');
  if (slash != std::string::npos) file.erase(0, slash + 1);
  return file + ":" + std::to_string(where.line());
}
}  // namespace

Failure::Failure(FailureKind kind, std::source_location where)
    : std::runtime_error(FailureText(kind)), kind_(kind), where_(Place(where)) {}

void Fail(FailureKind kind, std::source_location where) { throw Failure(kind, where); }

}  // namespace runtime
