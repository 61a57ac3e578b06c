/*
 * Turns Qt's events into the programs' own key strokes, points and control calls, and key strokes
 * back into Qt events. A CustomWidget holds just its dialog and id and asks the dialog for its
 * CustomControl at each event, so its handlers do without one when there is none. What is typed or
 * pasted into a field passes AnsiValidator or MultiLineEdit::admit, which beep at text they
 * refuse. The fitting functions measure a label against its widget's present width, so the
 * geometry must be set before they are called.
 */
#include "platform/ui/qt/control_widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include "platform/ui/bitmap.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/old_faces.h"
#include "platform/ui/qt/text.h"

namespace platform::qt {

namespace {

// Drops the fraction, so 3.9 becomes 3.
Point ToPoint(const QPointF& p) {
  return {static_cast<int>(p.x()), static_cast<int>(p.y())};
}

// Both directions search this table from the top, so where two Qt keys share one of ours the first
// row wins on the way back: Enter becomes Key_Return, and Tab becomes Key_Tab.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, key::Back},
    {Qt::Key_Tab, key::Tab},
    {Qt::Key_Backtab, key::Tab},
    {Qt::Key_Return, key::Enter},
    {Qt::Key_Enter, key::Enter},
    {Qt::Key_Escape, key::Escape},
    {Qt::Key_Space, key::Space},
    {Qt::Key_PageUp, key::PageUp},
    {Qt::Key_PageDown, key::PageDown},
    {Qt::Key_End, key::End},
    {Qt::Key_Home, key::Home},
    {Qt::Key_Left, key::Left},
    {Qt::Key_Up, key::Up},
    {Qt::Key_Right, key::Right},
    {Qt::Key_Down, key::Down},
    {Qt::Key_Insert, key::Insert},
    {Qt::Key_Delete, key::Delete},
};

int FromQtKey(int qtKey) {
  for (auto [q, k] : kKeys) {
    if (q == qtKey) return k;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
  // Qt's codes for capital letters and digits are their ASCII codes, so they pass unchanged both
  // ways.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return qtKey;
  }
  // Zero stands for a key without a code of ours; the stroke may still carry the character it
  // typed.
  return 0;
}

int ToQtKey(int k) {
  for (auto [q, ours] : kKeys) {
    if (ours == k) return q;
  }
  if (k >= key::F1 && k < key::F1 + 12) return Qt::Key_F1 + (k - key::F1);
  return k;  // letters and digits are the same
}

}  // namespace

namespace {

// The dialog's font, or the narrow face where `text` is wider than `room` in it, set smaller where
// even that is too wide.
QFont FittingFont(const QWidget& control, const QString& text, int room) {
  // Smaller than this a label is no longer read.
  constexpr int kSmallestLabelPixels = 7;
  // Starts from the parent's font because the control's own may be the narrowed one of an earlier
  // fit; a shorter text thus gets the full face back.
  QFont font = control.parentWidget() != nullptr ? control.parentWidget()->font() : control.font();
  if (QFontMetrics(font).horizontalAdvance(text) > room) {
    font = NarrowFace(font);
    // QFontInfo gives the size in pixels even where the font was set in points. The loop stops at
    // the smallest size, where the text may still be too wide.
    for (int pixels = QFontInfo(font).pixelSize();
         QFontMetrics(font).horizontalAdvance(text) > room && pixels > kSmallestLabelPixels;) {
      font.setPixelSize(--pixels);
    }
  }
  return font;
}

}  // namespace

void FitButtonText(QAbstractButton& button) {
  button.setFont(
      FittingFont(button, StripMnemonic(button.text()), button.width() - kButtonLabelMargins));
}

void FitLabelText(QLabel& label) {
  const QMargins margins = label.contentsMargins();
  const int frame = label.frameWidth();
  label.setFont(FittingFont(label, label.text(),
                            label.width() - margins.left() - margins.right() - 2 * frame));
}

KeyStroke ToKeyStroke(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  unsigned modifiers = NoModifier;
  // Qt reports Shift+Tab as a key of its own, which the table maps to Tab; Shift is added here so
  // that the two stay distinct. MakeKeyEvent turns the pair back into Key_Backtab.
  if (m & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) modifiers |= Shift;
  if (m & Qt::ControlModifier) modifiers |= Ctrl;
  if (m & Qt::AltModifier) modifiers |= Alt;
  const QString text = event.text();
  // Control characters, such as those that Ctrl+letter produces, are not printable and leave the
  // typed character at 0.
  const std::string ansi = text.size() == 1 && text[0].isPrint() ? qt::FromQt(text) : std::string();
  const char typed = ansi.size() == 1 ? ansi[0] : 0;
  return {FromQtKey(event.key()), modifiers, typed};
}

std::unique_ptr<QKeyEvent> MakeKeyEvent(QEvent::Type type, KeyStroke stroke, const QString& text) {
  Qt::KeyboardModifiers m;
  if (stroke.modifiers & Shift) m |= Qt::ShiftModifier;
  if (stroke.modifiers & Ctrl) m |= Qt::ControlModifier;
  if (stroke.modifiers & Alt) m |= Qt::AltModifier;
  int qtKey = ToQtKey(stroke.key);
  if (qtKey == Qt::Key_Tab && (stroke.modifiers & Shift)) qtKey = Qt::Key_Backtab;
  const QString typed =
      text.isEmpty() && stroke.typed != 0 ? qt::ToQt(std::string(1, stroke.typed)) : text;
  return std::make_unique<QKeyEvent>(type, qtKey, m, typed);
}

QValidator::State AnsiValidator::validate(QString& input, int&) const {
  if (IsAnsi(input)) return Acceptable;
  Beep();
  // Invalid makes the line edit reject the change and keep its former text.
  return Invalid;
}

MultiLineEdit::MultiLineEdit(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), wantReturn_(wantReturn) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// Returns what may be inserted at the cursor and inserts nothing itself. One character outside the
// code page refuses the whole text, whereas text that is merely too long is cut.
QString MultiLineEdit::admit(const QString& text) const {
  if (!IsAnsi(text)) {
    Beep();
    return {};
  }
  // A line break counts two characters, as it is stored ("\r\n").
  const QString current = toPlainText();
  const qsizetype used = current.size() + current.count('\n') - textCursor().selectedText().size();
  // With a limit of 10 and "ab\ncd" in the field, 6 are used and 4 remain. Inserting "x\nyz" costs
  // 1, 3, 4 and then 5, so "x\ny" is admitted. The floor of 0 covers a text already over the
  // limit.
  const qsizetype room = std::max<qsizetype>(0, limit_ - used);
  QString fit;
  qsizetype cost = 0;
  for (QChar c : text) {
    cost += c == '\n' ? 2 : 1;
    if (cost > room) {
      Beep();
      break;
    }
    fit += c;
  }
  return fit;
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !wantReturn_ && !(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();  // Enter presses the default button
    return;
  }
  // Reached with wantReturn_ set or Ctrl held, so Ctrl+Enter breaks the line even where plain
  // Enter presses the default button.
  if (enter) {
    const QString fit = admit(QStringLiteral("\n"));
    if (!fit.isEmpty()) textCursor().insertText(fit);
    return;
  }
  const QString typed = event->text();
  // admit() serves as a mere test here, since the base class does the inserting; arrows, Backspace
  // and other keys without printable text skip it.
  if (!typed.isEmpty() && typed[0].isPrint() && admit(typed).isEmpty()) return;  // refused
  QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
  if (source->hasText()) textCursor().insertText(admit(UnifyLineBreaks(source->text())));
}

CustomWidget::CustomWidget(QWidget* parent, Dialog& dialog, int id)
    : QWidget(parent), dialog_(dialog), id_(id) {
  setFocusPolicy(Qt::StrongFocus);
}

CustomControl* CustomWidget::control() const {
  return dialog_.customControl(id_);
}

void CustomWidget::paintEvent(QPaintEvent*) {
  CustomControl* c = control();
  if (c == nullptr) return;
  QPainter painter(this);
  DrawingContext dc(std::make_unique<DrawingContext::Impl>(painter));
  c->paint(dc);
  SurfacePainted(this);
}

bool EnabledChangeWithoutRepaint(QWidget& widget, const QEvent& event) {
  if (event.type() != QEvent::EnabledChange) return false;
  QAccessible::State disabled;
  // The event names the state that changed, not its new value, so the same one serves for enabling
  // and disabling. QWidget's own handler would send it too, but would also repaint.
  disabled.disabled = true;
  QAccessibleStateChangeEvent change(&widget, disabled);
  QAccessible::updateAccessibility(&change);
  return true;
}

void PanelFrame::changeEvent(QEvent* event) {
  if (!EnabledChangeWithoutRepaint(*this, *event)) QFrame::changeEvent(event);
}

void CustomWidget::changeEvent(QEvent* event) {
  const CustomControl* c = control();
  const bool alike = c != nullptr && c->drawnAlikeDisabled();
  // alike must be tested first: the call announces the change itself, and the base handler would
  // then announce it a second time.
  if (!alike || !EnabledChangeWithoutRepaint(*this, *event)) QWidget::changeEvent(event);
}

void CustomWidget::mousePressEvent(QMouseEvent* event) {
  CustomControl* c = control();
  if (c == nullptr) return;
  if (event->button() == Qt::LeftButton) c->leftDown(ToPoint(event->position()));
  if (event->button() == Qt::RightButton) {
    c->rightDown(ToPoint(event->position()), ToPoint(event->globalPosition()));
  }
}

void CustomWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (CustomControl* c = control(); c != nullptr && event->button() == Qt::LeftButton) {
    c->leftUp(ToPoint(event->position()));
  }
}

void CustomWidget::mouseMoveEvent(QMouseEvent* event) {
  if (CustomControl* c = control()) c->mouseMove(ToPoint(event->position()));
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so the control
// gets doubleClick without another leftDown; the leftUp still follows.
void CustomWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (CustomControl* c = control(); c != nullptr && event->button() == Qt::LeftButton) {
    c->doubleClick(ToPoint(event->position()));
  }
}

void CustomWidget::focusInEvent(QFocusEvent*) {
  // While live is false, as during build() and after clear(), focus changes are kept from the
  // control. Qt's default handler, which repaints the widget, is not called either.
  if (CustomControl* c = control(); c != nullptr && dialog_.controls().live) c->focusIn();
}

void CustomWidget::focusOutEvent(QFocusEvent*) {
  if (CustomControl* c = control(); c != nullptr && dialog_.controls().live) c->focusOut();
}

void BitmapButtonWidget::paintEvent(QPaintEvent* event) {
  const std::optional<Bitmap> bitmap =
      LoadButtonFace(id_, isDown(), hasFocus(), devicePixelRatioF());
  if (!bitmap || bitmap->isEmpty()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), bitmap->impl().image);
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QRect r = option.rect;
  painter->save();
  DrawingContext dc(std::make_unique<DrawingContext::Impl>(*painter));
  dialog_.drawItem(id_, index.row(), dc, Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                   (option.state & QStyle::State_Selected) != 0);
  painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return QSize(option.rect.width(), option.fontMetrics.height() + 2);
}

}  // namespace platform::qt
