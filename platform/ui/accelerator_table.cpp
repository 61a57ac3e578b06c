/*
 * Keeps key strokes with their commands and searches them in the order added, so the first of
 * duplicates wins.
 */
#include "platform/ui/accelerator_table.h"

namespace platform {

AcceleratorTable& AcceleratorTable::add(KeyStroke stroke, int command) {
  entries_.push_back({stroke, command});
  return *this;
}

int AcceleratorTable::find(KeyStroke stroke) const {
  for (const Entry& e : entries_) {
    if (e.stroke == stroke) return e.command;
  }
  return 0;
}

}  // namespace platform
