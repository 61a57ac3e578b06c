#pragma once
// Test hooks: everything that would block or wait on the user is answered by a script. While a
// Script exists, a message box, modal dialog, popup menu or file dialog that it does not answer
// fails the test at once with its text and gets a harmless answer (Cancel, No, 2, none), so a
// test never hangs. Timers do not run by themselves under a script; the test fires them.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testing/file_faults.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/message_box.h"

namespace platform {
class Dialog;
class PopupMenu;
class Window;
}  // namespace platform

namespace platform::testing {

// How a failure reaches the test framework (the default prints it and aborts).
using FailureHandler = std::function<void(const std::string& message)>;
void SetFailureHandler(FailureHandler handler);
void Fail(const std::string& message);

struct ShownBox {
  std::string text;
  std::string caption;
  Icon icon;
  Buttons buttons;
  bool hadOwner;
  Answer answer;  // what the box returned
};

struct ShownFileDialog {
  bool save;
  std::string caption;
  std::string pattern;
};

struct PendingTimer {
  Window* window;
  int id;
  int milliseconds;
};

class Script {
 public:
  Script();  // one at a time
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script();

  // The box with this text and caption gets `answer`. Several answers for one box are used in
  // turn, and the last one stays for every later showing.
  Script& answer(const std::string& text, const std::string& caption, Answer answer);
  // The modal dialog with this template name is set up, then handed to `handler`, which works its
  // controls and ends it. The handler stays for every later run of that dialog.
  Script& onDialog(const std::string& templateName, std::function<void(Dialog&)> handler);
  // The next popup menu is answered by `chooser` (the command to return, 0 for none); it stays.
  Script& onPopupMenu(std::function<int(const PopupMenu&)> chooser);
  // The next file dialogs return these, in turn.
  Script& chooseFile(const std::string& name);
  Script& cancelFileDialog();
  // File dialogs are shown for real from now on, for a test that works them through the toolkit.
  Script& showFileDialogs();
  // The next font choosers return these, in turn.
  Script& chooseFont(const FontRequest& font);
  Script& cancelFontDialog();

  // What was shown so far, in order.
  const std::vector<ShownBox>& boxes() const;
  const std::vector<ShownFileDialog>& fileDialogs() const;
  const std::vector<std::string>& dialogsRun() const;   // template names
  const std::vector<FontRequest>& fontDialogs() const;  // the fonts they started with
  int beeps() const;

  // Timers started and not yet fired or stopped, oldest first.
  std::vector<PendingTimer> pendingTimers() const;
  // Fires the timers pending now, oldest first (a timer started while firing waits for the next
  // call); returns how many fired.
  int fireTimers();
  // Delivers the program-defined messages that were posted.
  static void deliverPostedMessages();

  struct State;
  static State* active();

 private:
  std::unique_ptr<State> state_;
};

enum class Mouse { LeftDown, LeftUp, Move, DoubleClick, RightDown };
// A mouse event on control `id` at `where` (pixels in the control), as the user's mouse gives it.
void SendMouse(Dialog& dialog, int id, Mouse action, Point where);
// The control as it draws itself now (kNoControl: the whole dialog).
Bitmap Snapshot(Dialog& dialog, int id);
// The dialog as the screen shows it now: what was last painted of it, unlike Snapshot.
Bitmap OnScreen(Dialog& dialog);

// Where a control lies in the dialog, in the device pixels of the screen it is drawn for, and
// whether its text fits inside it as the control draws it (a control drawn by the program counts
// as fitting). Controls in template order.
struct ControlPlace {
  int id;
  std::string text;
  Rect pixels;
  bool textFits;
};
std::vector<ControlPlace> ControlPlaces(Dialog& dialog);

// fork() for a test whose child goes on with the toolkit: the toolkit's worker threads are ended
// first, since a forked child has none of its parent's threads and would wait for them forever.
int ForkForToolkit();

// Sees the paints of the program's top-level windows from its making on: for a measurement that
// ends once the window a command opened is painted, as the user waits for it.
class PaintWatch {
 public:
  PaintWatch();
  ~PaintWatch();
  // Processes events until a window captioned `caption` has been painted since the watch was
  // made or last asked, for at most `passes` passes of the event loop; whether it was.
  bool waitForPaint(const std::string& caption, int passes = 10);

  class Filter;

 private:
  std::unique_ptr<Filter> filter_;
};

// The captions of the program's visible top-level windows that the window manager lists.
std::vector<std::string> VisibleWindowCaptions();
// A close request to the top-level window that holds `window`, as the window manager sends it
// (its close button, Alt+F4).
void CloseFromWindowManager(Window& window);
// The window manager makes the top-level window that holds `window` the active one, as once the
// window above it has closed, or when the user comes back to it.
void ActivateFromWindowManager(Window& window);
// A window of the program opens above the top-level window that holds `window`, takes the
// activation and closes, as a message box does when it is answered; the window manager then
// activates the window below again.
void ShowAndCloseWindowAbove(Window& window);
// Another program becomes the active one.
void ActivateOtherProgram();

}  // namespace platform::testing
