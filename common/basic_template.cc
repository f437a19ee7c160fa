/*
 * Each template is split once, in its constructor, into lines whose parts alternate literal text
 * and names; rendering then only joins those parts with the given values. The library keeps the
 * parsed templates by file name, and emit() looks one up through get(), renders it and moves its
 * lines onto the caller's list. A bad marker is found while parsing and a mismatched value while
 * rendering.
 */
#include "common/basic_template.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace gt {

namespace {

bool name_char(char c) {
  return std::islower(static_cast<unsigned char>(c)) ||
         std::isdigit(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

Template::Template(std::string_view source) {
  std::size_t start = 0;
  while (start < source.size()) {
    std::size_t end = source.find('\n', start);
    if (end == std::string_view::npos) end = source.size();
    std::string_view line = source.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    // Starting with one empty text keeps even indexes as text when a line opens with a name:
    // "@line@ GOTO @target@" becomes "", "line", " GOTO ", "target", "".
    std::vector<std::string> parts{""};
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '@') {
        parts.back() += line[i];
        continue;
      }
      std::size_t close = line.find('@', i + 1);
      std::string_view name =
          close == std::string_view::npos ? "" : line.substr(i + 1, close - i - 1);
      // An '@' without a partner arrives here as an empty name, so it is refused together with
      // "@@".
      if (name.empty() || !std::all_of(name.begin(), name.end(), name_char)) {
        throw std::logic_error("stray '@' in template line: " + std::string(line));
      }
      parts.emplace_back(name);
      parts.emplace_back();
      names_.emplace(name);
      i = close;
    }
    lines_.push_back(std::move(parts));
  }
}

std::vector<std::string> Template::render(const Values& values) const {
  for (const auto& [name, value] : values) {
    if (!names_.count(name)) throw std::logic_error("value @" + name + "@ is not used");
  }
  std::vector<std::string> out;
  for (const auto& parts : lines_) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i % 2 == 0) {
        text += parts[i];
        continue;
      }
      auto it = values.find(parts[i]);
      if (it == values.end()) throw std::logic_error("no value for @" + parts[i] + "@");
      text += it->second;
    }
    out.push_back(std::move(text));
  }
  return out;
}

TemplateLibrary::TemplateLibrary(const std::vector<EmbeddedTemplate>& files) {
  // emplace() does not replace, so a file name listed twice keeps its first template.
  for (const EmbeddedTemplate& t : files) parsed_.emplace(t.file, Template(t.source));
}

const Template& TemplateLibrary::get(std::string_view file) const {
  auto it = parsed_.find(file);
  if (it == parsed_.end()) throw std::logic_error("no template " + std::string(file));
  return it->second;
}

void TemplateLibrary::emit(std::vector<std::string>& out, std::string_view file,
                           const Values& values) const {
  // The template is rendered in full before the first line is appended, so a value error leaves
  // `out` as it was.
  for (std::string& line : get(file).render(values)) out.push_back(std::move(line));
}

std::vector<std::string> TemplateLibrary::files() const {
  std::vector<std::string> names;
  for (const auto& [name, t] : parsed_) names.push_back(name);
  return names;
}

}  // namespace gt
