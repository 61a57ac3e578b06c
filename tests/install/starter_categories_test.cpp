/*
 * Compares the category file built by install::CategoryFile with expected bytes, and checks the
 * starter list's first entry and name lengths.
 */
#include "install/starter_categories.h"

#include <gtest/gtest.h>

namespace {

TEST(StarterCategories, WrittenAsTheCategoryListHoldsThem) {
  const unsigned char fuelAndOil[] = {0x02, 0x00, 0x02, 0x00, 0x01, 0x00, 0x04, 0x00, 0x46,
                                      0x75, 0x65, 0x6C, 0x03, 0x00, 0x4F, 0x69, 0x6C, 0x00};
  EXPECT_EQ(install::CategoryFile({"Oil", "Fuel", "Oil"}),
            std::string(reinterpret_cast<const char*>(fuelAndOil), sizeof fuelAndOil));
  std::string starter = install::CategoryFile(install::StarterCategories());
  EXPECT_EQ(starter[0], static_cast<char>(install::StarterCategories().size()));
  // Two length bytes and 11 letters make 13. The explicit size keeps the zero byte from ending the
  // string, and the split literal keeps "Acc" from being read as hex digits.
  EXPECT_EQ(starter.substr(6, 13), std::string("\x0B\x00"
                                               "Accessories",
                                               13));
  for (const std::string& category : install::StarterCategories())
    EXPECT_LE(category.size(), 24u) << category;
}

}  // namespace
