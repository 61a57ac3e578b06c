/*
 * Prints a small summary table through the target dialog and checks the page and the shared
 * settings afterwards. The font is changed beforehand, so the test can see PrintSummary() put the
 * default one in its place.
 */
#include "reports/summary/print_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/testing.h"
#include "platform/ui/dialog.h"
#include "reports/engine/report_settings.h"
#include "reports/engine/report_target.h"
#include "tests/reports/pdf_printout.h"

namespace reports {
namespace {

TEST(PrintSummary, OnThePrinterOnePageInTheDefaultReportFont) {
  ResetReportSettings();
  reportstest::PdfPrinter pdf;
  platform::testing::Script script;
  script.onDialog("PRT_TARGET", [](platform::Dialog& d) {
    d.click(target::ToPrinter);
    d.click(platform::kOk);
  });
  SummaryTable table;
  table.add("Fuel", "12.50");
  table.add("Oil", "7.50");
  // Called once all rows are in; the last line on the page is then the total.
  table.finish();
  TheReportSettings().font.setFace("Courier New");
  PrintSummary(table, "Categories", nullptr);
  ASSERT_EQ(pdf.pages(), 1);
  const std::vector<std::string> lines = pdf.allLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines[0].find("Categories"), std::string::npos);
  EXPECT_NE(pdf.lines(1).back().find("Total:"), std::string::npos);
  EXPECT_EQ(TheReportSettings().font.face(), "Times New Roman");  // the default stays
  // The table's columns must not remain for the next report.
  EXPECT_TRUE(TheReportSettings().columns.empty());
}

}  // namespace
}  // namespace reports
