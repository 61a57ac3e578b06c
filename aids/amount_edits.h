#pragma once
// The amount fields of a small dialog (not a record page): typed characters kept to the amount
// rules and the range check before OK. Their texts stay as typed.
#include <map>
#include <set>
#include <string>

#include "platform/ui/dialog.h"

namespace aids {

class AmountEdits {
 public:
  void add(int id) { ids_.insert(id); }
  // Sets the fields' limit; once, when the dialog is set up.
  void setUp(platform::Dialog& dialog) const;
  // Takes a notification of one of the fields; false when `id` is not one of them.
  bool notify(platform::Dialog& dialog, int id, int code);
  // Every field in range; the first that is not is reported (caption "Validator") and focused.
  bool valid(platform::Dialog& dialog) const;

 private:
  void changed(platform::Dialog& dialog, int id);

  std::set<int> ids_;
  std::map<int, std::string> accepted_;
  bool setting_ = false;
};

}  // namespace aids
