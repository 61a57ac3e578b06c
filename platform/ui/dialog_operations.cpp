// The operations of a dialog on its controls by id.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/line_column.h"
#include "platform/ui/qt/text.h"

namespace platform {

using qt::FromQt;
using qt::ToQt;
using Control = Dialog::Controls::Control;

namespace {

// Gives the control's widget as a T, or null when the control is missing or its widget is of
// another class. Callers can therefore pass the result of find() unchecked and try one class after
// another.
template <typename T>
T* As(const Control* c) {
  return c != nullptr ? qobject_cast<T*>(c->widget) : nullptr;
}

// Positions in a multi-line edit count a line break as two characters ("\r\n").
int ToStored(const QPlainTextEdit& e, int qtPosition) {
  // Counts the breaks before the position and adds one for each: in "a\nb", position 2 follows one
  // break and becomes 3.
  const QString text = e.toPlainText().left(qtPosition);
  return qtPosition + static_cast<int>(text.count('\n'));
}

// The inverse of ToStored: in "a\nb", stored position 3 gives 2. A position between the two
// characters of a break falls back to the start of the break (2 gives 1), and one past the end
// gives the length of the text.
int FromStored(const QPlainTextEdit& e, int stored) {
  const QString text = e.toPlainText();
  int used = 0;
  for (int k = 0; k < text.size(); ++k) {
    used += text[k] == '\n' ? 2 : 1;
    if (used > stored) return k;
  }
  return static_cast<int>(text.size());
}

// The lines must already be in order, ignoring case. A new line goes behind its equals: "b" added
// to "a", "B", "c" gets index 2.
int SortedPosition(int count, const std::function<QString(int)>& at, const QString& text) {
  int k = 0;
  while (k < count && QString::compare(at(k), text, Qt::CaseInsensitive) <= 0) ++k;
  return k;
}

void SetButtonText(QAbstractButton* b, const QString& text) {
  b->setText(text);
  // setText() makes a shortcut from an ampersand in the text, so the shortcut has to be cleared
  // after it, not before.
  b->setShortcut(QKeySequence());
  if (qobject_cast<QPushButton*>(b) != nullptr) qt::FitButtonText(*b);
}

}  // namespace

bool Dialog::hasControl(int id) const {
  return controls_->find(id) != nullptr;
}

void Dialog::setText(int id, const std::string& text) {
  Control* c = controls_->find(id);
  if (c == nullptr) return;
  const QString q = ToQt(text);
  // Kept as given, mnemonic included, because labels and group boxes show a stripped form; text()
  // returns this copy for controls whose content it does not read from the widget.
  c->text = q;
  if (auto* b = As<QAbstractButton>(c)) {
    SetButtonText(b, q);
  } else if (auto* line = As<QLineEdit>(c)) {
    line->setText(q);
  } else if (auto* edit = As<QPlainTextEdit>(c)) {
    edit->setPlainText(qt::UnifyLineBreaks(q));
  } else if (auto* column = dynamic_cast<qt::LineColumn*>(c->widget)) {
    column->setText(q);
  } else if (auto* combo = As<QComboBox>(c)) {
    if (combo->isEditable()) {
      combo->setEditText(q);
    } else {
      Quiet quiet(*controls_);
      // A drop-down list can show only lines it has. The search ignores case, and a text that is
      // not found gives -1, which leaves no line selected.
      combo->setCurrentIndex(combo->findText(q, Qt::MatchFixedString));
    }
  } else if (auto* label = As<QLabel>(c)) {
    label->setText(qt::StripMnemonic(q));
    if (c->style & style::FitText) qt::FitLabelText(*label);
  } else if (auto* group = As<QGroupBox>(c)) {
    group->setTitle(qt::StripMnemonic(q));
  }
}

std::string Dialog::text(int id) const {
  const Control* c = controls_->find(id);
  if (c == nullptr) return {};
  if (auto* line = As<QLineEdit>(c)) return FromQt(line->text());
  if (auto* edit = As<QPlainTextEdit>(c)) {
    QString t = edit->toPlainText();
    // Qt separates lines with "\n" alone; callers get the "\r\n" that the stored positions of
    // selection() and caretPosition() count.
    return FromQt(t.replace(QChar('\n'), QStringLiteral("\r\n")));
  }
  if (auto* combo = As<QComboBox>(c)) return FromQt(combo->currentText());
  if (auto* list = As<QListWidget>(c)) {
    return list->currentItem() != nullptr ? FromQt(list->currentItem()->text()) : std::string();
  }
  return FromQt(c->text);
}

// A multi-line edit, typed into or only scrolled, scrolls by lines.
int Dialog::firstVisibleLine(int id) const {
  const auto* edit = As<QAbstractScrollArea>(controls_->find(id));
  return edit != nullptr ? edit->verticalScrollBar()->value() : 0;
}

void Dialog::scrollToLine(int id, int line) {
  if (auto* edit = As<QAbstractScrollArea>(controls_->find(id))) {
    Quiet quiet(*controls_);
    // The scroll bar limits the value to its range, so a line near the end may appear below the
    // top.
    edit->verticalScrollBar()->setValue(line);
  }
}

void Dialog::scrollWith(int id, int leader) {
  const Control* c = controls_->find(id);
  if (auto* column = c != nullptr ? dynamic_cast<qt::LineColumn*>(c->widget) : nullptr) {
    // When `leader` names no scrolling control, the column is given a null leader.
    column->setWheelLeader(As<QAbstractScrollArea>(controls_->find(leader)));
  }
}

void Dialog::setTextLimit(int id, int characters) {
  const Control* c = controls_->find(id);
  // Zero or a negative number stands for 32767 characters, not for a field that takes nothing.
  const int limit = characters > 0 ? characters : 32767;
  if (auto* line = As<QLineEdit>(c)) line->setMaxLength(limit);
  if (auto* edit = c != nullptr ? dynamic_cast<qt::MultiLineEdit*>(c->widget) : nullptr) {
    edit->setLimit(limit);
  }
  // A drop-down list has no edit field and is passed over.
  if (auto* combo = As<QComboBox>(c); combo != nullptr && combo->lineEdit() != nullptr) {
    combo->lineEdit()->setMaxLength(limit);
  }
}

void Dialog::setCheck(int id, int state) {
  const Control* c = controls_->find(id);
  if (auto* check = As<QCheckBox>(c)) {
    // A state other than the two named ones clears the box.
    check->setCheckState(state == kChecked         ? Qt::Checked
                         : state == kIndeterminate ? Qt::PartiallyChecked
                                                   : Qt::Unchecked);
  } else if (auto* radio = As<QRadioButton>(c)) {
    // An exclusive group refuses to clear its checked button, so it lets go for a moment.
    QButtonGroup* group = radio->group();
    if (group != nullptr) group->setExclusive(false);
    // A radio button has two states, so kIndeterminate clears it as well.
    radio->setChecked(state == kChecked);
    if (group != nullptr) group->setExclusive(true);
  }
}

int Dialog::check(int id) const {
  const Control* c = controls_->find(id);
  if (auto* check = As<QCheckBox>(c)) {
    return check->checkState() == Qt::Checked            ? kChecked
           : check->checkState() == Qt::PartiallyChecked ? kIndeterminate
                                                         : kUnchecked;
  }
  if (auto* radio = As<QRadioButton>(c)) return radio->isChecked() ? kChecked : kUnchecked;
  return kUnchecked;
}

void Dialog::enableControl(int id, bool on) {
  if (QWidget* w = controls_->widgetOf(id)) w->setEnabled(on);
}

bool Dialog::isControlEnabled(int id) const {
  QWidget* w = controls_->widgetOf(id);
  // Also false while a widget around the control, such as the dialog, is disabled.
  return w != nullptr && w->isEnabled();
}

void Dialog::showControl(int id, bool on) {
  if (QWidget* w = controls_->widgetOf(id)) w->setVisible(on);
}

bool Dialog::isControlVisible(int id) const {
  QWidget* w = controls_->widgetOf(id);
  // isHidden() looks at the control's own state, so a control counts as visible even before its
  // dialog is on the screen; isVisible() would say no until then.
  return w != nullptr && !w->isHidden();
}

void Dialog::focus(int id) {
  if (QWidget* w = controls_->widgetOf(id)) w->setFocus(Qt::OtherFocusReason);
}

int Dialog::focusedControl() const {
  if (!controls_->widget) return kNoControl;
  // focusWidget() names the child that has the focus or will get it when the window becomes
  // active, so this works in an inactive window too.
  const Control* c = controls_->owning(controls_->widget->focusWidget());
  return c != nullptr ? c->id : kNoControl;
}

void Dialog::setSelection(int id, Selection s) {
  const Control* c = controls_->find(id);
  QLineEdit* line = As<QLineEdit>(c);
  // An editable combo box is handled through its edit field. A drop-down list gives null here and
  // ends up doing nothing.
  if (auto* combo = As<QComboBox>(c)) line = combo->lineEdit();
  if (line != nullptr) {
    const int length = static_cast<int>(line->text().size());
    const int start = s.start < 0 ? length : s.start;
    const int end = s.end < 0 ? length : s.end;
    // Qt wants a start and a length. In "hello", {0, -1} selects 5 characters from 0, and {-1, -1}
    // just puts the caret at 5.
    line->setSelection(start, end - start);
  } else if (auto* edit = As<QPlainTextEdit>(c)) {
    QTextCursor cursor = edit->textCursor();
    const int length = static_cast<int>(edit->toPlainText().size());
    // The first move sets the anchor and the second, keeping it, moves the caret, so the caret
    // ends up at the selection's end. The cursor is a copy and takes effect with setTextCursor().
    cursor.setPosition(std::min(FromStored(*edit, s.start), length));
    cursor.setPosition(s.end < 0 ? length : std::min(FromStored(*edit, s.end), length),
                       QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
}

Selection Dialog::selection(int id) const {
  const Control* c = controls_->find(id);
  QLineEdit* line = As<QLineEdit>(c);
  if (auto* combo = As<QComboBox>(c)) line = combo->lineEdit();
  if (line != nullptr) {
    // Without a selection Qt reports its start as -1, so the caret's position is given for both
    // ends.
    if (!line->hasSelectedText()) return {line->cursorPosition(), line->cursorPosition()};
    return {line->selectionStart(), line->selectionEnd()};
  }
  if (auto* edit = As<QPlainTextEdit>(c)) {
    const QTextCursor cursor = edit->textCursor();
    return {ToStored(*edit, cursor.selectionStart()), ToStored(*edit, cursor.selectionEnd())};
  }
  return {};
}

int Dialog::caretPosition(int id) const {
  const Control* c = controls_->find(id);
  QLineEdit* line = As<QLineEdit>(c);
  if (auto* combo = As<QComboBox>(c)) line = combo->lineEdit();
  if (line != nullptr) return line->cursorPosition();
  // position() is the moving end of a selection, so after a backward selection this is its start.
  if (auto* edit = As<QPlainTextEdit>(c)) return ToStored(*edit, edit->textCursor().position());
  return 0;
}

void Dialog::setControlColors(int id, Color text, Color back) {
  QWidget* w = controls_->widgetOf(id);
  if (w == nullptr) return;
  QPalette p = w->palette();
  // Widget classes take their text and background from different palette roles, so the related
  // roles are set together.
  for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    p.setColor(role, ToQColor(text));
  }
  for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) {
    p.setColor(role, ToQColor(back));
  }
  w->setPalette(p);
  // Labels and frames (shaded panels among them) paint their own background in that colour.
  w->setAutoFillBackground(qobject_cast<QFrame*>(w) != nullptr);
}

void Dialog::setBackground(Color back) {
  // The colour is not remembered: before the dialog is built the call has no effect.
  if (!controls_->widget) return;
  QPalette p = controls_->widget->palette();
  p.setColor(QPalette::Window, ToQColor(back));
  controls_->widget->setPalette(p);
  // Qt does not by default fill a child widget's background from its palette, so a dialog inside a
  // frame needs this to show the colour.
  controls_->widget->setAutoFillBackground(true);
}

Rect Dialog::controlRect(int id) const {
  QWidget* w = controls_->widgetOf(id);
  if (w == nullptr) return {};
  const QRect r = w->geometry();
  // The right and bottom edges lie just outside the control: left 10 and width 20 give 30, where
  // QRect::right() would give 29.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

Rect Dialog::controlScreenRect(int id) const {
  QWidget* w = controls_->widgetOf(id);
  if (w == nullptr) return {};
  const QPoint p = w->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y(), p.x() + w->width(), p.y() + w->height()};
}

void Dialog::clearList(int id) {
  const Control* c = controls_->find(id);
  Quiet quiet(*controls_);
  if (auto* list = As<QListWidget>(c)) list->clear();
  if (auto* combo = As<QComboBox>(c)) combo->clear();
}

int Dialog::addString(int id, const std::string& text) {
  // Index -1 appends, or finds the sorted place in a list that has the Sort style.
  return insertString(id, -1, text);
}

// A negative index means the end, or the sorted place under the Sort style; an index of 0 or more
// is obeyed even in a sorted list. An index equal to the count appends, a larger one is refused
// with -1.
int Dialog::insertString(int id, int index, const std::string& text) {
  const Control* c = controls_->find(id);
  if (c == nullptr) return -1;
  const QString q = ToQt(text);
  Quiet quiet(*controls_);
  if (auto* list = As<QListWidget>(c)) {
    const int n = list->count();
    if (index < 0 && (c->style & style::Sort)) {
      index = SortedPosition(
          n, [list](int k) { return list->item(k)->text(); }, q);
    }
    if (index > n) return -1;
    const int at = index < 0 ? n : index;
    list->insertItem(at, q);
    return at;
  }
  if (auto* combo = As<QComboBox>(c)) {
    const int n = combo->count();
    if (index < 0 && (c->style & style::Sort)) {
      index = SortedPosition(
          n, [combo](int k) { return combo->itemText(k); }, q);
    }
    if (index > n) return -1;
    const int at = index < 0 ? n : index;
    // Qt selects the first line put into an empty combo box and would overwrite the edit field
    // with it, so the field's text is saved before the insertion and put back after it.
    const QString edited = combo->isEditable() ? combo->currentText() : QString();
    combo->insertItem(at, q);
    // A new line never changes what the field shows.
    if (combo->isEditable()) combo->setEditText(edited);
    // The same automatic selection is undone in a drop-down list, which stays without a choice
    // until one is made.
    if (!combo->isEditable() && n == 0) combo->setCurrentIndex(-1);
    return at;
  }
  return -1;
}

bool Dialog::deleteString(int id, int index) {
  const Control* c = controls_->find(id);
  Quiet quiet(*controls_);
  if (auto* list = As<QListWidget>(c); list != nullptr && index >= 0 && index < list->count()) {
    // takeItem() hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(index);
    return true;
  }
  if (auto* combo = As<QComboBox>(c); combo != nullptr && index >= 0 && index < combo->count()) {
    combo->removeItem(index);
    return true;
  }
  return false;
}

void Dialog::selectIndex(int id, int index) {
  const Control* c = controls_->find(id);
  Quiet quiet(*controls_);
  if (auto* list = As<QListWidget>(c)) {
    // An index outside the list clears the selection instead of being ignored.
    list->setCurrentRow(index >= 0 && index < list->count() ? index : -1);
    // The current row and the highlighted lines are separate in Qt, and selectedIndex() goes by
    // the highlight.
    if (list->currentRow() < 0) list->clearSelection();
  }
  if (auto* combo = As<QComboBox>(c)) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
  }
}

int Dialog::selectedIndex(int id) const {
  const Control* c = controls_->find(id);
  if (auto* list = As<QListWidget>(c)) {
    // A list can have a current row with nothing selected; that counts as no selection.
    return list->selectedItems().isEmpty() ? -1 : list->currentRow();
  }
  if (auto* combo = As<QComboBox>(c)) return combo->currentIndex();
  return -1;
}

int Dialog::count(int id) const {
  const Control* c = controls_->find(id);
  if (auto* list = As<QListWidget>(c)) return list->count();
  if (auto* combo = As<QComboBox>(c)) return combo->count();
  return 0;
}

std::string Dialog::lineText(int id, int index) const {
  const Control* c = controls_->find(id);
  // The range is checked first because item() gives null outside it.
  if (auto* list = As<QListWidget>(c); list != nullptr && index >= 0 && index < list->count()) {
    return FromQt(list->item(index)->text());
  }
  if (auto* combo = As<QComboBox>(c); combo != nullptr && index >= 0 && index < combo->count()) {
    return FromQt(combo->itemText(index));
  }
  return {};
}

void Dialog::click(int id) {
  const Control* c = controls_->find(id);
  if (c == nullptr || !c->widget->isEnabled() || c->widget->isHidden()) return;
  if (auto* b = As<QAbstractButton>(c)) {
    // Check boxes and radio buttons take the focus before the click; a push button leaves it where
    // it was.
    if (c->kind != ControlKind::PushButton && c->kind != ControlKind::DefaultButton) {
      b->setFocus(Qt::MouseFocusReason);
    }
    b->click();
    // The click may have run a handler that ended the dialog, so `c` is not touched again.
    return;
  }
  if (c->kind == ControlKind::Custom) {
    const QPoint centre = c->widget->rect().center();
    // The fifth argument names the buttons held after the event, hence none for the release. Both
    // events go to the centre of the control.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, centre, c->widget->mapToGlobal(centre), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QApplication::sendEvent(c->widget, &event);
    }
  }
}

void Dialog::type(int id, const std::string& text) {
  QWidget* w = controls_->widgetOf(id);
  if (w == nullptr || !w->isEnabled()) return;
  w->setFocus(Qt::TabFocusReason);
  const QString q = qt::UnifyLineBreaks(ToQt(text));
  for (QChar ch : q) {
    // Looked up anew for each character, since handling the previous one may have moved the focus;
    // the typing then follows it.
    QWidget* target =
        controls_->widget->focusWidget() != nullptr ? controls_->widget->focusWidget() : w;
    const bool enter = ch == '\n';
    // Letters, digits and the space share their key codes with their characters; every other
    // character (".", "-", ...) is typed as text alone, since its code names another key.
    const bool plain = ch.unicode() < 128 && (ch.isLetterOrNumber() || ch == ' ');
    // 'a' is sent with the code of 'A' (65) and the text "a", '.' with code 0 and the text ".". A
    // line break becomes the Enter key with no text.
    const int k = enter ? key::Enter : (plain ? ch.toUpper().unicode() : 0);
    auto press =
        qt::MakeKeyEvent(QEvent::KeyPress, {k, NoModifier}, enter ? QString() : QString(ch));
    QApplication::sendEvent(target, press.get());
  }
}

void Dialog::pressKey(KeyStroke stroke) {
  if (!controls_->widget) return;
  QWidget* target = controls_->widget->focusWidget();
  // With no control focused the key goes to the dialog widget itself.
  if (target == nullptr) target = controls_->widget;
  auto press = qt::MakeKeyEvent(QEvent::KeyPress, stroke);
  QApplication::sendEvent(target, press.get());
  if (!controls_->widget) return;  // the key ended the dialog
  auto release = qt::MakeKeyEvent(QEvent::KeyRelease, stroke);
  // The press may have moved the focus, as Tab does, so the release goes to whatever has it now.
  QApplication::sendEvent(controls_->widget->focusWidget() != nullptr
                              ? controls_->widget->focusWidget()
                              : controls_->widget.data(),
                          release.get());
}

void Dialog::chooseIndex(int id, int index) {
  const Control* c = controls_->find(id);
  if (c == nullptr || !c->widget->isEnabled()) return;
  if (auto* list = As<QListWidget>(c)) list->setCurrentRow(index);
  if (auto* combo = As<QComboBox>(c)) {
    {
      Quiet quiet(*controls_);
      combo->setCurrentIndex(index);
    }
    // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so it is
    // emitted here, after the scope of `quiet` has closed.
    emit combo->activated(index);
  }
}

void Dialog::doubleClickIndex(int id, int index) {
  const Control* c = controls_->find(id);
  auto* list = As<QListWidget>(c);
  if (list == nullptr || !list->isEnabled() || index < 0 || index >= list->count()) return;
  // The line becomes current first, as the first click of a real double click would make it.
  list->setCurrentRow(index);
  emit list->itemDoubleClicked(list->item(index));
}

void Dialog::rightClickControl(int id) {
  const Control* c = controls_->find(id);
  if (c == nullptr) return;
  QWidget* target = c->widget;
  // A scrolling widget receives its mouse events on its viewport, not on its frame.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
  QPoint at = target->rect().center();
  if (!c->widget->isEnabled()) {
    // A disabled control takes no mouse input: the press goes to the dialog under it.
    at = target->mapTo(controls_->widget.data(), at);
    // Changed only after the position has been mapped, since mapTo() starts from the control's own
    // coordinates.
    target = controls_->widget.data();
  }
  QMouseEvent event(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// One notch of a mouse wheel turns it by 120 eighths of a degree.
void Dialog::turnWheel(int id, int notches) {
  const Control* c = controls_->find(id);
  if (c == nullptr) return;
  QWidget* target = c->widget;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(target)) target = area->viewport();
  const QPoint at = target->rect().center();
  // Qt counts turns away from the user as positive, so the sign is reversed: 2 notches towards the
  // user give -240.
  QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(target, &event);
}

}  // namespace platform
