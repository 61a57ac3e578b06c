#pragma once
// The trip book's book window: its table of contents of trips, book set-up with the trip aids,
// its commands, the popup menu of the summary buttons and its closing steps.
#include "book/book_window.h"
#include "pathwik/trip_book_options.h"
#include "pathwik/trip_record_page.h"
#include "reports/summary/summary_window.h"

namespace pathwik {

inline constexpr const char* kBookKind = "Pathwik Roads";
inline constexpr const char* kColorFile = "color1.lst";
inline constexpr const char* kColorTemplateFile = "color_t1.lst";
inline constexpr const char* kOptionsFile = "pathwik.opt";

class PathwikBookWindow : public core::BookWindow {
 public:
  explicit PathwikBookWindow(std::string title);
  ~PathwikBookWindow() override;

  void command(int id, int notifyCode) override;

  TripAids& tripAids() { return aids_; }
  const TripBookOptions& options() const { return options_; }
  reports::SummaryWindow* summaryWindow() const { return summary_.window(); }
  void closeOwnedWindows() override { summary_.close(); }

 protected:
  std::unique_ptr<core::TocPage> createTableOfContents() override;
  std::unique_ptr<core::DataFile> setUpBook() override;
  void remainingSetUp() override;
  void closingSteps() override;
  platform::DialogTemplate aboutTemplate() const override;
  std::unique_ptr<core::DetailSpread> createDetailSpread(int index) override;
  platform::PopupMenu recordPopup(const core::BookRecord& record) const override;
  void recomputeTotals() override;
  void printEntries(const core::BookRecord* only) override;

 private:
  // The summary by month last opened; the book window is disabled while it is open.
  reports::BookSummary summary_;
  TripAids aids_;
  TripBookOptions options_;
};

}  // namespace pathwik
