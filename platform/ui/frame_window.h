#pragma once
// The program's main window: caption, icon, system menu and minimise box, a fixed size, and a
// child dialog as its whole client area. Once it has closed, the message loop ends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace platform {

class AcceleratorTable;
class Bitmap;
class Dialog;

class FrameWindow : public Window {
 public:
  explicit FrameWindow(std::string caption);
  ~FrameWindow() override;

  // Creates the frame with `client` filling its client area (the client's template size) at the
  // top-left corner of the screen, and shows both. False (nothing shown) when the client cannot
  // be created.
  bool create(std::unique_ptr<Dialog> client);
  Dialog* client() const { return client_.get(); }
  // The icon of the frame in several sizes, each a picture as large as its pixels; the desktop
  // shows the size that fits.
  void setIcon(const std::vector<Bitmap>& sizes);
  // The same for the pictures that `draw` makes, drawn once the frame's first picture is on the
  // screen: only the desktop's title bar and task list show the icon, so the window does not wait
  // for it.
  void setIconAfterFirstPaint(std::function<std::vector<Bitmap>()> draw);
  // The sizes of the icon the frame has, in pixels; none before it has one.
  std::vector<Size> iconSizes() const;

  // Keys of `table` pressed anywhere in the frame become commands of the client
  // (notify::Accelerator), after the focused control has declined them.
  void setAccelerators(const AcceleratorTable& table);

  // A close request, as from the system menu: runs canClose() and closes when it agrees; the
  // message loop then ends. A request to a closed frame only ends the message loop again.
  void close();
  bool isClosed() const;

  // Hooks.
  // The default agrees.
  virtual bool canClose();
  // The frame became the active window: the user came to it from another program, or from another
  // window of the program that is still open. Not when a dialog or message box of the program
  // closed and handed the activation back: the command that ran it places the focus. The default
  // gives the focus to the client when enabled.
  virtual void activated();
  // Commands and messages the frame does not handle go to the client while it is visible.
  void command(int id, int notifyCode) override;
  std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam) override;

  struct Frame;  // the platform's side

 private:
  std::string caption_;
  std::unique_ptr<Dialog> client_;
  std::unique_ptr<Frame> frame_;
};

}  // namespace platform
