#pragma once
// Dialogs built from templates, run modally, modelessly or as the child that fills a frame. The
// dialog reads and writes its controls by id; its behaviour lives in the virtual hooks.
#include <memory>
#include <string>

#include "platform/ui/color.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/geometry.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

namespace platform {

class CustomControl;
class DrawingContext;

constexpr int kNoControl = -1;

// Results of a modal dialog.
constexpr int kOk = 1;
constexpr int kCancel = 2;

// Check box states.
constexpr int kUnchecked = 0;
constexpr int kChecked = 1;
constexpr int kIndeterminate = 2;

struct Selection {
  int start = 0;
  int end = 0;
  friend bool operator==(const Selection&, const Selection&) = default;
};

class Dialog : public Window {
 public:
  explicit Dialog(DialogTemplate dialogTemplate);
  ~Dialog() override;

  const DialogTemplate& dialogTemplate() const { return template_; }

  // Runs the dialog modally to `owner` (or none) and returns the number end() was given: kOk,
  // kCancel (also Escape and closing), or a program-defined number. The on-screen dialog is
  // destroyed before this returns; under a test script the script works the dialog instead.
  int runModal(Window* owner);
  // Runs the dialog modally in place of `host`, a child dialog: inside the same parent, at the
  // host's position, above it. The controls are built at the first run and kept, hidden, for
  // later runs, each of which sets the dialog up again. Returns as runModal() does.
  int runModalInPlaceOf(Dialog& host);
  // Creates the dialog as a top-level window beside `owner` and shows it.
  bool createModeless(Window* owner);
  // Creates the dialog without border or caption inside `parent`, at its top-left corner.
  bool createChild(Window& parent);
  // Ends a modal dialog with `result`; destroys a modeless one.
  void end(int result);
  // Destroys the on-screen dialog.
  void destroy();

  // Size of the dialog's client area in pixels, from the template's dialog units.
  Size pixelSize() const;
  // A rectangle in dialog units converted to pixels with this dialog's font.
  Rect toPixels(int x, int y, int cx, int cy) const;

  // Controls by id. Operations on an id that the dialog does not have do nothing (or give 0, "").
  bool hasControl(int id) const;
  void setText(int id, const std::string& text);  // Windows-1252; multi-line edits use "\r\n"
  std::string text(int id) const;
  void setTextLimit(int id, int characters);
  void setCheck(int id, int state);
  int check(int id) const;
  void enableControl(int id, bool on);
  bool isControlEnabled(int id) const;
  void showControl(int id, bool on);
  bool isControlVisible(int id) const;
  void focus(int id);
  int focusedControl() const;                      // kNoControl when the focus is elsewhere
  void setSelection(int id, Selection selection);  // edits; -1 means the end of the text
  Selection selection(int id) const;
  int caretPosition(int id) const;
  // Multi-line edits: the line shown at the top, and scrolling so that `line` is shown there.
  int firstVisibleLine(int id) const;
  void scrollToLine(int id, int line);
  // The mouse wheel over the barless column `id` scrolls column `leader` as if over it.
  void scrollWith(int id, int leader);
  void setControlColors(int id, Color text, Color back);
  void setBackground(Color back);  // the dialog's own background and its static texts
  Rect controlRect(int id) const;  // pixels, relative to the dialog's client area
  Rect controlScreenRect(int id) const;
  // What a screen reader reads of control `id` besides its text: its name (for a field that no
  // label of its own names) and its description.
  void setAccessibleName(int id, const std::string& name);
  void setAccessibleDescription(int id, const std::string& description);
  std::string accessibleName(int id) const;
  std::string accessibleDescription(int id) const;

  // List boxes and combo boxes; indices from 0, -1 for none.
  void clearList(int id);
  int addString(int id, const std::string& text);                // returns the index it went to
  int insertString(int id, int index, const std::string& text);  // index -1 appends
  bool deleteString(int id, int index);
  void selectIndex(int id, int index);  // -1 clears the selection
  int selectedIndex(int id) const;
  int count(int id) const;
  std::string lineText(int id, int index) const;

  // Gives the custom control `id` its behaviour; the dialog owns it. May be called before or
  // after the dialog is created.
  void attach(int id, std::unique_ptr<CustomControl> control);
  CustomControl* customControl(int id) const;

  // Acting as the user does: these reach the hooks exactly as the real input would.
  void click(int id);  // press and release a button, toggle a check box, choose a radio button
  void type(int id, const std::string& text);  // focus the field and type the characters
  void pressKey(KeyStroke stroke);             // a key pressed on the focused control
  void chooseIndex(int id, int index);         // the user selects a list line
  void doubleClickIndex(int id, int index);
  void rightClickControl(int id);       // right mouse button on the control's centre
  void turnWheel(int id, int notches);  // over the control's centre; above 0 towards the user

  // Hooks.
  // The controls exist and the dialog is about to be shown.
  virtual void setUp();
  // A control's notification; the default ends a modal dialog on 1 (OK) and 2 (Cancel), so an
  // override passes on the ids it does not handle.
  void command(int id, int notifyCode) override;
  // Right mouse button pressed on control `id` (kNoControl: outside the controls).
  virtual void rightClick(int id, Point screen);
  // A key pressed anywhere in the dialog, before the focused control and the dialog's keyboard
  // handling see it; true when it was used. The default uses none.
  virtual bool key(KeyStroke stroke);
  // Draws line `index` of an owner-drawn list box into `area`.
  virtual void drawItem(int id, int index, DrawingContext& dc, Rect area, bool selected);

  struct Controls;  // the platform's side of the controls
  Controls& controls() const { return *controls_; }

 private:
  DialogTemplate template_;
  std::unique_ptr<Controls> controls_;
};

}  // namespace platform
