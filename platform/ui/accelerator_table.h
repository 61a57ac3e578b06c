#pragma once
// Accelerator tables: keys that give command numbers.
#include <vector>

#include "platform/ui/keys.h"

namespace platform {

class AcceleratorTable {
 public:
  struct Entry {
    KeyStroke stroke;
    int command = 0;
  };

  AcceleratorTable& add(KeyStroke stroke, int command);
  // The command of `stroke`, or 0.
  int find(KeyStroke stroke) const;
  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace platform
