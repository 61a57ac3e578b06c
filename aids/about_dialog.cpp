/*
 * Builds the About box as a dialog template: a frame around three centred lines, with the OK
 * button below it.
 */
#include "aids/about_dialog.h"

#include <string>

namespace aids {

platform::DialogTemplate AboutDialogTemplate(const char* title, const char* description) {
  using platform::ControlKind;
  namespace style = platform::style;
  platform::DialogTemplate t;
  t.name = "ABOUT_DLG";
  t.caption = std::string("About ") + title;
  t.cx = 160;
  t.cy = 92;
  // The frame ends at y = 6 + 58 = 64, so the description (42 + 16 = 58) stays inside it and the
  // button at 70 clears it.
  t.controls = {
      {-1, ControlKind::Frame, "", 6, 6, 148, 58, 0},
      {-1, ControlKind::Static, title, 10, 12, 140, 10, style::Center},
      {-1, ControlKind::Static, kVersion, 10, 26, 140, 8, style::Center},
      {-1, ControlKind::Static, description, 10, 42, 140, 16, style::Center},
      {1, ControlKind::DefaultButton, "&OK", 60, 70, 40, 14, 0},
  };
  return t;
}

}  // namespace aids
