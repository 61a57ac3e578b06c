/*
 * Holds the one running test script and the process-wide failure handler, and lets a test load
 * replies and read back what was shown. The Script methods only fill or read the shared State,
 * which Script::active() hands to whoever has to answer in the user's place. Replies must
 * therefore be queued before the tested code asks for them, and timers and posted messages move
 * only when the test calls for them.
 */
#include "platform/testing/testing.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QThreadPool>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/qt/message_event.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/window.h"

namespace platform::testing {

namespace {

// Points into the State that the running Script owns; null while none runs.
Script::State* activeState = nullptr;
FailureHandler failureHandler;

}  // namespace

void SetFailureHandler(FailureHandler handler) {
  failureHandler = std::move(handler);
}

// Returns when a handler is set, so callers must be able to go on after a failure.
void Fail(const std::string& message) {
  if (failureHandler) {
    failureHandler(message);
    return;
  }
  std::fprintf(stderr, "test failure: %s\n", message.c_str());
  std::abort();
}

bool UnderTest() {
  return activeState != nullptr || static_cast<bool>(failureHandler);
}

Script::Script() : state_(std::make_unique<State>()) {
  if (activeState != nullptr) Fail("a second test script was started while one runs");
  activeState = state_.get();
}

Script::~Script() {
  // A script that has lost its place to a later one must not unhook that one.
  if (activeState == state_.get()) activeState = nullptr;
}

Script::State* Script::active() {
  return activeState;
}

Script& Script::answer(const std::string& text, const std::string& caption, Answer answer) {
  state_->answers[{text, caption}].push_back(answer);
  return *this;
}

Script& Script::onDialog(const std::string& templateName, std::function<void(Dialog&)> handler) {
  state_->dialogs[templateName] = std::move(handler);
  return *this;
}

Script& Script::onPopupMenu(std::function<int(const PopupMenu&)> chooser) {
  state_->popup = std::move(chooser);
  return *this;
}

Script& Script::chooseFile(const std::string& name) {
  state_->files.emplace_back(name);
  return *this;
}

Script& Script::cancelFileDialog() {
  // An empty entry keeps the cancel in its turn among the chosen names.
  state_->files.emplace_back(std::nullopt);
  return *this;
}

Script& Script::showFileDialogs() {
  state_->realFileDialogs = true;
  return *this;
}

Script& Script::chooseFont(const FontRequest& font) {
  state_->fonts.emplace_back(font);
  return *this;
}

Script& Script::cancelFontDialog() {
  state_->fonts.emplace_back(std::nullopt);
  return *this;
}

const std::vector<FontRequest>& Script::fontDialogs() const {
  return state_->fontDialogs;
}

const std::vector<ShownBox>& Script::boxes() const {
  return state_->boxes;
}
const std::vector<ShownFileDialog>& Script::fileDialogs() const {
  return state_->fileDialogs;
}
const std::vector<std::string>& Script::dialogsRun() const {
  return state_->dialogsRun;
}
int Script::beeps() const {
  return state_->beeps;
}

std::vector<PendingTimer> Script::pendingTimers() const {
  std::vector<PendingTimer> pending;
  for (const auto& t : state_->timers) pending.push_back({t.window, t.id, t.milliseconds});
  return pending;
}

int Script::fireTimers() {
  // Only the timers pending now fire, so a timer that starts itself again cannot loop.
  const long last = state_->nextOrder;
  int fired = 0;
  for (;;) {
    // Searched afresh each round, since a window's timer code may add or remove entries. With
    // orders 4 and 7 pending and `last` at 8, 4 fires, then 7; an entry of order 8 waits.
    auto& timers = state_->timers;
    auto next = timers.end();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
      if (it->order < last && (next == timers.end() || it->order < next->order)) next = it;
    }
    if (next == timers.end()) return fired;
    // Copied out and erased before the call, which may change the list and leave `next` dangling.
    Window* window = next->window;
    const int id = next->id;
    timers.erase(next);
    ++fired;
    window->timer(id);
  }
}

void Script::deliverPostedMessages() {
  // The null receiver means every object; posted events of other types stay queued.
  QCoreApplication::sendPostedEvents(nullptr, qt::MessageEvent::kType);
}

int ForkForToolkit() {
  QThreadPool::globalInstance()->waitForDone();
  return ::fork();
}

}  // namespace platform::testing
