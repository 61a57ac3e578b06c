/*
 * Asks the user for a file name and hands it back as a string, or as nullopt when no name was
 * chosen. The three public functions differ in the Choice they pass to Ask, which either shows a
 * Qt dialog or, under test, takes the next answer queued in the active script. OpenOrNewFileDialog
 * alone works on the result afterwards, completing the name of a file that does not exist yet.
 */
#include "platform/ui/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

#include "platform/os/file.h"
#include "platform/ui/qt/file_names.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

namespace {

// What the dialog asks for.
enum class Choice { Existing, ExistingOrNew, SaveAs };

constexpr int kDialogWidth = 760;
constexpr int kDialogHeight = 440;

// The list's size, type and date columns as wide as what they show; the name takes the rest.
void FitColumns(QFileDialog& dialog) {
  // The tree view is looked up inside the dialog, so this relies on Qt's own widget dialog, which
  // Shown selects before calling here; without a view the columns stay as they are.
  auto* list = dialog.findChild<QTreeView*>();
  if (list == nullptr) return;
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Must follow the call for all sections, which would otherwise reset column 0 as well.
  header->setSectionResizeMode(0, QHeaderView::Stretch);
}

// The request is recorded before the answer is looked up, so even a call that fails for want of an
// answer appears in fileDialogs. Each answer serves one call.
std::optional<std::string> Scripted(bool save, const std::string& caption,
                                    const std::string& pattern) {
  auto* state = testing::Script::active();
  if (state != nullptr) state->fileDialogs.push_back({save, caption, pattern});
  if (state == nullptr || state->files.empty()) {
    testing::Fail("unscripted file dialog \"" + caption + "\" for " + pattern);
    return std::nullopt;
  }
  std::optional<std::string> name = state->files.front();
  state->files.pop_front();
  return name;
}

std::optional<std::string> Shown(Window* owner, Choice choice, const std::string& caption,
                                 const std::string& pattern) {
  // A pattern "*.dat" becomes "*.dat;;*": two filters, the second showing every file.
  QFileDialog dialog(TopLevelOf(owner), qt::ToQt(caption), QDir::currentPath(),
                     qt::ToQt(pattern) + QStringLiteral(";;*"));
  dialog.setAcceptMode(choice == Choice::SaveAs ? QFileDialog::AcceptSave
                                                : QFileDialog::AcceptOpen);
  dialog.setFileMode(choice == Choice::Existing ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.resize(kDialogWidth, kDialogHeight);
  FitColumns(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return qt::FileNameFromQt(dialog.selectedFiles().front());
}

std::optional<std::string> Ask(Window* owner, Choice choice, const std::string& caption,
                               const std::string& pattern) {
  const auto* state = testing::Script::active();
  // A test without an active script also goes to Scripted, which reports the failure instead of
  // opening a dialog that would wait for input.
  if (testing::UnderTest() && !(state != nullptr && state->realFileDialogs))
    return Scripted(choice == Choice::SaveAs, caption, pattern);
  return Shown(owner, choice, caption, pattern);
}

// The extension of a pattern like "*.dat" (".dat"), or "".
std::string ExtensionOf(const std::string& pattern) {
  // The last dot counts; a pattern without one, such as "*", gives "", and then nothing is
  // appended to a name.
  const std::size_t dot = pattern.rfind('.');
  return dot == std::string::npos ? std::string() : pattern.substr(dot);
}

// The size check comes first because the subtraction would wrap round for a name shorter than the
// ending.
bool EndsWithWithoutCase(const std::string& name, const std::string& end) {
  return name.size() >= end.size() &&
         QString::compare(qt::ToQt(name.substr(name.size() - end.size())), qt::ToQt(end),
                          Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<std::string> OpenFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern) {
  return Ask(owner, Choice::Existing, caption, pattern);
}

std::optional<std::string> OpenOrNewFileDialog(Window* owner, const std::string& caption,
                                               const std::string& pattern) {
  std::optional<std::string> name = Ask(owner, Choice::ExistingOrNew, caption, pattern);
  // An existing file keeps its exact name, even without the extension. Otherwise, with "*.dat",
  // "GAME" becomes "GAME.dat" while "game.DAT" stays unchanged.
  if (!name || FileExists(*name)) return name;
  const std::string extension = ExtensionOf(pattern);
  if (!EndsWithWithoutCase(*name, extension)) *name += extension;
  return name;
}

std::optional<std::string> SaveFileDialog(Window* owner, const std::string& caption,
                                          const std::string& pattern) {
  return Ask(owner, Choice::SaveAs, caption, pattern);
}

}  // namespace platform
