// The generation options, the names they accept and the flags they set.
#include "define/options.h"

#include <gtest/gtest.h>

#include "platform/fake/headless.h"

namespace gt {
namespace {

// Gives each test a headless platform and a two-field table. The first field, six "#" long, is the
// one the key class comes from.
class OptionsTest : public ::testing::Test {
 protected:
  OptionsTest() {
    def.fields = {{15, "PART NUMBER", "######"}, {15, "DESCRIPTION", "XXXXXXXXXXXXXXXXXXXX"}};
  }
  // Types a whole script ahead and runs the questions on it. Calling it again in one test keeps
  // def, so answers left from the earlier run can be checked too.
  OptionsEnd ask(const std::string& keys) {
    h.console.type(keys);
    return generation_options(stage, def);
  }
  std::string row(int r) { return h.screen().row_text(r); }

  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  Definition def;
};

TEST_F(OptionsTest, TheRoadAnswersAndTheKeyClass) {
  // Puts old text on rows 21 and 25, so that the clearing done before the first question can be
  // seen.
  h.screen().locate(25, 1);
  h.screen().print(std::string(79, '*'));
  h.screen().locate(21, 1);
  h.screen().print("Analyzing");
  // The keys in order: the name, N no listing, N no devices, Y relational, N no dates, N normal
  // size, Y confirmed. The name is typed in small letters and stored in capitals.
  EXPECT_EQ(ask("stock\rNNYNNY"), OptionsEnd::kConfirmed);
  const Options& o = def.options;
  EXPECT_EQ(o.name, "STOCK");
  EXPECT_EQ(o.data_name, "STOCK");
  EXPECT_EQ(o.list_flag, 0);
  EXPECT_EQ(o.devices_flag, 0);
  EXPECT_EQ(o.relational, -1);
  EXPECT_EQ(o.date_search, 0);
  EXPECT_EQ(o.european, 0);
  EXPECT_EQ(o.large_model, 0);
  EXPECT_EQ(def.key, (KeyClass{6, 0, 5000}));
  // Only columns 20 to 59 are blanked: 19 stars stay before them and 20 after, and column 80 was
  // never written.
  EXPECT_EQ(row(25), std::string(19, '*') + std::string(40, ' ') + std::string(20, '*') + " ");
  EXPECT_EQ(row(21), std::string(80, ' '));
  EXPECT_EQ(row(22).substr(0, 52), "Was Everything Entered Correctly Up to This Point ?Y");
  EXPECT_EQ(h.console.beeps, 0);
}

// Each script answers one question more than the one before and then runs out, which leaves the
// next question on the screen to be compared.
TEST(OptionQuestions, EachIsAskedOnRowTwentyTwo) {
  struct {
    std::string keys;
    std::string question;
  } cases[] = {
      {"", "{B1.090} Enter Table Program Name (6 Char Max) -"},
      {"S\r", "{B1.100} List The Program Code to The Printer After it is Generated ?"},
      {"S\rY", "{B1.110} Do You Need to Send Data to Devices in Addition to The Printer ?"},
      {"S\rYY", "{B1.120} Will You Require Relational Searching ?"},
      {"S\rYYY", "{B1.130} Do You Require Relational Date Searching ?"},
      {"S\rYYYY", "{B1.140} Are The Date Field(s) in (A)merican or (E)uropean Format ?"},
      {"S\rYYYYE", "{B1.150} Define Table File Size (N)ormal or (L)arge ?"},
      {"S\rYYYYEL", "Was Everything Entered Correctly Up to This Point ?"},
  };
  for (const auto& c : cases) {
    fake::HeadlessPlatform h;
    Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
    Definition def;
    def.fields = {{15, "KEY", "##"}, {15, "NAME", "AA"}};
    h.console.type(c.keys);
    // The fake console throws ScriptEnded when a key is wanted and none is left, so the call stops
    // in the middle of the questions.
    EXPECT_THROW(generation_options(stage, def), fake::ScriptEnded);
    EXPECT_EQ(h.screen().row_text(22), c.question + std::string(80 - c.question.size(), ' '));
    EXPECT_EQ(h.screen().at(22, 1).attr & 15, 14);
    // The wait must come in the column right after the question, which shows that no blank is
    // added between the two.
    EXPECT_EQ(h.console.waits.back().col, static_cast<int>(c.question.size()) + 1);
    // Only the last script has answered everything before the confirmation. The list and device
    // flags are 1 for yes, the others -1.
    if (c.keys == "S\rYYYYEL") {
      const Options& o = def.options;
      EXPECT_EQ(o.list_flag, 1);
      EXPECT_EQ(o.devices_flag, 1);
      EXPECT_EQ(o.relational, -1);
      EXPECT_EQ(o.date_search, -1);
      EXPECT_EQ(o.european, -1);
      EXPECT_EQ(o.large_model, -1);
    }
  }
}

TEST_F(OptionsTest, ProgramNamesMustBeDosFileNames) {
  EXPECT_EQ(ask("\r"         // a new table has no default name
                "TOOLONG\r"  // seven characters
                "A*B\r"      // a wildcard
                "A.B\r"      // a dot
                "A B\r"      // a blank
                "A/B\r"      // a separator
                "p-1\rNNNNY"),
            OptionsEnd::kConfirmed);
  // One beep for each of the six refused entries, the empty one included; "p-1" passes and is
  // stored in capitals.
  EXPECT_EQ(h.console.beeps, 6);
  EXPECT_EQ(def.options.name, "P-1");
}

TEST_F(OptionsTest, TheLoadedNameIsTheDefaultWhenItIsAValidName) {
  def.screen.name = "PARTS";
  EXPECT_EQ(ask("\rNNNNY"), OptionsEnd::kConfirmed);
  EXPECT_EQ(def.options.name, "PARTS");
  // A default that is not a valid name is refused with one beep, and the name is asked for again.
  def.screen.name = "BAD*";
  EXPECT_EQ(ask("\rGOOD\rNNNNY"), OptionsEnd::kConfirmed);
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(def.options.name, "GOOD");
}

TEST_F(OptionsTest, AnAnswerStartingWithExclamationOpensTheDiskCommands) {
  EXPECT_EQ(ask("!\r"), OptionsEnd::kDiskCommand);
  EXPECT_EQ(ask("!DIR\r"), OptionsEnd::kDiskCommand);
}

// Follows the two date flags through three runs on the same definition, each starting from what
// the last one left.
TEST_F(OptionsTest, DateQuestionsAndTheirFlags) {
  def.options.date_search = -1;
  def.options.european = -1;
  EXPECT_EQ(ask("A\rNNNNY"), OptionsEnd::kConfirmed);  // no relational searching
  EXPECT_EQ(def.options.relational, 0);
  EXPECT_EQ(def.options.date_search, -1);  // not asked: kept
  EXPECT_EQ(def.options.european, -1);

  // A wrong key at {B1.140} asks {B1.130} again.
  EXPECT_EQ(ask("A\rNNYYQYAnY"), OptionsEnd::kConfirmed);
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(def.options.date_search, -1);
  EXPECT_EQ(def.options.european, 0);
  // Here relational searching is wanted but date searching is not, so date_search is set to 0 and
  // not kept.
  EXPECT_EQ(ask("A\rNNYNNY"), OptionsEnd::kConfirmed);
  EXPECT_EQ(def.options.date_search, 0);
}

TEST_F(OptionsTest, WrongKeysBeepAndNAtTheConfirmationGoesBack) {
  // The x, z, q and second z are each refused with a beep, at the list, device, size and
  // confirmation questions. The last N refuses the confirmation.
  EXPECT_EQ(ask("A\rxNzNNqNzN"), OptionsEnd::kBackToDesign);
  EXPECT_EQ(h.console.beeps, 4);
}

TEST_F(OptionsTest, TheLargeModelDecidesTheMaximumRecords) {
  EXPECT_EQ(ask("A\rNNNLY"), OptionsEnd::kConfirmed);
  EXPECT_EQ(def.key, (KeyClass{6, 0, 9500}));
  // The L of the run before is not kept: N sets the flag back to 0 and the maximum falls to 5000
  // again.
  EXPECT_EQ(ask("A\rNNNNY"), OptionsEnd::kConfirmed);  // asked afresh
  EXPECT_EQ(def.key, (KeyClass{6, 0, 5000}));
}

TEST(StatisticsQuestion, YesReportsNoGenerates) {
  fake::HeadlessPlatform h;
  Stage stage{h.platform, ModuleInfo::stage("GT-PASS0", "01")};
  // The x beeps and the question is written afresh, so the Y is echoed right after it.
  h.console.type("xY");
  EXPECT_TRUE(statistics_wanted(stage));
  EXPECT_EQ(h.console.beeps, 1);
  EXPECT_EQ(h.screen().row_text(22).substr(0, 56),
            "{B1.160} Do You Require Program Generation Statistics ?Y");
  h.console.type("n");
  EXPECT_FALSE(statistics_wanted(stage));
}

}  // namespace
}  // namespace gt
