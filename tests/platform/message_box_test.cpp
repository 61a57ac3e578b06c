/*
 * Checks that message boxes take their answers from a Script instead of a user. A test queues
 * answers under a text and a caption, and MessageBox returns one of them and records the box. A
 * box without a usable answer reports a failure but still returns, so its caller can go on;
 * CaptureFailures collects these reports where a test expects them.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "tests/platform/failures.h"

namespace platform {
namespace {

using testing::Script;

TEST(MessageBox, ScriptAnswersAndRecordsTheBox) {
  Script script;
  script.answer("Save\rnow?", "Question", Answer::No);
  Dialog owner({.name = "OWNER", .caption = "", .cx = 40, .cy = 20, .controls = {}});
  ASSERT_EQ(MessageBox(nullptr, "Save\rnow?", "Question", Icon::Question, Buttons::YesNo),
            Answer::No);
  ASSERT_EQ(script.boxes().size(), 1u);
  const auto& box = script.boxes()[0];
  EXPECT_EQ(box.text, "Save\rnow?");
  EXPECT_EQ(box.caption, "Question");
  EXPECT_EQ(box.icon, Icon::Question);
  EXPECT_EQ(box.buttons, Buttons::YesNo);
  EXPECT_FALSE(box.hadOwner);
  // The one scripted answer serves this second box too; only the owner differs.
  MessageBox(&owner, "Save\rnow?", "Question", Icon::Question, Buttons::YesNo);
  EXPECT_TRUE(script.boxes()[1].hadOwner);
}

TEST(MessageBox, AnswersGoInTurnAndTheLastStays) {
  Script script;
  script.answer("Go?", "CONFIRM", Answer::Yes).answer("Go?", "CONFIRM", Answer::No);
  EXPECT_EQ(MessageBox(nullptr, "Go?", "CONFIRM", Icon::Question, Buttons::YesNo), Answer::Yes);
  EXPECT_EQ(MessageBox(nullptr, "Go?", "CONFIRM", Icon::Question, Buttons::YesNo), Answer::No);
  // Two answers, three boxes: the last No is given again.
  EXPECT_EQ(MessageBox(nullptr, "Go?", "CONFIRM", Icon::Question, Buttons::YesNo), Answer::No);
}

TEST(MessageBox, UnscriptedBoxFailsWithItsTextAndGetsAHarmlessAnswer) {
  struct Case {
    Buttons buttons;
    Answer harmless;
  };
  for (const Case c : {Case{Buttons::Ok, Answer::Ok}, Case{Buttons::YesNo, Answer::No},
                       Case{Buttons::OkCancel, Answer::Cancel}}) {
    // Made anew for each case, so the count starts at zero, and before the script, so it is still
    // collecting while the script is destroyed.
    CaptureFailures failures;
    Script script;
    // An answer queued for another box must not be used for this one.
    script.answer("Other text", "INFO", Answer::Ok);
    EXPECT_EQ(
        MessageBox(nullptr, "Cannot open the data file!", "WARNING", Icon::Exclamation, c.buttons),
        c.harmless);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_NE(failures.messages[0].find("Cannot open the data file!"), std::string::npos);
  }
}

TEST(MessageBox, AnAnswerTheBoxDoesNotOfferFails) {
  CaptureFailures failures;
  Script script;
  // Yes is not among the buttons of an Ok box, so the box reports a failure and returns Ok.
  script.answer("Done.", "INFO", Answer::Yes);
  EXPECT_EQ(MessageBox(nullptr, "Done.", "INFO", Icon::Information, Buttons::Ok), Answer::Ok);
  EXPECT_EQ(failures.messages.size(), 1u);
}

TEST(MessageBox, BeepIsCounted) {
  Script script;
  // Beep is given no script; the count lands in the living one.
  Beep();
  EXPECT_EQ(script.beeps(), 1);
}

}  // namespace
}  // namespace platform
