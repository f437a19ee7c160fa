/*
 * Pins the exact lines that short literal templates give, the errors for names and values that do
 * not match, and the lookup in a library.
 */
#include "common/basic_template.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gt {
namespace {

TEST(Template, SubstitutesNamesLineByLineAndSkipsComments) {
  Template t(
      "# the print line of one field: @label@ is not a name here\n"
      "\n"
      "@line@ PRINT #1,\"@label@:\";H$(@f@)@more@\r\n"
      "20 RETURN\n");
  EXPECT_EQ(t.names(), (std::set<std::string>{"line", "label", "f", "more"}));
  EXPECT_EQ(t.render({{"line", "30010"}, {"label", "NAME"}, {"f", "2"}, {"more", ";S0$;"}}),
            (std::vector<std::string>{"30010 PRINT #1,\"NAME:\";H$(2);S0$;", "20 RETURN"}));
}

TEST(Template, ValuesGoInAsTheyStand) {
  // The value contains the marker itself, so a renderer that scanned its own output again would
  // not give the expected line.
  Template t("10 PRINT \"@text@\";@text@");
  EXPECT_EQ(t.render({{"text", "@text@ 100%"}}),
            (std::vector<std::string>{"10 PRINT \"@text@ 100%\";@text@ 100%"}));
}

TEST(Template, MissingOrUnusedValuesAndStrayAtSignsAreErrors) {
  Template t("@line@ GOTO @target@");
  EXPECT_THROW(t.render({{"line", "10"}}), std::logic_error);
  EXPECT_THROW(t.render({{"line", "10"}, {"target", "20"}, {"extra", ""}}), std::logic_error);
  // In order: an '@' without a partner, an upper case letter in a name, an empty name, and a name
  // holding a blank.
  for (const char* bad : {"10 PRINT \"a@b\"", "10 @Line@ X", "10 @@", "10 @a b@"}) {
    EXPECT_THROW(Template{bad}, std::logic_error) << bad;
  }
}

TEST(Template, LibraryFindsItsFilesOnly) {
  // Given in the order b, a so that the sorted result of files() differs from the input.
  TemplateLibrary lib({{"b.bas", "20 RETURN\n"}, {"a.bas", "10 GOSUB @to@\n"}});
  EXPECT_EQ(lib.files(), (std::vector<std::string>{"a.bas", "b.bas"}));
  std::vector<std::string> out;
  lib.emit(out, "a.bas", {{"to", "20"}});
  lib.emit(out, "b.bas");
  EXPECT_EQ(out, (std::vector<std::string>{"10 GOSUB 20", "20 RETURN"}));
  EXPECT_THROW(lib.get("missing.bas"), std::logic_error);
}

}  // namespace
}  // namespace gt
