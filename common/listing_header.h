// The header that every printout of the system begins with: a box of 62
// asterisks around the program name, the date and the time, from column 7.
//
// The name field is always 12 characters wide (the name, ".BAS" and
// blanks, cut to 12), so the title row is always 62 characters between
// its six leading blanks and its line end.
#pragma once

#include <array>
#include <string>

namespace gt {

/// The five lines of the header, without line ends: a blank, the upper
/// box row, the title row, the lower box row, a blank.  `date` is
/// MM-DD-YYYY and `time` HH:MM:SS.
std::array<std::string, 5> listing_header(const std::string& program_name, const std::string& date,
                                          const std::string& time);

}  // namespace gt
