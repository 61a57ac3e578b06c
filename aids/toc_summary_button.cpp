/*
 * Adapts the table of contents' rows and colours to the summary button; a missing row empties the
 * button.
 */
#include "aids/toc_summary_button.h"

#include "platform/ui/dialog.h"

namespace aids {

void TocSummaryButton::showRow(std::optional<core::TocRow> row) {
  if (!row) {
    setColumns(std::nullopt);
    return;
  }
  ColumnList columns;
  for (core::TocCell& cell : *row) {
    columns.emplace_back(std::move(cell.text), cell.width, cell.leftAligned);
  }
  setColumns(std::move(columns));
}

void TocSummaryButton::setColours(platform::Color text, platform::Color back) {
  SummaryButton::setColours({text, back});
}

core::TocButton* TocSummaryButton::Attach(platform::Dialog& dialog, int id) {
  auto button = std::make_unique<TocSummaryButton>();
  // Taken before the move: the dialog then owns the button, and the caller only borrows it.
  TocSummaryButton* raw = button.get();
  dialog.attach(id, std::move(button));
  return raw;
}

}  // namespace aids
