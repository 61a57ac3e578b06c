#pragma once
// What the book windows of both book programs share on top of the book window: the table
// of contents of summary buttons with their font, the colours, help, spine, the filters and the
// way the options dialog is followed, the print command with its single-entry selection, and the
// popup menu of a summary button with its Delete Record and Print Record.
#include <memory>
#include <string>
#include <vector>

#include "aids/filters_help.h"
#include "book/book_window.h"
#include "platform/ui/font.h"
#include "platform/ui/popup_menu.h"

namespace aids {

struct OptionsChanges;

// The table of contents' commands that both book programs add to the book window's.
namespace toc {
constexpr int Print = 117;
constexpr int Filters = 260;
constexpr int Summary = 264;
constexpr int Options = 267;
}  // namespace toc

class RecordBookWindow : public core::BookWindow {
 public:
  // `helpFile` is the program's guide, opened by "&Help"; `filterBook` the filters it has.
  RecordBookWindow(platform::DialogTemplate dialogTemplate, std::string title, std::string helpFile,
                   FilterBook filterBook);
  ~RecordBookWindow() override;

  void command(int id, int notifyCode) override;
  // Delete Record of the popup: asks, then deletes the entry at `index`.
  void deleteRecord(int index);
  // "&Print": the entries in view, or the single entry that Print Record selected.
  void printBook();
  // Print Record of the popup: the entry at `index` alone, through the book's print command.
  void printRecord(int index);

 protected:
  // The table of contents with the program's columns; its command buttons show their own help.
  std::unique_ptr<core::TocPage> createTocPage(std::vector<core::TocColumn> layout);
  core::TocColours tocColours() const override;
  core::DateFormat dateFormat() const override;
  void showHelp(int number) override;
  void help() override;
  void attachSpine(platform::Size size) override;
  void beforeLoad() override;
  void summaryPopup(platform::Point screen) override;

  // The popup of a summary button that shows `record`.
  virtual platform::PopupMenu recordPopup(const core::BookRecord& record) const = 0;
  // The running totals of the whole book, hidden entries included; the filter applied again.
  virtual void recomputeTotals() = 0;
  // The program's book report: the entries in view, or only `only` when it is given.
  virtual void printEntries(const core::BookRecord* only) = 0;

  // "&Filters": on OK the book is shown again from its first entry.
  void filters();
  // After the options dialog: new colours repaint, a new date format shows the book from its
  // first entry.
  void followOptions(const OptionsChanges& changes);

 private:
  std::string helpFile_;
  FilterBook filterBook_;
  std::shared_ptr<const platform::Font> summaryFont_;
  // The single-entry selection of Print Record, cleared when its print ends.
  bool printSingleRecord_ = false;
  int printRecordIndex_ = 0;
};

}  // namespace aids
