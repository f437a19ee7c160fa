#include "gen1/record_lines.h"

#include <algorithm>

#include "gen1/templates.h"

namespace gt::gen1 {

namespace {

constexpr int kChunk = 255;
constexpr int kMaxSteps = 4;

}  // namespace

std::string cover_fields(int bytes, const std::string& prefix, int first) {
  std::string text;
  int j = first;
  for (; bytes >= kChunk; bytes -= kChunk) text += ",255 AS " + prefix + std::to_string(j++) + "$";
  if (bytes > 0) {
    text += ',';
    text += std::to_string(bytes) + " AS " + prefix + std::to_string(j) + "$";
  }
  return text;
}

std::vector<std::string> read_record_lines(const std::vector<int>& widths) {
  const int n = static_cast<int>(widths.size());
  std::vector<std::string> out;
  int line = 30290, mapped = 0;
  std::string text;
  bool ended_by_get = false;
  for (int f = 2; f <= n; ++f) {
    if (text.empty()) {
      line += 10;
      text = std::to_string(line) + " FIELD #3" + cover_fields(mapped, "D", 0);
    }
    text += ',';
    text += std::to_string(widths[f - 1]) + " AS H$(" + std::to_string(f) + ")";
    mapped += widths[f - 1];
    ended_by_get = f % 12 == 0;
    if (ended_by_get) {
      out.push_back(text + ":GET #3,RG%");
      text.clear();
    }
  }
  line += 10;
  if (ended_by_get) {
    out.push_back(std::to_string(line) + " RETURN");
  } else {
    out.push_back(text + " ");
    out.push_back(std::to_string(line) + " GET #3,RG%:RETURN");
  }
  return out;
}

std::vector<std::string> field_window_lines(int data_width) {
  // Thresholds 255 * k up to the record length, highest first.  No field
  // starts past byte 1216 (16 fields of 76 before it), so four thresholds
  // are the most ever needed; four (records of 1020 bytes and more) leave
  // no number for a line of its own before 30400, so the last threshold
  // line then also holds the near case after an ELSE.
  std::vector<int> ks;
  for (int k = std::min(data_width / kChunk, kMaxSteps); k >= 1; --k) ks.push_back(k);
  const bool join_near = ks.size() > 3;
  std::vector<std::string> out;
  int line = 30350;
  for (std::size_t i = 0; i < ks.size(); ++i) {
    line += 10;
    const int t = kChunk * ks[i];
    std::string dummies;
    for (int j = 1; j <= ks[i]; ++j) dummies += ",255 AS D" + std::to_string(j) + "$";
    std::string otherwise;
    if (join_near && i + 1 == ks.size()) {
      otherwise = ":ELSE" + bas_template("window_near.bas").render({{"line", ""}})[0];
    }
    emit(out, "window_far.bas",
         {{"line", std::to_string(line)},
          {"t", std::to_string(t)},
          {"dummies", dummies},
          {"otherwise", otherwise}});
  }
  if (!join_near) emit(out, "window_near.bas", {{"line", std::to_string(line + 10)}});
  return out;
}

}  // namespace gt::gen1
