/*
 * Builds the five header lines from one box row used twice and a title row padded to match it.
 */
#include "common/listing_header.h"

namespace gt {

std::array<std::string, 5> listing_header(const std::string& program_name, const std::string& date,
                                          const std::string& time) {
  const std::string tab(6, ' ');  // TAB(7) from column 1
  const std::string box = tab + std::string(62, '*');
  // Eight blanks suffice, as ".BAS" plus eight already makes 12.
  std::string name = (program_name + ".BAS" + std::string(8, ' ')).substr(0, 12);
  return {" ", box, tab + "*  Program: " + name + "   Date: " + date + "   Time:" + time + "  *",
          box, " "};
}

}  // namespace gt
