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

bool IsField(ControlKind k) {
  return k == ControlKind::Edit || k == ControlKind::ComboDropDownList ||
         k == ControlKind::ComboEditable || k == ControlKind::ListBox;
}

void Name(QWidget* w, const QString& name) {
  w->setAccessibleName(name);
  if (QWidget* edit = EditPart(w)) edit->setAccessibleName(name);
}

}  // namespace

// A field takes the words of the label or group box just before it in the template, as the
// dialogs' own platform named a control that has no text of its own ("Text to Find:" names the
// field below it "Text to Find").
void Dialog::Controls::nameFieldsByTheirLabels() {
  for (std::size_t k = 1; k < list.size(); ++k) {
    const Control& label = list[k - 1];
    const bool labels = label.kind == ControlKind::Static || label.kind == ControlKind::GroupBox;
    if (!IsField(list[k].kind) || !labels) continue;
    QString name = qt::StripMnemonic(label.text).trimmed();
    if (name.endsWith(':')) name.chop(1);
    if (!name.isEmpty()) Name(list[k].widget, name);
  }
}

void Dialog::setAccessibleName(int id, const std::string& name) {
  if (QWidget* w = controls().widgetOf(id)) Name(w, qt::ToQt(name));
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
