#pragma once
// The base of every window of the programs: frames and dialogs. A window object owns its on-screen
// window; commands, program-defined messages and one-shot timers reach it through virtual hooks.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/geometry.h"

namespace platform {

// Notification codes that come with a command.
namespace notify {
constexpr int Clicked = 0;        // a button was pressed (also menu commands)
constexpr int Accelerator = 1;    // the command came from an accelerator table
constexpr int SelChange = 1;      // list or combo box selection changed
constexpr int DoubleClick = 2;    // list box item double-clicked
constexpr int SetFocus = 0x100;   // a field gained the focus
constexpr int KillFocus = 0x200;  // a field lost the focus
constexpr int Change = 0x300;     // the text of an edit or editable combo changed
constexpr int Scroll = 0x602;     // a multi-line edit scrolled up or down
}  // namespace notify

// Program-defined message numbers start here.
constexpr int kFirstUserMessage = 1024;

class Window {
 public:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // True while the on-screen window exists.
  bool exists() const;

  void setCaption(const std::string& caption);
  std::string caption() const;
  void enable(bool on);
  bool isEnabled() const;
  void show(bool on);
  bool isVisible() const;
  void setFocus();
  // Brings the window's top-level window forward as the active one.
  void activate();
  bool isActive() const;
  Rect screenRect() const;  // the whole window, its frame included, on the screen
  Point clientToScreen(Point client) const;
  void moveTo(Point screen);  // a top-level window's frame goes to `screen`
  void repaint();

  // Program-defined messages (kFirstUserMessage and up). Posting queues the message for the
  // message loop; sending calls message() at once and returns its result.
  void postMessage(int number, std::intptr_t wParam, std::intptr_t lParam);
  std::intptr_t sendMessage(int number, std::intptr_t wParam, std::intptr_t lParam);

  // One-shot timers: timer(id) runs once, `milliseconds` after the start. Starting a running id
  // starts it again; a destroyed window's timers are dropped.
  void startTimer(int id, int milliseconds);
  void stopTimer(int id);

  // Hooks.
  virtual void command(int id, int notifyCode);
  virtual std::intptr_t message(int number, std::intptr_t wParam, std::intptr_t lParam);
  virtual void timer(int id);

  struct Impl;  // the platform's side of the window
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
