/*
 * Describes the About box as data: a frame around three centred texts, with the OK button below.
 */
#include "fendal/about_dialog.h"

namespace fendal {

platform::DialogTemplate AboutDialogTemplate() {
  using platform::ControlKind;
  namespace style = platform::style;
  platform::DialogTemplate t;
  t.name = "ABOUT_DLG";
  t.caption = "About Fendal";
  t.cx = 160;
  t.cy = 92;
  // The frame and the texts share id -1, so code cannot address one of them by its id.
  t.controls = {
      {-1, ControlKind::Frame, "", 6, 6, 148, 58, 0},
      {-1, ControlKind::Static, "Fendal", 10, 12, 140, 10, style::Center},
      {-1, ControlKind::Static, kVersion, 10, 26, 140, 8, style::Center},
      {-1, ControlKind::Static, "The book of your car's expenses.", 10, 42, 140, 16, style::Center},
      {1, ControlKind::DefaultButton, "&OK", 60, 70, 40, 14, 0},
  };
  return t;
}

}  // namespace fendal
