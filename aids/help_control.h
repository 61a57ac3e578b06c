#pragma once
// A control of a dialog with right-click help: a right button press on it shows the help dialog
// of its help number, which is its own id unless it borrows another's (a right-page control shows
// the help of its left-page twin).
#include "platform/ui/dialog.h"

namespace aids {

class HelpControl {
 public:
  // helpId 0: the control's own id is its help number.
  explicit HelpControl(int id, int helpId = 0) : id_(id), helpId_(helpId) {}
  HelpControl(const HelpControl&) = delete;
  HelpControl& operator=(const HelpControl&) = delete;
  virtual ~HelpControl() = default;

  int id() const { return id_; }
  int helpNumber() const { return helpId_ != 0 ? helpId_ : id_; }

  // Called when the dialog has its controls.
  virtual void setUp(platform::Dialog& dialog) { (void)dialog; }
  // The right mouse button was pressed on the control.
  virtual void rightClick(platform::Dialog& dialog);

 private:
  int id_;
  int helpId_;
};

}  // namespace aids
