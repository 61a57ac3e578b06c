/*
 * Limits and colours the field, and counts running help calls so that a right click during one is
 * ignored.
 */
#include "aids/category_field.h"

namespace aids {

void CategoryField::setUp(platform::Dialog& dialog) {
  dialog.setTextLimit(id(), kCategoryTextLimit);
  dialog.setControlColors(id(), text_, back_);
}

void CategoryField::rightClick(platform::Dialog& dialog) {
  if (busy_ > 0) return;
  ++busy_;
  HelpControl::rightClick(dialog);
  --busy_;
}

}  // namespace aids
