// The drives on host directories: DOS name resolution, whole-file steps and
// the mapping of host failures onto BASIC error numbers.
//
// A DOS name resolves one path component at a time, each by a scan of the
// host directory that ignores case, so an existing file keeps its host name
// and a new one is made in upper case.  Names starting with '.' are never
// DOS names, which keeps the temporaries of write_anew() out of every
// look-up and listing.  A file without any write permission bit is a
// read-only file: writing it is 70 even where the host would allow it.
#include "platform/drives.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "platform/basic_error.h"

namespace gt {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool is_wildcard(char c) { return c == '*' || c == '?'; }

// The characters DOS allows in a name besides at most one dot.
bool dos_char(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u <= ' ' || u == 127) return false;
  return std::string_view("\"*+,./:;<=>?[\\]|").find(c) == std::string_view::npos;
}

// A name or, with `wildcards`, a pattern: a base name, at most one dot.
bool valid_name(std::string_view name, bool wildcards) {
  std::size_t dot = name.find('.');
  if (dot == 0 || name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (i == dot) continue;
    if (!dos_char(c) && !(wildcards && is_wildcard(c))) return false;
  }
  return true;
}

// The name as DOS stores it: upper case, base cut to 8 and extension to 3.
std::string dos_key(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string base = upper(name.substr(0, std::min<std::size_t>(dot, 8)));
  if (dot == std::string_view::npos) return base;
  std::string ext = upper(name.substr(dot + 1, 3));
  return ext.empty() ? base : base + "." + ext;
}

// True when the host name is what a DOS listing shows and opens by that name.
bool listable(std::string_view host_name) {
  std::string up = upper(host_name);
  return valid_name(up, false) && dos_key(up) == up;
}

// One field of an 8.3 name, blank-padded; '*' fills the rest with '?'.
std::string fcb_field(std::string_view part, std::size_t width) {
  std::string out;
  for (char c : part) {
    if (out.size() == width) break;
    if (c == '*') {
      out.resize(width, '?');
      break;
    }
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  out.resize(width, ' ');
  return out;
}

std::string fcb_name(std::string_view name) {
  std::size_t dot = name.find('.');
  std::string_view ext = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  return fcb_field(name.substr(0, dot), 8) + fcb_field(ext, 3);
}

int error_for_errno(int e) {
  switch (e) {
    case ENOENT:
      return err::kFileNotFound;
    case ENOTDIR:
      return err::kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return err::kDiskFull;
    case EROFS:
      return err::kWriteProtected;
    case EACCES:
    case EPERM:
    case EISDIR:
      return err::kPathFileAccess;
    case EIO:
      return err::kDiskMediaError;
    case ENAMETOOLONG:
      return err::kBadFileName;
    default:
      return err::kDeviceIoError;
  }
}

[[noreturn]] void throw_errno(int e) { throw BasicError(error_for_errno(e)); }

bool is_dir(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_file(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The names in a host directory other than dot files.
std::vector<std::string> entries(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) throw BasicError(errno == ENOENT ? err::kPathNotFound : error_for_errno(errno));
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] != '.') names.emplace_back(e->d_name);
  }
  ::closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// The host entry whose upper-case name is `key`, "" when there is none.  Of
// names differing in case only, the first in sorted order wins, which is the
// upper-case spelling when there is one.
std::string find_entry(const std::string& dir, const std::string& key) {
  for (const std::string& name : entries(dir)) {
    if (upper(name) == key) return name;
  }
  return {};
}

// A DOS name resolved on the host.
struct Target {
  std::string dir;   // host directory that holds the file
  std::string leaf;  // the last component as DOS keys it ("" when none)
  std::string path;  // the existing entry, or dir + "/" + leaf
  bool found = false;
};

// Resolves `name`; with `pattern` the last component may hold wildcards and
// may be empty, and only the directory and the leaf are resolved.
// Directories on the way must exist (76).
Target resolve(const DriveMap& map, std::string_view name, bool pattern) {
  std::string_view rest = name;
  std::string root = map.current;
  if (rest.size() >= 2 && rest[1] == ':') {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    if (letter < 'A' || letter > 'Z') throw BasicError(err::kBadFileName);
    if (letter > 'E') throw BasicError(err::kDeviceUnavailable);
    root = map.dirs[letter - 'A'];
    rest.remove_prefix(2);
  }
  if (!is_dir(root)) throw BasicError(err::kDiskNotReady);
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) rest.remove_prefix(1);

  std::vector<std::string> path;  // host names below the root
  auto dir_of = [&] {
    std::string dir = root;
    for (const std::string& part : path) dir += "/" + part;
    return dir;
  };
  for (;;) {
    std::size_t sep = rest.find_first_of("\\/");
    if (sep == std::string_view::npos) break;
    std::string_view part = rest.substr(0, sep);
    rest.remove_prefix(sep + 1);
    if (part == ".") continue;
    if (part == "..") {
      if (!path.empty()) path.pop_back();
      continue;
    }
    if (!valid_name(part, false)) throw BasicError(err::kBadFileName);
    std::string entry = find_entry(dir_of(), dos_key(part));
    if (entry.empty()) throw BasicError(err::kPathNotFound);
    path.push_back(entry);
    if (!is_dir(dir_of())) throw BasicError(err::kPathNotFound);
  }

  Target t;
  t.dir = dir_of();
  if (rest.empty() && pattern) return t;
  if (!valid_name(rest, pattern)) throw BasicError(err::kBadFileName);
  t.leaf = dos_key(rest);
  if (pattern) return t;
  std::string entry = find_entry(t.dir, t.leaf);
  t.found = !entry.empty();
  t.path = t.dir + "/" + (t.found ? entry : t.leaf);
  return t;
}

// The host names in `t.dir` of the files a pattern target stands for.
std::vector<std::string> matching_files(const Target& t) {
  std::string pattern = t.leaf.empty() ? "*.*" : t.leaf;
  std::vector<std::string> out;
  for (const std::string& name : entries(t.dir)) {
    if (listable(name) && dos_match(pattern, upper(name)) && is_file(t.dir + "/" + name)) {
      out.push_back(name);
    }
  }
  return out;
}

// The read-only attribute: a file nobody may write.
void refuse_read_only(const Target& t) {
  struct stat st;
  if (t.found && ::stat(t.path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
      (st.st_mode & 0222) == 0) {
    throw BasicError(err::kWriteProtected);
  }
}

// Writes all of `bytes`, or of a write that fails part-way its first
// `keep`; returns 0 or the BASIC error number of the failure.
int write_all(int fd, std::string_view bytes, std::optional<PartWay> part) {
  int fault = 0;
  if (part) {
    bytes = bytes.substr(0, std::min(part->keep, bytes.size()));
    fault = part->code;
  }
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return error_for_errno(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return fault;
}

void write_file(const std::string& path, std::string_view bytes, std::optional<PartWay> part) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw_errno(errno);
  int e = write_all(fd, bytes, part);
  if (::close(fd) != 0 && e == 0) e = error_for_errno(errno);
  if (e != 0) throw BasicError(e);
}

std::string trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return std::string(s.substr(b, e - b + 1));
}

// Reads at most `limit` bytes of a host file.
std::string read_file(const std::string& path, std::size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw_errno(errno);
  std::string out;
  char buf[65536];
  while (out.size() < limit) {
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      throw_errno(e);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

}  // namespace

bool valid_dos_name(std::string_view name) { return valid_name(name, false); }

bool dos_match(std::string_view pattern, std::string_view name) {
  if (dos_key(name) != upper(name)) return false;
  std::string p = fcb_name(pattern);
  std::string n = fcb_name(name);
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != '?' && p[i] != n[i]) return false;
  }
  return true;
}

DriveMap DriveMap::all_on(const std::string& dir) {
  DriveMap map;
  map.dirs.fill(dir);
  map.current = dir;
  return map;
}

DriveMap DriveMap::load(const std::string& cwd) {
  DriveMap map = all_on(cwd);
  std::string file;
  try {
    std::string entry = find_entry(cwd, kDriveMapFile);
    if (entry.empty()) return map;
    file = read_file(cwd + "/" + entry, 1 << 16);
  } catch (const BasicError&) {
    return map;
  }
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    if (end == std::string::npos) end = file.size();
    std::string_view raw(file.data() + start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (std::any_of(raw.begin(), raw.end(), [](char c) {
          auto u = static_cast<unsigned char>(c);
          return (u < ' ' && c != '\t') || u == 127;
        })) {
      continue;  // a damaged or binary line
    }
    std::string line = trim(raw);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = upper(line.substr(0, colon));
    std::string value = trim(std::string_view(line).substr(colon + 1));
    if (value.empty()) continue;
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'E') {
      map.dirs[key[0] - 'A'] = value[0] == '/' ? value : cwd + "/" + value;
    } else if (key.size() == 4 && key.compare(0, 3, "LPT") == 0 && key[3] >= '1' && key[3] <= '3') {
      map.printer_cmds[key[3] - '1'] = value;
    }
  }
  return map;
}

Drives::Drives(DriveMap map, FaultPlan* faults) : faults_(faults), map_(std::move(map)) {}

void Drives::check(FileOp op, std::string_view name) {
  if (faults_) faults_->check(op, name);
}

std::optional<PartWay> Drives::check_write(FileOp op, std::string_view name) {
  return faults_ ? faults_->check_write(op, name) : std::nullopt;
}

std::string Drives::read(std::string_view name, std::size_t limit) {
  check(FileOp::kRead, name);
  Target t = resolve(map_, name, false);
  if (!t.found) throw BasicError(err::kFileNotFound);
  return read_file(t.path, limit);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(size_, other.size_);
  return *this;
}

MappedFile::~MappedFile() {
  if (size_ != 0) ::munmap(const_cast<void*>(data_), size_);
}

MappedFile Drives::map(std::string_view name, std::size_t limit) {
  check(FileOp::kRead, name);
  Target t = resolve(map_, name, false);
  if (!t.found) throw BasicError(err::kFileNotFound);
  int fd = ::open(t.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw_errno(errno);
  struct stat st;
  int failed = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (failed != 0) {
    ::close(fd);
    throw_errno(failed);
  }
  std::size_t size = std::min<std::size_t>(st.st_size, limit);
  void* data =
      size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  int e = errno;
  ::close(fd);
  if (data == MAP_FAILED) throw_errno(e);
  return MappedFile(data, size);
}

void Drives::write(std::string_view name, std::string_view bytes) {
  std::optional<PartWay> part = check_write(FileOp::kWrite, name);
  Target t = resolve(map_, name, false);
  refuse_read_only(t);
  write_file(t.path, bytes, part);
}

void Drives::write_anew(std::string_view name, std::string_view bytes) {
  std::optional<PartWay> part = check_write(FileOp::kWrite, name);
  Target t = resolve(map_, name, false);
  refuse_read_only(t);
  if (t.found && is_dir(t.path)) throw BasicError(err::kPathFileAccess);

  static std::atomic<unsigned> serial{0};
  std::string temp;
  int fd;
  do {
    temp = t.dir + "/.GT" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".TMP";
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EEXIST);
  if (fd < 0) throw_errno(errno);

  int e = write_all(fd, bytes, part);
  if (e == 0 && ::fsync(fd) != 0) e = error_for_errno(errno);
  if (::close(fd) != 0 && e == 0) e = error_for_errno(errno);
  if (e == 0 && ::rename(temp.c_str(), t.path.c_str()) != 0) e = error_for_errno(errno);
  if (e != 0) {
    ::unlink(temp.c_str());
    throw BasicError(e);
  }
}

void Drives::append(std::string_view name, std::string_view bytes) {
  std::optional<PartWay> part = check_write(FileOp::kAppend, name);
  Target t = resolve(map_, name, false);
  refuse_read_only(t);
  int fd = ::open(t.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw_errno(errno);
  off_t end = ::lseek(fd, 0, SEEK_END);
  int e = end < 0 ? error_for_errno(errno) : write_all(fd, bytes, part);
  // What a failed write put there is cut off again, so that a retry adds the
  // bytes once.
  if (e != 0 && end >= 0 && ::ftruncate(fd, end) != 0) e = error_for_errno(errno);
  if (::close(fd) != 0 && e == 0) e = error_for_errno(errno);
  if (e != 0) throw BasicError(e);
}

void Drives::remove(std::string_view name) {
  check(FileOp::kRemove, name);
  Target t = resolve(map_, name, true);
  if (t.leaf.empty()) throw BasicError(err::kBadFileName);
  std::vector<std::string> files = matching_files(t);
  if (files.empty()) throw BasicError(err::kFileNotFound);
  for (const std::string& file : files) {
    if (::unlink((t.dir + "/" + file).c_str()) != 0) throw_errno(errno);
  }
}

std::vector<std::string> Drives::list(std::string_view pattern) {
  check(FileOp::kList, pattern);
  Target t = resolve(map_, pattern, true);
  std::vector<std::string> names;
  for (const std::string& file : matching_files(t)) names.push_back(upper(file));
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.empty()) throw BasicError(err::kFileNotFound);
  return names;
}

bool Drives::exists(std::string_view name) {
  try {
    Target t = resolve(map_, name, false);
    return t.found && is_file(t.path);
  } catch (const BasicError& e) {
    if (e.code() == err::kPathNotFound) return false;
    throw;
  }
}

bool Drives::ready(char letter) {
  int drive = std::toupper(static_cast<unsigned char>(letter)) - 'A';
  return drive >= 0 && drive < 5 && is_dir(map_.dirs[drive]);
}

std::string Drives::host_path(std::string_view name) { return resolve(map_, name, false).path; }

}  // namespace gt
