/*
 * Runs the whole tool against real files in a temporary folder and checks its output, messages and
 * status. Folder supplies a parameter file for a table STOCK with the fields PART, NAME and PRICE;
 * each test adds the files it needs and calls run(). The cases go from bad arguments through
 * unusable files to good tables on mapped drives. The row used for the good tables is written byte
 * by byte, so the strings must keep their exact widths.
 */
#include "table/gt_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gen1/test_table.h"
#include "gen2/screen_walk.h"
#include "gen2/table_params.h"
#include "platform/fake/headless.h"

namespace gt::table {
namespace {

// A folder with STOCK's N.TPM as the second pass writes it, run in as the
// tool runs: every drive on the folder unless DRIVES.CFG moves one.
class Folder {
 public:
  Folder() {
    // PART is the key with 6 columns; NAME with 6 and PRICE with 5 make a data record of 11 bytes.
    TableVars t = gen1::make_table({{"PART", "######"}, {"NAME", "XXXXXX"}, {"PRICE", "##.##"}});
    put("STOCK.TPM", gen2::table_params(gen2::walk_screen(t)));
  }
  void put(const std::string& path, std::string_view bytes) {
    std::filesystem::path p = std::filesystem::path(dir_.path()) / path;
    // Lets a test write to "data/STOCK.PNT" without making the folder first.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  int run(std::vector<std::string> args) {
    // Emptied for each run, so one Folder can serve several commands.
    out.clear();
    err.clear();
    // The map is loaded for each run, so a DRIVES.CFG put after construction still counts.
    Drives drives(DriveMap::load(dir_.path()));
    return run_gt_table(
        args, drives, [&](std::string_view piece) { out += piece; }, err);
  }
  std::string out, err;

 private:
  fake::TempDir dir_;
};

// Messages end with a newline each, so this counts whole messages.
int lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(GtTable, BadArgumentsGiveOneLineAndStatus2) {
  struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{}, "no command"},
      {{"show", "STOCK"}, "unknown command \"show\""},
      {{"check"}, "check needs a table name"},
      {{"check", "STOCK", "--all"}, "unknown option \"--all\" for check"},
      {{"export", "STOCK", "-x"}, "unknown option \"-x\""},
      {{"export", "STOCK", "OTHER"}, "more than one table name"},
      {{"check", "TOOLONG"}, "not a table program name"},
      {{"check", "../ETC"}, "not a table program name"},
  };
  Folder folder;
  for (const auto& c : cases) {
    EXPECT_EQ(folder.run(c.args), kUnusable) << c.says;
    EXPECT_NE(folder.err.find(c.says), std::string::npos) << folder.err;
    EXPECT_EQ(lines(folder.err), 1) << folder.err;
    // A refused command must leave standard output empty, since a caller may be piping it.
    EXPECT_EQ(folder.out, "");
  }
  EXPECT_EQ(folder.run({"--help"}), kSound);
  EXPECT_NE(folder.out.find("usage: gt-table check NAME"), std::string::npos);
  EXPECT_EQ(folder.err, "");
}

TEST(GtTable, FilesThatCannotBeUsedGiveOneLineAndStatus2) {
  struct {
    std::vector<std::pair<std::string, std::string>> files;
    std::string says;
  } cases[] = {
      {{}, "STOCK.BAS: not found"},  // no configuration and no program: no drive
      {{{"STOCK.CFG", "F:"}}, "STOCK.CFG: not a drive A: to E:"},
      {{{"STOCK.CFG", "B:"}}, "B:STOCK.PNT: not found"},
      {{{"STOCK.CFG", "B:"}, {"STOCK.PNT", ""}}, "B:STOCK.PNT: empty"},
      {{{"STOCK.CFG", "B:"}, {"STOCK.PNT", "  50   0   0   0"}}, "B:STOCK.KEY: not found"},
      {{{"STOCK.CFG", "C:"}, {"DRIVES.CFG", "C: gone\n"}}, "its drive's directory is missing"},
      {{{"STOCK.TPM", "PART>\r\n"}}, "STOCK.TPM: not a table parameter file"},
  };
  for (const auto& c : cases) {
    // A fresh folder for each case, so files from one case cannot satisfy the next.
    Folder folder;
    for (const auto& [name, bytes] : c.files) folder.put(name, bytes);
    // The lower-case name is deliberate: the messages expected above all say STOCK.
    EXPECT_EQ(folder.run({"export", "stock"}), kUnusable) << c.says;
    EXPECT_NE(folder.err.find(c.says), std::string::npos) << folder.err;
    EXPECT_EQ(lines(folder.err), 1) << folder.err;
  }
}

// One row of STOCK, key 42 and the data record `record`, in folder `dir`.
void put_row(Folder& folder, const std::string& dir, std::string_view record) {
  // Four counters of four columns each: room for 50 rows, 1 in use, none added, none deleted.
  folder.put(dir + "STOCK.PNT", "  50   1   0   0");
  // Five columns of pointer, "    1", followed by the six columns of the key, "42    ".
  folder.put(dir + "STOCK.KEY", "    142    ");
  folder.put(dir + "STOCK.DAT", record);
}

TEST(GtTable, TheTableIsReadOnTheWorkingDriveThroughTheDriveMap) {
  Folder folder;
  // Drive C: is the subfolder data, so the row is found only if the map is followed.
  folder.put("DRIVES.CFG", "C: data\n");
  folder.put("STOCK.CFG", "C:");
  put_row(folder, "data/", "BOLT  12.50");
  EXPECT_EQ(folder.run({"export", "STOCK"}), kSound) << folder.err;
  EXPECT_EQ(folder.out, "PART,NAME,PRICE\r\n42,BOLT,12.50\r\n");
}

TEST(GtTable, WithoutAConfigurationTheProgramsDevelopmentDriveIsTaken) {
  Folder folder;
  folder.put("DRIVES.CFG", "D: dev\n");
  folder.put("STOCK.BAS",
             "2000 P$=\"STOCK.BAS\"\r\n2010 IF ER%=0 THEN OPEN CF$ AS #1 LEN=2:IF LOF(1)=0 THEN "
             "CLOSE #1:KILL CF$:WD$=\"D:\" ELSE FIELD #1,2 AS CFG$:GET #1,1:WD$=CFG$:CLOSE "
             "#1:IF ASC(WD$)<65 THEN WD$=\"D:\"\r\n");
  // Two zero bytes name no drive, and the D: in the program text above must be used. The string is
  // built by count because a plain literal would end at its first zero byte.
  folder.put("STOCK.CFG", std::string(2, '\0'));
  put_row(folder, "dev/", "BOLT  12.50");
  EXPECT_EQ(folder.run({"check", "STOCK"}), kSound) << folder.out << folder.err;
}

TEST(GtTable, CsvValuesAreQuotedAndCodePage437BecomesUtf8) {
  Folder folder;
  folder.put("STOCK.CFG", "B:");
  // NAME is the six bytes A , " 82 " and a blank, and PRICE is "1.00 ". The comma and quotes force
  // quoting with the inner quotes doubled, byte 82 becomes the two bytes C3 A9, and the padding
  // goes.
  put_row(folder, "", "A,\"\x82\" 1.00 ");
  EXPECT_EQ(folder.run({"export", "STOCK"}), kSound) << folder.err;
  EXPECT_EQ(folder.out, "PART,NAME,PRICE\r\n42,\"A,\"\"\xC3\xA9\"\"\",1.00\r\n");
}

}  // namespace
}  // namespace gt::table
