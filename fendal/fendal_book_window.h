#pragma once
// The expense book's book window: its table of contents, book set-up, commands, the popup menu of
// the summary buttons and its closing steps.
#include <memory>

#include "core/book_window.h"
#include "platform/font.h"
#include "reports/summary_window.h"

namespace fendal {

inline constexpr const char* kBookKind = "Fendal Registry";
inline constexpr const char* kColorFile = "color.lst";
inline constexpr const char* kOptionsFile = "CAR.opt";

// The expense book's own commands.
constexpr int kPrintCommand = 117;
constexpr int kFiltersCommand = 260;
constexpr int kSummaryCommand = 264;
constexpr int kOptionsCommand = 267;

class FendalBookWindow : public core::BookWindow {
 public:
  explicit FendalBookWindow(std::string title);
  ~FendalBookWindow() override;

  void command(int id, int notifyCode) override;
  // Delete Record of the popup: asks, then deletes the entry at `index`.
  void deleteRecord(int index);
  reports::SummaryWindow* summaryWindow() const { return summary_.get(); }

 protected:
  std::unique_ptr<core::TocPage> createTableOfContents() override;
  std::unique_ptr<core::DataFile> setUpBook() override;
  void remainingSetUp() override;
  void closingSteps() override;
  core::TocColours tocColours() const override;
  core::DateFormat dateFormat() const override;
  void showHelp(int number) override;
  void help() override;
  platform::DialogTemplate aboutTemplate() const override;
  void summaryPopup(platform::Point screen) override;
  void attachSpine(platform::Size size) override;
  void beforeLoad() override;
  std::unique_ptr<core::DetailSpread> createDetailSpread(int index) override;

 private:
  void options();
  void filters();

  std::shared_ptr<const platform::Font> summaryFont_;
  // The summary window last opened; the book window is disabled while it is open.
  std::unique_ptr<reports::SummaryWindow> summary_;
};

}  // namespace fendal
