/*
 * Builds the accelerator table that maps Page Up and Page Down to the paging commands, and with
 * Ctrl to First and Last.
 */
#include "book/hot_keys.h"

#include "book/book_window.h"

namespace core {

platform::AcceleratorTable HotKeys() {
  using platform::KeyStroke;
  namespace key = platform::key;
  platform::AcceleratorTable table;
  table.add(KeyStroke{key::PageUp}, command::PageUp)
      .add(KeyStroke{key::PageDown}, command::PageDown)
      .add(KeyStroke{key::PageUp, platform::Ctrl}, command::First)
      .add(KeyStroke{key::PageDown, platform::Ctrl}, command::Last);
  return table;
}

}  // namespace core
