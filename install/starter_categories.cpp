/*
 * Supplies the starter categories and encodes a category list as the bytes of its file.
 */
#include "install/starter_categories.h"

#include <algorithm>
#include <cstdint>

namespace install {
namespace {

// Writes the low byte first: 300 becomes 2C 01. Bits above the sixteenth are dropped.
void PutWord(std::string& bytes, std::size_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<std::string> StarterCategories() {
  return {"Accessories", "Car wash", "Fuel",    "Insurance", "Loan payment", "Oil change", "Other",
          "Parking",     "Repairs",  "Service", "Taxes",     "Tires",        "Tolls"};
}

std::string CategoryFile(std::vector<std::string> categories) {
  // unique() removes only neighbouring duplicates, so the sorting has to come first.
  std::sort(categories.begin(), categories.end());
  categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
  std::string bytes;
  PutWord(bytes, categories.size());
  PutWord(bytes, categories.size());
  PutWord(bytes, 1);
  for (const std::string& category : categories) {
    PutWord(bytes, category.size());
    bytes += category;
  }
  // An empty list thus takes 7 bytes: three words and this flag.
  bytes += '\0';
  return bytes;
}

}  // namespace install
