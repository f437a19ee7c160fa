// What the fuzz targets share: the rule they hold every reader to, and the
// packing of a stage's input files into one fuzz input.
//
// A reader given damaged bytes may only refuse them with a BASIC error
// number, which its stage's error handler shows; any other exception, a
// crash or a sanitizer report is a fault the fuzzer reports.  A headless
// run ends, starts the next program, or waits for a key its script does
// not have; nothing else may escape it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/display_config.h"
#include "common/handoff.h"
#include "common/table_facts.h"
#include "platform/basic_error.h"
#include "platform/platform.h"

namespace gt::fuzz {

/// The fuzz input as bytes.
inline std::string_view input(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Runs `read`; its BasicError is the refusal of damaged bytes.  True when
/// the bytes were taken.
template <class Read>
bool refusing_only_with_basic_errors(Read read) {
  try {
    read();
  } catch (const BasicError&) {
    return false;
  }
  return true;
}

/// The input files of the headless runs, in their order in a packed input.
inline const std::vector<std::string> kPass1Files = {kDriverFile, kTbVarFile, kMonitorFile};
inline const std::vector<std::string> kListFiles = {kDriverFile, kTbVarFile, kMonitorFile,
                                                    kWorkFile};

/// Files as one input: their bytes, separated by NUL bytes.
std::string pack(const std::vector<std::string>& files);

/// Runs `program` on a headless machine whose current drive holds the files
/// `names`, each with its part of the packed `input`: the bytes up to the
/// next NUL, or all that is left for the last file or when no NUL follows;
/// the files after that are missing.  The
/// keyboard answers Return, then P, so a disk fault is retried and a fatal
/// error ends the program.
void run_headless(Program program, const std::vector<std::string>& names, std::string_view input);

}  // namespace gt::fuzz
