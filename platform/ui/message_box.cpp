/*
 * Asks the user a question in a modal box and returns the button chosen, or takes the answer from
 * a test script. Outside tests ShowBox builds a Qt box and waits for it; under test ScriptedAnswer
 * looks the box up by its text and caption, and the box is recorded with its answer. Both ways
 * fall back on Harmless when there is no usable choice, so a caller gets an answer that its button
 * set offers.
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ui/application.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

namespace {

bool Offers(Buttons buttons, Answer answer) {
  switch (buttons) {
    case Buttons::Ok:
      return answer == Answer::Ok;
    case Buttons::YesNo:
      return answer == Answer::Yes || answer == Answer::No;
    case Buttons::OkCancel:
      return answer == Answer::Ok || answer == Answer::Cancel;
  }
  return false;
}

// What a box answers when nobody may press its buttons.
Answer Harmless(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::YesNo:
      return Answer::No;
    case Buttons::OkCancel:
      return Answer::Cancel;
  }
  return Answer::Cancel;
}

std::string Describe(const std::string& text, const std::string& caption) {
  return "message box \"" + text + "\" with caption \"" + caption + "\"";
}

Answer ScriptedAnswer(const std::string& text, const std::string& caption, Buttons buttons) {
  auto* state = testing::Script::active();
  if (state == nullptr) {
    testing::Fail("unscripted " + Describe(text, caption));
    return Harmless(buttons);
  }
  // The key is the exact pair of text and caption as the caller passed them, before ShowBox's
  // change of line breaks.
  auto it = state->answers.find({text, caption});
  if (it == state->answers.end() || it->second.empty()) {
    testing::Fail("unscripted " + Describe(text, caption));
    return Harmless(buttons);
  }
  const Answer answer = it->second.front();
  // The last answer stays in the queue and repeats: with Yes then No scripted, the first box gets
  // Yes and every later one No.
  if (it->second.size() > 1) it->second.pop_front();
  // The answer has already been taken from the queue here, unless it was the last one, so a
  // refused answer is still used up.
  if (!Offers(buttons, answer)) {
    testing::Fail("the script answers a button that the " + Describe(text, caption) + " lacks");
    return Harmless(buttons);
  }
  return answer;
}

QMessageBox::Icon ToQt(Icon icon) {
  switch (icon) {
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Exclamation:
      return QMessageBox::Warning;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Stop:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      return QMessageBox::Ok;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

Answer FromQt(int button, Buttons buttons) {
  switch (button) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      // The result of exec() is a standard button's number, and anything but the three handled
      // above counts as no choice.
      return Harmless(buttons);  // Escape or closing
  }
}

Answer ShowBox(Window* owner, const std::string& text, const std::string& caption, Icon icon,
               Buttons buttons) {
  // Comes before the box is built: once the system has asked for the end, exec() would hold the
  // program up waiting for a user.
  if (Application::endRequestedBySystem()) return Harmless(buttons);
  QMessageBox box(ToQt(icon), qt::ToQt(caption), qt::UnifyLineBreaks(qt::ToQt(text)), ToQt(buttons),
                  TopLevelOf(owner));
  // A dialog's title bar: no minimise or maximise box.
  box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // With an owner only its window and the windows above it are blocked; without one, all the
  // program's windows are.
  box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  // Escape and the title bar's close button count as this button. It must match what Harmless
  // gives for the same set, so that dismissing a box and not showing it lead to the same answer.
  box.setEscapeButton(buttons == Buttons::Ok      ? QMessageBox::Ok
                      : buttons == Buttons::YesNo ? QMessageBox::No
                                                  : QMessageBox::Cancel);
  return FromQt(box.exec(), buttons);
}

}  // namespace

Answer MessageBox(Window* owner, const std::string& text, const std::string& caption, Icon icon,
                  Buttons buttons) {
  if (!testing::UnderTest()) return ShowBox(owner, text, caption, icon, buttons);
  const Answer answer = ScriptedAnswer(text, caption, buttons);
  if (auto* state = testing::Script::active()) {
    // The owner is recorded only as present or not, and the answer is the one returned to the
    // caller, even where Harmless supplied it.
    state->boxes.push_back({text, caption, icon, buttons, owner != nullptr, answer});
  }
  return answer;
}

void Beep() {
  // With a script active the beep is counted and makes no sound.
  if (auto* state = testing::Script::active()) {
    ++state->beeps;
    return;
  }
  QApplication::beep();
}

}  // namespace platform
