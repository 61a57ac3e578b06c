#pragma once
// The drop-down category field of an expense record page: at most 24 characters, drawn in the
// colours of the other fields of the detail spread, with right-click help on all its parts. A
// right click while its help is already open does nothing.
#include "aids/category_list.h"
#include "aids/help_control.h"
#include "platform/ui/color.h"

namespace aids {

class CategoryField : public HelpControl {
 public:
  CategoryField(int id, int helpId, platform::Color text, platform::Color back)
      : HelpControl(id, helpId), text_(text), back_(back) {}

  void setUp(platform::Dialog& dialog) override;
  void rightClick(platform::Dialog& dialog) override;
  bool helpOpen() const { return busy_ > 0; }

 private:
  platform::Color text_;
  platform::Color back_;
  int busy_ = 0;
};

}  // namespace aids
