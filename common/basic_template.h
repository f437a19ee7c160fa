// The readable BASIC templates of the generated programs and their
// substitution, shared by every pass that writes BASIC.
//
// A template file (<library>/templates/*.bas, embedded at build time into a
// TemplateLibrary of that library, see gt_embed_templates) looks like
// the lines it produces.  Each non-empty line that does not start with '#'
// is one generated line; "@name@" stands for a value given when the
// template is rendered (names are lower case letters, digits and '_').
// Rendering is exact: every name in the template must be given a value and
// every value given must be used, else std::logic_error, so a misspelt or
// forgotten substitution never reaches a generated program.  Values are put
// in as they stand and are never scanned for names themselves.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gt {

/// The substitutions of one rendering: name -> text.
using Values = std::map<std::string, std::string>;

class Template {
 public:
  /// Parses a template; a stray '@' is std::logic_error.
  explicit Template(std::string_view source);

  /// The generated lines, one string each, without line ends.
  std::vector<std::string> render(const Values& values) const;
  /// The names the template uses.
  const std::set<std::string>& names() const { return names_; }

 private:
  // Each line alternates literal text and names: even indexes are text.
  std::vector<std::vector<std::string>> lines_;
  std::set<std::string> names_;
};

/// One embedded template file.
struct EmbeddedTemplate {
  std::string_view file;  // "key_scan.bas"
  std::string_view source;
};

/// The templates of one library, each parsed once.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(const std::vector<EmbeddedTemplate>& files);

  /// The template `file`; an unknown file is std::logic_error.
  const Template& get(std::string_view file) const;
  /// Appends the lines of template `file` rendered with `values` to `out`.
  void emit(std::vector<std::string>& out, std::string_view file, const Values& values = {}) const;
  /// The file names, sorted.
  std::vector<std::string> files() const;

 private:
  std::map<std::string, Template, std::less<>> parsed_;
};

}  // namespace gt
