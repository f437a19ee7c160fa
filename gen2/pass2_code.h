// The second pass's part of the generated programs: what GT-PASS2 appends to
// the work file, section by section as its progress display shows them, the
// table parameter file N.TPM, and the Normal-model sort program N-S.BAS.
//
// Everything here is a pure function of the generation input; gt_pass2.cc
// shows the sections and writes the files.
#pragma once

#include <string>
#include <vector>

#include "common/generation_input.h"

namespace gt::gen2 {

/// One section of the progress display and the lines it appends.
struct Section {
  std::string title;               // 33 characters, shown at row 21, column 1
  std::vector<int> numbers;        // line numbers shown at row 21, column 75, in order
  bool pause = false;              // the short pause after the numbers
  std::vector<std::string> lines;  // generated lines for the work file
};

struct Pass2Code {
  std::vector<Section> sections;  // in the order the pass shows them
  std::string table_params;       // the bytes of N.TPM
};

/// The sections from "Defining Data-Field(s)." to "Final Code - Continue/Exit -".
Pass2Code pass2_code(const GenerationInput& input);

/// N-S.BAS of the Normal model, lines 1, 5 and 10 to 590.
std::vector<std::string> normal_sort_lines(const GenerationInput& input);

}  // namespace gt::gen2
