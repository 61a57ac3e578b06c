#pragma once
// What a control that the program draws itself tells a screen reader: what kind of thing it is,
// its name and value as the screen shows them, and a longer description.
#include <optional>
#include <string>
#include <utility>

#include "platform/ui/geometry.h"

namespace platform {

enum class AccessibleRole {
  Picture,     // decoration, nothing to read
  PushButton,  // pressed by a click
  Cell,        // one cell of a grid to pick from
  Text,        // a text the control shows
  ProgressBar,
  ListItem,  // one line of what a window paints, such as a chart's slot
  Heading,
  Window,
};

// The texts are read without the blanks that align them on the screen.
struct AccessibleText {
  AccessibleText() = default;
  AccessibleText(AccessibleRole role, std::string name, std::string value = {})
      : role(role), name(std::move(name)), value(std::move(value)) {}

  AccessibleRole role = AccessibleRole::Picture;
  std::string name;  // Windows-1252; empty: the control's template text
  std::string value;
  // Empty: the description the dialog gave the control (Dialog::setAccessibleDescription).
  std::string description;
  bool selected = false;         // the chosen one of its kind, such as the active day
  std::optional<double> number;  // a value to be read as a number (progress, a chart slot)
  double minimum = 0;            // the range of `number`
  double maximum = 0;
  // Where a part that a window paints lies, in pixels of the window; empty: all of it.
  std::optional<Rect> place;
  // A cell of a grid (the calendar's days): its row and column from 0, and its column's heading
  // ("Sunday"). The cells of one dialog are read as one table; -1: no grid.
  int row = -1;
  int column = -1;
  std::string columnName;
  friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

}  // namespace platform
