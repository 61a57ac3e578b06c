/*
 * Shows the records of one spread on a fixed row of buttons. The constructor obtains the buttons,
 * fill turns each record into a row of column texts through rowOf, and buttonIndex leads from a
 * control id back to a position on the spread.
 */
#include "book/toc_page.h"

#include <cstdio>

#include "platform/ui/dialog.h"

namespace core {

TocPage::TocPage(platform::Dialog& owner, std::vector<TocColumn> layout,
                 const TocButtonFactory& factory)
    : owner_(owner), layout_(std::move(layout)) {
  // A null from the factory is stored too, so buttons_[k] stays the button of id
  // kFirstSummaryButton + k; the loops over buttons_ test for it.
  for (int k = 0; k < kSummaryButtons; ++k) {
    buttons_.push_back(factory(owner, kFirstSummaryButton + k));
  }
}

TocRow TocPage::rowOf(const BookRecord& record, DateFormat format) const {
  TocRow row;
  for (const TocColumn& column : layout_) {
    std::string text(record.text(column.field).substr(0, kMaxColumnText));
    if (column.field == 0) StorageToDisplay(text, format);
    row.push_back({std::move(text), column.width, column.leftAligned});
  }
  return row;
}

void TocPage::fill(const RecordCollection& records, int first, DateFormat format) {
  for (int k = 0; k < kSummaryButtons; ++k) {
    // A negative `first` is allowed: with -2, buttons 0 and 1 are emptied and button 2 shows
    // record 0.
    const int index = first + k;
    if (buttons_[k] == nullptr) continue;
    if (index >= 0 && index < records.count()) {
      buttons_[k]->showRow(rowOf(records.record(index), format));
    } else {
      buttons_[k]->showRow(std::nullopt);
    }
  }
}

void TocPage::clear() {
  for (TocButton* button : buttons_) {
    if (button != nullptr) button->showRow(std::nullopt);
  }
}

void TocPage::focusFirstButton() {
  owner_.focus(kFirstSummaryButton);
}

void TocPage::setColours(platform::Color text, platform::Color back) {
  for (TocButton* button : buttons_) {
    if (button != nullptr) button->setColours(text, back);
  }
}

int TocPage::buttonIndex(int id) const {
  const int position = id - kFirstSummaryButton;
  if (position < 0 || position >= kSummaryButtons) return -1;
  return position / fieldsPerButton();
}

std::string PageLabel(int number) {
  char text[16];
  // Sixteen bytes hold a 32-bit int at its longest, eleven characters and the end mark.
  std::snprintf(text, sizeof text, "%4d", number);
  return text;
}

}  // namespace core
