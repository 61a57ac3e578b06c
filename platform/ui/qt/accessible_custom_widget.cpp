// What a screen reader reads of a custom control's surface: the control's own texts, named by its
// template text when it gives no name.
#include "platform/ui/custom_control.h"
#include "platform/ui/qt/control_widgets.h"
#include "platform/ui/qt/dialog_controls.h"
#include "platform/ui/qt/text.h"

namespace platform::qt {

AccessibleText CustomWidget::accessibleText() const {
  const CustomControl* c = control();
  if (c == nullptr) return {};
  AccessibleText t = c->accessibleText();
  if (t.name.empty()) {
    if (const Dialog::Controls::Control* own = dialog_.controls().find(id_)) {
      t.name = FromQt(StripMnemonic(own->text));
    }
  }
  return t;
}

void CustomWidget::press() {
  dialog_.click(id_);
}

}  // namespace platform::qt
