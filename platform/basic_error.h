// Failures as the BASIC run-time error numbers the stages tell apart.
//
// Every fallible platform call throws BasicError with the number a BASIC
// interpreter would report; the stage error handler decides what follows.
#pragma once

#include <stdexcept>
#include <string>

namespace gt {

namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFileNotFound = 53;
inline constexpr int kBadFileMode = 54;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kWriteProtected = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMediaError = 72;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

/// A run-time failure with its BASIC error number.
class BasicError : public std::runtime_error {
 public:
  explicit BasicError(int code, const std::string& what = {})
      : std::runtime_error(what.empty() ? "BASIC error " + std::to_string(code) : what),
        code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace gt
