#pragma once
// The table of contents: two facing pages of 15 summary buttons, one record per button, 30 records
// per spread. The page object fills the buttons with the columns of the program's layout; the book
// window owns it together with the first index.
#include <functional>
#include <string>
#include <vector>

#include "core/date_text.h"
#include "core/record_collection.h"
#include "core/toc_button.h"

namespace platform {
class Dialog;
}

namespace core {

// One column of the program's layout: the record field it shows, its width in pixels and its
// alignment. Field 0 is the entry date and is shown in the display format.
struct TocColumn {
  int field = 0;
  int width = 0;
  bool leftAligned = true;
};

// Makes the button of control `id` in `dialog`; the dialog owns the control, the page uses it.
using TocButtonFactory = std::function<TocButton*(platform::Dialog& dialog, int id)>;

constexpr int kRecordsPerSpread = 30;

class TocPage {
 public:
  TocPage(platform::Dialog& owner, std::vector<TocColumn> layout, const TocButtonFactory& factory);

  int buttonsPerSpread() const { return kSummaryButtons; }
  int fieldsPerButton() const { return kFieldsPerButton; }
  int recordsPerSpread() const { return buttonsPerSpread() / fieldsPerButton(); }

  // Button k shows record first + k while there is one; the rest are empty.
  void fill(const RecordCollection& records, int first, DateFormat format);
  void clear();
  void focusFirstButton();
  void setColours(platform::Color text, platform::Color back);
  // The button's position for a summary button's id, or -1.
  int buttonIndex(int id) const;

  // The columns of one record.
  TocRow rowOf(const BookRecord& record, DateFormat format) const;

 private:
  platform::Dialog& owner_;
  std::vector<TocColumn> layout_;
  std::vector<TocButton*> buttons_;
};

// The page number label of a spread: a number right-aligned in four characters (a larger one is
// written whole).
std::string PageLabel(int number);

}  // namespace core
