#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/text.h"

namespace platform {

namespace {

// A combo box with an edit field is read, on this desktop, by the text it shows; its edit field,
// which takes the focus and the typing, carries the name and the description as well.
QWidget* EditPart(QWidget* w) {
  auto* combo = qobject_cast<QComboBox*>(w);
  return combo != nullptr ? combo->lineEdit() : nullptr;
}

}  // namespace

void Dialog::setAccessibleName(int id, const std::string& name) {
  QWidget* w = controls().widgetOf(id);
  if (w == nullptr) return;
  w->setAccessibleName(qt::ToQt(name));
  if (QWidget* edit = EditPart(w)) edit->setAccessibleName(qt::ToQt(name));
}

void Dialog::setAccessibleDescription(int id, const std::string& description) {
  QWidget* w = controls().widgetOf(id);
  if (w == nullptr) return;
  w->setAccessibleDescription(qt::ToQt(description));
  if (QWidget* edit = EditPart(w)) edit->setAccessibleDescription(qt::ToQt(description));
}

std::string Dialog::accessibleName(int id) const {
  const QWidget* w = controls().widgetOf(id);
  return w != nullptr ? qt::FromQt(w->accessibleName()) : std::string();
}

std::string Dialog::accessibleDescription(int id) const {
  const QWidget* w = controls().widgetOf(id);
  return w != nullptr ? qt::FromQt(w->accessibleDescription()) : std::string();
}

}  // namespace platform
