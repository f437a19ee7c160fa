// The hand-over memory file: writing it, finding it after execv, reading it.
#include "platform/terminal/handover.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace gt::term {
namespace {

// The struct goes through the file as raw bytes. A std::string member, for one, could point to
// memory that is gone after execv.
static_assert(std::is_trivially_copyable_v<Handover>);

constexpr std::uint64_t kMagic = 0x31564f444e414854ULL;  // "THANDOV1"

// The content of the memory file. read_handover() checks both leading fields before it hands out
// the state.
struct Stored {
  std::uint64_t magic;
  std::uint64_t size;  // sizeof(Handover) of the writer
  Handover state;
};

// The mark of the layout, found in the executables that read it.
template <std::size_t kLayoutSize>
constexpr std::array<char, 48> layout_mark() {
  std::array<char, 48> m{};
  constexpr char kPrefix[] = "\x01gt-screen-handover layout ";
  std::size_t i = 0;
  for (; kPrefix[i] != '\0'; ++i) m[i] = kPrefix[i];
  char digits[20] = {};
  int d = 0;
  // The digits come out lowest first, so 123 is stored as 3, 2, 1 and the next loop turns them
  // round.
  for (std::size_t n = kLayoutSize; n > 0; n /= 10) digits[d++] = static_cast<char>('0' + n % 10);
  while (d > 0) m[i++] = digits[--d];
  // The closing byte ends the number, so the mark for size 123 is not found inside one for size
  // 1234.
  m[i] = '\x01';
  return m;
}
constexpr std::array<char, 48> kMark = layout_mark<sizeof(Stored)>();
// The view stops at the first zero, so the zero padding of the array is not part of the search.
constexpr std::size_t kMarkSize = std::string_view(kMark.data()).size();

bool write_all(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    // write() may take fewer bytes than asked, so the loop goes on with the rest.
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool is_handover_fd(int fd) {
  char link[256];
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  // readlink() adds no terminating zero; one byte is kept free for it.
  ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
  if (n <= 0) return false;
  link[n] = '\0';
  std::string expected = std::string("/memfd:") + kHandoverName;
  // Linux shows such a file as "/memfd:NAME (deleted)". The name must therefore be followed by a
  // space or the end, or longer names with the same beginning would match.
  return std::strncmp(link, expected.c_str(), expected.size()) == 0 &&
         (link[expected.size()] == '\0' || link[expected.size()] == ' ');
}

std::optional<Handover> read_handover(int fd) {
  struct stat st;
  // The size is tested before the mapping is read, because touching pages past the end of a file
  // raises SIGBUS.
  if (::fstat(fd, &st) != 0 || static_cast<std::size_t>(st.st_size) != sizeof(Stored))
    return std::nullopt;
  void* map = ::mmap(nullptr, sizeof(Stored), PROT_READ, MAP_PRIVATE, fd, 0);
  if (map == MAP_FAILED) return std::nullopt;
  Stored stored;
  std::memcpy(&stored, map, sizeof stored);
  ::munmap(map, sizeof(Stored));
  if (stored.magic != kMagic || stored.size != sizeof(Handover)) return std::nullopt;
  return stored.state;
}

}  // namespace

void Handover::set_keys(std::string_view queued, std::string_view pending) {
  std::size_t n = 0;
  while (n < queued.size()) {
    // An extended key is a zero and one more byte, and both go in or neither. With 255 bytes
    // stored, such a key would need 257, so copying stops there.
    std::size_t len = queued[n] == '\0' && n + 1 < queued.size() ? 2 : 1;
    if (n + len > kMaxCarriedKeys) break;
    n += len;
  }
  std::memcpy(keys, queued.data(), n);
  keys_size = static_cast<std::uint16_t>(n);
  std::size_t m = std::min(pending.size(), kMaxCarriedKeys);
  std::memcpy(undecoded, pending.data(), m);
  undecoded_size = static_cast<std::uint16_t>(m);
}

int write_handover(const Handover& h) {
  int fd = ::memfd_create(kHandoverName, 0);  // no close-on-exec: it must survive execv
  if (fd < 0) return -1;
  Stored stored{kMagic, sizeof(Handover), h};
  if (!write_all(fd, &stored, sizeof stored)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<Handover> take_handover() {
  // The descriptors are collected first and closed after the listing, so the folder does not
  // change while it is read.
  std::vector<int> fds;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    int own = ::dirfd(dir);
    while (dirent* e = ::readdir(dir)) {
      char* end = nullptr;
      long fd = std::strtol(e->d_name, &end, 10);
      if (end != e->d_name && *end == '\0' && fd != own && is_handover_fd(static_cast<int>(fd)))
        fds.push_back(static_cast<int>(fd));
    }
    ::closedir(dir);
  }
  std::optional<Handover> found;
  for (int fd : fds) {
    // The first file that can be read wins, but each one found is closed, so none is passed on to
    // a later program.
    if (!found) found = read_handover(fd);
    ::close(fd);
  }
  return found;
}

bool takes_handover(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool found = false;
  // An empty file is left out because mmap() refuses a length of zero.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    auto size = static_cast<std::size_t>(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map != MAP_FAILED) {
      found = ::memmem(map, size, kMark.data(), kMarkSize) != nullptr;
      ::munmap(map, size);
    }
  }
  ::close(fd);
  return found;
}

}  // namespace gt::term
