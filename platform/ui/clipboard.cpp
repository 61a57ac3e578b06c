/*
 * Places and reads plain text through Qt's clipboard, which counts as missing while no application
 * object exists. A fault set for tests makes placements fail before the clipboard is touched, so
 * its old text survives; reading and the ownership check ignore the fault.
 */
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/ui/qt/text.h"

namespace platform {
namespace {

testing::ClipboardFault fault = testing::ClipboardFault::None;

QClipboard* Clipboard() {
  return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

}  // namespace

ClipboardResult PlaceClipboardText(const std::string& text) {
  QClipboard* clipboard = Clipboard();
  if (clipboard == nullptr || fault == testing::ClipboardFault::CannotOpen) {
    return ClipboardResult::CannotOpen;
  }
  if (fault == testing::ClipboardFault::NotPlaced) return ClipboardResult::NotPlaced;
  const QString placed = qt::ToQt(text);
  clipboard->clear();
  clipboard->setText(placed);
  // setText() reports no failure, so the text is read back, and anything but an exact match counts
  // as not placed.
  return clipboard->text() == placed ? ClipboardResult::Placed : ClipboardResult::NotPlaced;
}

std::string ClipboardText() {
  QClipboard* clipboard = Clipboard();
  return clipboard != nullptr ? qt::FromQt(clipboard->text()) : std::string();
}

bool ProgramOwnsClipboard() {
  const QClipboard* clipboard = Clipboard();
  return clipboard != nullptr && clipboard->ownsClipboard();
}

namespace testing {
void SetClipboardFault(ClipboardFault f) {
  fault = f;
}
}  // namespace testing

}  // namespace platform
