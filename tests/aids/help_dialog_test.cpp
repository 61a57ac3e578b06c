// Right-click help: help dialogs with their shadows, controls that show them, the category field's
// guard against a second dialog, and the help viewer's missing file.
#include "aids/help_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aids/category_field.h"
#include "aids/help_button.h"
#include "aids/help_controls.h"
#include "aids/help_edit.h"
#include "aids/help_resources.h"
#include "platform/testing/testing.h"
#include "platform/ui/help_viewer.h"

namespace {

using platform::ControlKind;
using platform::Dialog;

// The caption is what the tests recognise a help dialog by, and the OK button gives them something
// to close it with.
platform::DialogTemplate HelpResource(const std::string& caption) {
  platform::DialogTemplate t;
  t.caption = caption;
  t.cx = 120;
  t.cy = 50;
  t.controls.push_back({-1, ControlKind::Static, "Some help.", 6, 6, 100, 10});
  t.controls.push_back({platform::kOk, ControlKind::DefaultButton, "OK", 40, 30, 40, 14});
  return t;
}

// A page whose right clicks go to its help controls.
class Page : public Dialog {
 public:
  // With one argument a help control shows the help of its own number, so 113 shows 113. With two,
  // the control comes first and the help number second, so 143 shows 142.
  Page() : Dialog(Template()) {
    help.add(std::make_unique<aids::HelpButton>(113));
    help.add(std::make_unique<aids::HelpButton>(143, 142));
    help.add(std::make_unique<aids::HelpEdit>(209, 208));
    help.add(std::make_unique<aids::CategoryField>(215, 214, platform::kBlack, platform::kWhite));
    // The help controls are added before the page is created, so that setUp has them to work on. A
    // modeless page leaves the test running, free to right-click while it is open.
    createModeless(nullptr);
  }
  void setUp() override { help.setUp(*this); }
  void rightClick(int id, platform::Point) override { help.rightClick(*this, id); }

  // Public, so that a test can fetch the category field and ask whether its help is open.
  aids::HelpControls help;

 private:
  // Static, because it is called to build the base class, before the page's own members exist.
  static platform::DialogTemplate Template() {
    platform::DialogTemplate t;
    t.name = "PAGE";
    t.cx = 200;
    t.cy = 80;
    t.controls.push_back({113, ControlKind::PushButton, "&Search", 4, 4, 40, 14});
    t.controls.push_back({143, ControlKind::PushButton, "Calendar", 50, 4, 40, 14});
    t.controls.push_back({209, ControlKind::Edit, "", 4, 24, 60, 12});
    t.controls.push_back({215, ControlKind::ComboEditable, "", 4, 40, 100, 60});
    // Has no help control on purpose: a right click on it must show nothing.
    t.controls.push_back({300, ControlKind::PushButton, "Other", 100, 4, 40, 14});
    return t;
  }
};

class RightClickHelp : public ::testing::Test {
 protected:
  RightClickHelp() {
    // These are help numbers, not control numbers. 143, 209 and 215 get no resource, so a control
    // that used its own number by mistake would show nothing and fail its case.
    for (int number : {113, 142, 208, 214}) {
      aids::RegisterHelpResource(number, HelpResource("HELP " + std::to_string(number)));
    }
  }
  // The registered resources are not part of the fixture, so they are cleared for the tests that
  // follow.
  ~RightClickHelp() override { aids::ClearHelpResources(); }

  platform::testing::Script script;
};

TEST_F(RightClickHelp, EachControlShowsTheHelpOfItsNumber) {
  std::vector<std::string> captions;
  for (const char* name : {"113", "142", "208", "214"}) {
    // A help dialog goes by its number written as text.
    script.onDialog(name, [&](Dialog& d) {
      captions.push_back(d.caption());
      d.click(platform::kOk);
    });
  }
  const struct {
    int control;
    std::vector<std::string> captions;
  } cases[] = {
      {113, {"HELP 113"}}, {143, {"HELP 142"}}, {209, {"HELP 208"}}, {215, {"HELP 214"}}, {300, {}},
  };
  Page page;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    captions.clear();
    page.rightClickControl(c.control);
    // Comparing the whole list catches a help shown twice as well as a missing or wrong one.
    EXPECT_EQ(captions, c.captions);
  }
}

TEST_F(RightClickHelp, SecondRightClickOnACategoryFieldWhileItsHelpIsOpenDoesNothing) {
  Page page;
  // The cast relies on the page having added 215 as a CategoryField.
  auto& field = static_cast<aids::CategoryField&>(*page.help.find(215));
  int opened = 0;
  script.onDialog("214", [&](Dialog& d) {
    ++opened;
    EXPECT_TRUE(field.helpOpen());
    // Without the guard this click would open the help again from within its own handler, and that
    // one another, without end.
    page.rightClickControl(215);
    d.click(platform::kOk);
  });
  page.rightClickControl(215);
  EXPECT_EQ(opened, 1);
  // The mark has to be cleared on closing, or the field would not show its help again.
  EXPECT_FALSE(field.helpOpen());
  page.rightClickControl(215);
  EXPECT_EQ(opened, 2) << "closed again, the field shows its help once more";
}

TEST_F(RightClickHelp, NumberWithoutAResourceShowsNothing) {
  aids::ShowHelp(nullptr, 999);
  EXPECT_TRUE(script.dialogsRun().empty());
}

TEST_F(RightClickHelp, HelpDialogIsCyanWithShadowsThatFollowItAndLeaveTheFocusAlone) {
  script.onDialog("113", [](Dialog& d) {
    // A dialog of another class makes this cast throw, which fails the test.
    auto& help = dynamic_cast<aids::HelpDialog&>(d);
    const platform::Bitmap face = platform::testing::Snapshot(d, platform::kNoControl);
    // A point near the lower left corner, clear of the text and the button, so the background
    // itself is read.
    EXPECT_EQ(face.pixel(2, face.height() - 2), aids::kHelpBackground);
    for (platform::Point to : {platform::Point{40, 30}, platform::Point{300, 200}}) {
      d.moveTo(to);
      // The shadows follow a move through a posted message, so it has to be delivered before their
      // places are compared.
      platform::testing::Script::deliverPostedMessages();
      const platform::Rect r = d.screenRect();
      // Both shadows are 10 pixels wide and set off by 10. For a dialog from (40, 30) to (200,
      // 130), the lower one spans (50, 130) to (210, 140) and the right one (200, 40) to (210,
      // 140), so they share the corner.
      EXPECT_EQ(help.shadowBelow(),
                (platform::Rect{r.left + 10, r.bottom, r.right + 10, r.bottom + 10}));
      EXPECT_EQ(help.shadowRight(),
                (platform::Rect{r.right, r.top + 10, r.right + 10, r.bottom + 10}));
    }
    EXPECT_EQ(d.focusedControl(), platform::kOk);
    // The shadows are no windows of their own for the desktop's window list.
    EXPECT_EQ(platform::testing::VisibleWindowCaptions(), std::vector<std::string>{"HELP 113"});
    d.click(platform::kOk);
  });
  aids::ShowHelp(nullptr, 113);
  EXPECT_EQ(script.dialogsRun(), std::vector<std::string>{"113"});
}

TEST(HelpViewer, MissingHelpFileIsReported) {
  platform::testing::Script script;
  const std::string text = "The help file no-such-guide.html cannot be found.";
  // The answer is prepared before the call, as the message box appears while OpenHelp is running.
  script.answer(text, "Help", platform::Answer::Ok);
  EXPECT_FALSE(platform::OpenHelp(nullptr, "no-such-guide.html"));
  ASSERT_EQ(script.boxes().size(), 1u);
  EXPECT_EQ(script.boxes()[0].icon, platform::Icon::Exclamation);
}

TEST(HelpViewer, GuideOpensAtItsContents) {
  platform::testing::Script script;
  ASSERT_TRUE(platform::OpenHelp(nullptr, "fendal.html"));
  const auto shown = platform::ShownHelp();
  // Asserted, because the lines below read through the result.
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->title, "Fendal Help");
  EXPECT_EQ(shown->anchor, "contents");
  platform::CloseHelp();
  EXPECT_FALSE(platform::ShownHelp());
}

}  // namespace
