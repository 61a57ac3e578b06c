/*
 * Plays the user in the colours dialog through scripted handlers, then checks the program-wide
 * colour scheme, the pixels of the colour list and the template file. A handler has to be
 * registered before RunColorsDialog is called, because it does its work while that call is
 * running. The dialog edits working values: OK passes them to TheColorScheme and returns true,
 * Cancel leaves the scheme alone and returns false. A saved template goes to a file in the test's
 * folder and so outlives a cancelled dialog.
 */
#include "aids/colors_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "aids/color_scheme.h"
#include "aids/color_template_dialogs.h"
#include "aids/color_template_list.h"
#include "aids/palette.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "tests/support/hex.h"

namespace {

using aids::TheColorScheme;
using platform::Dialog;
using platform::testing::Script;
using testsupport::Hex;

class ColorsDialog : public ::testing::Test {
 protected:
  // In the dialog: element `element` gets colour `color`.
  static void Pick(Dialog& d, int element, int color) {
    // The element comes first, because choosing it moves the colour list to that element's present
    // colour. In the other order the colour would go to the element selected before.
    d.chooseIndex(aids::kElementList, element);
    d.chooseIndex(aids::kColorList, color);
  }

  // Saved templates are read back from here, as color_t.lst.
  testsupport::TempFolder folder_;
  Script script_;
};

TEST_F(ColorsDialog, OpensOnElementZeroAndOkTakesTheWorkingValues) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) {
    EXPECT_EQ(d.count(aids::kElementList), 18);
    EXPECT_EQ(d.lineText(aids::kElementList, 17), "DW - Window Background");
    EXPECT_EQ(d.count(aids::kColorList), 16);
    EXPECT_EQ(d.selectedIndex(aids::kElementList), 0);
    EXPECT_EQ(d.selectedIndex(aids::kColorList), 15);
    d.chooseIndex(aids::kElementList, 3);  // labels background: yellow
    EXPECT_EQ(d.selectedIndex(aids::kColorList), 3);
    EXPECT_EQ(d.focusedControl(), aids::kColorList);
    d.chooseIndex(aids::kColorList, 5);
    Pick(d, 13, 8);
    // Back on element 3 after a visit to 13, the colour list has to show the working value 5, not
    // the 3 that the scheme still holds.
    d.chooseIndex(aids::kElementList, 3);
    EXPECT_EQ(d.selectedIndex(aids::kColorList), 5);
    d.click(platform::kOk);
  });
  EXPECT_TRUE(aids::RunColorsDialog(nullptr));
  // Starting from the built-in values also checks that the elements not picked come through OK
  // unchanged.
  aids::ColorValues expected = aids::ColorScheme::BuiltIn();
  expected[3] = 5;
  expected[13] = 8;
  EXPECT_EQ(TheColorScheme().values(), expected);
}

TEST_F(ColorsDialog, CancelAfterChangesKeepsTheScheme) {
  script_.onDialog("COLORS_DLG", [](Dialog& d) {
    Pick(d, 0, 4);
    Pick(d, 6, 9);
    d.click(platform::kCancel);
  });
  EXPECT_FALSE(aids::RunColorsDialog(nullptr));
  EXPECT_EQ(TheColorScheme().values(), aids::ColorScheme::BuiltIn());
}

// The colours down the middle of the colour list, runs of one colour folded into one.
std::vector<platform::Color> Bands(const platform::Bitmap& list) {
  std::vector<platform::Color> bands;
  for (int y = 0; y < list.height(); ++y) {
    platform::Color c = list.pixel(list.width() / 2, y);
    // Folding makes the result independent of item height and outline thickness. Two neighbouring
    // items of the same colour would become one band as well.
    if (bands.empty() || !(bands.back() == c)) bands.push_back(c);
  }
  return bands;
}

// The run has to appear in order and without a gap; what comes before or after it does not matter.
bool HasRun(const std::vector<platform::Color>& bands, const std::vector<platform::Color>& run) {
  return std::search(bands.begin(), bands.end(), run.begin(), run.end()) != bands.end();
}

TEST_F(ColorsDialog, ColourItemsAreFilledAndOnlyTheSelectedOneOutlined) {
  using aids::PaletteColor;
  script_.onDialog("COLORS_DLG", [](Dialog& d) {
    d.chooseIndex(aids::kElementList,
                  1);  // teal: outlined in black, its neighbours in their own colour
    auto bands = Bands(platform::testing::Snapshot(d, aids::kColorList));
    // Element 1 has colour 11, so only that item may have black around it. An outline on item 10
    // or 12 would put a further band into the run and the search would fail.
    EXPECT_TRUE(
        HasRun(bands, {PaletteColor(9), PaletteColor(10), platform::kBlack, PaletteColor(11),
                       platform::kBlack, PaletteColor(12), PaletteColor(13)}));
    d.chooseIndex(aids::kElementList, 0);  // black: outlined in white
    bands = Bands(platform::testing::Snapshot(d, aids::kColorList));
    // Item 15 is black itself, so a black outline would fold into its filling and be lost; the
    // white band before it shows the selection.
    EXPECT_TRUE(
        HasRun(bands, {PaletteColor(13), PaletteColor(14), platform::kWhite, platform::kBlack}));
    d.click(platform::kCancel);
  });
  aids::RunColorsDialog(nullptr);
}

// A template file holding the one template "Dark": the built-in values with element 0 white.
std::string DarkList() {
  return Hex(
      "01 00 01 00 01 00 23 23 04 00 44 61 72 6B "
      "00 00 00 00 0B 00 00 00 0F 00 00 00 03 00 00 00 01 00 00 00 01 00 00 00 "
      "01 00 00 00 0F 00 00 00 02 00 00 00 0F 00 00 00 00 00 00 00 0F 00 00 00 "
      "03 00 00 00 0C 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 00");
}

TEST_F(ColorsDialog, SavedTemplateComesBackThroughLoad) {
  // One handler serves both runs of the dialog and this counter tells them apart: the first run
  // saves and cancels, the second loads and presses OK.
  int run = 0;
  script_.onDialog("COLORS_DLG", [&run](Dialog& d) {
    if (run++ == 0) {
      Pick(d, 0, 0);
      d.click(aids::kSaveTemplate);  // "&Save", then Cancel: only the file keeps the colours
      d.click(platform::kCancel);
    } else {
      d.click(aids::kLoadTemplate);  // "&Load"
      EXPECT_EQ(d.selectedIndex(aids::kElementList), 0);
      EXPECT_EQ(d.selectedIndex(aids::kColorList), 0);
      EXPECT_EQ(d.focusedControl(), aids::kColorList);
      d.click(platform::kOk);
    }
  });
  script_.onDialog("RPT_SAVE", [](Dialog& d) {
    d.setText(aids::kTemplateNameEdit, "Dark");
    d.click(platform::kOk);
  });
  script_.onDialog("RPT_LOAD", [](Dialog& d) {
    EXPECT_EQ(d.count(aids::kTemplateNameList), 1);
    EXPECT_EQ(d.selectedIndex(aids::kTemplateNameList), 0);
    d.click(platform::kOk);
  });
  EXPECT_FALSE(aids::RunColorsDialog(nullptr));
  // The scheme is still the built-in one here, so the 0 in element 0 after the second run must
  // have come from the file.
  EXPECT_EQ(TheColorScheme().values(), aids::ColorScheme::BuiltIn());
  // A wrong length ends the test here, before the contents are compared.
  ASSERT_EQ(folder_.read("color_t.lst").size(), 87u);
  EXPECT_EQ(folder_.read("color_t.lst"), DarkList());
  EXPECT_TRUE(aids::RunColorsDialog(nullptr));
  EXPECT_EQ(TheColorScheme().value(0), 0u);
  EXPECT_EQ(TheColorScheme().value(1), 11u);
}

}  // namespace
