// The narrow face that a summary button falls back on: the size chosen for a number and a room.
#include "aids/narrow_face.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
  const char* text;
  int room;    // pixels
  int height;  // the chosen face's, 0: none fits
};

// Amounts and totals of both books in the rooms of their columns, from the largest face down to
// none at all (an empty text in a column narrower than its margins included).
const FitCase kFits[] = {
    {"10,134.00", 49, 13},
    {"999,999.99", 49, 12},
    {"1,234,567.89", 49, 10},
    {"21,474,836.47", 49, 9},
    {"-99,999,999.99", 49, 8},
    {"99,999,999.99", 60, 11},
    {"-99,999,999.99", 60, 10},
    {"1,234,567.89", 40, 8},
    {"999,999.99", 30, 7},
    {"155,000.00", 36, 8},
    {"-99,999,999.99", 30, 0},
    {"21,474,836.47", 44, 8},
    {"0.01", 3, 0},
    {"8,123,456.50", 49, 10},
    {"16,380.25", 33, 9},
    {"", -2, 0},
};

TEST(NarrowFaces, TheLargestSizeInWhichTheTextFitsIsChosen) {
  aids::NarrowFaces faces;
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.room));
    const int height = faces.heightFitting(c.text, c.room);
    EXPECT_EQ(height, c.height);
  }
}

}  // namespace
