/*
 * Keeps menu entries as a plain list and builds a Qt menu from it only while the menu is on
 * screen. The add methods append in display order; track() lets the active test script choose, or
 * fills a QMenu, runs it and returns the chosen command.
 */
#include "platform/ui/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "platform/ui/qt/script_state.h"
#include "platform/ui/qt/text.h"
#include "platform/ui/qt/window_impl.h"

namespace platform {

namespace {

void Fill(QMenu& menu, const PopupMenu& source) {
  for (const PopupMenu::Item& item : source.items()) {
    if (item.separator) {
      menu.addSeparator();
    } else if (item.submenu != nullptr) {
      QMenu* sub = menu.addMenu(qt::ToQt(item.text));
      sub->setEnabled(item.enabled);
      Fill(*sub, *item.submenu);
    } else {
      QAction* action = menu.addAction(qt::ToQt(item.text));
      action->setEnabled(item.enabled);
      // The command travels in the action's data, where track() reads it back after exec().
      action->setData(item.command);
    }
  }
}

}  // namespace

PopupMenu::~PopupMenu() = default;

void PopupMenu::addItem(const std::string& text, int command, bool enabled) {
  items_.push_back({text, command, enabled, false, nullptr});
}

void PopupMenu::addSeparator() {
  items_.push_back({{}, 0, true, true, nullptr});
}

PopupMenu& PopupMenu::addSubmenu(const std::string& text) {
  items_.push_back({text, 0, true, false, std::make_unique<PopupMenu>()});
  // The submenu lives on the heap, so this reference stays valid while items_ grows, but not after
  // clear().
  return *items_.back().submenu;
}

int PopupMenu::track(Window* owner, Point screen) const {
  if (testing::UnderTest()) {
    auto* state = testing::Script::active();
    if (state == nullptr || !state->popup) {
      testing::Fail("unscripted popup menu");
      return 0;
    }
    return state->popup(*this);
  }
  QMenu menu(TopLevelOf(owner));
  Fill(menu, *this);
  QAction* chosen = menu.exec(QPoint(screen.x, screen.y));
  // exec() yields null when the menu is dismissed, which becomes 0, so a real command needs
  // another number.
  return chosen != nullptr ? chosen->data().toInt() : 0;
}

}  // namespace platform
