/*
 * Checks dialogs and their controls by playing the user in code. A test describes a dialog as a
 * template, registers under the template's name the work to do while it is up, and runs it
 * modally; the work then clicks, types and reads controls through the Dialog interface.
 * Notifications come back through virtual methods, which the subclasses here store in vectors, so
 * a test can check them inside the work or after the run. The work has to end the dialog itself,
 * by a call or by a control that does so, and the value given there is what the modal run returns.
 * A Script has to be alive during a modal run, since it holds the work.
 */
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>
#include <utility>
#include <vector>

#include "platform/ui/custom_control.h"
#include "platform/ui/drawing_context.h"
#include "platform/ui/qt/dialog_controls.h"
#include "tests/platform/failures.h"

namespace platform {
namespace {

using testing::Script;
using K = ControlKind;

// One dialog with a control of each kind the tests need. Order matters as well as position: the
// "&Name:" label stands right before field 201 because its letter focuses the field after it, and
// the Group style on 211 starts the radio group that 212 belongs to. Buttons 1 and 2 give kOk and
// kCancel, and 102 starts disabled.
DialogTemplate Sample() {
  return {.name = "SAMPLE",
          .caption = "Sample",
          .cx = 200,
          .cy = 160,
          .controls = {
              {1, K::DefaultButton, "OK", 10, 140, 40, 14},
              {2, K::PushButton, "Cancel", 60, 140, 40, 14},
              {101, K::PushButton, "&Search", 110, 140, 40, 14},
              {102, K::PushButton, "Off", 160, 140, 30, 14, style::Disabled},
              {-1, K::Static, "&Name:", 10, 4, 30, 8},
              {201, K::Edit, "", 45, 4, 100, 12},
              {202, K::Edit, "", 45, 20, 100, 30, style::MultiLine},
              {203, K::CheckBox, "&Full", 10, 56, 60, 10},
              {211, K::RadioButton, "One", 10, 70, 40, 10, style::Group},
              {212, K::RadioButton, "Two", 10, 82, 40, 10},
              {301, K::ListBox, "", 100, 56, 90, 40, style::Sort},
              {302, K::ComboDropDownList, "", 100, 100, 90, 60},
              {303, K::ComboEditable, "", 100, 118, 90, 60},
              {401, K::Custom, "", 10, 96, 60, 20},
          }};
}

// Keeps what the dialog is told, in order of arrival, for the tests to look up. Commands are also
// handed on to Dialog, so its own handling of them still takes place.
class Recorder : public Dialog {
 public:
  explicit Recorder(DialogTemplate t = Sample()) : Dialog(std::move(t)) {}
  // This text is the first thing TextsAndLimits reads back, which shows that setUp has run before
  // the scripted work starts.
  void setUp() override { setText(201, "start"); }
  void command(int id, int code) override {
    // Noted before the base class acts on it, so a command that ends the dialog is on record too.
    commands.emplace_back(id, code);
    Dialog::command(id, code);
  }
  void rightClick(int id, Point) override { rightClicks.push_back(id); }
  std::intptr_t message(int number, std::intptr_t w, std::intptr_t l) override {
    // Both parameters are folded into one number: a message with 10 and 20 is stored as 30.
    messages.push_back({number, static_cast<int>(w + l)});
    // An arbitrary answer that MessagesPostedAndSent expects back from sendMessage.
    return 7;
  }
  void timer(int id) override { timers.push_back(id); }
  // Looks through everything since the vector was last cleared. To ask about a later action alone,
  // clear commands first, or an earlier equal pair answers for it.
  bool saw(int id, int code) const {
    return std::find(commands.begin(), commands.end(), std::pair{id, code}) != commands.end();
  }
  std::vector<std::pair<int, int>> commands;
  std::vector<int> rightClicks;
  std::vector<std::pair<int, int>> messages;
  std::vector<int> timers;
};

// Runs the sample modally; `work` drives it while it is up.
int RunSample(Recorder& d, std::function<void(Dialog&)> work) {
  // Local to the call, so the work is registered for this one run only.
  Script script;
  script.onDialog("SAMPLE", std::move(work));
  return d.runModal(nullptr);
}

TEST(Dialog, ControlsSitAtTheirDialogUnits) {
  Recorder d;
  RunSample(d, [](Dialog& d) {
    EXPECT_EQ(d.controlRect(201), d.toPixels(45, 4, 100, 12));
    // The rectangle starts at 0, so its right edge is the dialog's width in pixels.
    EXPECT_EQ(d.pixelSize().width, d.toPixels(0, 0, 200, 160).right);
    d.end(kOk);
  });
}

// The window manager cuts a caption wider than the window: the window is widened for it, its
// controls in the middle.
TEST(Dialog, AWindowIsWideEnoughForItsCaption) {
  const std::string caption = "New/Modify Regular Entry Window";
  Dialog d({.name = "NARROW",
            .caption = caption,
            .cx = 60,
            .cy = 40,
            .controls = {{kOk, K::DefaultButton, "OK", 12, 10, 36, 14, 0}}});
  Script script;
  script.onDialog("NARROW", [&caption](Dialog& d) {
    // The caption is measured in the system's title font, made bold to take the wider case.
    QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    title.setBold(true);
    const int width = d.screenRect().width();
    EXPECT_GT(width, QFontMetrics(title).horizontalAdvance(QString::fromStdString(caption)));
    // How far the button has moved right of its template place. A dialog 100 pixels wide shown in
    // a window of 300 should have its controls moved by about 100, half of the extra 200.
    const int widened = d.controlRect(kOk).left - d.toPixels(12, 10, 36, 14).left;
    EXPECT_NEAR(widened, (width - d.pixelSize().width) / 2, 2);  // the window's own frame
    d.end(kOk);
  });
  d.runModal(nullptr);
}

TEST(Dialog, EndResultsAndTheKeysThatEnd) {
  struct Case {
    std::function<void(Dialog&)> work;
    int result;
  };
  const Case cases[] = {
      {[](Dialog& d) { d.click(1); }, kOk},
      {[](Dialog& d) { d.click(2); }, kCancel},
      {[](Dialog& d) { d.pressKey({key::Escape}); }, kCancel},
      {[](Dialog& d) { d.focus(201), d.pressKey({key::Enter}); }, kOk},  // the default button
      {[](Dialog& d) { d.end(42); }, 42},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so no state is carried from one way of ending to the next.
    Recorder d;
    EXPECT_EQ(RunSample(d, c.work), c.result);
    EXPECT_FALSE(d.exists());
  }
}

TEST(Dialog, UnscriptedOrUnendedModalDialogFailsAndCancels) {
  // Takes in the failures that the two runs below provoke on purpose, so that they can be counted
  // instead of failing this test.
  CaptureFailures failures;
  Recorder d;
  {
    // No work is registered for SAMPLE here. The inner block ends this Script before RunSample
    // makes its own.
    Script script;
    EXPECT_EQ(d.runModal(nullptr), kCancel);
  }
  // This time there is work, but it returns without ending the dialog.
  EXPECT_EQ(RunSample(d, [](Dialog&) {}), kCancel);
  // One message for each run. This has to be an ASSERT because the next line indexes the vector.
  ASSERT_EQ(failures.messages.size(), 2u);
  EXPECT_NE(failures.messages[0].find("SAMPLE"), std::string::npos);
}

TEST(Dialog, MnemonicsPressTheirControls) {
  Recorder d;
  // d and dlg are the same object: dlg drives it as a Dialog, while d reaches the recorded
  // vectors.
  RunSample(d, [&d](Dialog& dlg) {
    dlg.pressKey({'S', Alt});
    EXPECT_TRUE(d.saw(101, notify::Clicked));
    dlg.pressKey({'F', Alt});
    EXPECT_EQ(dlg.check(203), kChecked);
    dlg.pressKey({'N', Alt});  // a label's letter focuses the field after it
    EXPECT_EQ(dlg.focusedControl(), 201);
    dlg.showControl(101, false);  // a hidden button still answers its letter
    // The first Alt+S already left a click of 101 on record, which would satisfy the check below
    // by itself.
    d.commands.clear();
    dlg.pressKey({'S', Alt});
    EXPECT_TRUE(d.saw(101, notify::Clicked));
    dlg.end(kOk);
  });
}

TEST(Dialog, TextsAndLimits) {
  Recorder d;
  RunSample(d, [&d](Dialog& dlg) {
    EXPECT_EQ(dlg.text(201), "start");
    // The lone \r before "three" comes back as \r\n, so a text read from a multi-line field has
    // one kind of line break.
    dlg.setText(202, "one\r\ntwo\rthree");
    EXPECT_EQ(dlg.text(202), "one\r\ntwo\r\nthree");
    dlg.setText(201, "caf\xE9 \x80");  // Windows-1252 survives the toolkit
    EXPECT_EQ(dlg.text(201), "caf\xE9 \x80");
    dlg.setText(201, "");
    dlg.type(201, "1.5-2");  // characters whose codes name other keys are typed as text
    EXPECT_EQ(dlg.text(201), "1.5-2");
    dlg.setText(201, "");
    dlg.setTextLimit(201, 4);
    dlg.type(201, "abcdef");
    EXPECT_EQ(dlg.text(201), "abcd");
    EXPECT_TRUE(d.saw(201, notify::Change));
    dlg.setTextLimit(202, 5);
    dlg.setText(202, "");
    dlg.type(202, "ab\r\ncdef");  // Enter is the default button's here; Ctrl+Enter breaks
    // The typed text has eight characters, counting \r and \n, against a limit of five. Only the
    // upper bound is checked, not which characters remain.
    EXPECT_LE(dlg.text(202).size(), 5u);
    dlg.end(kOk);
  });
}

TEST(Dialog, TypingACharacterWindows1252LacksIsRefused) {
  Script script;
  script.onDialog("SAMPLE", [](Dialog& dlg) {
    dlg.setText(201, "ab");
    dlg.focus(201);
    QWidget* field = dlg.controls().widgetOf(201);
    // The key code is 0, so the event carries nothing but its text. It goes straight to the Qt
    // widget, as input from the toolkit would.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x65E5)));
    QApplication::sendEvent(field, &typed);
    EXPECT_EQ(dlg.text(201), "ab");
    dlg.end(kOk);
  });
  Recorder d;
  d.runModal(nullptr);
  // The refusal has to be heard as well; the script counts the beeps and outlives the run.
  EXPECT_GE(script.beeps(), 1);
}

// Columns that are only scrolled: the text as it was set, lines drawn from the first one shown,
// right-aligned text against the right edge, and the wheel only where there is a scroll bar.
TEST(Dialog, ScrollOnlyColumnsShowTheirLinesAndOnlyOneWithABarTakesTheWheel) {
  constexpr unsigned kColumn = style::MultiLine | style::ReadOnly | style::ScrollOnly;
  DialogTemplate t = Sample();
  // 501 has a scroll bar and right-aligned text, 502 has neither; both get the same lines, so the
  // wheel can be compared between them.
  t.controls.push_back({501, K::Edit, "", 10, 4, 30, 40, kColumn | style::Right | style::VScroll});
  t.controls.push_back({502, K::Edit, "", 150, 4, 40, 40, kColumn});
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += std::to_string(i) + "\r\n";
  lines += "\x80 5\r\n";  // the euro sign lies beyond the first 256 characters
  Script script;
  script.onDialog("SAMPLE", [&](Dialog& dlg) {
    // Valid because the dialog that runs under this name is the Recorder made below.
    auto& d = static_cast<Recorder&>(dlg);
    dlg.setText(501, lines);
    dlg.setText(502, lines);
    EXPECT_EQ(dlg.text(501), lines);
    auto* bar = static_cast<QAbstractScrollArea*>(dlg.controls().widgetOf(501));
    auto* barless = static_cast<QAbstractScrollArea*>(dlg.controls().widgetOf(502));
    // The first line, "0", ends at the right of the column.
    const QImage image = bar->viewport()->grab().toImage();
    // Starts at the full width, meaning no dark pixel found. If nothing is drawn it stays there
    // and the EXPECT_LT below fails.
    int leftmostInk = image.width();
    // Only the top quarter is searched, to stay near the first line. Its single digit must begin
    // in the right half of the column.
    for (int y = 0; y < image.height() / 4; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 128) leftmostInk = std::min(leftmostInk, x);
      }
    }
    EXPECT_GT(leftmostInk, image.width() / 2);
    EXPECT_LT(leftmostInk, image.width());
    for (QAbstractScrollArea* column : {bar, barless}) {
      QPointF at = column->viewport()->rect().center();
      // An angle of -120 is one notch of an ordinary wheel, turned to scroll down.
      QWheelEvent wheel(at, column->viewport()->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(column->viewport(), &wheel);
    }
    EXPECT_GT(dlg.firstVisibleLine(501), 0);
    EXPECT_TRUE(d.saw(501, notify::Scroll));
    EXPECT_EQ(dlg.firstVisibleLine(502), 0);
    // The program's own scrolling is not reported, and stops at the last line.
    d.commands.clear();
    // A column without a bar ignores the wheel but can still be scrolled by the program.
    dlg.scrollToLine(502, 7);
    EXPECT_EQ(dlg.firstVisibleLine(502), 7);
    dlg.scrollToLine(502, 500);
    EXPECT_LT(dlg.firstVisibleLine(502), 40);
    EXPECT_FALSE(d.saw(502, notify::Scroll));
    dlg.end(kOk);
  });
  Recorder d(t);
  d.runModal(nullptr);
}

TEST(Dialog, ChecksAndRadioGroups) {
  Recorder d;
  RunSample(d, [](Dialog& dlg) {
    dlg.click(211);
    dlg.click(212);
    EXPECT_EQ(dlg.check(211), kUnchecked);
    EXPECT_EQ(dlg.check(212), kChecked);
    dlg.setCheck(212, kUnchecked);  // a group may have none checked
    EXPECT_EQ(dlg.check(212), kUnchecked);
    dlg.focus(211);
    dlg.pressKey({key::Down});  // arrows move within the group and choose
    EXPECT_EQ(dlg.focusedControl(), 212);
    EXPECT_EQ(dlg.check(212), kChecked);
    dlg.end(kOk);
  });
}

TEST(Dialog, ListAndComboOperations) {
  Recorder d;
  RunSample(d, [&d](Dialog& dlg) {
    // Added out of order on purpose: the Sort style makes them Alpha, bravo, charlie, delta. A
    // comparison by character code would also put Alpha first, as capitals come before small
    // letters.
    for (const char* s : {"delta", "Alpha", "charlie", "bravo"}) dlg.addString(301, s);
    EXPECT_EQ(dlg.count(301), 4);
    EXPECT_EQ(dlg.lineText(301, 0), "Alpha");  // sorted without regard to case
    EXPECT_EQ(dlg.lineText(301, 3), "delta");
    // With four lines, 9 is past the end: the insertion is refused with -1 instead of being moved
    // to the end.
    EXPECT_EQ(dlg.insertString(301, 9, "x"), -1);
    EXPECT_EQ(dlg.selectedIndex(301), -1);
    dlg.selectIndex(301, 2);
    EXPECT_EQ(dlg.selectedIndex(301), 2);
    EXPECT_FALSE(d.saw(301, notify::SelChange));  // the program's own choice is not notified
    // selectIndex sets the selection silently, while chooseIndex acts as the user and so is
    // notified.
    dlg.chooseIndex(301, 1);
    EXPECT_TRUE(d.saw(301, notify::SelChange));
    EXPECT_TRUE(dlg.deleteString(301, 0));
    // Three lines are left after the deletion, at 0 to 2, so index 3 no longer exists.
    EXPECT_FALSE(dlg.deleteString(301, 3));
    EXPECT_EQ(dlg.lineText(301, 0), "bravo");

    EXPECT_EQ(dlg.addString(302, "Fuel"), 0);
    // 302 is not sorted, so the new line goes where it is told and pushes "Fuel" from 0 to 1, the
    // index chosen below.
    EXPECT_EQ(dlg.insertString(302, 0, "Tyres"), 0);
    EXPECT_EQ(dlg.selectedIndex(302), -1);
    dlg.chooseIndex(302, 1);
    EXPECT_EQ(dlg.text(302), "Fuel");
    EXPECT_TRUE(d.saw(302, notify::SelChange));
    dlg.addString(303, "Oil");
    // An editable combo box accepts a text that is not among its lines.
    dlg.setText(303, "Own text");
    EXPECT_EQ(dlg.text(303), "Own text");
    dlg.clearList(302);
    EXPECT_EQ(dlg.count(302), 0);
    dlg.end(kOk);
  });
}

TEST(Dialog, EnableShowFocusAndSelection) {
  Recorder d;
  RunSample(d, [&d](Dialog& dlg) {
    dlg.click(102);  // disabled: nothing happens
    EXPECT_FALSE(d.saw(102, notify::Clicked));
    dlg.enableControl(102, true);
    dlg.click(102);
    EXPECT_TRUE(d.saw(102, notify::Clicked));
    dlg.showControl(101, false);
    EXPECT_FALSE(dlg.isControlVisible(101));
    dlg.setText(201, "123456");
    dlg.focus(201);
    dlg.setSelection(201, {2, 4});
    EXPECT_EQ(dlg.selection(201), (Selection{2, 4}));
    // An end of -1 means the end of the text: six characters give {1, 6}.
    dlg.setSelection(201, {1, -1});
    EXPECT_EQ(dlg.selection(201), (Selection{1, 6}));
    dlg.setText(202, "ab\r\ncd");
    // In "ab\r\ncd" the break takes positions 2 and 3, so {4, 5} selects the "c".
    dlg.setSelection(202, {4, 5});  // after the line break, counted as two
    EXPECT_EQ(dlg.selection(202), (Selection{4, 5}));
    dlg.focus(202);
    EXPECT_TRUE(d.saw(201, notify::KillFocus));
    dlg.end(kOk);
  });
}

TEST(Dialog, RightClicksNameTheControl) {
  Recorder d;
  RunSample(d, [](Dialog& dlg) {
    dlg.rightClickControl(201);
    dlg.rightClickControl(301);
    dlg.rightClickControl(102);  // disabled: still named
    dlg.end(kOk);
  });
  EXPECT_EQ(d.rightClicks, (std::vector<int>{201, 301, 102}));
}

constexpr int kPosted = platform::kFirstUserMessage + 3;
constexpr int kSent = platform::kFirstUserMessage + 8;

TEST(Dialog, MessagesPostedAndSent) {
  Recorder d;
  RunSample(d, [&d](Dialog& dlg) {
    dlg.postMessage(kPosted, 10, 20);
    // Posting only queues the message; it arrives when the queue is delivered. The sent one below
    // is handled within the call and returns the handler's answer.
    EXPECT_TRUE(d.messages.empty());
    Script::deliverPostedMessages();
    EXPECT_EQ(d.messages, (std::vector<std::pair<int, int>>{{kPosted, 30}}));
    EXPECT_EQ(dlg.sendMessage(kSent, 1, 1), 7);
    dlg.end(kOk);
  });
}

TEST(Dialog, OneShotTimersFireOnDemandOnce) {
  Recorder d;
  Script script;
  script.onDialog("SAMPLE", [&](Dialog& dlg) {
    dlg.startTimer(5, 200);
    dlg.startTimer(6, 2000);
    dlg.stopTimer(6);
    // Stopping timer 6 leaves only timer 5. The ASSERT guards the index on the next line.
    ASSERT_EQ(script.pendingTimers().size(), 1u);
    EXPECT_EQ(script.pendingTimers()[0].milliseconds, 200);
    EXPECT_EQ(script.fireTimers(), 1);
    // A timer that has fired is no longer pending, so a second round finds none.
    EXPECT_EQ(script.fireTimers(), 0);
    dlg.end(kOk);
  });
  d.runModal(nullptr);
  EXPECT_EQ(d.timers, std::vector<int>{5});
}

// A small push button: it captures the mouse on the press, so that the release reaches it even
// outside its area, and reports a click only if the release is inside.
class Pad : public CustomControl {
 public:
  void paint(DrawingContext& dc) override { dc.fill({0, 0, size().width, size().height}, kBlack); }
  void leftDown(Point) override {
    events.push_back("down");
    captureMouse();
  }
  void leftUp(Point p) override {
    events.push_back("up");
    releaseMouse();
    if (Rect{0, 0, size().width, size().height}.contains(p)) notifyParent(notify::Clicked);
  }
  void focusIn() override { events.push_back("in"); }
  // The comma expression notifies the parent with code 9 and then yields true, for a key that was
  // used. For other keys && stops first, so nothing is sent and the result is false.
  bool key(KeyStroke k) override { return k.key == key::Space && (notifyParent(9), true); }
  std::vector<std::string> events;
};

TEST(Dialog, CustomControlsDrawAndGetTheirInput) {
  Recorder d;
  auto pad = std::make_unique<Pad>();
  // Taken before the ownership moves to the dialog. It may still be used after the run, because d
  // lives to the end of the test.
  Pad* p = pad.get();
  d.attach(401, std::move(pad));
  RunSample(d, [&](Dialog& dlg) {
    const Bitmap picture = testing::Snapshot(dlg, 401);
    EXPECT_EQ(picture.pixel(picture.width() / 2, picture.height() / 2), kBlack);
    testing::SendMouse(dlg, 401, testing::Mouse::LeftDown, {3, 3});
    // 500 lies beyond the right edge of the pad, so the captured release must not count as a
    // click.
    testing::SendMouse(dlg, 401, testing::Mouse::LeftUp, {500, 3});  // released outside
    EXPECT_FALSE(d.saw(401, notify::Clicked));
    dlg.click(401);
    EXPECT_TRUE(d.saw(401, notify::Clicked));
    dlg.focus(401);
    dlg.pressKey({key::Space});
    EXPECT_TRUE(d.saw(401, 9));
    testing::SendMouse(dlg, 401, testing::Mouse::RightDown, {2, 2});  // passed on to the dialog
    dlg.end(kOk);
  });
  // The press must be the first event on record; a focusIn before it would fail this.
  EXPECT_EQ(p->events.front(), "down");
  EXPECT_EQ(d.rightClicks, std::vector<int>{401});
}

class Lines : public Dialog {
 public:
  Lines()
      : Dialog({.name = "LINES",
                .caption = "",
                .cx = 100,
                .cy = 60,
                .controls = {{10, K::ListBox, "", 0, 0, 100, 60, style::OwnerDraw}}}) {}
  void drawItem(int id, int index, DrawingContext& dc, Rect area, bool) override {
    drawn.push_back(id * 100 + index);
    dc.fill(area, Color{255, 0, 0});
  }
  std::vector<int> drawn;
};

TEST(Dialog, OwnerDrawnListLinesAreDrawnByTheDialog) {
  Lines d;
  Script script;
  script.onDialog("LINES", [&](Dialog& dlg) {
    dlg.addString(10, "a");
    dlg.addString(10, "b");
    const Bitmap picture = testing::Snapshot(dlg, 10);
    // A point within the first line, so its colour shows that drawItem's fill reached the screen
    // picture.
    EXPECT_EQ(picture.pixel(10, 4), (Color{255, 0, 0}));
    dlg.end(kOk);
  });
  d.runModal(nullptr);
  EXPECT_NE(std::find(d.drawn.begin(), d.drawn.end(), 1001), d.drawn.end());
}

TEST(Dialog, ModelessDialogEndsByDestroyingItself) {
  Recorder d;
  Script script;
  ASSERT_TRUE(d.createModeless(nullptr));
  EXPECT_TRUE(d.isVisible());
  // There is no modal run to return from here: Cancel has to destroy the window within the click
  // itself.
  d.click(2);
  EXPECT_FALSE(d.exists());
}

}  // namespace
}  // namespace platform
