/*
 * Maps a DOS program name to a lower-case file name, cutting the ending in any letter case:
 * "GT-PASS1.Bin" gives "gt-pass1".
 */
#include "platform/launcher.h"

#include <cctype>

namespace gt {

std::string program_file_name(const std::string& dos_name) {
  std::string name = dos_name;
  // A bare ".BIN" is not cut, since nothing would remain.
  if (name.size() > 4) {
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext == ".BIN") name.resize(name.size() - 4);
  }
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace gt
