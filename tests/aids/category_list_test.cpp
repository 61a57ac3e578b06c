// The category list and its file car.cat.
#include "aids/category_list.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace aids {
namespace {

using testsupport::Hex;
using testsupport::TempFolder;
using testsupport::ToHex;

// Serves for two saves, one after the inserts and one after a reload, so loading and saving again
// must not change a byte.
const std::string kFuelAndOil = "02 00 02 00 01 00 04 00 46 75 65 6C 03 00 4F 69 6C 00";

std::vector<std::string> Texts(const CategoryList& list) {
  return {list.begin(), list.end()};
}

TEST(CategoryFile, NoFileGivesEmptyListsAndACountOfZeroAtExit) {
  // Must exist before the load, since LoadCategories and SaveCategories take no path.
  TempFolder folder;
  LoadCategories();
  EXPECT_EQ(Categories().count(), 0);
  EXPECT_EQ(FilterCategories().count(), 0);
  SaveCategories();
  EXPECT_EQ(ToHex(folder.read("car.cat")), "00 00 01 00 01 00 00");
}

TEST(CategoryFile, ListsThatGrewFromEmptyRoundTripAndAllPassTheFilter) {
  TempFolder folder;
  LoadCategories();
  // Inserted out of order and with Oil twice; the list sorts them and keeps one of each.
  Categories().insert("Oil");
  Categories().insert("Fuel");
  Categories().insert("Oil");
  SaveCategories();
  EXPECT_EQ(ToHex(folder.read("car.cat")), kFuelAndOil);
  // The lists stay for a save that follows, should the user stay in the program.
  EXPECT_EQ(Categories().count(), 2);
  // Loading replaces what the lists hold instead of adding to it, and fills the filter's list with
  // all the categories.
  LoadCategories();
  EXPECT_EQ(Texts(Categories()), (std::vector<std::string>{"Fuel", "Oil"}));
  EXPECT_EQ(Texts(FilterCategories()), (std::vector<std::string>{"Fuel", "Oil"}));
  SaveCategories();
  EXPECT_EQ(ToHex(folder.read("car.cat")), kFuelAndOil);
}

struct DamagedCase {
  const char* name;
  std::string bytes;
  // Expected in both lists after loading.
  std::vector<std::string> loaded;
};

class DamagedCategoryFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedCategoryFile, LoadsWhatItCanInOrder) {
  TempFolder folder;
  folder.write("car.cat", Hex(GetParam().bytes));
  LoadCategories();
  EXPECT_EQ(Texts(Categories()), GetParam().loaded);
  EXPECT_EQ(Texts(FilterCategories()), GetParam().loaded);
  // The lists keep working: a new category goes to its place once.
  Categories().insert("Brakes");
  Categories().insert("Brakes");
  // "Brakes" sorts before "Fuel" and "Oil", so it belongs at index 0 in each case, also where
  // nothing was loaded.
  EXPECT_EQ(Categories().indexOf("Brakes"), 0);
  SaveCategories();
}

// A text cut short loses only itself, and Fuel before it is kept. A count the file cannot hold
// gives no categories at all, even with a whole one present. Names out of order or repeated are
// sorted and kept once. The case names must be plain letters, as googletest accepts no spaces in
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCategoryFile,
    ::testing::Values(
        DamagedCase{"Empty", "", {}},
        DamagedCase{"CutInTheSecondText", "02 00 02 00 01 00 04 00 46 75 65 6C 03 00 4F", {"Fuel"}},
        DamagedCase{"CountBeyondTheFile", "FF 7F 02 00 01 00 04 00 46 75 65 6C", {}},
        DamagedCase{"OutOfOrderAndTwice",
                    "03 00 03 00 01 00 03 00 4F 69 6C 04 00 46 75 65 6C 03 00 4F 69 "
                    "6C 01",
                    {"Fuel", "Oil"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace aids
