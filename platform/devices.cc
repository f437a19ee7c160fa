// The output devices: printers to print files or commands, and the screen.
//
// A printer sent to a command runs it under /bin/sh with its input on a pipe
// and its output and errors discarded (they would garble the screen).  The
// command's first word must name a program on PATH or by path, so a missing
// spooler is 68 at the opening rather than a silent shell error.  A write to
// a command that has ended, or that takes nothing for kPrinterTimeoutMs, is
// 24 and never raises SIGPIPE.  Closing the device ends the input and waits
// as long for the command; one still running then is left to finish.
#include "platform/devices.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/basic_error.h"
#include "platform/drives.h"
#include "platform/screen.h"

namespace gt {

namespace {

void check(const Drives& drives, FileOp op, const std::string& device) {
  if (FaultPlan* faults = drives.faults()) faults->check(op, device);
}

class ScreenDevice : public Device {
 public:
  ScreenDevice(const Drives& drives, Screen& screen) : drives_(drives), screen_(screen) {}

  // CR is the line end; the LF of a CR LF pair is dropped, even when the
  // pair is split over two writes.
  void write(std::string_view bytes) override {
    check(drives_, FileOp::kDeviceWrite, "SCRN:");
    std::string text;
    for (char c : bytes) {
      if (!(after_cr_ && c == '\n')) text += c;
      after_cr_ = c == '\r';
    }
    screen_.print(text);
  }

 private:
  const Drives& drives_;
  Screen& screen_;
  bool after_cr_ = false;
};

class FilePrinter : public Device {
 public:
  FilePrinter(Drives& drives, std::string device, std::string file)
      : drives_(drives), device_(std::move(device)), file_(std::move(file)) {}

  void write(std::string_view bytes) override {
    check(drives_, FileOp::kDeviceWrite, device_);
    try {
      drives_.append(file_, bytes);
    } catch (const BasicError&) {
      // The printer is there but takes no output (a read-only print file, a
      // full disk): the user can see to it and try again.
      throw BasicError(err::kOutOfPaper);
    }
  }

 private:
  Drives& drives_;
  std::string device_;
  std::string file_;
};

bool executable(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// True when the program the command starts with can be found; leading
// variable assignments (NAME=value) are passed over.
bool command_found(const std::string& command) {
  std::size_t pos = 0;
  std::string word;
  for (;;) {
    pos = command.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return false;
    std::size_t end = command.find_first_of(" \t", pos);
    word = command.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    pos = end;
    if (word.find('=') == std::string::npos) break;
  }
  if (word.find('/') != std::string::npos) return executable(word);
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    std::size_t colon = path.find(':', start);
    std::string dir =
        path.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (executable((dir.empty() ? "." : dir) + "/" + word)) return true;
    if (colon == std::string::npos) return false;
    start = colon + 1;
  }
}

class CommandPrinter : public Device {
 public:
  CommandPrinter(const Drives& drives, std::string device, const std::string& command)
      : drives_(drives), device_(std::move(device)) {
    if (!command_found(command)) throw BasicError(err::kDeviceUnavailable);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw BasicError(err::kDeviceUnavailable);
    ::fcntl(fds[1], F_SETFL, O_NONBLOCK);  // writes wait in poll(), with a time limit
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string sh = "sh", dash_c = "-c", cmd = command;
    char* argv[] = {sh.data(), dash_c.data(), cmd.data(), nullptr};
    int rc = posix_spawn(&pid_, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (rc != 0) {
      ::close(fds[1]);
      throw BasicError(err::kDeviceUnavailable);
    }
    fd_ = fds[1];
  }

  ~CommandPrinter() override {
    ::close(fd_);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPrinterTimeoutMs);
    int status;
    while (::waitpid(pid_, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < until)
      ::poll(nullptr, 0, 10);
  }

  void write(std::string_view bytes) override {
    check(drives_, FileOp::kDeviceWrite, device_);
    int e = write_without_sigpipe(bytes);
    if (e == EPIPE || e == ETIMEDOUT) throw BasicError(err::kDeviceTimeout);
    if (e != 0) throw BasicError(err::kDeviceIoError);
  }

 private:
  // Writes with SIGPIPE blocked for this thread; a SIGPIPE the write raised
  // is taken back before the mask is restored.  Returns 0 or the errno;
  // ETIMEDOUT when the command took nothing for kPrinterTimeoutMs.
  int write_without_sigpipe(std::string_view bytes) {
    sigset_t pipe_set, old_mask, pending;
    sigemptyset(&pipe_set);
    sigaddset(&pipe_set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_set, &old_mask);
    sigpending(&pending);
    bool was_pending = sigismember(&pending, SIGPIPE);
    int e = 0;
    auto limit = std::chrono::milliseconds(kPrinterTimeoutMs);
    auto until = std::chrono::steady_clock::now() + limit;
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n >= 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        until = std::chrono::steady_clock::now() + limit;  // it takes output
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN) {
        e = errno;
        break;
      }
      // Rounded up, so the command is given the whole time limit.
      auto left =
          std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) {
        e = ETIMEDOUT;
        break;
      }
      pollfd p{fd_, POLLOUT, 0};
      ::poll(&p, 1, static_cast<int>(left));
    }
    if (e == EPIPE && !was_pending) {
      timespec zero{0, 0};
      while (sigtimedwait(&pipe_set, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return e;
  }

  const Drives& drives_;
  std::string device_;
  pid_t pid_ = 0;
  int fd_ = -1;
};

}  // namespace

Devices::Devices(Drives& drives, Screen& screen) : drives_(drives), screen_(screen) {}

std::unique_ptr<Device> Devices::open(std::string_view name) {
  std::string device(name);
  for (char& c : device) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  check(drives_, FileOp::kDeviceOpen, device);
  if (device == "SCRN:") return std::make_unique<ScreenDevice>(drives_, screen_);
  if (device.size() == 5 && device.compare(0, 3, "LPT") == 0 && device[3] >= '1' &&
      device[3] <= '3' && device[4] == ':') {
    int unit = device[3] - '1';
    const std::string& command = drives_.map().printer_cmds[unit];
    if (!command.empty()) return std::make_unique<CommandPrinter>(drives_, device, command);
    return std::make_unique<FilePrinter>(drives_, device, device.substr(0, 4) + ".PRN");
  }
  throw BasicError(err::kDeviceUnavailable);
}

}  // namespace gt
