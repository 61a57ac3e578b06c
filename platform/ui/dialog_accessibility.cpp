#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/text.h"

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
// field below it "Text to Find"). A label also stands in the field's relations, where a screen
// reader looks for the label of a drop-down list (which it names by the line it shows).
void Dialog::Controls::nameFieldsByTheirLabels() {
  for (std::size_t k = 1; k < list.size(); ++k) {
    const Control& label = list[k - 1];
    const bool labels = label.kind == ControlKind::Static || label.kind == ControlKind::GroupBox;
    if (!IsField(list[k].kind) || !labels) continue;
    QString name = qt::StripMnemonic(label.text).trimmed();
    if (name.endsWith(':')) name.chop(1);
    if (name.isEmpty()) continue;
    Name(list[k].widget, name);
    if (auto* text = qobject_cast<QLabel*>(label.widget)) text->setBuddy(list[k].widget);
  }
}

// A name the dialog gives replaces the label's, in the relations too.
void Dialog::setAccessibleName(int id, const std::string& name) {
  QWidget* w = controls().widgetOf(id);
  if (w == nullptr) return;
  Name(w, qt::ToQt(name));
  for (const Controls::Control& c : controls().list) {
    auto* label = qobject_cast<QLabel*>(c.widget);
    if (label != nullptr && label->buddy() == w) label->setBuddy(nullptr);
  }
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
