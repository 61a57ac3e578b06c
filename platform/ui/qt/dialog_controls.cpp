/*
 * Builds a dialog's widgets from its template and handles the keys and clicks that the dialog, not
 * Qt, decides on. build() appends the controls to list in template order, and that order later
 * settles tab order, radio groups, arrow keys and mnemonics. Signals from the widgets and the
 * presses made here meet in notify(), which passes them to Dialog::command while live is set and
 * quiet is zero. eventFilter() sees a control's events before the widget does; returning true
 * keeps them from it. Pointers from find() and owning() point into list and hold until it changes.
 */
#include "platform/ui/qt/dialog_controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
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
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

#include "platform/ui/first_paint.h"
#include "platform/ui/message_box.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/line_column.h"
#include "platform/ui/qt/old_faces.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

using qt::DialogWidget;
using qt::ToQt;

namespace {

bool IsButton(ControlKind k) {
  return k == ControlKind::PushButton || k == ControlKind::DefaultButton ||
         k == ControlKind::BitmapButton;
}

// These kinds are all made as QAbstractButton widgets, which the casts in wire(), groupRadios(),
// pressEnter() and moveInGroup() rely on. A new kind added here must be one too.
bool IsPressable(ControlKind k) {
  return IsButton(k) || k == ControlKind::CheckBox || k == ControlKind::RadioButton;
}

// Kinds that take no focus: they lie behind the other controls, stay out of the tab order, and
// count as the dialog's own space for clicks.
bool IsLabel(ControlKind k) {
  return k == ControlKind::Static || k == ControlKind::Frame || k == ControlKind::GroupBox;
}

bool IsCombo(ControlKind k) {
  return k == ControlKind::ComboDropDownList || k == ControlKind::ComboEditable;
}

bool Usable(const QWidget* w) {
  // isHidden() rather than !isVisible(): a control in a dialog that is not on screen yet would not
  // be visible, though nobody hid it.
  return w->isEnabled() && !w->isHidden();
}

Qt::Alignment TextAlignment(unsigned s) {
  // Center wins where both Center and Right are set.
  const Qt::Alignment h = (s & style::Center)  ? Qt::AlignHCenter
                          : (s & style::Right) ? Qt::AlignRight
                                               : Qt::AlignLeft;
  return h | Qt::AlignTop;
}

template <typename Button>
Button* MakeButton(QWidget* parent, const QString& text) {
  auto* b = new Button(text, parent);
  b->setShortcut(QKeySequence());  // mnemonics are the dialog's own (Controls::handleKey)
  return b;
}

// A disabled field keeps the ground of an enabled one, so that its grey text stays readable.
void KeepGroundWhenDisabled(QWidget& w) {
  QPalette p = w.palette();
  p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
  w.setPalette(p);
}

QWidget* MakeEdit(QWidget* parent, unsigned s) {
  // Must come before the plain multi-line case, which would otherwise take these styles and make
  // an edit of them.
  if ((s & style::MultiLine) && (s & style::ScrollOnly)) {
    return new qt::LineColumn(parent, TextAlignment(s), (s & style::VScroll) != 0);
  }
  if (s & style::MultiLine) {
    auto* e = new qt::MultiLineEdit(parent, (s & style::WantReturn) != 0);
    e->setReadOnly((s & style::ReadOnly) != 0);
    if (s & (style::Right | style::Center)) {
      // The option is a copy, so it has to be set back; starting from the document's own keeps its
      // other settings.
      QTextOption option = e->document()->defaultTextOption();
      option.setAlignment(TextAlignment(s) & Qt::AlignHorizontal_Mask);
      e->document()->setDefaultTextOption(option);
    }
    return e;
  }
  auto* e = new QLineEdit(parent);
  KeepGroundWhenDisabled(*e);
  e->setValidator(new qt::AnsiValidator(e));
  e->setReadOnly((s & style::ReadOnly) != 0);
  // The mask drops AlignTop, which would conflict with AlignVCenter.
  e->setAlignment((TextAlignment(s) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  return e;
}

QWidget* MakeCombo(QWidget* parent, bool editable) {
  auto* c = new QComboBox(parent);
  if (editable) {
    c->setEditable(true);
    // Without this, Enter in the field would add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // The line edit exists only once the combo box is editable.
    c->lineEdit()->setValidator(new qt::AnsiValidator(c->lineEdit()));
  }
  return c;
}

QWidget* MakeFrame(QWidget* parent, unsigned s) {
  auto* f = new qt::PanelFrame(parent);
  f->setFrameStyle(QFrame::Panel | ((s & style::Raised) ? QFrame::Raised : QFrame::Sunken));
  return f;
}

QWidget* MakeStatic(QWidget* parent, const QString& text, unsigned s) {
  auto* l = new QLabel(qt::StripMnemonic(text), parent);
  // By default a QLabel takes text that looks like HTML for markup.
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(TextAlignment(s));
  l->setWordWrap((s & style::FitText) == 0);
  if (s & style::Border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
  return l;
}

// How wide a dialog's window must be for the window manager to show its caption whole: the
// caption in the title bar's face, with room for the system menu and the close button.
int CaptionWidth(const std::string& caption) {
  constexpr int kTitleBarButtonsInLines = 4;
  QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  title.setBold(true);
  const QFontMetrics metrics(title);
  // A caption 200 pixels wide in a face 20 pixels high asks for 200 + 4 * 20 = 280.
  return metrics.horizontalAdvance(ToQt(caption)) + kTitleBarButtonsInLines * metrics.height();
}

}  // namespace

void Dialog::Controls::build(QWidget* parent, Mode m) {
  mode = m;
  ended = false;
  inLoop = false;
  result = kCancel;
  // Stays false throughout build(), so the signals that setting up the widgets sets off do not
  // reach the dialog.
  live = false;
  auto* w = new DialogWidget(parent, *this);
  widget = w;
  dialog.impl().attach(w);
  if (m == Mode::Child || m == Mode::InPlace) {
    w->setWindowFlags(Qt::Widget);
  } else {
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  }
  measure();
  // Must precede createControl(): the controls inherit this font, and both the fitting of labels
  // and a combo box's size hint measure with it.
  w->setFont(font);
  const DialogTemplate& t = dialog.dialogTemplate();
  w->setWindowTitle(ToQt(t.caption));
  for (const ControlTemplate& c : t.controls) createControl(c);
  // Needs the finished list, since a group is found from the neighbours of each radio button.
  groupRadios();
  nameFieldsByTheirLabels();
  QWidget* previous = nullptr;
  for (const Control& c : list) {
    if (IsLabel(c.kind)) {
      // lower() puts a widget beneath all its siblings, so of two overlapping labels the later one
      // ends up behind.
      c.widget->lower();  // frames and labels stay behind the controls they surround
      continue;
    }
    if (previous != nullptr) QWidget::setTabOrder(previous, c.widget);
    previous = c.widget;
  }
  const Size size = dialog.pixelSize();
  const bool titled = m == Mode::Modal || m == Mode::Modeless;
  const int width = titled ? std::max(size.width, CaptionWidth(t.caption)) : size.width;
  // A window widened for its caption keeps its controls in the middle.
  const int shift = (width - size.width) / 2;
  // A dialog 200 pixels wide whose caption needs 260 gets a shift of 30; without widening the
  // shift is 0.
  for (const Control& c : list) c.widget->move(c.widget->pos() + QPoint(shift, 0));
  w->setFixedSize(width, size.height);
}

void Dialog::Controls::measure() {
  // Fonts cannot be measured before the application object exists. measured then stays false, so a
  // later call tries again.
  if (measured || QApplication::instance() == nullptr) return;
  const DialogTemplate& t = dialog.dialogTemplate();
  font = qt::OldFace(ToQt(t.fontFace), t.fontPoints);
  const QFontMetrics metrics(font);
  // The average width of the letters, rounded, as the dialog units expect.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The 52 letters' width over 26 is twice the average, and adding 1 before halving rounds it: 338
  // pixels give 13, then 14 / 2 = 7 for an average of 6.5.
  baseWidth = (letters / 26 + 1) / 2;
  baseHeight = metrics.height();
  measured = true;
}

// All controls become children of the dialog widget itself, even those that lie inside a frame or
// group box. The order of steps matters: geometry before fitting, and the list entry before
// wire(), which reads it.
void Dialog::Controls::createControl(const ControlTemplate& t) {
  const QString text = ToQt(t.text);
  QWidget* parent = widget;
  QWidget* w = nullptr;
  switch (t.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultButton: {
      auto* b = MakeButton<QPushButton>(parent, text);
      b->setDefault(t.kind == ControlKind::DefaultButton);
      w = b;
      break;
    }
    case ControlKind::BitmapButton: {
      auto* b = new qt::BitmapButtonWidget(parent, t.id);
      b->setText(text);
      // Has to follow setText(), which sets a shortcut of its own from the mnemonic mark.
      b->setShortcut(QKeySequence());
      w = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = MakeButton<QCheckBox>(parent, text);
      b->setTristate((t.style & style::ThreeState) != 0);
      w = b;
      break;
    }
    case ControlKind::RadioButton: {
      // The groups of groupRadios() decide which one is checked (a button group overrides the
      // button's own exclusiveness, which a screen reader takes for "radio button").
      w = MakeButton<QRadioButton>(parent, text);
      break;
    }
    case ControlKind::Edit:
      w = MakeEdit(parent, t.style);
      break;
    case ControlKind::ComboDropDownList:
    case ControlKind::ComboEditable:
      w = MakeCombo(parent, t.kind == ControlKind::ComboEditable);
      break;
    case ControlKind::ListBox: {
      auto* l = new QListWidget(parent);
      if (t.style & style::OwnerDraw)
        l->setItemDelegate(new qt::OwnerDrawDelegate(l, dialog, t.id));
      w = l;
      break;
    }
    case ControlKind::Static:
      w = MakeStatic(parent, text, t.style);
      break;
    case ControlKind::Frame:
      w = MakeFrame(parent, t.style);
      break;
    case ControlKind::GroupBox:
      w = new QGroupBox(qt::StripMnemonic(text), parent);
      break;
    case ControlKind::Custom:
      w = new qt::CustomWidget(parent, dialog, t.id);
      break;
  }
  QRect r = [&] {
    const Rect p = dialog.toPixels(t.x, t.y, t.cx, t.cy);
    return QRect(p.left, p.top, p.width(), p.height());
  }();
  // A combo box's template height includes its dropped list.
  if (IsCombo(t.kind)) r.setHeight(std::min(r.height(), w->sizeHint().height()));
  // The fitting below reads the widget's width, so the geometry comes first.
  w->setGeometry(r);
  // A bitmap button without its bitmaps shows its text as a push button does.
  if (t.kind == ControlKind::PushButton || t.kind == ControlKind::DefaultButton ||
      t.kind == ControlKind::BitmapButton) {
    qt::FitButtonText(*static_cast<QAbstractButton*>(w));
  }
  if (t.kind == ControlKind::Static && (t.style & style::FitText)) {
    qt::FitLabelText(*static_cast<QLabel*>(w));
  }
  w->setEnabled((t.style & style::Disabled) == 0);
  if (t.style & style::Hidden) w->hide();
  const CustomControl* custom = dialog.customControl(t.id);
  if (IsLabel(t.kind) || (custom != nullptr && !custom->takesFocus())) {
    w->setFocusPolicy(Qt::NoFocus);
  } else if (t.style & style::NoTabStop) {
    // Tab passes such a control by, while a click, a mnemonic or an arrow key can still give it
    // the focus.
    w->setFocusPolicy(Qt::ClickFocus);
  }
  // Qt then delivers right clicks as plain mouse presses, which eventFilter() turns into
  // Dialog::rightClick.
  w->setContextMenuPolicy(Qt::PreventContextMenu);
  // Keeps the text with its mnemonic mark, which pressMnemonic() looks for; a static text or group
  // box has it stripped from its widget.
  list.push_back({t.id, t.kind, t.style, w, text});
  watch(w);
  wire(list.back());
}

// A group of radio buttons starts at a radio marked Group or after any other kind of control.
void Dialog::Controls::groupRadios() {
  QButtonGroup* group = nullptr;
  for (const Control& c : list) {
    if (c.kind != ControlKind::RadioButton) {
      group = nullptr;
      continue;
    }
    // Radios A (Group), B, C (Group), D make the groups A-B and C-D; a check box between A and B
    // would part those two as well.
    if (group == nullptr || (c.style & style::Group)) {
      // Owned by the dialog's widget and deleted with it.
      group = new QButtonGroup(widget);
      group->setExclusive(true);
    }
    group->addButton(static_cast<QAbstractButton*>(c.widget));
  }
}

// The field inside an editable combo box and the viewport of a scroll area are widgets that get
// events of their own, so they need the filter too; owning() leads from them back to the control.
void Dialog::Controls::watch(QWidget* w) {
  w->installEventFilter(this);
  if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && combo->lineEdit() != nullptr) {
    combo->lineEdit()->installEventFilter(this);
    combo->lineEdit()->setContextMenuPolicy(Qt::PreventContextMenu);
  }
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
    area->viewport()->installEventFilter(this);
    area->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
  }
}

void Dialog::Controls::wire(const Control& c) {
  // The handlers capture the id by value, since a reference to c would dangle once the list grows.
  const int id = c.id;
  QWidget* w = c.widget;
  // clicked comes from a press or click(), not from setChecked(), so a program that checks a box
  // is not notified of it. textChanged, by contrast, also fires when the program sets a text;
  // quiet is there to hold such notices back.
  if (IsPressable(c.kind)) {
    connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this,
            [this, id] { notify(id, notify::Clicked); });
  } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
    connect(line, &QLineEdit::textChanged, this, [this, id] { notify(id, notify::Change); });
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    connect(edit, &QPlainTextEdit::textChanged, this, [this, id] { notify(id, notify::Change); });
    connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id] { notify(id, notify::Scroll); });
  } else if (auto* column = dynamic_cast<qt::LineColumn*>(w)) {
    connect(column->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this, id] { notify(id, notify::Scroll); });
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    // activated reports a choice by the user, not a setCurrentIndex() call, which is why
    // stepInCombo() emits it by hand.
    connect(combo, &QComboBox::activated, this, [this, id] { notify(id, notify::SelChange); });
    if (combo->isEditable()) {
      connect(combo, &QComboBox::editTextChanged, this, [this, id] { notify(id, notify::Change); });
    }
  } else if (auto* listBox = qobject_cast<QListWidget*>(w)) {
    connect(listBox, &QListWidget::currentRowChanged, this,
            [this, id] { notify(id, notify::SelChange); });
    connect(listBox, &QListWidget::itemDoubleClicked, this,
            [this, id] { notify(id, notify::DoubleClick); });
  }
}

void Dialog::Controls::clear() {
  // Comes first so that nothing set off by the detaching reaches the dialog. The list goes along
  // with the widget because it holds plain pointers to its children.
  live = false;
  if (widget) widget->detach();
  widget.clear();
  list.clear();
  mode = Mode::None;
}

Dialog::Controls::Control* Dialog::Controls::find(int id) {
  // kNoControl matches nothing, even if controls carry it as their id. Where an id occurs twice,
  // the first control in the list is found.
  if (!widget || id == kNoControl) return nullptr;
  for (Control& c : list) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const Dialog::Controls::Control* Dialog::Controls::find(int id) const {
  return const_cast<Controls*>(this)->find(id);
}

// Climbs the parents from w, so an inner part such as a viewport leads to its control. The
// dialog's widget itself, an object outside it and null give null.
const Dialog::Controls::Control* Dialog::Controls::owning(const QObject* w) const {
  if (!widget) return nullptr;
  for (; w != nullptr && w != widget; w = w->parent()) {
    for (const Control& c : list) {
      if (c.widget == w) return &c;
    }
  }
  return nullptr;
}

QWidget* Dialog::Controls::widgetOf(int id) const {
  const Control* c = find(id);
  return c != nullptr ? c->widget : nullptr;
}

int Dialog::Controls::controlAt(QPoint point) const {
  if (!widget) return kNoControl;
  // childAt() gives null over bare ground, which owning() accepts.
  const Control* c = owning(widget->childAt(point));
  return c != nullptr && !IsLabel(c->kind) ? c->id : kNoControl;
}

void Dialog::Controls::notify(int id, int code) {
  // quiet is tested against zero rather than as a flag: any other value silences the controls.
  if (!live || quiet != 0) return;
  if (code == notify::Clicked) RunAfterFirstPaintNow();  // a press that came with no input event
  dialog.command(id, code);
}

bool Dialog::Controls::eventFilter(QObject* watched, QEvent* event) {
  if (!widget || !live) return false;
  const Control* c = owning(watched);
  if (c == nullptr) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& press = static_cast<QKeyEvent&>(*event);
      const KeyStroke stroke = qt::ToKeyStroke(press);
      // The dialog has the first say on every key of a watched control, before mnemonics, Enter
      // and the arrows.
      if (dialog.key(stroke)) return true;
      // A control that draws itself has the key before the dialog (a summary button takes Enter).
      if (c->kind == ControlKind::Custom && watched == c->widget) {
        CustomControl* control = dialog.customControl(c->id);
        if (control != nullptr && control->key(stroke)) return true;
      }
      return handleKey(widget->focusWidget(), press);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      const auto& mouse = static_cast<QMouseEvent&>(*event);
      // A scroll-only column thus takes neither focus nor selection from a left click. Its scroll
      // bar is not given this filter by watch() and still works.
      if (mouse.button() == Qt::LeftButton && (c->style & style::ScrollOnly)) return true;
      // A custom control gets its right click through CustomWidget::mousePressEvent instead.
      if (mouse.button() != Qt::RightButton || c->kind == ControlKind::Custom) return false;
      // A disabled control still shows its help; labels and frames are the dialog's own space.
      const QPoint p = mouse.globalPosition().toPoint();
      dialog.rightClick(IsLabel(c->kind) ? kNoControl : c->id, {p.x(), p.y()});
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      const auto& focus = static_cast<QFocusEvent&>(*event);
      const bool field = c->kind == ControlKind::Edit || IsCombo(c->kind);
      // The field inside a combo box is watched as well, so only the control's own widget counts.
      // A focus change caused by a popup, such as the dropped list, is not a real leaving of the
      // field.
      if (field && watched == c->widget && focus.reason() != Qt::PopupFocusReason) {
        notify(c->id, event->type() == QEvent::FocusIn ? notify::SetFocus : notify::KillFocus);
      }
      return false;
    }
    default:
      return false;
  }
}

// Returns true when the key is used up; on false it goes on to the widget, as Tab does.
bool Dialog::Controls::handleKey(QWidget* focus, const QKeyEvent& event) {
  const KeyStroke stroke = qt::ToKeyStroke(event);
  const bool letter =
      (stroke.key >= 'A' && stroke.key <= 'Z') || (stroke.key >= '0' && stroke.key <= '9');
  if (stroke.modifiers == Alt && letter) return pressMnemonic(QChar(stroke.key));
  // Ctrl+Enter therefore reaches a MultiLineEdit, which makes a line break of it.
  if (stroke.modifiers != NoModifier) return false;
  switch (stroke.key) {
    case key::Enter:
      return pressEnter(focus);
    case key::Escape: {
      // A disabled Cancel button blocks Escape with a beep. A hidden one does not, and with no
      // such button kCancel is still sent.
      const Control* cancel = find(kCancel);
      if (cancel != nullptr && !cancel->widget->isEnabled()) {
        Beep();
      } else {
        notify(kCancel, notify::Clicked);
      }
      return true;
    }
    case key::Up:
      // At most one of the two applies: the first wants an editable combo box, the second a
      // button.
      return stepInCombo(focus, -1) || moveInGroup(focus, -1);
    case key::Down:
      return stepInCombo(focus, +1) || moveInGroup(focus, +1);
    case key::Left:
      return moveInGroup(focus, -1);
    case key::Right:
      return moveInGroup(focus, +1);
    default:
      return false;
  }
}

// Alt+letter: the next control from the focus on whose text marks that letter.
bool Dialog::Controls::pressMnemonic(QChar letter) {
  const Control* focused = owning(widget->focusWidget());
  const std::size_t n = list.size();
  std::size_t start = 0;
  for (std::size_t k = 0; focused != nullptr && k < n; ++k) {
    // The search begins after the focus and wraps round, so the focused control comes last: with 5
    // controls and the focus on index 3 the order is 4, 0, 1, 2, 3. Repeating the key thus walks
    // through controls that share a letter.
    if (&list[k] == focused) start = k + 1;
  }
  for (std::size_t step = 0; step < n; ++step) {
    const std::size_t k = (start + step) % n;
    const Control& c = list[k];
    if (qt::MnemonicOf(c.text) != letter) continue;
    // A hidden push button still answers its mnemonic (the programs keep hidden buttons for
    // Alt+key commands); every other control must be visible.
    const bool hiddenButton = c.widget->isHidden() && IsButton(c.kind);
    if (!c.widget->isEnabled() || (!hiddenButton && !Usable(c.widget))) continue;
    if (IsLabel(c.kind)) {
      // A label's mnemonic moves the focus to the control after it.
      for (std::size_t j = k + 1; j < n; ++j) {
        if (!IsLabel(list[j].kind) && Usable(list[j].widget)) {
          list[j].widget->setFocus(Qt::ShortcutFocusReason);
          return true;
        }
      }
      // The search for the label's field does not wrap; if none follows, the key is used up all
      // the same.
      return true;
    }
    // A push button is pressed without taking the focus, while a check box or radio button takes
    // it first.
    if (!IsButton(c.kind)) c.widget->setFocus(Qt::ShortcutFocusReason);
    static_cast<QAbstractButton*>(c.widget)->click();
    return true;
  }
  return false;
}

bool Dialog::Controls::pressEnter(QWidget* focus) {
  const Control* focused = owning(focus);
  if (focused != nullptr && focused->kind == ControlKind::Edit &&
      (focused->style & style::MultiLine) && (focused->style & style::WantReturn)) {
    // The one case where Enter is left to the widget, which inserts the line break.
    return false;
  }
  if (focused != nullptr && IsButton(focused->kind)) {
    static_cast<QAbstractButton*>(focused->widget)->click();
    return true;
  }
  for (const Control& c : list) {
    // A disabled or hidden default button is passed over, and kOk is then sent as if pressed.
    if (c.kind == ControlKind::DefaultButton && Usable(c.widget)) {
      static_cast<QAbstractButton*>(c.widget)->click();
      return true;
    }
  }
  notify(kOk, notify::Clicked);
  return true;
}

// Up and Down in a drop-down combo box with an edit field step through its list from the line
// that the field shows; from a text that is no line of it, they select the first line.
bool Dialog::Controls::stepInCombo(QWidget* focus, int step) {
  const Control* focused = owning(focus);
  auto* combo = focused != nullptr ? qobject_cast<QComboBox*>(focused->widget) : nullptr;
  // A combo box without an edit field is left to Qt, which steps through its list itself.
  if (combo == nullptr || !combo->isEditable()) return false;
  if (combo->count() == 0) return true;
  // MatchFixedString ignores case, so "abc" typed by hand finds the line "ABC".
  const int shown = combo->findText(combo->currentText(), Qt::MatchFixedString);
  // The ends do not wrap: in a list of 3 lines, Down on index 2 gives 3, clamped back to 2.
  const int next = shown < 0 ? 0 : std::clamp(shown + step, 0, combo->count() - 1);
  combo->setCurrentIndex(next);
  // setCurrentIndex() does nothing if the index stays the same, which would leave a differently
  // typed text in the field.
  combo->setEditText(combo->itemText(next));
  emit combo->activated(next);
  return true;
}

// Arrow keys among the buttons of a group (from a control marked Group to the next one).
bool Dialog::Controls::moveInGroup(QWidget* focus, int step) {
  const Control* focused = owning(focus);
  if (focused == nullptr || !IsPressable(focused->kind)) return false;
  const int n = static_cast<int>(list.size());
  // focused points into list, so the difference is its index.
  int at = static_cast<int>(focused - list.data());
  int first = at;
  while (first > 0 && !(list[first].style & style::Group)) --first;
  int last = at;
  while (last + 1 < n && !(list[last + 1].style & style::Group)) ++last;
  const int size = last - first + 1;
  for (int k = 1; k < size; ++k) {
    // C++'s % keeps the sign, hence the second one. With first 2, size 4 and the focus on index 2,
    // a step of -1 gives -1, then 3, and so index 5, the group's last.
    const Control& c = list[first + ((at - first + step * k) % size + size) % size];
    if (IsLabel(c.kind) || !Usable(c.widget)) continue;
    c.widget->setFocus(Qt::TabFocusReason);
    // Moving onto a radio button also checks it and notifies the dialog; other buttons get just
    // the focus.
    if (c.kind == ControlKind::RadioButton) static_cast<QAbstractButton*>(c.widget)->click();
    return true;
  }
  // With no other usable control in the group the key is still used up, so Qt does not move the
  // focus out of it.
  return true;
}

}  // namespace platform
