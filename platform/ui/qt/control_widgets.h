#pragma once
// The widgets behind the controls that Qt does not have as such.
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QValidator>
#include <QWidget>
#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/accessibility.h"

namespace platform::qt {

// Refuses, with a beep, text that Windows-1252 cannot hold.
class AnsiValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// A multi-line edit with a text limit that refuses what Windows-1252 cannot hold.
class MultiLineEdit : public QPlainTextEdit {
 public:
  explicit MultiLineEdit(QWidget* parent, bool wantReturn);
  void setLimit(int characters) { limit_ = characters; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The part of `text` that fits the limit, or none with a beep when a character is refused.
  QString admit(const QString& text) const;
  int limit_ = 30000;
  bool wantReturn_;
};

// The toolkit draws a widget again whenever it is enabled or disabled. A widget that looks the
// same either way (a dialog's plain background, a panel frame, a control drawn alike) only tells a
// screen reader instead, so that what lies on it and looks the same too is not drawn again; true
// when `event` was such a change and has been handled so.
bool EnabledChangeWithoutRepaint(QWidget& widget, const QEvent& event);

// A sunken or raised panel: drawn alike enabled or disabled.
class PanelFrame : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void changeEvent(QEvent* event) override;
};

// The surface of a CustomControl.
class CustomWidget : public QWidget, public AccessibleSurface {
 public:
  CustomWidget(QWidget* parent, Dialog& dialog, int id);

  AccessibleText accessibleText() const override;
  void press() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  CustomControl* control() const;
  Dialog& dialog_;
  int id_;
};

// A push button whose faces are the bitmaps id + 1000 (normal), + 3000 (pressed) and + 5000
// (focused); without them it is a plain button.
class BitmapButtonWidget : public QPushButton {
 public:
  BitmapButtonWidget(QWidget* parent, int id) : QPushButton(parent), id_(id) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int id_;
};

// Owner-drawn list lines, drawn by Dialog::drawItem.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(QObject* parent, Dialog& dialog, int id)
      : QStyledItemDelegate(parent), dialog_(dialog), id_(id) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  Dialog& dialog_;
  int id_;
};

// The style's frame and margins on both sides of a push button's label.
constexpr int kButtonLabelMargins = 8;
// A push button whose text does not fit its width in the dialog's font takes the narrow face, set
// smaller where even that is too wide, so that no letter of its label is cut.
void FitButtonText(QAbstractButton& button);
// The same for a static text of style::FitText, which is never cut or wrapped.
void FitLabelText(QLabel& label);

// Key strokes as the programs see them.
KeyStroke ToKeyStroke(const QKeyEvent& event);
// A key event for a stroke (with the character it types, if any).
std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, KeyStroke stroke,
                                        const QString& text = {});

}  // namespace platform::qt
