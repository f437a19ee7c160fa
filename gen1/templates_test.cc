/*
 * Renders each embedded template with "1" for every name it uses, so one that fails to parse or
 * comes out empty is reported by its file.
 */
#include "gen1/templates.h"

#include <gtest/gtest.h>

namespace gt::gen1 {
namespace {

TEST(Gen1Templates, EveryTemplateParsesAndHoldsLines) {
  ASSERT_FALSE(templates().files().empty());
  for (const std::string& file : templates().files()) {
    const Template& t = bas_template(file);
    Values values;
    for (const std::string& name : t.names()) values.emplace(name, "1");
    EXPECT_FALSE(t.render(values).empty()) << file;
  }
}

}  // namespace
}  // namespace gt::gen1
