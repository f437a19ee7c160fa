// Tests of the drives: DOS name resolution on host directories, the error
// numbers of host failures, writing anew, wildcards, read limits and the
// drive map file.
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "platform/basic_error.h"
#include "platform/fake/headless.h"

namespace gt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Exercises the DOS drives against real host directories, so names, permissions and many failures
// come from the host itself. A test usually lays out files with put() and std::filesystem, acts
// through the drives with DOS names, then inspects the directories with slurp() and names_in(),
// past the code under test. Failures are compared as BASIC error numbers from error_of(), where 0
// means success. Faults the host can't easily produce are armed in the fixture's plan, which the
// drives object holds by pointer. The drive map tests at the end need no drives object.
void put(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Directories and dot files are included and the host's spelling is kept, so comparing the whole
// set also reveals a leftover temporary file.
std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

using fake::error_of;

// Drive A: (and C: to E:) on one directory, B: on another.
class DrivesTest : public ::testing::Test {
 protected:
  DriveMap two_drives() {
    DriveMap map = DriveMap::all_on(a_.path());
    // Index 0 is A:, so index 1 is B:.
    map.dirs[1] = b_.path();
    return map;
  }
  std::string a(const std::string& rel) const { return a_.path() + "/" + rel; }
  std::string b(const std::string& rel) const { return b_.path() + "/" + rel; }

  // The order of these members matters: two_drives() reads both directories and the drives object
  // takes the address of the plan, so all three must be built before it.
  fake::TempDir a_;
  fake::TempDir b_;
  FaultPlan faults;
  Drives drives{two_drives(), &faults};
};

TEST_F(DrivesTest, ResolvesDosNamesCaseInsensitivelyInsideTheDrive) {
  put(a("Stock.Tsc"), "old");
  put(a("Inventor.Dat"), "inv");
  fs::create_directory(b("Sub"));
  put(b("Sub/x.txt"), "x");
  // An existing part keeps its host spelling and a missing one becomes upper case, so
  // "b:/sub/../sub/./new" gives Sub/NEW. "B:SUB\..\..\..\X.TXT" enters SUB, leaves it, and stays
  // at the root for the other two "..". "B:..\STOCK.TSC" must not reach the Stock.Tsc of the other
  // directory, so it yields the upper-case name of a new file on B:.
  struct Case {
    const char* dos;
    std::string host;
  } cases[] = {
      {"STOCK.TSC", a("Stock.Tsc")},
      {"stock.tsc", a("Stock.Tsc")},
      {"a:Stock.TSC", a("Stock.Tsc")},
      {"e:stock.tsc", a("Stock.Tsc")},
      {"INVENTORY.DATA", a("Inventor.Dat")},  // cut to 8.3 as DOS does
      {"new.txt", a("NEW.TXT")},
      {"..\\..\\new.txt", a("NEW.TXT")},
      {"\\..\\STOCK.TSC", a("Stock.Tsc")},
      {"B:\\SUB\\X.TXT", b("Sub/x.txt")},
      {"b:/sub/../sub/./new", b("Sub/NEW")},
      {"B:..\\STOCK.TSC", b("STOCK.TSC")},
      {"B:SUB\\..\\..\\..\\X.TXT", b("X.TXT")},
  };
  for (const Case& c : cases) EXPECT_EQ(drives.host_path(c.dos), c.host) << c.dos;
}

TEST_F(DrivesTest, NewFilesAreUpperCaseAndExistingOnesKeepTheirHostName) {
  put(a("Stock.Tsc"), "old");
  drives.write("new.txt", "abc");
  // Must find Stock.Tsc and truncate it; on a case-sensitive host, opening the upper-case name
  // directly would leave two files.
  drives.write("stock.tsc", "replaced");
  EXPECT_EQ(names_in(a_.path()), (std::set<std::string>{"NEW.TXT", "Stock.Tsc"}));
  EXPECT_EQ(drives.read("New.Txt"), "abc");
  EXPECT_EQ(slurp(a("Stock.Tsc")), "replaced");
}

TEST_F(DrivesTest, BadNamesAndUnreachablePaths) {
  put(a("STOCK.TSC"), "");
  fs::create_directory(b("SUB"));
  // The codes separate three kinds of failure: 64 for a malformed name, 68 for a drive letter
  // beyond E:, and 76 for a directory part that is missing or is a plain file. "1:X" is 64 and not
  // 68 because a digit is no drive letter.
  struct Case {
    std::string name;
    int code;
  } cases[] = {
      {"", 64},
      {"B:", 64},
      {"\\", 64},
      {"B:\\SUB\\", 64},
      {"B:SUB\\\\X", 64},
      {"..", 64},
      {"B:SUB\\.", 64},
      {"A B.TXT", 64},
      {"A*.TXT", 64},
      {"A?B", 64},
      {"A.B.C", 64},
      {".TXT", 64},
      {"X+Y", 64},
      {"X,Y", 64},
      {"X;Y", 64},
      {"X<Y", 64},
      {"X=Y", 64},
      {"X>Y", 64},
      {"X[Y", 64},
      {"X]Y", 64},
      {"X|Y", 64},
      {"X\"Y", 64},
      {"X\tY", 64},
      {"X\x7fY", 64},
      {"AB:C", 64},
      {"S*\\X", 64},
      {"1:X", 64},
      {"F:X", 68},
      {"z:x", 68},
      {"NOSUCH\\X.TXT", 76},
      {"STOCK.TSC\\X", 76},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(error_of([&] { drives.write(c.name, "x"); }), c.code) << c.name;
    EXPECT_EQ(error_of([&] { drives.read(c.name); }), c.code) << c.name;
  }
  // None of the refused writes may have created a file, not even under a shortened or cleaned-up
  // name.
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"STOCK.TSC"});
  EXPECT_EQ(names_in(b_.path()), std::set<std::string>{"SUB"});
}

TEST_F(DrivesTest, MapViewsAFileReadOnlyUpToItsLimit) {
  put(b("Big.Dat"), "0123456789");
  put(b("EMPTY.DAT"), "");
  MappedFile whole = drives.map("b:big.dat", 100);
  EXPECT_EQ(whole.bytes(), "0123456789");
  MappedFile moved = std::move(whole);
  EXPECT_EQ(moved.bytes(), "0123456789");
  // The source must be empty after the move, or two objects would own one mapping.
  EXPECT_EQ(whole.bytes(), "");
  EXPECT_EQ(drives.map("B:BIG.DAT", 4).bytes(), "0123");
  // The host refuses to map zero bytes, so an empty file needs its own path to an empty view.
  EXPECT_EQ(drives.map("B:EMPTY.DAT", 100).bytes(), "");
  EXPECT_EQ(error_of([&] { drives.map("B:MISSING.DAT", 100); }), 53);
  // Both ".." stay at the root of B:, so the file is found and the result is 0, no error.
  EXPECT_EQ(error_of([&] { drives.map("B:..\\..\\BIG.DAT", 100).bytes(); }), 0);
  // Mapping a file counts as a read for the fault plan.
  faults.arm(FileOp::kRead, 72);
  EXPECT_EQ(error_of([&] { drives.map("B:BIG.DAT", 100); }), 72);
}

TEST_F(DrivesTest, MissingFilesAndDrives) {
  EXPECT_EQ(error_of([&] { drives.read("MISSING.TXT"); }), 53);
  EXPECT_EQ(error_of([&] { drives.remove("MISSING.TXT"); }), 53);
  EXPECT_EQ(error_of([&] { drives.list("MISSING.*"); }), 53);

  DriveMap map = two_drives();
  // The directory is never created, so C: stands for a drive without a disk while the others stay
  // usable.
  map.dirs[2] = a("GONE");
  Drives gone(map);
  EXPECT_EQ(error_of([&] { gone.read("C:X"); }), 71);
  EXPECT_EQ(error_of([&] { gone.write("C:X", "x"); }), 71);
  EXPECT_EQ(error_of([&] { gone.write_anew("c:x", "x"); }), 71);
  EXPECT_EQ(error_of([&] { gone.append("C:X", "x"); }), 71);
  EXPECT_EQ(error_of([&] { gone.list("C:*.*"); }), 71);
  EXPECT_EQ(error_of([&] { gone.remove("C:*.*"); }), 71);
  // A missing drive is an error here and not a plain false, whereas ready() answers false even for
  // a letter outside A to E.
  EXPECT_EQ(error_of([&] { gone.exists("C:X"); }), 71);
  EXPECT_FALSE(gone.ready('C'));
  EXPECT_TRUE(gone.ready('b'));
  EXPECT_FALSE(gone.ready('F'));
  EXPECT_FALSE(fs::exists(a("GONE")));
}

TEST_F(DrivesTest, ReadOnlyFileIsWriteProtected) {
  put(a("Ro.Txt"), "keep");
  fs::permissions(a("Ro.Txt"), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(error_of([&] { drives.write("RO.TXT", "x"); }), 70);
  EXPECT_EQ(error_of([&] { drives.append("RO.TXT", "x"); }), 70);
  // Renaming over a file needs write permission on the directory only, so the host would let the
  // replacement through; the protection of the old file has to be checked separately.
  EXPECT_EQ(error_of([&] { drives.write_anew("RO.TXT", "x"); }), 70);
  EXPECT_EQ(drives.read("ro.txt"), "keep");
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"Ro.Txt"});
}

TEST_F(DrivesTest, FullDeviceIsDiskFull) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this host";
  DriveMap map = two_drives();
  // Every write to /dev/full fails with "no space left". Mapping D: onto /dev makes it reachable
  // as a DOS name, since FULL matches the host's "full" without regard to case.
  map.dirs[3] = "/dev";
  Drives dev(map);
  EXPECT_EQ(error_of([&] { dev.write("D:FULL", "x"); }), 61);
}

TEST_F(DrivesTest, DirectoryWithoutWritePermissionIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  fs::create_directory(a("LOCKED"));
  // Without the write bit the directory can still be searched, so the path resolves and only the
  // creation of the file fails. That is 75, not the 70 of a read-only file.
  fs::permissions(a("LOCKED"), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(error_of([&] { drives.write("LOCKED\\NEW.TXT", "x"); }), 75);
  EXPECT_EQ(error_of([&] { drives.write_anew("LOCKED\\NEW.TXT", "x"); }), 75);
  // Entries of a directory can be deleted only with write permission on it, so the permission is
  // restored before the fixture cleans up.
  fs::permissions(a("LOCKED"), fs::perms::owner_all);
}

TEST_F(DrivesTest, DirectoryIsNotAFile) {
  fs::create_directory(a("Sub"));
  EXPECT_EQ(error_of([&] { drives.read("SUB"); }), 75);
  EXPECT_EQ(error_of([&] { drives.write("SUB", "x"); }), 75);
  // Writing anew must refuse the directory as well, without replacing it or leaving its temporary
  // file in the way.
  EXPECT_EQ(error_of([&] { drives.write_anew("SUB", "x"); }), 75);
  EXPECT_FALSE(drives.exists("SUB"));
  EXPECT_TRUE(fs::is_directory(a("Sub")));
}

TEST_F(DrivesTest, WriteAnewReplacesTheFileUnderItsHostName) {
  put(a("Stock.Tsc"), "old");
  drives.write_anew("STOCK.TSC", "new");
  drives.write_anew("B:FRESH.TXT", "fresh");
  EXPECT_EQ(slurp(a("Stock.Tsc")), "new");
  // The replacement took the host spelling of the old file, and the temporary name is gone.
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"Stock.Tsc"});
  EXPECT_EQ(names_in(b_.path()), std::set<std::string>{"FRESH.TXT"});
}

TEST_F(DrivesTest, WriteAnewKeepsTheOldFileWhenAFaultHits) {
  put(a("STOCK.TSC"), "old");
  faults.arm(FileOp::kWrite, 61);
  EXPECT_EQ(error_of([&] { drives.write_anew("STOCK.TSC", "new"); }), 61);
  EXPECT_EQ(slurp(a("STOCK.TSC")), "old");
  // The old content alone is not enough: the temporary file must be gone after the failure too.
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"STOCK.TSC"});
}

// The file size limit makes the host refuse the write half-way, as a full
// disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that can be
    // mapped to 61, so this must come before the limit is lowered.
    old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit changes; a process without privileges could not raise a lowered hard
    // limit again.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back first, so there is no moment at which the default signal action could meet
  // the low limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit saved_;
  sighandler_t old_handler_;
};

TEST_F(DrivesTest, WriteAnewKeepsTheOldFileWhenTheDiskFillsHalfWay) {
  put(a("STOCK.TSC"), "old");
  // Declared outside the block so that the checks run after the limit is lifted. The limit holds
  // for every file the process writes, which can include redirected test output.
  int code;
  {
    FileSizeLimit limit(4096);
    code = error_of([&] { drives.write_anew("STOCK.TSC", std::string(100000, 'x')); });
  }
  EXPECT_EQ(code, 61);
  EXPECT_EQ(slurp(a("STOCK.TSC")), "old");
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"STOCK.TSC"});
}

TEST_F(DrivesTest, AppendCreatesThenExtends) {
  drives.append("log.txt", "a\r\n");
  drives.append("LOG.TXT", "b\r\n");
  EXPECT_EQ(slurp(a("LOG.TXT")), "a\r\nb\r\n");
}

TEST_F(DrivesTest, AppendThatFillsTheDiskLeavesTheFileAsItWas) {
  put(a("LPT1.PRN"), "HEADER\r\n");
  int code;
  {
    // The limit is on the size of the file, so the 8 bytes of the header already count towards the
    // 12.
    FileSizeLimit limit(12);  // room for 4 of the line's 12 bytes
    code = error_of([&] { drives.append("LPT1.PRN", "10 REM LINE\r\n"); });
  }
  EXPECT_EQ(code, 61);
  EXPECT_EQ(slurp(a("LPT1.PRN")), "HEADER\r\n");
  // Had the 4 bytes of the failed attempt stayed, the file would now read "10 R10 REM LINE" after
  // the header.
  drives.append("LPT1.PRN", "10 REM LINE\r\n");  // room again: the retry
  EXPECT_EQ(slurp(a("LPT1.PRN")), "HEADER\r\n10 REM LINE\r\n");
}

TEST_F(DrivesTest, PartWayFaultsWriteTheFirstBytesThenFail) {
  put(a("OLD.TXT"), "old");
  // The numbers are the error code, the bytes let through and how often the fault fires; the name
  // limits it to one file.
  faults.arm_part_way(FileOp::kWrite, 61, 2, 1, "NEW.TXT");
  EXPECT_EQ(error_of([&] { drives.write("NEW.TXT", "abcdef"); }), 61);
  EXPECT_EQ(slurp(a("NEW.TXT")), "ab") << "write() keeps what reached the disk";

  faults.arm_part_way(FileOp::kWrite, 72, 2, 1, "OLD.TXT");
  // The 2 bytes that get through land in the temporary file, so unlike write() nothing of them is
  // seen under the real name.
  EXPECT_EQ(error_of([&] { drives.write_anew("OLD.TXT", "abcdef"); }), 72);
  EXPECT_EQ(slurp(a("OLD.TXT")), "old");

  // Three bytes, the line end and the "n", are written before the failure and must be cut off
  // again.
  faults.arm_part_way(FileOp::kAppend, 61, 3, 1, "OLD.TXT");
  EXPECT_EQ(error_of([&] { drives.append("OLD.TXT", "\r\nnew\r\n"); }), 61);
  EXPECT_EQ(slurp(a("OLD.TXT")), "old");

  // The fault lets 10 bytes through but only 1 is written. It still fails, and that complete byte
  // is taken back too.
  faults.arm_part_way(FileOp::kAppend, 61, 10, 1, "OLD.TXT");
  EXPECT_EQ(error_of([&] { drives.append("OLD.TXT", "x"); }), 61) << "a short write fails too";
  EXPECT_EQ(slurp(a("OLD.TXT")), "old");

  faults.arm_part_way(FileOp::kRead, 72, 1);
  EXPECT_EQ(error_of([&] { drives.read("OLD.TXT"); }), 72) << "a read meets it at once";

  drives.append("OLD.TXT", "\r\nnew\r\n");
  EXPECT_EQ(slurp(a("OLD.TXT")), "old\r\nnew\r\n");
  EXPECT_EQ(names_in(a_.path()), (std::set<std::string>{"NEW.TXT", "OLD.TXT"}));
  // Five faults were armed for one firing each, so each was met and the final append ran without
  // one.
  EXPECT_EQ(faults.fired(), 5);
}

TEST_F(DrivesTest, ReadStopsAtTheLimit) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "0123456789";
  // 200000 bytes, below the default limit of 1048576, so the read without a limit returns all of
  // it.
  put(a("BIG.DAT"), big);
  EXPECT_EQ(drives.read("BIG.DAT", 10), "0123456789");
  EXPECT_EQ(drives.read("BIG.DAT", 0), "");
  // An odd length in the middle of the digit pattern shows a cut that is rounded to some block
  // size.
  EXPECT_EQ(drives.read("BIG.DAT", 70001), big.substr(0, 70001));
  EXPECT_EQ(drives.read("BIG.DAT", big.size()), big);
  EXPECT_EQ(drives.read("BIG.DAT", big.size() + 1), big);
  EXPECT_EQ(drives.read("BIG.DAT"), big);
}

TEST_F(DrivesTest, ExistsFindsFilesOnly) {
  put(a("Stock.Tsc"), "");
  fs::create_directory(a("SUB"));
  EXPECT_TRUE(drives.exists("stock.tsc"));
  EXPECT_TRUE(drives.exists("A:\\STOCK.TSC"));
  EXPECT_FALSE(drives.exists("B:STOCK.TSC"));
  EXPECT_FALSE(drives.exists("SUB"));
  // A missing directory means the file does not exist, so this is false where read() and write()
  // give 76; a malformed name is still an error.
  EXPECT_FALSE(drives.exists("NOSUCH\\STOCK.TSC"));
  EXPECT_EQ(error_of([&] { drives.exists("ST*.TSC"); }), 64);
}

// Adds files that probe the edges of 8.3 matching. The dot file has no base name and LongFileName
// has 12 characters, so neither is a DOS name; SUB.TSC is a directory that matches "*.TSC" by name
// only.
class WildcardTest : public DrivesTest {
 protected:
  void SetUp() override {
    for (const char* name : {"STOCK.TSC", "stock.dat", "S$1.TSC", "S$ABC.X", "S$ABCD.X", "README",
                             ".hidden.tsc", "LongFileName.tsc"}) {
      put(a(name), name);
    }
    fs::create_directory(a("SUB.TSC"));
    put(b("b.tsc"), "b");
  }
};

TEST_F(WildcardTest, ListShowsMatchingDosFiles) {
  using Names = std::vector<std::string>;
  // Sorted by character, so "$" puts the S$ names before STOCK, and stock.dat appears in upper
  // case.
  Names all = {"README", "S$1.TSC", "S$ABC.X", "S$ABCD.X", "STOCK.DAT", "STOCK.TSC"};
  struct Case {
    const char* pattern;
    Names names;
  } cases[] = {
      {"*.TSC", {"S$1.TSC", "STOCK.TSC"}},
      {"*.tsc", {"S$1.TSC", "STOCK.TSC"}},
      {"\\*.T?C", {"S$1.TSC", "STOCK.TSC"}},
      {"*.*", all},
      {"", all},
      {"A:", all},
      {"*", {"README"}},
      {"STOCK.*", {"STOCK.DAT", "STOCK.TSC"}},
      {"ST*X.*", {"STOCK.DAT", "STOCK.TSC"}},
      {"S$???.*", {"S$1.TSC", "S$ABC.X"}},
      {"?????.TSC", {"S$1.TSC", "STOCK.TSC"}},
      {"stock.tsc", {"STOCK.TSC"}},
      {"B:", {"B.TSC"}},
      {"b:*.TSC", {"B.TSC"}},
  };
  for (const Case& c : cases) EXPECT_EQ(drives.list(c.pattern), c.names) << c.pattern;
  EXPECT_EQ(error_of([&] { drives.list("NONE.*"); }), 53);
  // Wildcards are accepted only in the last part of a path.
  EXPECT_EQ(error_of([&] { drives.list("S*\\*.*"); }), 64);
}

TEST_F(WildcardTest, RemoveDeletesMatchingFilesOnly) {
  drives.remove("S$???.*");
  drives.remove("stock.dat");
  EXPECT_EQ(names_in(a_.path()),
            (std::set<std::string>{"STOCK.TSC", "S$ABCD.X", "README", ".hidden.tsc",
                                   "LongFileName.tsc", "SUB.TSC"}));
  EXPECT_EQ(error_of([&] { drives.remove("*.ZZZ"); }), 53);
  EXPECT_EQ(error_of([&] { drives.remove("MISSING"); }), 53);
  // A directory never matches, so the result is "not found" and not "access denied".
  EXPECT_EQ(error_of([&] { drives.remove("SUB.TSC"); }), 53);
  EXPECT_EQ(error_of([&] { drives.remove(".hidden.tsc"); }), 64);
  // list() takes an empty pattern as all files, but deleting must not: "B:" alone would otherwise
  // empty the drive.
  EXPECT_EQ(error_of([&] { drives.remove("B:"); }), 64);
  // Even "*.*" spares what list() does not show: the directory and the two names that are not 8.3.
  drives.remove("*.*");
  EXPECT_EQ(names_in(a_.path()),
            (std::set<std::string>{".hidden.tsc", "LongFileName.tsc", "SUB.TSC"}));
  EXPECT_EQ(names_in(b_.path()), std::set<std::string>{"b.tsc"});
}

TEST(DosMatch, EightThreeFields) {
  // Fields behave as if padded with blanks to 8 and 3 characters. "*.T?C" against X.TC compares T
  // with T, "?" with C, and C with a blank, which fails. LONGFILENAME does not fit the base field,
  // so even "*.*" misses it.
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "A", true},
      {"*.*", "A.B", true},
      {"*", "A.B", false},
      {"*", "A", true},
      {"A?", "A", true},
      {"A?", "ABC", false},
      {"*.T?C", "X.TSC", true},
      {"*.T?C", "X.TC", false},
      {"STOCK", "STOCK.TSC", false},
      {"stock.tsc", "STOCK.TSC", true},
      {"*.*", "LONGFILENAME.TXT", false},
      {"????????.???", "ABCDEFGH.IJK", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(ValidDosName, CharactersAndDots) {
  // "A." is valid because an extension may be empty, while ".X" is not because a base name is
  // required.
  for (const char* good :
       {"A", "STOCK.TSC", "S$1.TSC", "A.", "LONGFILENAME.TEXT", "!#%&'()-@^_`{}~.X"}) {
    EXPECT_TRUE(valid_dos_name(good)) << good;
  }
  for (const char* bad : {"", ".", "..", ".X", "A.B.C", "A B", "A*", "A?", "A/B", "A\\B", "A:B"}) {
    EXPECT_FALSE(valid_dos_name(bad)) << bad;
  }
}

TEST_F(DrivesTest, EveryStepMeetsItsInjectedFault) {
  put(a("STOCK.TSC"), "data");
  // The steps depend on their order: the retry of each one really runs, so NEW.TXT exists by the
  // time the last step removes it.
  struct Case {
    FileOp op;
    std::function<void()> step;
  } cases[] = {
      {FileOp::kRead, [&] { drives.read("STOCK.TSC"); }},
      {FileOp::kWrite, [&] { drives.write("NEW.TXT", "x"); }},
      {FileOp::kWrite, [&] { drives.write_anew("NEW.TXT", "x"); }},
      {FileOp::kAppend, [&] { drives.append("NEW.TXT", "x"); }},
      {FileOp::kList, [&] { drives.list("*.*"); }},
      {FileOp::kRemove, [&] { drives.remove("NEW.TXT"); }},
  };
  int n = 0;
  for (const Case& c : cases) {
    faults.arm(c.op, 72);
    EXPECT_EQ(error_of(c.step), 72) << n;
    EXPECT_EQ(error_of(c.step), 0) << n;  // armed once: the retry succeeds
    ++n;
  }
  EXPECT_EQ(faults.fired(), n);

  // With every operation failing permanently, exists() and host_path() must still answer, as they
  // do not consult the plan.
  for (FileOp op :
       {FileOp::kRead, FileOp::kWrite, FileOp::kAppend, FileOp::kList, FileOp::kRemove}) {
    faults.arm(op, 72, FaultPlan::kAlways);
  }
  EXPECT_TRUE(drives.exists("STOCK.TSC"));
  EXPECT_EQ(drives.host_path("STOCK.TSC"), a("STOCK.TSC"));
}

TEST_F(DrivesTest, FaultsCanAimAtOneName) {
  // The name filter matches a part of the name without regard to case: "tsc" hits B:STOCK.TSC and
  // lets A.TXT pass.
  faults.arm(FileOp::kWrite, 70, FaultPlan::kAlways, "tsc");
  drives.write("A.TXT", "x");
  EXPECT_EQ(error_of([&] { drives.write("B:STOCK.TSC", "x"); }), 70);
  EXPECT_EQ(names_in(a_.path()), std::set<std::string>{"A.TXT"});
  EXPECT_TRUE(names_in(b_.path()).empty());
}

TEST(DriveMapLoad, ReadsTheDriveMapFile) {
  fake::TempDir cwd;
  // The "s" suffix at the end keeps the bytes after the embedded zero; a plain literal would be
  // cut there.
  put(cwd.path() + "/DRIVES.CFG",
      "; drives for the office\r\n"
      "# another comment\r\n"
      "\r\n"
      "B: data\r\n"
      "c:/abs/place\r\n"
      "  D:\tspaced dir  \r\n"
      "LPT2: lpr -P office\r\n"
      "lpt3:cat\r\n"
      "Q: elsewhere\r\n"
      "E: bin\x01\x02ry\r\n"
      "A:\r\n"
      "LPT4: nothing\r\n"
      "just words\n"
      "\xff\xfe\x00\x01"s);
  DriveMap map = DriveMap::load(cwd.path());
  const std::string& c = cwd.path();
  // Relative directories are joined to the working directory and blanks around them are trimmed.
  // A: without a value, E: with control characters and the unknown names Q: and LPT4: are skipped,
  // so A: and E: keep their default and the loading does not fail.
  EXPECT_EQ(map.dirs,
            (std::array<std::string, 5>{c, c + "/data", "/abs/place", c + "/spaced dir", c}));
  EXPECT_EQ(map.current, c);
  EXPECT_EQ(map.printer_cmds, (std::array<std::string, 3>{"", "lpr -P office", "cat"}));
}

TEST(DriveMapLoad, WithoutTheFileEveryDriveIsTheWorkingDirectory) {
  fake::TempDir cwd;
  DriveMap map = DriveMap::load(cwd.path());
  const std::string& c = cwd.path();
  EXPECT_EQ(map.dirs, (std::array<std::string, 5>{c, c, c, c, c}));
  EXPECT_EQ(map.current, c);
  EXPECT_EQ(map.printer_cmds, (std::array<std::string, 3>{}));
}

TEST(DriveMapLoad, TheFileNameIgnoresCase) {
  fake::TempDir cwd;
  // On a case-sensitive host, opening the name exactly as DRIVES.CFG would miss this file.
  put(cwd.path() + "/drives.cfg", "b: other\n");
  EXPECT_EQ(DriveMap::load(cwd.path()).dirs[1], cwd.path() + "/other");
}

}  // namespace
}  // namespace gt
