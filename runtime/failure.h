// Run-time failures: what the original run-time reported as an error that
// stops the running statement. Each carries its standard text and the place
// where it was raised.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace runtime {

enum class FailureKind {
  Overflow,
  DivisionByZero,
  IllegalFunctionCall,
  FileNotFound,
  OutOfMemory,
  SubscriptOutOfRange,
  DeviceTimeout,
  DeviceIoError,
  OutOfPaper,
  BadFileName,
  PathNotFound,
  PermissionDenied,
  InputPastEndOfFile,
  BadFileNumber,
  DiskNotReady,
  DiskFull,
  DeviceUnavailable,
  OutOfStringSpace,
};

// The standard text of a failure ("Overflow", "Division by zero", ...).
const char* FailureText(FailureKind kind);

class Failure : public std::runtime_error {
 public:
  explicit Failure(FailureKind kind,
                   std::source_location where = std::source_location::current());
  FailureKind kind() const { return kind_; }
  // "file:line" of the place that raised it, without the directories.
  const std::string& where() const { return where_; }

 private:
  FailureKind kind_;
  std::string where_;
};

// Raises a failure; never returns.
[[noreturn]] void Fail(FailureKind kind,
                       std::source_location where = std::source_location::current());

}  // namespace runtime
