/*
 * Binds the two page keys to the book window's commands: alone they give PageUp and PageDown, and
 * held with Ctrl they give First and Last.
 */
#include "fendal/hot_keys.h"

#include "core/book_window.h"

namespace fendal {

platform::AcceleratorTable HotKeys() {
  using platform::KeyStroke;
  namespace key = platform::key;
  platform::AcceleratorTable table;
  table.add(KeyStroke{key::PageUp}, core::command::PageUp)
      .add(KeyStroke{key::PageDown}, core::command::PageDown)
      .add(KeyStroke{key::PageUp, platform::Ctrl}, core::command::First)
      .add(KeyStroke{key::PageDown, platform::Ctrl}, core::command::Last);
  return table;
}

}  // namespace fendal
