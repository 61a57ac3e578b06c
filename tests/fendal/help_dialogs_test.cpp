// The expense book's right-click help: every control shows its own help dialog, and each
// right-page control of the detail spread the one of its left-page twin.
#include "fendal/help_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids/help_button.h"
#include "aids/help_controls.h"
#include "aids/help_edit.h"
#include "aids/help_resources.h"
#include "aids/register_category.h"
#include "book/book_window.h"
#include "book/detail_spread.h"
#include "fendal/detail_dialog.h"
#include "platform/testing/testing.h"
#include "tests/fendal/book_fixture.h"

namespace {

using platform::ControlKind;

// Each case serves twice: it describes a control to build and gives the caption its help dialog
// must show.
struct Case {
  int control;
  ControlKind kind;
  const char* caption;
};

// Twins stand as separate cases with the same caption, such as LeftDate and RightDate with "DATE",
// so both must lead to equal help.
const Case kCases[] = {
    {fendal::detail::LeftDate, ControlKind::Edit, "DATE"},
    {fendal::detail::RightDate, ControlKind::Edit, "DATE"},
    {fendal::detail::LeftHeader, ControlKind::Edit, "NOTE HEADER"},
    {fendal::detail::RightHeader, ControlKind::Edit, "NOTE HEADER"},
    {fendal::detail::RightDescription, ControlKind::Edit, "EXPENSE/SERVICE DESCRIPTION"},
    {aids::kRightCategoryField, ControlKind::ComboEditable, "CATEGORY"},
    {fendal::detail::RightCost, ControlKind::Edit, "COST OF SERVICE/PURCHASE"},
    {fendal::detail::RightTotal, ControlKind::Edit, "TOTAL EXPENSE"},
    {fendal::detail::RightOdometer, ControlKind::Edit, "ODOMETER STATE"},
    {fendal::detail::RightPlace, ControlKind::Edit, "IMPORTANT NOTES"},
    {fendal::detail::RightPhone, ControlKind::Edit, "PHONE"},
    {fendal::detail::CallRight, ControlKind::PushButton, "CALL"},
    {core::spread::CalendarRight, ControlKind::PushButton, "CALENDAR"},
    {core::spread::DeleteRight, ControlKind::PushButton, "DELETE"},
    {core::spread::PrintRight, ControlKind::PushButton, "PRINT"},
    {core::spread::PageDown, ControlKind::PushButton, "PAGE DOWN"},
    {core::spread::PageUp, ControlKind::PushButton, "PAGE UP"},
    {core::command::Search, ControlKind::PushButton, "SEARCH"},
};

// A spread with the controls of the cases, each with the help number the program gives it.
class Spread : public platform::Dialog {
 public:
  Spread() : Dialog(Template()) {
    // The help controls are added before createModeless, so each control of the template already
    // has its help number when the window is created.
    for (const Case& c : kCases) {
      const int number = fendal::HelpNumberOf(c.control);
      // Whatever is not a push button gets a HelpEdit, the editable category combo included.
      if (c.kind == ControlKind::PushButton) {
        help_.add(std::make_unique<aids::HelpButton>(c.control, number));
      } else {
        help_.add(std::make_unique<aids::HelpEdit>(c.control, number));
      }
    }
    createModeless(nullptr);
  }
  // The position of the click plays no part; the control's id alone selects the help.
  void rightClick(int id, platform::Point) override { help_.rightClick(*this, id); }

 private:
  // Static because the base class constructor takes its result, at a time when help_ does not
  // exist yet.
  static platform::DialogTemplate Template() {
    platform::DialogTemplate t;
    t.name = "SPREAD";
    t.cx = 300;
    t.cy = 200;
    int y = 2;
    for (const Case& c : kCases) {
      // Rows of height 10 at a step of 11 leave a gap of one unit. The 18 cases just fit the
      // height of 200: the last starts at 2 + 17 * 11 = 189 and ends at 199, so a further case
      // needs a larger cy.
      t.controls.push_back({c.control, c.kind, "", 4, y, 60, 10});
      y += 11;
    }
    return t;
  }
  aids::HelpControls help_;
};

TEST(ExpenseBookHelp, RightClickShowsTheHelpOfTheControlOrOfItsLeftPageTwin) {
  fendal::testing::App();
  fendal::RegisterHelpDialogs();
  platform::testing::Script script;
  std::string caption;
  for (const fendal::HelpText& help : fendal::HelpTexts()) {
    // A help dialog is named by its number in decimal. The handler notes the caption and clicks
    // OK, so the right click that opened the dialog can return.
    script.onDialog(std::to_string(help.number), [&](platform::Dialog& d) {
      caption = d.caption();
      d.click(platform::kOk);
    });
  }
  Spread spread;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.control);
    // Without this, a right click that opens nothing could pass on the caption left by the case
    // before: LeftDate and RightDate both expect "DATE".
    caption.clear();
    spread.rightClickControl(c.control);
    EXPECT_EQ(caption, c.caption);
  }
}

TEST(ExpenseBookHelp, HelpDialogHoldsItsTextsInAShadedPanelAndOneOkButton) {
  fendal::RegisterHelpDialogs();
  // The template is looked up by the command's own id and examined without opening a dialog.
  const platform::DialogTemplate* exit = aids::FindHelpResource(core::command::Exit);
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->caption, "EXIT");
  std::vector<std::string> texts;
  int frames = 0;
  int buttons = 0;
  for (const platform::ControlTemplate& c : exit->controls) {
    // Texts are collected in template order, so the comparison below checks their order as well as
    // their wording.
    if (c.kind == ControlKind::Static) texts.push_back(c.text);
    if (c.kind == ControlKind::Frame) ++frames;
    if (c.id == platform::kOk) ++buttons;
  }
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Exit push button terminates the application.\nAll data will be "
                       "automatically saved in a file.",
                       "The program creates backup files. The extension for backup files is "
                       "'$$$'."}));
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(aids::FindHelpResource(core::spread::PageDown)->caption, "PAGE DOWN");
}

}  // namespace
