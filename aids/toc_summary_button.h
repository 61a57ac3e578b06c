#pragma once
// A summary button of the table of contents: the shared summary button control, filled by the
// table of contents' page object.
#include "aids/summary_button.h"
#include "core/toc_button.h"

namespace aids {

class TocSummaryButton : public SummaryButton, public core::TocButton {
 public:
  using SummaryButton::SummaryButton;

  void showRow(std::optional<core::TocRow> row) override;
  void setColours(platform::Color text, platform::Color back) override;

  // Attaches a new button to control `id` of `dialog`.
  static core::TocButton* Attach(platform::Dialog& dialog, int id);
};

}  // namespace aids
