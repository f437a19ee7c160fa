/*
 * Checks the header against literal rows, then checks that the title row keeps its width for short
 * and longer names.
 */
#include "common/listing_header.h"

#include <gtest/gtest.h>

namespace gt {
namespace {

TEST(ListingHeader, BoxOf62AsterisksFromColumn7) {
  auto h = listing_header("STOCK", "12-22-2026", "10:30:00");
  EXPECT_EQ(h[0], " ");
  EXPECT_EQ(h[1], "      **************************************************************");
  EXPECT_EQ(h[2], "      *  Program: STOCK.BAS      Date: 12-22-2026   Time:10:30:00  *");
  EXPECT_EQ(h[3], h[1]);
  EXPECT_EQ(h[4], " ");
}

TEST(ListingHeader, NameFieldIsAlways12Characters) {
  for (const char* name : {"A", "STOCK", "INVENT"}) {
    std::string title = listing_header(name, "01-02-1985", "09:05:07")[2];
    EXPECT_EQ(title.size(), 6u + 62u) << name;
    // The name starts at index 18, after six blanks and the 12 characters of "*  Program: "; A.BAS
    // fills 5 of its 12 places.
    EXPECT_EQ(title.substr(18, 12), (std::string(name) + ".BAS        ").substr(0, 12)) << name;
    EXPECT_EQ(title.substr(30), "   Date: 01-02-1985   Time:09:05:07  *") << name;
  }
}

}  // namespace
}  // namespace gt
