// The fuzz target of the table file readers: N.TPM, the pointer file, the
// key index and the data file, taken apart from one input, then checked and
// exported as gt-table does.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "platform/basic_error.h"
#include "table/table_check.h"
#include "table/table_export.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  gt::table::TableFiles files;
  files.name = "T";
  files.drive = "B:";
  const std::string params = in.ConsumeRandomLengthString(4096);
  files.pointers = in.ConsumeRandomLengthString(64);
  const std::string index = in.ConsumeRandomLengthString(1 << 16);
  const std::string data_file = in.ConsumeRemainingBytesAsString();
  files.index = index;
  files.data = data_file;
  try {
    files.params = gt::parse_table_params(params);
  } catch (const gt::BasicError&) {
    return 0;
  }
  gt::table::TableView view(files);
  gt::table::check_table(view);
  if (view.counters_readable()) {
    std::size_t bytes = 0;
    auto count = [&](std::string_view piece) { bytes += piece.size(); };
    gt::table::export_csv(view, false, count);
    gt::table::export_csv(view, true, count);
  }
  return 0;
}
