#include "platform/ui/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/ui/accelerator_table.h"
#include "platform/ui/application.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qt/accessibility.h"
#include "platform/ui/qt/bitmap_impl.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

// The frame's widget: close requests, activation and the accelerator keys.
class FrameWidget : public QWidget, public qt::AccessibleWindow {
 public:
  explicit FrameWidget(FrameWindow& frame)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint),
        frame_(frame) {}
  AcceleratorTable accelerators;
  bool closing = false;                           // the frame agreed to close
  std::function<std::vector<Bitmap>()> drawIcon;  // waits for the first paint
  const QWidget& windowWidget() const override { return *this; }

 protected:
  void closeEvent(QCloseEvent* event) override {
    closing = closing || frame_.canClose();
    event->setAccepted(closing);
    // The program ends with its main window, whatever windows of its own are still open.
    if (closing) Application::quit(0);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int command = accelerators.find(qt::ToKeyStroke(*event));
    if (command == 0) {
      event->ignore();
      return;
    }
    frame_.command(command, notify::Accelerator);
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::Paint && drawIcon) {
      // Once this picture and the others of its pass are complete.
      QTimer::singleShot(0, this,
                         [this, draw = std::exchange(drawIcon, {})] { frame_.setIcon(draw()); });
    }
    if (event->type() == QEvent::WindowDeactivate) {
      takenBy_ = QApplication::activeWindow();
      takenByOwn_ = takenBy_ != nullptr;
    }
    if (event->type() == QEvent::WindowActivate) {
      if (!backFromOwnWindow()) frame_.activated();
      takenByOwn_ = false;
    }
    return QWidget::event(event);
  }

 private:
  // The window manager hands the activation back once a dialog or message box of the program
  // above the frame has closed: the command that ran it has placed the focus already.
  bool backFromOwnWindow() const { return takenByOwn_ && (!takenBy_ || !takenBy_->isVisible()); }

  FrameWindow& frame_;
  // The program's window that took the activation from the frame, if another program did not.
  QPointer<QWidget> takenBy_;
  bool takenByOwn_ = false;
};

struct FrameWindow::Frame {
  FrameWidget* widget = nullptr;
};

FrameWindow::FrameWindow(std::string caption)
    : caption_(std::move(caption)), frame_(std::make_unique<Frame>()) {}

FrameWindow::~FrameWindow() {
  client_.reset();  // the book window goes before its frame
  impl().release();
}

bool FrameWindow::create(std::unique_ptr<Dialog> client) {
  if (exists()) return false;
  auto* w = new FrameWidget(*this);
  impl().attach(w);
  frame_->widget = w;
  w->setWindowTitle(qt::ToQt(caption_));
  client_ = std::move(client);
  if (!client_->createChild(*this)) {
    client_.reset();
    impl().release();
    frame_->widget = nullptr;
    return false;
  }
  const Size size = client_->pixelSize();
  w->setFixedSize(size.width, size.height);
  w->move(0, 0);
  w->show();
  return true;
}

void FrameWindow::setIcon(const std::vector<Bitmap>& sizes) {
  if (frame_->widget == nullptr) return;
  QIcon icon;
  for (const Bitmap& size : sizes) {
    QImage pixels = size.impl().image;
    pixels.setDevicePixelRatio(1);  // an icon's size is counted in its pixels
    icon.addPixmap(QPixmap::fromImage(pixels));
  }
  frame_->widget->setWindowIcon(icon);
}

void FrameWindow::setIconAfterFirstPaint(std::function<std::vector<Bitmap>()> draw) {
  if (frame_->widget != nullptr) frame_->widget->drawIcon = std::move(draw);
}

std::vector<Size> FrameWindow::iconSizes() const {
  std::vector<Size> sizes;
  if (frame_->widget == nullptr) return sizes;
  for (const QSize size : frame_->widget->windowIcon().availableSizes())
    sizes.push_back({size.width(), size.height()});
  return sizes;
}

void FrameWindow::setAccelerators(const AcceleratorTable& table) {
  if (frame_->widget != nullptr) frame_->widget->accelerators = table;
}

void FrameWindow::close() {
  if (frame_->widget == nullptr) return;
  if (frame_->widget->closing) {
    Application::quit(0);  // the toolkit sends a closed window no second close
    return;
  }
  frame_->widget->close();
}

bool FrameWindow::isClosed() const {
  return frame_->widget != nullptr && frame_->widget->closing;
}

bool FrameWindow::canClose() {
  return true;
}

void FrameWindow::activated() {
  if (client_ != nullptr && client_->isEnabled()) client_->setFocus();
}

void FrameWindow::command(int id, int notifyCode) {
  if (client_ != nullptr && client_->isVisible()) client_->command(id, notifyCode);
}

std::intptr_t FrameWindow::message(int number, std::intptr_t wParam, std::intptr_t lParam) {
  if (client_ != nullptr && client_->isVisible()) return client_->message(number, wParam, lParam);
  return 0;
}

}  // namespace platform
