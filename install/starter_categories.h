#pragma once
// The starter category list that the distribution disk carries as car.cat.
#include <string>
#include <vector>

namespace install {

// Common expense categories, in the list's order.
std::vector<std::string> StarterCategories();

// A category list as car.cat holds it: count, limit and delta (a list grown from empty: limit =
// count, delta 1), each text with its 16-bit length, then the duplicates flag 0. The texts are
// sorted by their bytes and kept once each.
std::string CategoryFile(std::vector<std::string> categories);

}  // namespace install
