#pragma once
// Popup menus at a screen position.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace platform {

class Window;

class PopupMenu {
 public:
  struct Item {
    std::string text;  // Windows-1252, "&" marks the mnemonic
    int command = 0;
    bool enabled = true;
    bool separator = false;
    std::unique_ptr<PopupMenu> submenu;
  };

  PopupMenu() = default;
  PopupMenu(PopupMenu&&) = default;
  PopupMenu& operator=(PopupMenu&&) = default;
  ~PopupMenu();

  void addItem(const std::string& text, int command, bool enabled = true);
  void addSeparator();
  PopupMenu& addSubmenu(const std::string& text);  // the menu owns it
  const std::vector<Item>& items() const { return items_; }
  void clear() { items_.clear(); }

  // Shows the menu at `screen` and returns the chosen command, or 0 when the menu was left.
  // Under a test script the script chooses.
  int track(Window* owner, Point screen) const;

 private:
  std::vector<Item> items_;
};

}  // namespace platform
