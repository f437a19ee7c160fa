// Raw mode, signals, input waiting and frame output of the terminal console.
#include "platform/terminal/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "platform/terminal/handover.h"
#include "platform/terminal/terminfo.h"

namespace gt::term {
namespace {

constexpr int kIn = STDIN_FILENO;
constexpr int kOut = STDOUT_FILENO;

// What the signal handlers need, prepared beforehand: they only write these
// bytes and set these settings (both async-signal-safe).
struct SignalRestore {
  volatile std::sig_atomic_t active = 0;
  termios shell{};
  termios raw{};
  char leave[64] = {};
  std::size_t leave_size = 0;
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t continued = 0;  // taken back after a stop: repaint all
  int wake[2] = {-1, -1};                    // self-pipe: a window change wakes the input wait
};
SignalRestore g_restore;

constexpr int kTerminatingSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                       SIGABRT, SIGBUS,  SIGFPE, SIGILL};

extern "C" void on_terminating_signal(int sig) {
  if (g_restore.active) {
    ssize_t ignored = ::write(kOut, g_restore.leave, g_restore.leave_size);
    (void)ignored;
    ::tcsetattr(kIn, TCSANOW, &g_restore.shell);
    g_restore.active = 0;
  }
  std::signal(sig, SIG_DFL);
  std::raise(sig);  // delivered with the default action once the handler returns
}

void wake_input() {
  ssize_t ignored = ::write(g_restore.wake[1], "w", 1);
  (void)ignored;
}

// SIGTSTP from outside: the terminal goes back to the shell's settings and
// screen, the process stops; when it is continued it takes the terminal
// back, and the next frame repaints everything.
extern "C" void on_stop(int) {
  int saved = errno;
  bool was_active = g_restore.active;
  if (was_active) {
    ssize_t ignored = ::write(kOut, g_restore.leave, g_restore.leave_size);
    (void)ignored;
    ::tcsetattr(kIn, TCSANOW, &g_restore.shell);
  }
  struct sigaction dfl {
  }, mine{};
  sigemptyset(&dfl.sa_mask);
  dfl.sa_handler = SIG_DFL;
  ::sigaction(SIGTSTP, &dfl, &mine);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::sigaction(SIGTSTP, &mine, nullptr);
  if (was_active && g_restore.active) {
    ::tcsetattr(kIn, TCSANOW, &g_restore.raw);
    ssize_t ignored = ::write(kOut, kEnterSequence, std::strlen(kEnterSequence));
    (void)ignored;
    g_restore.continued = 1;
    g_restore.resized = 1;
    wake_input();
  }
  errno = saved;
}

extern "C" void on_window_change(int) {
  int saved = errno;
  g_restore.resized = 1;
  wake_input();
  errno = saved;
}

void install_handlers() {
  if (g_restore.wake[0] < 0 && ::pipe2(g_restore.wake, O_CLOEXEC | O_NONBLOCK) != 0)
    throw std::runtime_error(std::string("cannot create a pipe: ") + std::strerror(errno));
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = on_terminating_signal;
  for (int sig : kTerminatingSignals) ::sigaction(sig, &sa, nullptr);
  sa.sa_handler = on_window_change;
  sa.sa_flags = SA_RESTART;
  ::sigaction(SIGWINCH, &sa, nullptr);
  sa.sa_handler = on_stop;
  ::sigaction(SIGTSTP, &sa, nullptr);
}

void drain_wake_pipe() {
  char buf[64];
  while (::read(g_restore.wake[0], buf, sizeof buf) > 0) {
  }
}

void write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(kOut, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the terminal is gone: nothing left to show it
    done += static_cast<std::size_t>(n);
  }
}

WindowSize query_size() {
  winsize ws{};
  if (::ioctl(kOut, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return {};
  return {ws.ws_row, ws.ws_col};
}

struct Detected {
  TerminalCaps caps;
  KeyTable keys;
};

// The terminal type's colours and keys.  Without an entry a named terminal is
// taken to have the 8 colours every ANSI terminal has; "dumb" has none.
Detected detect() {
  const char* term_env = std::getenv("TERM");
  std::string term = term_env ? term_env : "";
  std::optional<TermInfo> info = load_terminfo(term, terminfo_dirs());
  int colors = info ? info->colors : (term.empty() || term == "dumb" ? 0 : 8);
  const char* no_color = std::getenv("NO_COLOR");
  Detected d{{}, info ? KeyTable::for_terminal(*info) : KeyTable::builtin()};
  d.caps.color = (no_color && *no_color) || colors < 8 ? ColorMode::kMono
                 : colors >= 16                        ? ColorMode::kSixteen
                                                       : ColorMode::kEight;
  // The Linux console has no DECSCUSR but a cursor-shape sequence of its own.
  d.caps.cursor = term.rfind("linux", 0) == 0 ? CursorStyle::kLinux : CursorStyle::kDecscusr;
  return d;
}

termios raw_from(const termios& shell) {
  termios raw = shell;
  ::cfmakeraw(&raw);
  raw.c_cc[VMIN] = 0;  // read() returns what is there; poll() does the waiting
  raw.c_cc[VTIME] = 0;
  return raw;
}

}  // namespace

TerminalConsole::TerminalConsole() {
  if (!::isatty(kIn) || !::isatty(kOut))
    throw std::runtime_error("standard input and output must be a terminal");
  Detected d = detect();
  caps_ = d.caps;
  decoder_ = KeyDecoder(std::move(d.keys));
  std::string leave = leave_sequence(caps_);
  g_restore.leave_size = std::min(leave.size(), sizeof g_restore.leave);
  std::memcpy(g_restore.leave, leave.data(), g_restore.leave_size);
  install_handlers();
  size_ = query_size();
  if (std::optional<Handover> h = take_handover()) {
    screen().state() = h->model;
    shown_ = h->shown;
    shell_ = h->shell;
    decoder_.restore(h->queued_keys(), h->pending_bytes());
    raw_ = raw_from(shell_);
    g_restore.shell = shell_;
    g_restore.raw = raw_;
    g_restore.active = 1;
    active_ = true;
    ::tcsetattr(kIn, TCSANOW, &raw_);
  } else {
    if (::tcgetattr(kIn, &shell_) != 0)
      throw std::runtime_error(std::string("cannot read the terminal settings: ") +
                               std::strerror(errno));
    raw_ = raw_from(shell_);
    take_terminal();
  }
  last_input_ = std::chrono::steady_clock::now();
}

TerminalConsole::~TerminalConsole() { finish(); }

void TerminalConsole::take_terminal() {
  g_restore.shell = shell_;
  g_restore.raw = raw_;
  g_restore.active = 1;
  ::tcsetattr(kIn, TCSANOW, &raw_);  // TCSANOW: keys typed so far stay
  write_all(kEnterSequence);
  forget_shown();
  active_ = true;
}

void TerminalConsole::forget_shown() {
  shown_.valid = false;
  shown_.cur_row = shown_.cur_col = -1;
  shown_.pen_known = false;
  shown_.cursor_visible = -1;
  shown_.cursor_shape = 0;
}

void TerminalConsole::write_frame(std::string bytes) {
  if (g_restore.continued) {
    g_restore.continued = 0;
    forget_shown();  // the terminal was the shell's meanwhile
  }
  if (g_restore.resized) {
    g_restore.resized = 0;
    drain_wake_pipe();
    size_ = query_size();
    shown_.valid = false;  // whatever the window did with the picture, paint it anew
  }
  while (!size_.fits()) {
    write_all(render_too_small(shown_, size_));
    while (!g_restore.resized) wait_input(-1);  // keys typed meanwhile are kept
    g_restore.resized = 0;
    size_ = query_size();
  }
  write_all(render(screen().state(), shown_, caps_, size_) + bytes);
}

void TerminalConsole::present() {
  if (active_) write_frame("");
}

void TerminalConsole::beep() {
  if (active_) write_frame("\a");
}

void TerminalConsole::pause(int milliseconds) {
  present();
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    // Rounded up: a pause never ends early.
    auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now())
            .count();
    if (left <= 0) return;
    wait_input(static_cast<int>(left));
  }
}

std::string TerminalConsole::next_key(bool wait) {
  for (;;) {
    present();
    read_input();
    if (decoder_.has_key()) return decoder_.take();
    int timeout = -1;
    if (decoder_.pending()) {
      auto silent = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - last_input_)
                        .count();
      if (silent >= kEscDelayMs) {
        decoder_.resolve_pending();
        continue;
      }
      timeout = static_cast<int>(kEscDelayMs - silent);
    } else if (!wait) {
      return "";
    }
    // A look without waiting still lets a pending Esc resolve, so an Esc
    // typed before the program looked counts as a key.
    wait_input(timeout);
  }
}

void TerminalConsole::discard_typeahead() {
  ::tcflush(kIn, TCIFLUSH);
  decoder_.clear();
}

void TerminalConsole::read_input() {
  char buf[512];
  for (;;) {
    ssize_t n = ::read(kIn, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nothing waiting
    decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
    last_input_ = std::chrono::steady_clock::now();
    if (decoder_.take_interrupt()) interrupted(128 + SIGINT);
  }
}

void TerminalConsole::wait_input(int timeout_ms) {
  pollfd fds[2] = {{kIn, POLLIN, 0}, {g_restore.wake[0], POLLIN, 0}};
  int n = ::poll(fds, 2, timeout_ms);
  if (n <= 0) return;  // timed out, or a signal came
  if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) interrupted(128 + SIGHUP);
  if (fds[0].revents & POLLIN) read_input();
  if (fds[1].revents & POLLIN) drain_wake_pipe();  // the flag stays for the next frame
}

void TerminalConsole::interrupted(int status) {
  finish();
  std::_Exit(status);
}

void TerminalConsole::finish() {
  if (!active_) return;
  write_all(leave_sequence(caps_) + final_text(screen().state()));
  ::tcsetattr(kIn, TCSANOW, &shell_);
  g_restore.active = 0;
  active_ = false;
}

int TerminalConsole::hand_over() {
  present();
  Handover h;
  h.model = screen().state();
  h.shown = shown_;
  h.shell = shell_;
  h.set_keys(decoder_.queued_keys(), decoder_.undecoded());
  int fd = write_handover(h);
  if (fd < 0) finish();
  return fd;
}

void TerminalConsole::resume() {
  if (!active_) take_terminal();
}

}  // namespace gt::term
