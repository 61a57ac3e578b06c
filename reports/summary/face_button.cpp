/*
 * Draws the button and turns mouse and key input into the Clicked notice for its parent. The mouse
 * handlers and the painting share pressed_: leftDown sets it, leftUp clears it, and each asks for
 * a repaint, in which it swaps the edge colours and moves the picture. The pictures take their
 * colours from the charts' slots.
 */
#include "reports/summary/face_button.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/drawing_context.h"
#include "reports/charts/chart.h"

namespace reports {

namespace {
constexpr platform::Color kDarkEdge{128, 128, 128};
constexpr platform::Color kPaper{255, 255, 255};
}  // namespace

void FaceButton::Attach(platform::Dialog& dialog, int id, Face face) {
  dialog.attach(id, std::make_unique<FaceButton>(face));
}

void FaceButton::paint(platform::DrawingContext& dc) {
  const platform::Size s = size();
  // The last column and row, so the edges drawn at 1, r - 1 and b - 1 lie one pixel inside the
  // black outline.
  const int r = s.width - 1;
  const int b = s.height - 1;
  dc.fill({0, 0, s.width, s.height}, platform::kLightGrey);
  dc.setPen(platform::kBlack);
  dc.setNoBrush();
  dc.rectangle({0, 0, s.width, s.height});
  // White above and left with dark below and right looks raised; swapping the two pens makes the
  // same lines look sunken.
  dc.setPen(pressed_ ? kDarkEdge : platform::kWhite);
  dc.line({1, b - 1}, {1, 1});
  dc.line({1, 1}, {r, 1});
  dc.setPen(pressed_ ? platform::kWhite : kDarkEdge);
  dc.line({r - 1, 1}, {r - 1, b - 1});
  dc.line({r - 1, b - 1}, {1, b - 1});
  // The picture moves one pixel right and down with the pressed face.
  const int shift = pressed_ ? 1 : 0;
  drawPicture(dc, {6 + shift, 5 + shift, r - 5 + shift, b - 4 + shift});
  if (hasFocus()) {
    // Only the outline: the picture's last brush would fill it over the picture.
    dc.setPen(platform::kBlack, 1, platform::PenStyle::Dot);
    dc.setNoBrush();
    dc.rectangle({3, 3, s.width - 3, s.height - 3});
  }
}

// Disabled, the picture is grey.
void FaceButton::drawPicture(platform::DrawingContext& dc, platform::Rect area) const {
  const bool enabled = dialog().isControlEnabled(id());
  const auto colour = [enabled](int slot) { return enabled ? SlotColor(slot) : kDarkEdge; };
  const int w = area.width();
  const int h = area.height();
  dc.setPen(enabled ? platform::kBlack : kDarkEdge);
  switch (face_) {
    case Face::Bars:
      // Three falling bars with a gap between them: for w = 30 and h = 18 they start at 0, 10 and
      // 20, are 9 wide, and stand 18, 12 and 6 high.
      for (int k = 0; k < 3; ++k) {
        dc.setBrush(colour(k));
        const int left = area.left + k * w / 3;
        dc.rectangle({left, area.bottom - h * (3 - k) / 3, left + w / 3 - 1, area.bottom});
      }
      break;
    case Face::Pie: {
      // The largest circle that fits, centred across the area but set at its top.
      const int d = std::min(w, h);
      const platform::Rect box{area.left + (w - d) / 2, area.top, area.left + (w - d) / 2 + d,
                               area.top + d};
      const platform::Point right{box.right, box.top + d / 2};
      const platform::Point top{box.left + d / 2, box.top};
      dc.setBrush(colour(0));
      dc.pie(box, right, top);
      dc.setBrush(colour(1));
      // The same two end points in the opposite order, so this slice fills what the first one left
      // of the circle.
      dc.pie(box, top, right);
      break;
    }
    case Face::Printer:
      dc.setBrush(kPaper);
      dc.rectangle({area.left + w / 4, area.top, area.right - w / 4, area.top + h / 2});
      dc.setBrush(enabled ? platform::kLightGrey : kPaper);
      dc.rectangle({area.left, area.top + h / 3, area.right, area.bottom});
      dc.setBrush(colour(2));
      dc.rectangle({area.right - 5, area.top + h / 2, area.right - 2, area.top + h / 2 + 3});
      break;
  }
}

void FaceButton::leftDown(platform::Point) {
  pressed_ = true;
  // With the mouse captured, the release arrives here even when the pointer has left the button.
  captureMouse();
  repaint();
}

void FaceButton::leftUp(platform::Point where) {
  // A release whose press did not start on this button is no click.
  if (!pressed_) return;
  pressed_ = false;
  releaseMouse();
  repaint();
  const platform::Size s = size();
  // Letting go outside the face takes the press back: the button rises and the parent hears
  // nothing.
  if (where.x >= 0 && where.y >= 0 && where.x < s.width && where.y < s.height) {
    notifyParent(platform::notify::Clicked);
  }
}

// Clicks at once, without going through pressed_. A stroke with a modifier, or any other key, is
// returned as not handled.
bool FaceButton::key(platform::KeyStroke stroke) {
  if (stroke.modifiers != platform::NoModifier) return false;
  if (stroke.key != platform::key::Space && stroke.key != platform::key::Enter) return false;
  notifyParent(platform::notify::Clicked);
  return true;
}

}  // namespace reports
