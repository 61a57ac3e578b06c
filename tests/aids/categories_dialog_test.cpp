/*
 * Checks the dialog that edits the expense categories, together with the two lists it works on:
 * Categories(), with all the names, and FilterCategories(), with those that pass the display
 * filter. The fixture fills both and applies a filter that leaves one entry in view and hides
 * another. Run queues the steps for the dialog, opens it and ends it with OK or Cancel, after
 * which the tests compare both lists. The last test adds the detail spread, whose two category
 * fields have to follow the changes.
 */
#include "aids/categories_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids/category_list.h"
#include "aids/display_filter.h"
#include "aids/register_category.h"
#include "core/expense_record.h"
#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"

namespace aids {
namespace {

using platform::Answer;
using platform::Dialog;
using platform::testing::Script;

core::RecordPtr Entry(const std::string& date, const std::string& category) {
  auto record = std::make_unique<core::BookRecord>(core::kExpenseFieldCount);
  // Fields are found by position, so the empty strings must stay: they keep the category in fourth
  // place.
  for (const std::string& f : {date, std::string(), std::string(), category, std::string("1.00")}) {
    record->appendField(f);
  }
  return record;
}

// Copies in list order, so a comparison checks the order as well as the names.
std::vector<std::string> Texts(const CategoryList& list) {
  return {list.begin(), list.end()};
}

std::vector<std::string> Lines(const Dialog& d, int id) {
  std::vector<std::string> lines;
  for (int i = 0; i < d.count(id); ++i) lines.push_back(d.lineText(id, i));
  return lines;
}

// Chooses by exact text, case included, and takes the first match. When nothing matches, the test
// is marked as failed but goes on with the old selection.
void Select(Dialog& d, const std::string& category) {
  for (int i = 0; i < d.count(kCategoryListBox); ++i) {
    if (d.lineText(kCategoryListBox, i) == category) return d.chooseIndex(kCategoryListBox, i);
  }
  ADD_FAILURE() << "no line " << category;
}

// Fuel, Oil and Wax are categories; the book shows a Fuel entry and hides a Wax entry (1995).
class CategoriesDialogTest : public ::testing::Test {
 protected:
  // Also called from inside a test to start afresh. Inserting a name that is already there changes
  // nothing, so a repeat only puts back names that were deleted.
  void SetUp() override {
    script = std::make_unique<Script>();
    book = core::RecordCollection();
    for (const char* c : {"Fuel", "Oil", "Wax"}) {
      Categories().insert(c);
      FilterCategories().insert(c);
    }
    book.addRecord(Entry("1996/03/01", "Fuel"), core::kExpenseFieldCount);
    book.addRecord(Entry("1995/03/01", "Wax"), core::kExpenseFieldCount);
    // Wax passes by category; its 1995 date alone hides its entry.
    ApplyFilter(book, {false, "1996/01/01", "1996/12/31"}, core::kExpenseDate,
                core::kExpenseCategory, {});
  }
  void TearDown() override {
    // Must come before the next SetUp, which replaces the book.
    RestoreHiddenEntries(book);
    script.reset();
  }

  // Runs the dialog, working it with `steps` before ending it with `end`.
  int Run(std::function<void(Dialog&)> steps, int end = platform::kOk) {
    // `steps` must leave the dialog open, since the click on `end` follows them. Both are captured
    // by value, so the handler owns what it runs.
    script->onDialog("CATEGORIES_DLG", [steps, end](Dialog& d) {
      steps(d);
      d.click(end);
    });
    return RunCategoriesDialog(nullptr, book);
  }

  // Held by pointer so that TearDown and SetUp can replace it with a new script, whose boxes and
  // beeps start from none.
  std::unique_ptr<Script> script;
  core::RecordCollection book;
};

TEST_F(CategoriesDialogTest, OpensWithEveryCategoryAndTheFirstSelected) {
  Run([](Dialog& d) {
    EXPECT_EQ(Lines(d, kCategoryListBox), (std::vector<std::string>{"Fuel", "Oil", "Wax"}));
    EXPECT_EQ(d.selectedIndex(kCategoryListBox), 0);
    EXPECT_EQ(d.text(kNewCategoryEdit), "");
  });
}

// A category used by an entry in view is refused with a beep and a warning, without the question
// asked for other deletions. Both lists stay whole even though the dialog ends with OK.
TEST_F(CategoriesDialogTest, DeletingACategoryInViewIsRefused) {
  script->answer(kCategoryInUse, "WARNING", Answer::Ok);
  Run([](Dialog& d) {
    Select(d, "Fuel");
    d.click(kDeleteCategory);
    EXPECT_EQ(Lines(d, kCategoryListBox), (std::vector<std::string>{"Fuel", "Oil", "Wax"}));
  });
  ASSERT_EQ(script->boxes().size(), 1u);
  EXPECT_EQ(script->boxes()[0].text, kCategoryInUse);
  EXPECT_EQ(script->boxes()[0].caption, "WARNING");
  EXPECT_EQ(script->boxes()[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(script->beeps(), 1);
  EXPECT_EQ(Texts(Categories()), (std::vector<std::string>{"Fuel", "Oil", "Wax"}));
  EXPECT_EQ(Texts(FilterCategories()), (std::vector<std::string>{"Fuel", "Oil", "Wax"}));
}

TEST_F(CategoriesDialogTest, DeletionAsksAndObeysTheAnswer) {
  // Wax is used by a hidden entry only, Oil by none.
  struct Case {
    const char* category;
    Answer answer;
    int end;
    // Expected in Categories() after the dialog has ended. Use by a hidden entry does not protect
    // a name: Wax goes.
    std::vector<std::string> categories;
    // Expected in FilterCategories(). It differs from `categories` in the last case because a Yes
    // takes the name out of the filter at once, while the category list waits for OK.
    std::vector<std::string> passing;
  } cases[] = {
      {"Wax", Answer::Yes, platform::kOk, {"Fuel", "Oil"}, {"Fuel", "Oil"}},
      {"Oil", Answer::No, platform::kOk, {"Fuel", "Oil", "Wax"}, {"Fuel", "Oil", "Wax"}},
      // Cancel keeps the category, but the filter has already let it go.
      {"Oil", Answer::Yes, platform::kCancel, {"Fuel", "Oil", "Wax"}, {"Fuel", "Wax"}},
  };
  for (const Case& c : cases) {
    // Each case needs the three categories and the filter as they were, so the fixture is run
    // again by hand.
    TearDown();
    SetUp();
    script->answer(kDeleteCategoryQuestion, "WARNING", c.answer);
    Run(
        [&c](Dialog& d) {
          Select(d, c.category);
          d.click(kDeleteCategory);
        },
        c.end);
    EXPECT_EQ(Texts(Categories()), c.categories) << c.category;
    EXPECT_EQ(Texts(FilterCategories()), c.passing) << c.category;
    EXPECT_EQ(script->beeps(), 0);
  }
}

TEST_F(CategoriesDialogTest, AddedNamesBecomeCategoriesOnOkOnly) {
  const auto add = [](Dialog& d) {
    // The edit is emptied after each Add, whether or not a line was added. Three lines plus "Fuel"
    // and "fuel" make five; the empty name adds none.
    for (const char* name : {"Fuel", "fuel", ""}) {
      d.setText(kNewCategoryEdit, name);
      d.click(kAddCategory);
      EXPECT_EQ(d.text(kNewCategoryEdit), "");
    }
    // The list box takes a second Fuel; it sorts without regard to case.
    EXPECT_EQ(d.count(kCategoryListBox), 5);
  };
  // With Oil out of the filter the two endings can be told apart: Cancel leaves it out, OK lets
  // all categories pass again.
  FilterCategories().destroyAt(FilterCategories().indexOf("Oil"));
  Run(add, platform::kCancel);
  EXPECT_EQ(Texts(Categories()), (std::vector<std::string>{"Fuel", "Oil", "Wax"}));
  EXPECT_EQ(Texts(FilterCategories()), (std::vector<std::string>{"Fuel", "Wax"}));

  Run(add, platform::kOk);
  // The second "Fuel" is dropped, but "fuel" is a name of its own. It comes after "Wax" because
  // this list sorts by character code, where capitals come first.
  EXPECT_EQ(Texts(Categories()), (std::vector<std::string>{"Fuel", "Oil", "Wax", "fuel"}));
  EXPECT_EQ(Texts(FilterCategories()), (std::vector<std::string>{"Fuel", "Oil", "Wax", "fuel"}));
}

// The detail spread's two category fields.
platform::DialogTemplate SpreadTemplate() {
  return {"SPREAD",
          "",
          200,
          60,
          "MS Sans Serif",
          8,
          {{kLeftCategoryField, platform::ControlKind::ComboEditable, "", 4, 4, 90, 60, 0},
           {kRightCategoryField, platform::ControlKind::ComboEditable, "", 100, 4, 90, 60, 0}}};
}

TEST_F(CategoriesDialogTest, NewCategoriesReachTheSpreadAndItsFieldsAreRefilled) {
  Dialog spread(SpreadTemplate());
  // Modeless, so the call returns at once and the fields can be read while other dialogs run.
  ASSERT_TRUE(spread.createModeless(nullptr));
  RefillCategoryFields(spread);
  // Only the first "Tires" adds anything; the repeat, the empty text and the known "Fuel" do not.
  // The fields take the new name at their end, whereas the category list puts it in order before
  // "Wax".
  for (const char* text : {"Tires", "Tires", "", "Fuel"}) RegisterCategory(&spread, text);
  const std::vector<std::string> withTires{"Fuel", "Oil", "Wax", "Tires"};
  EXPECT_EQ(Lines(spread, kLeftCategoryField), withTires);
  EXPECT_EQ(Lines(spread, kRightCategoryField), withTires);
  EXPECT_EQ(Texts(Categories()), (std::vector<std::string>{"Fuel", "Oil", "Tires", "Wax"}));
  EXPECT_EQ(Texts(FilterCategories()), Texts(Categories()));

  // Both ways of ending the dialog refill the fields, which keep the text they showed.
  spread.setText(kLeftCategoryField, "Oil");
  script->answer(kDeleteCategoryQuestion, "WARNING", Answer::Yes);
  // Cancel comes first because it keeps Oil as a category, so the second round can still select
  // and delete it.
  for (int end : {platform::kCancel, platform::kOk}) {
    script->onDialog("CATEGORIES_DLG", [end](Dialog& d) {
      Select(d, "Oil");
      d.click(kDeleteCategory);
      d.click(end);
    });
    EditCategories(spread, book);
  }
  const std::vector<std::string> withoutOil{"Fuel", "Tires", "Wax"};
  EXPECT_EQ(Lines(spread, kLeftCategoryField), withoutOil);
  EXPECT_EQ(Lines(spread, kRightCategoryField), withoutOil);
  // The text stays although Oil is no longer among the lines.
  EXPECT_EQ(spread.text(kLeftCategoryField), "Oil");
  // No handler ends this dialog, so the test has to destroy it.
  spread.destroy();
}

}  // namespace
}  // namespace aids
