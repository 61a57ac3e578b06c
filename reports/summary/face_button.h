#pragma once
// The picture buttons of the summary window: a raised face with a small picture of what the
// button does (bars, a pie, a printer), pressed in while the mouse holds it. A click, Space or
// Enter tells the dialog as a button's click does.
#include <memory>

#include "platform/ui/custom_control.h"

namespace platform {
class Dialog;
}

namespace reports {

enum class Face { Bars, Pie, Printer };

class FaceButton : public platform::CustomControl {
 public:
  explicit FaceButton(Face face) : face_(face) {}

  static void Attach(platform::Dialog& dialog, int id, Face face);

  void paint(platform::DrawingContext& dc) override;
  void leftDown(platform::Point where) override;
  void leftUp(platform::Point where) override;
  void focusIn() override { repaint(); }
  void focusOut() override { repaint(); }
  bool key(platform::KeyStroke stroke) override;
  // A push button named by its template text.
  platform::AccessibleText accessibleText() const override {
    return {platform::AccessibleRole::PushButton, ""};
  }

 private:
  void drawPicture(platform::DrawingContext& dc, platform::Rect area) const;

  Face face_;
  bool pressed_ = false;
};

}  // namespace reports
