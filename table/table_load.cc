/*
 * Gathers the files of one table into a TableFiles, in an order where each step needs the one
 * before. The parameters come first because their widths bound how much of the index and data is
 * mapped, then the working drive is settled, then the pointer file is read and the two large files
 * are mapped. A failed platform read becomes a TableError whose message starts with the file's
 * name.
 */
#include "table/table_load.h"

#include "common/table_facts.h"
#include "platform/basic_error.h"

namespace gt::table {
namespace {

// Data record numbers stay below the deletion offset, so no table uses more
// records of a file than this.
constexpr std::size_t kMostRecords = kDeletedOffset - 1;

std::string reason(const BasicError& e) {
  switch (e.code()) {
    case err::kFileNotFound:
      return "not found";
    case err::kDiskNotReady:
      return "its drive's directory is missing";
    case err::kPathFileAccess:
      return "access denied";
    case err::kDeviceUnavailable:
      return "not a drive A: to E:";
    default:
      return "cannot be read (error " + std::to_string(e.code()) + ")";
  }
}

// Runs `step`, which reads file `name`, turning its failure into a message.
template <class Step>
auto reading(const std::string& name, Step step) -> decltype(step()) {
  // Catches only BasicError, so the TableError that load_table's parameter step throws itself
  // passes through with its own wording.
  try {
    return step();
  } catch (const BasicError& e) {
    throw TableError(name + ": " + reason(e));
  }
}

}  // namespace

std::string development_drive(std::string_view program) {
  // Start-up line 2010: ... WD$="B:" ... IF ASC(WD$)<65 THEN WD$="B:"
  std::size_t line = program.find("\n2010 ");
  if (line == std::string_view::npos) return {};
  std::string_view text = program.substr(line + 1);
  text = text.substr(0, text.find('\n'));
  constexpr std::string_view kSet = "WD$=\"";
  // The last assignment on the line wins: with WD$="A:" followed later by WD$="B:", the result is
  // B:.
  std::size_t at = text.rfind(kSet);
  // The 3 covers two drive characters and the closing quote, so the reads below stay inside the
  // line.
  if (at == std::string_view::npos || at + kSet.size() + 3 > text.size()) return {};
  std::string drive(text.substr(at + kSet.size(), 2));
  if (drive[0] < 'A' || drive[0] > 'E' || drive[1] != ':' || text[at + kSet.size() + 2] != '"') {
    return {};
  }
  return drive;
}

TableFiles load_table(Drives& drives, const std::string& name) {
  TableFiles t;
  t.name = name;
  const std::string params = table_params_file(name);
  t.params = reading(params, [&] {
    std::string bytes = drives.read(params);
    try {
      return parse_table_params(bytes);
    } catch (const BasicError&) {
      throw TableError(params + ": not a table parameter file of this system");
    }
  });

  const std::string config = config_file(name);
  std::optional<std::string> drive;
  if (drives.exists(config)) {
    drive = reading(config, [&] { return parse_config(drives.read(config, 2)); });
  }
  // Reached with no drive both when the configuration file is absent and when it names none.
  if (!drive) {
    const std::string program = program_file(name);
    drive = reading(program, [&] { return development_drive(drives.read(program)); });
    if (drive->empty()) throw TableError(program + ": names no development drive");
  }
  t.drive = *drive;

  const std::string pointers = t.drive + pointer_file(name);
  t.pointers = reading(pointers, [&] { return drives.read(pointers, kExitRecordLength); });
  if (t.pointers.empty()) throw TableError(pointers + ": empty, the table was never created");
  const std::string index = t.drive + key_index_file(name);
  const std::size_t entry = t.params.key_width() + kPointerWidth;
  t.mapped.push_back(reading(index, [&] { return drives.map(index, kMostRecords * entry); }));
  // This view must outlast the second push_back below, which may move the MappedFile, so the
  // mapped bytes have to keep their address.
  t.index = t.mapped.back().bytes();
  const std::string data = t.drive + data_file(name);
  const std::size_t record = t.params.data_width();
  t.mapped.push_back(reading(data, [&] { return drives.map(data, kMostRecords * record); }));
  t.data = t.mapped.back().bytes();
  return t;
}

}  // namespace gt::table
