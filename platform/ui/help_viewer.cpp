/*
 * Finds an HTML guide on disk and shows it in a single text browser, reused for as long as it
 * exists. OpenHelp searches the folders, loads the file, scrolls to the contents and notes what it
 * opened in a shared record, which ShownHelp reads. The record's guarded pointer turns null when
 * the browser is deleted, and the next OpenHelp then makes a new one.
 */
#include "platform/ui/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "platform/ui/message_box.h"
#include "platform/ui/qt/file_names.h"
#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {
namespace {

constexpr const char* kContents = "contents";

struct HelpWindow {
  QPointer<QTextBrowser> browser;
  HelpView view;
};

HelpWindow& TheHelpWindow() {
  static HelpWindow window;
  return window;
}

// The help folder of the source tree the program was built from.
QString SourceHelpFolder() {
  return QString::fromUtf8(CARBOOKS_SOURCE_HELP_FOLDER);
}

// The order is the search order. For a program in /opt/x/bin the third folder is
// /opt/x/share/car-books/help, once cleanPath has resolved the "..".
QStringList Folders(const QString& program) {
  return {program, program + "/help", QDir::cleanPath(program + "/../share/car-books/help"),
          SourceHelpFolder()};
}

// The owner counts only when the browser is made; a later call with another owner gets the same
// window under its first parent.
QTextBrowser& Browser(Window* owner) {
  HelpWindow& help = TheHelpWindow();
  if (!help.browser) {
    help.browser = new QTextBrowser(TopLevelOf(owner));
    help.browser->setWindowFlags(Qt::Window);
    // Closing deletes the browser instead of hiding it, which is how ShownHelp comes to report
    // nothing.
    help.browser->setAttribute(Qt::WA_DeleteOnClose);
    help.browser->setOpenExternalLinks(false);
    help.browser->resize(640, 560);
  }
  return *help.browser;
}

}  // namespace

std::string FindHelpFile(const std::string& helpFile, const std::string& programFolder) {
  const QString name = qt::FileNameToQt(helpFile);
  for (const QString& folder : Folders(qt::FileNameToQt(programFolder))) {
    const QFileInfo candidate(QDir(folder), name);
    // A directory of that name or an unreadable file is passed over, and the search goes on.
    if (candidate.isFile() && candidate.isReadable())
      return qt::FileNameFromQt(candidate.absoluteFilePath());
  }
  return {};
}

bool OpenHelp(Window* owner, const std::string& helpFile) {
  const std::string found =
      FindHelpFile(helpFile, qt::FileNameFromQt(QCoreApplication::applicationDirPath()));
  if (found.empty()) {
    MessageBox(owner, "The help file " + helpFile + " cannot be found.", "Help", Icon::Exclamation,
               Buttons::Ok);
    return false;
  }
  QTextBrowser& browser = Browser(owner);
  browser.setSource(QUrl::fromLocalFile(qt::FileNameToQt(found)));
  browser.scrollToAnchor(kContents);
  browser.setWindowTitle(browser.documentTitle());
  HelpWindow& help = TheHelpWindow();
  help.view = {found, qt::FromQt(browser.documentTitle()), kContents, false};
  if (!testing::UnderTest()) {
    browser.show();
    browser.raise();
    browser.activateWindow();
  }
  help.view.visible = browser.isVisible();
  return true;
}

std::optional<HelpView> ShownHelp() {
  HelpWindow& help = TheHelpWindow();
  if (!help.browser) return std::nullopt;
  HelpView view = help.view;
  // Asked afresh, since the window may have been shown or hidden after OpenHelp stored its view.
  view.visible = help.browser->isVisible();
  return view;
}

void CloseHelp() {
  HelpWindow& help = TheHelpWindow();
  // Deleting directly empties the guarded pointer at once, so ShownHelp reports nothing as soon as
  // this returns.
  if (help.browser) delete help.browser.data();
}

}  // namespace platform
