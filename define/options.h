// The generation options {B1.090} to {B1.150} with their confirmation, and
// the statistics question {B1.160}, all asked on rows 22-24 of the designer.
//
// What stays true: the table program name stored is 1 to 6 characters that
// a DOS file name may hold (it becomes N.TSC, N.BAS, N-S.BAS, N.TPM, N.KEY
// and BASIC string literals), and the key class is worked out again each
// time the options are confirmed.
#pragma once

#include "common/stage.h"
#include "define/definition.h"

namespace gt {

enum class OptionsEnd {
  kConfirmed,     // the key is classified; {B1.160} follows
  kBackToDesign,  // N at the confirmation
  kDiskCommand,   // an answer starting with "!" at {B1.090}
};

/// Asks the options into `def.options`.
OptionsEnd generation_options(Stage& stage, Definition& def);

/// {B1.160}: true when the user wants the statistics report, false when the
/// generation is to start.
bool statistics_wanted(Stage& stage);

}  // namespace gt
