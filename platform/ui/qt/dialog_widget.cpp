/*
 * Turns Qt's events for a dialog's widget into calls on its controls and its dialog object. Escape
 * and closing end in reject(), which only notifies and hides nothing itself. Handlers that use
 * controls_ test it first, since detach() clears it while the widget may live on.
 */
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_controls.h"

namespace platform::qt {

DialogWidget::DialogWidget(QWidget* parent, Dialog::Controls& controls)
    : QDialog(parent), controls_(&controls) {}

void DialogWidget::done(int result) {
  QDialog::done(result);
}

void DialogWidget::focusInEvent(QFocusEvent* event) {
  QDialog::focusInEvent(event);
  if (focusWidget() == nullptr || focusWidget() == this) focusNextChild();
}

void DialogWidget::changeEvent(QEvent* event) {
  if (!EnabledChangeWithoutRepaint(*this, *event)) QDialog::changeEvent(event);
}

// Escape and closing reach the dialog as its Cancel command.
void DialogWidget::reject() {
  if (controls_ != nullptr) controls_->notify(kCancel, notify::Clicked);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
  // The dialog object gets the key first, but only when no child control has the focus; a key it
  // declines goes on to handleKey.
  if (controls_ != nullptr && controls_->live &&
      (focusWidget() == nullptr || focusWidget() == this) &&
      controls_->dialog.key(ToKeyStroke(*event))) {
    return;
  }
  if (controls_ != nullptr && controls_->handleKey(focusWidget(), *event)) return;
  event->ignore();  // on to the frame and its accelerators
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
  if (controls_ != nullptr && controls_->live && event->button() == Qt::RightButton) {
    // Disabled controls take no mouse input: their presses arrive here.
    const QPoint p = event->globalPosition().toPoint();
    // controlAt takes widget coordinates, while the point passed along is in screen coordinates.
    controls_->dialog.rightClick(controls_->controlAt(event->position().toPoint()), {p.x(), p.y()});
    return;
  }
  QDialog::mousePressEvent(event);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // Ignored in every mode, so a close request alone never hides the widget.
  event->ignore();
  if (controls_ != nullptr && controls_->mode != Dialog::Controls::Mode::Child &&
      controls_->mode != Dialog::Controls::Mode::InPlace) {
    reject();
  }
}

}  // namespace platform::qt
