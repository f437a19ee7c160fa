// Tables for the GT-PASS1 tests: a TB-VAR.TRN model built the way the
// definition stage builds it (key classification, record width, screen
// lines), so each test names only what it varies.
#pragma once

#include <string>
#include <vector>

#include "common/handoff.h"

namespace gt::gen1 {

/// A field list label/image; field 1 is the key.
struct FieldSpec {
  std::string label;
  std::string image;
};

/// The table "STOCK" with these fields: key type and maximum records as
/// classified for the key, each field on its own screen line.
TableVars make_table(const std::vector<FieldSpec>& fields, bool large = false);

/// `count` fields of `width` characters each (key "######" first when
/// `numeric_key`, else a text key of `width`).
TableVars wide_table(int count, int width, bool numeric_key = false);

}  // namespace gt::gen1
