/*
 * Both public functions end in Ask and differ only in the save flag they pass. Under a test, the
 * answer comes from the queue of the active script and no window opens; otherwise a Qt dialog
 * runs, with text converted to Qt on the way in and back on the way out.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

#include "platform/qt/script_state.h"
#include "platform/qt/text.h"
#include "platform/qt/window_impl.h"

namespace platform {

namespace {

std::optional<std::string> Scripted(bool save, const std::string& caption,
                                    const std::string& pattern) {
  auto* state = testing::Script::active();
  // The request is recorded before the queue is looked at, so a dialog that has no answer left
  // still shows up in the list. Open and save dialogs take their answers from the same queue, in
  // order.
  if (state != nullptr) state->fileDialogs.push_back({save, caption, pattern});
  if (state == nullptr || state->files.empty()) {
    testing::Fail("unscripted file dialog \"" + caption + "\" for " + pattern);
    return std::nullopt;
  }
  std::optional<std::string> name = state->files.front();
  state->files.pop_front();
  return name;
}

std::optional<std::string> Ask(Window* owner, bool save, const std::string& caption,
                               const std::string& pattern) {
  if (testing::UnderTest()) return Scripted(save, caption, pattern);
  // Qt separates filters by ";;", so "*.dat" becomes "*.dat;;*" and the user can switch to seeing
  // every file.
  const QString filter = qt::ToQt(pattern) + QStringLiteral(";;*");
  const QString name = save ? QFileDialog::getSaveFileName(TopLevelOf(owner), qt::ToQt(caption),
                                                           QDir::currentPath(), filter)
                            : QFileDialog::getOpenFileName(TopLevelOf(owner), qt::ToQt(caption),
                                                           QDir::currentPath(), filter);
  // Qt gives back an empty string when the user cancels.
  if (name.isEmpty()) return std::nullopt;
  return qt::FromQt(name);
}

}  // namespace

std::optional<std::string> OpenFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern) {
  return Ask(owner, false, caption, pattern);
}

std::optional<std::string> SaveFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern) {
  return Ask(owner, true, caption, pattern);
}

}  // namespace platform
