/*
 * Puts a self-painted window on the screen through a Qt widget that forwards paint, resize,
 * activation and close events to the hooks of its PopupWindow. Popup holds the widget and its
 * buttons by id; both are empty before create() and again after a close, and the size and button
 * methods then do nothing or return neutral values. Closing takes two steps: a close event or
 * requestClose() posts a message, and message() later drops the widget and calls closed(). Button
 * clicks reach the program as command() calls.
 */
#include "platform/ui/popup_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QWidget>
#include <map>

#include "platform/ui/drawing_context.h"
#include "platform/ui/qt/accessibility.h"
#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/drawing_context_impl.h"
#include "platform/ui/qt/frame_placement.h"
#include "platform/ui/qt/message_event.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

namespace {
// The platform's own posted message: the close request. Below the program's numbers.
constexpr int kCloseRequest = kFirstUserMessage - 1;

QRect ToQRect(Rect r) {
  return QRect(r.left, r.top, r.width(), r.height());
}
}  // namespace

class PopupWidget : public QWidget, public qt::AccessibleWindow {
 public:
  PopupWidget(QWidget* parent, PopupWindow& window)
      : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        window_(window) {}

  std::vector<AccessibleText> accessibleParts() const override { return window_.accessibleParts(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    DrawingContext dc(std::make_unique<DrawingContext::Impl>(painter));
    window_.paint(dc);
    // Painting is also the moment when changed texts are told to a screen reader, so a change that
    // repaints the window needs no announcement of its own.
    qt::SurfacePainted(this);
  }
  const QWidget& windowWidget() const override { return *this; }
  void resizeEvent(QResizeEvent* event) override {
    window_.sized({event->size().width(), event->size().height()});
  }
  void mousePressEvent(QMouseEvent* event) override {
    QWidget::mousePressEvent(event);
    // A click that also activates the window reports twice, here and through event(), so an
    // override has to bear repeated calls.
    window_.mouseActivated();
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) window_.mouseActivated();
    return QWidget::event(event);
  }
  void closeEvent(QCloseEvent* event) override {
    // Refusing the event keeps the widget alive and visible until the posted request reaches
    // message().
    event->ignore();
    window_.requestClose();
  }

 private:
  PopupWindow& window_;
};

struct PopupWindow::Popup {
  PopupWidget* widget = nullptr;
  std::map<int, QPushButton*> buttons;

  // Null for an unknown id and when no widget exists, which turns the callers into quiet no-ops.
  QPushButton* button(int id) const {
    auto it = buttons.find(id);
    return widget != nullptr && it != buttons.end() ? it->second : nullptr;
  }
};

PopupWindow::PopupWindow() : popup_(std::make_unique<Popup>()) {}

PopupWindow::~PopupWindow() {
  // The widget holds a reference to this object and its buttons capture it, so it is let go before
  // the members are destroyed.
  impl().release();
}

bool PopupWindow::create(Window* owner, const std::string& caption, Point screen, Size size,
                         Color background) {
  if (exists()) return false;
  auto* w = new PopupWidget(TopLevelOf(owner), *this);
  impl().attach(w);
  // Set before the window is placed and shown, as those steps can send a resize event whose
  // sized() hook asks for clientSize().
  popup_->widget = w;
  w->setWindowTitle(qt::ToQt(caption));
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ToQColor(background));
  w->setPalette(p);
  // Qt fills the background from the palette before each paint event, so the paint() hook draws on
  // top of it.
  w->setAutoFillBackground(true);
  qt::PlaceFrame(*w, {screen.x, screen.y}, {size.width, size.height});
  w->show();
  // A new window comes up in front, as the active one.
  w->activateWindow();
  return true;
}

void PopupWindow::setMinimumSize(Size size) {
  if (popup_->widget != nullptr)
    qt::SetMinimumFrameSize(*popup_->widget, {size.width, size.height});
}

Size PopupWindow::clientSize() const {
  if (popup_->widget == nullptr) return {};
  return {popup_->widget->width(), popup_->widget->height()};
}

void PopupWindow::resize(Size size) {
  if (PopupWidget* w = popup_->widget) {
    // The frame's present top left corner is passed back in, so only the outer size changes.
    qt::PlaceFrame(*w, qt::FrameRect(*w).topLeft(), {size.width, size.height});
  }
}

void PopupWindow::addButton(int id, const std::string& text, Rect place) {
  if (popup_->widget == nullptr) return;
  auto* b = new QPushButton(qt::ToQt(text), popup_->widget);
  b->setGeometry(ToQRect(place));
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, b, [this, id] { command(id, notify::Clicked); });
  // Qt leaves a child hidden when it is added to a parent that is already visible.
  b->show();
  popup_->buttons[id] = b;
}

void PopupWindow::placeButton(int id, Rect place) {
  if (QPushButton* b = popup_->button(id)) b->setGeometry(ToQRect(place));
}

void PopupWindow::setButtonText(int id, const std::string& text) {
  if (QPushButton* b = popup_->button(id)) b->setText(qt::ToQt(text));
}

std::string PopupWindow::buttonText(int id) const {
  QPushButton* b = popup_->button(id);
  return b != nullptr ? qt::FromQt(b->text()) : std::string();
}

void PopupWindow::showButton(int id, bool on) {
  if (QPushButton* b = popup_->button(id)) b->setVisible(on);
}

bool PopupWindow::isButtonVisible(int id) const {
  QPushButton* b = popup_->button(id);
  // isHidden() looks at the button's own flag, so the answer does not depend on the window being
  // on screen, unlike isVisible() in click().
  return b != nullptr && !b->isHidden();
}

Rect PopupWindow::buttonRect(int id) const {
  QPushButton* b = popup_->button(id);
  if (b == nullptr) return {};
  const QRect r = b->geometry();
  // Built from width and height because QRect::right() names the last pixel inside: a button at 10
  // that is 80 wide gives 90 here, where right() would say 89.
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void PopupWindow::focusButton(int id) {
  if (QPushButton* b = popup_->button(id)) b->setFocus(Qt::OtherFocusReason);
}

int PopupWindow::focusedButton() const {
  if (popup_->widget == nullptr) return -1;
  for (const auto& [id, b] : popup_->buttons) {
    // focusWidget() remembers the window's focused child even while another window is in front.
    if (b == popup_->widget->focusWidget()) return id;
  }
  return -1;
}

void PopupWindow::click(int id) {
  // A button that the user could not press, being hidden or disabled, is not pressed from code
  // either.
  if (QPushButton* b = popup_->button(id); b != nullptr && b->isVisible() && b->isEnabled()) {
    b->click();
  }
}

void PopupWindow::requestClose() {
  postMessage(kCloseRequest, 0, 0);
}

Bitmap PopupWindow::snapshot() {
  const double ratio = popup_->widget != nullptr ? popup_->widget->devicePixelRatioF() : 1.0;
  Bitmap bitmap(clientSize(), ratio);
  // render() goes through paintEvent(), so the paint() hook runs once more, and the child buttons
  // are drawn too.
  if (popup_->widget != nullptr) popup_->widget->render(&bitmap.impl().image);
  return bitmap;
}

// An override has to pass the numbers it does not know on to this method, or a close request is
// never carried out.
std::intptr_t PopupWindow::message(int number, std::intptr_t, std::intptr_t) {
  if (number != kCloseRequest) return 0;
  // The widget goes once the message loop is back; the object may go in the hook.
  popup_->widget = nullptr;
  // Emptied before the hook runs, so that calls made from closed() find neither widget nor
  // buttons.
  popup_->buttons.clear();
  impl().release(true);
  // No member may be touched after this call.
  closed();
  return 0;
}

void PopupWindow::paint(DrawingContext&) {}
void PopupWindow::sized(Size) {}
void PopupWindow::mouseActivated() {}
void PopupWindow::closed() {}
std::vector<AccessibleText> PopupWindow::accessibleParts() const {
  return {};
}

}  // namespace platform
