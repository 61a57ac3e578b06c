#pragma once
// The table of contents: two facing pages of 15 summary buttons, one record per button, 30 records
// per spread. The page object fills the buttons with the columns of the program's layout; the book
// window owns it together with the first index.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/date_text.h"
#include "core/record_collection.h"
#include "platform/ui/color.h"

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

// One column as a summary button shows it.
struct TocCell {
  std::string text;
  int width = 0;
  bool leftAligned = true;
  friend bool operator==(const TocCell&, const TocCell&) = default;
};
using TocRow = std::vector<TocCell>;

// What the page asks of one summary button.
class TocButton {
 public:
  virtual ~TocButton() = default;
  // A row of columns, or none for an empty button.
  virtual void showRow(std::optional<TocRow> row) = 0;
  virtual void setColours(platform::Color text, platform::Color back) = 0;
};

// Makes the button of control `id` in `dialog`; the dialog owns the control, the page uses it.
using TocButtonFactory = std::function<TocButton*(platform::Dialog& dialog, int id)>;

constexpr int kFirstSummaryButton = 160;
constexpr int kSummaryButtons = 30;
constexpr int kSummaryButtonsPerPage = kSummaryButtons / 2;  // the left page, then the right
constexpr int kRecordsPerSpread = 30;
constexpr int kMaxColumnText = 50;

// The expense book's row: date, category, cost, total.
std::vector<TocColumn> ExpenseTocLayout();

// Record fields per summary button; the data file pads the records it adds to this many.
constexpr int kFieldsPerButton = 1;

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
