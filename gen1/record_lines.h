// The generated lines that map the data-file buffer of #3: reading a data
// record into H$(2) to H$(n) (line 30300 onwards) and the window X0$ on one
// field (line 30360 onwards).
//
// A FIELD statement always maps from the first byte of the record and one
// field variable holds at most 255 bytes, so bytes mapped before are
// covered by dummies D0$, D1$, ... of 255 bytes and a remainder.  The read
// lines hold fields 2 to 12 on the first line and 13 to 18 on a second.  The
// window reaches every field start of a record of up to 1292 bytes (17
// fields of 76), and always ends below line 30400.
#pragma once

#include <string>
#include <vector>

namespace gt::gen1 {

/// The read-record lines for field widths w(1)..w(n) (`widths[0]` is the
/// key, which the data record does not hold).
std::vector<std::string> read_record_lines(const std::vector<int>& widths);

/// The field-window lines for a data record of `data_width` bytes.
std::vector<std::string> field_window_lines(int data_width);

/// The dummy fields that cover `bytes` already mapped: ",255 AS <p>0$",
/// ",255 AS <p>1$", ... and a last one of the rest, numbered from `first`.
std::string cover_fields(int bytes, const std::string& prefix, int first);

}  // namespace gt::gen1
