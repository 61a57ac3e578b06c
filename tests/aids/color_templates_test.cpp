/*
 * Checks saving, loading and deleting named colour templates, which are kept in color_t.lst. Save
 * works the "RPT_SAVE" dialog, and Names reads the file back into a list of its own, so a test
 * sees what reached the disk and not what a dialog still holds. TemplateBytes and ListBytes build
 * the file by hand, both as expected content and as damaged input. Answers to message boxes are
 * queued on the script beforehand, and disk failures are armed just before the write that is to
 * fail.
 */
#include <gtest/gtest.h>

#include "aids/color_scheme.h"
#include "aids/color_template_dialogs.h"
#include "aids/color_template_list.h"
#include "platform/testing/file_faults.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "tests/support/hex.h"

namespace {

using aids::ColorValues;
using platform::Answer;
using platform::Dialog;
using platform::testing::Script;
using testsupport::Hex;

constexpr const char* kReplace =
    "Color Template with this name already exists. Do you want to replace it?";
constexpr const char* kDelete = "Do you want to Delete the selected item?";

// The bytes of one template: its type number, its name and eighteen values all `value`.
std::string TemplateBytes(const std::string& name, std::uint8_t value) {
  std::string bytes = Hex("23 23");
  // The length is written as one byte and a zero, so it holds for names of up to 255 characters.
  bytes += static_cast<char>(name.size());
  bytes += '\0';
  bytes += name;
  // Four bytes for each value, the lowest first. The braces matter: they make a string of exactly
  // four characters, zeros included.
  for (int i = 0; i < aids::kColorElementCount; ++i)
    bytes += std::string{static_cast<char>(value), 0, 0, 0};
  return bytes;
}

std::string ListBytes(int count, const std::string& templates) {
  // The count goes in twice and one zero byte follows the templates. An empty list saved by the
  // program differs in its second number, so it cannot be built with ListBytes(0, "").
  return std::string{static_cast<char>(count), 0, static_cast<char>(count), 0, 1, 0} + templates +
         std::string(1, '\0');
}

ColorValues All(std::uint32_t value) {
  ColorValues values;
  values.fill(value);
  return values;
}

class ColorTemplates : public ::testing::Test {
 protected:
  // Clears a fault even when the test ended before the failing write took place.
  void TearDown() override { platform::testing::ClearFileFaults(); }

  void Save(const std::string& name, std::uint32_t value) {
    // Must be queued before SaveColorTemplate, which returns only after the dialog has closed.
    // When the name is already in the file a question follows, and its answer has to be queued by
    // the caller.
    script_.onDialog("RPT_SAVE", [name](Dialog& d) {
      d.setText(aids::kTemplateNameEdit, name);
      d.click(platform::kOk);
    });
    aids::SaveColorTemplate(nullptr, All(value));
  }
  std::vector<std::string> Names() {
    aids::ColorTemplateList list;
    aids::ReadColorTemplateList("color_t.lst", list);
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item->name);
    return names;
  }

  testsupport::TempFolder folder_;
  Script script_;
};

TEST_F(ColorTemplates, SavedInNameOrderWithoutRegardToCase) {
  Save("zeta", 1);
  Save("Alpha", 2);
  Save("beta", 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "beta", "zeta"}));
  EXPECT_TRUE(script_.boxes().empty());
}

TEST_F(ColorTemplates, ANameInOtherCaseAsksToReplace) {
  // The answers are used in this order: No for "DARK", Yes for "dARK".
  script_.answer(kReplace, "Question", Answer::No).answer(kReplace, "Question", Answer::Yes);
  Save("Dark", 1);
  Save("DARK", 2);
  // After No the file is unchanged to the byte. After Yes, below, the new spelling of the name is
  // stored along with the new values, and the count stays 1.
  EXPECT_EQ(folder_.read("color_t.lst"), ListBytes(1, TemplateBytes("Dark", 1)));
  Save("dARK", 3);
  EXPECT_EQ(folder_.read("color_t.lst"), ListBytes(1, TemplateBytes("dARK", 3)));
  ASSERT_EQ(script_.boxes().size(), 2u);
  EXPECT_EQ(script_.boxes()[0].icon, platform::Icon::Question);
}

TEST_F(ColorTemplates, CancelOrAnEmptyNameSavesNothing) {
  for (bool cancel : {true, false}) {
    // The edit is left untouched, so OK here confirms an empty name. Both ways return false and do
    // not even create the file.
    script_.onDialog("RPT_SAVE",
                     [cancel](Dialog& d) { d.click(cancel ? platform::kCancel : platform::kOk); });
    EXPECT_FALSE(aids::SaveColorTemplate(nullptr, All(1)));
  }
  EXPECT_FALSE(folder_.exists("color_t.lst"));
}

TEST_F(ColorTemplates, AFailedSaveSaysSoAndKeepsTheOldFile) {
  Save("Dark", 1);
  const std::string before = folder_.read("color_t.lst");
  script_.answer("Could not save the report to the disk!", "ERROR", Answer::Ok);
  // Armed only now, because the first Save must succeed to leave a file that can be compared.
  platform::testing::FailNthWrite(1);
  Save("Light", 0);
  EXPECT_EQ(folder_.read("color_t.lst"), before);
  ASSERT_EQ(script_.boxes().size(), 1u);
}

TEST_F(ColorTemplates, LoadShowsTheNamesAndTakesTheChosenOne) {
  folder_.write("color_t.lst", ListBytes(2, TemplateBytes("Dark", 15) + TemplateBytes("Light", 0)));
  script_.onDialog("RPT_LOAD", [](Dialog& d) {
    EXPECT_EQ(d.count(aids::kTemplateNameList), 2);
    EXPECT_EQ(d.lineText(aids::kTemplateNameList, 1), "Light");
    // The first name is selected on opening, so OK without a choice would load "Dark".
    EXPECT_EQ(d.selectedIndex(aids::kTemplateNameList), 0);
    d.chooseIndex(aids::kTemplateNameList, 1);
    d.click(platform::kOk);
  });
  ColorValues values{};
  EXPECT_TRUE(aids::LoadColorTemplate(nullptr, values));
  EXPECT_EQ(values, All(0));
  script_.onDialog("RPT_LOAD", [](Dialog& d) { d.click(platform::kCancel); });
  EXPECT_FALSE(aids::LoadColorTemplate(nullptr, values));
}

TEST_F(ColorTemplates, DeletingTheLastTemplateLeavesSevenBytes) {
  Save("Dark", 1);
  script_.answer(kDelete, "Question", Answer::Yes);
  script_.onDialog("RPT_LOAD", [](Dialog& d) {
    d.click(aids::kDeleteTemplate);
    EXPECT_EQ(d.count(aids::kTemplateNameList), 0);
    // The one box counted at the end belongs to the first click.
    d.click(aids::kDeleteTemplate);  // nothing selected: no question
    d.click(platform::kOk);
  });
  ColorValues values{};
  // With the list empty there is nothing to take, so even OK returns false.
  EXPECT_FALSE(aids::LoadColorTemplate(nullptr, values));
  EXPECT_EQ(folder_.read("color_t.lst"), Hex("00 00 01 00 01 00 00"));
  EXPECT_EQ(script_.boxes().size(), 1u);
}

TEST_F(ColorTemplates, DeleteAnsweredNoOrRefusedByTheDiskKeepsTheTemplate) {
  folder_.write("color_t.lst", ListBytes(2, TemplateBytes("Dark", 15) + TemplateBytes("Light", 0)));
  const std::string before = folder_.read("color_t.lst");
  // Used in order by the two clicks on Delete: the first asks and gets No, the second asks, gets
  // Yes and then reports the failed write. That makes the three boxes counted below.
  script_.answer(kDelete, "Question", Answer::No);
  script_.answer(kDelete, "Question", Answer::Yes);
  script_.answer("Could not save the template list to the disk! Item not deleted.", "ERROR",
                 Answer::Ok);
  script_.onDialog("RPT_LOAD", [](Dialog& d) {
    d.chooseIndex(aids::kTemplateNameList, 1);
    d.click(aids::kDeleteTemplate);  // No
    // Has to stand between the two clicks. The first one writes nothing, and the second is the one
    // that must fail.
    platform::testing::FailNthWrite(1);
    d.click(aids::kDeleteTemplate);  // Yes, but the file cannot be written
    // The line and its selection survive the failed write, so the OK that follows still loads
    // "Light".
    EXPECT_EQ(d.count(aids::kTemplateNameList), 2);
    EXPECT_EQ(d.lineText(aids::kTemplateNameList, 1), "Light");
    EXPECT_EQ(d.selectedIndex(aids::kTemplateNameList), 1);
    d.click(platform::kOk);
  });
  ColorValues values{};
  EXPECT_TRUE(aids::LoadColorTemplate(nullptr, values));
  EXPECT_EQ(values, All(0));
  EXPECT_EQ(folder_.read("color_t.lst"), before);
  EXPECT_EQ(script_.boxes().size(), 3u);
}

// Whatever the file holds, reading it never fails the program: the templates that read whole
// are kept.
TEST_F(ColorTemplates, DamagedFilesGiveTheTemplatesThatReadWhole) {
  const std::string dark = TemplateBytes("Dark", 15);
  const std::string light = TemplateBytes("Light", 0);
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
  };
  // After 6 bytes of counters Dark takes 80 bytes and Light 81. A cut at 6 + 82 + 75 = 163 removes
  // just Light's last value, and Dark is kept. A cut at 100 leaves too little for two templates of
  // at least 76 bytes each, and then not even Dark is kept. A wrong type number ends the reading,
  // but what came before it stays. "DARK" repeats "Dark" apart from case, so the earlier one is
  // kept, and the names come out sorted.
  const Case cases[] = {
      {"empty", "", {}},
      {"counters cut", Hex("02 00 02"), {}},
      {"second template cut", ListBytes(2, dark + light).substr(0, 6 + 82 + 75), {"Dark"}},
      {"count beyond what the bytes can hold", ListBytes(2, dark + light).substr(0, 100), {}},
      {"count beyond the file", Hex("F4 01 F4 01 01 00") + dark + Hex("00"), {}},
      {"unknown type number", ListBytes(2, dark + Hex("99 99") + light.substr(2)), {"Dark"}},
      {"another kind of object", ListBytes(2, dark + Hex("24 23") + light.substr(2)), {"Dark"}},
      {"out of order and repeated",
       ListBytes(3, light + dark + TemplateBytes("DARK", 1)),
       {"Dark", "Light"}},
      {"name length beyond the file", ListBytes(1, Hex("23 23 FF 7F 41")), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the whole file, so no case sees the bytes of the one before.
    folder_.write("color_t.lst", c.bytes);
    EXPECT_EQ(Names(), c.names);
  }
}

}  // namespace
