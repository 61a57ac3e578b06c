#pragma once
// Dialog templates: a dialog's layout as data, positions and sizes in dialog units.
#include <string>
#include <vector>

namespace platform {

enum class ControlKind {
  PushButton,
  DefaultButton,
  CheckBox,
  RadioButton,
  Edit,
  ComboDropDownList,  // a list to choose from
  ComboEditable,      // an edit with a drop-down list
  ListBox,
  Static,
  Frame,         // shaded frame or panel
  GroupBox,      // frame with a caption
  Custom,        // drawn by a CustomControl the program attaches (platform/ui/custom_control.h)
  BitmapButton,  // faces from the bitmap provider: id + 1000, + 3000 pressed, + 5000 focused
};

// Style flags of a control; those that do not apply to its kind are ignored.
namespace style {
constexpr unsigned Disabled = 1u << 0;
constexpr unsigned Hidden = 1u << 1;
constexpr unsigned Group = 1u << 2;        // starts a group of radio buttons
constexpr unsigned NoTabStop = 1u << 3;    // Tab skips the control
constexpr unsigned MultiLine = 1u << 4;    // edit
constexpr unsigned ReadOnly = 1u << 5;     // edit
constexpr unsigned WantReturn = 1u << 6;   // multi-line edit: Enter breaks the line
constexpr unsigned Center = 1u << 7;       // static or edit text
constexpr unsigned Right = 1u << 8;        // static or edit text
constexpr unsigned Sort = 1u << 9;         // list and combo boxes keep their lines sorted
constexpr unsigned OwnerDraw = 1u << 10;   // list box items drawn by Dialog::drawItem
constexpr unsigned Raised = 1u << 11;      // frame: raised instead of sunken
constexpr unsigned Border = 1u << 12;      // static: a black frame around the text
constexpr unsigned ThreeState = 1u << 13;  // check box with a third (grey) state
// Multi-line edit that never takes the focus or a left click and does not wrap: it is only
// scrolled.
constexpr unsigned ScrollOnly = 1u << 14;
// A scroll-only edit with a vertical scroll bar, inert while every line fits; one without it is
// scrolled by the program alone.
constexpr unsigned VScroll = 1u << 15;
// Static text on one line that is never cut: a text wider than the control is drawn in the narrow
// face, set smaller where even that is too wide.
constexpr unsigned FitText = 1u << 16;
}  // namespace style

struct ControlTemplate {
  int id = -1;  // -1: no id (labels, frames)
  ControlKind kind = ControlKind::Static;
  std::string text;  // Windows-1252; "&" marks the mnemonic letter, "&&" is a plain "&"
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  unsigned style = 0;
};

struct DialogTemplate {
  std::string name;     // "BOOK_DLG", or the number of a help resource as text
  std::string caption;  // Windows-1252
  int cx = 0;           // client size in dialog units
  int cy = 0;
  std::string fontFace = "MS Sans Serif";
  int fontPoints = 8;
  std::vector<ControlTemplate> controls;
};

}  // namespace platform
