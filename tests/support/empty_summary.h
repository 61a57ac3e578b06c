#pragma once
// What the summary window of either book shows of a book with no entry in view.
#include <gtest/gtest.h>

#include "reports/summary/summary_dialog.h"
#include "reports/summary/summary_window.h"

namespace testsupport {

// Totals "00" and "0.00", four empty columns, and chart buttons that open nothing.
inline void ExpectEmptySummary(reports::SummaryWindow& window) {
  namespace summary = reports::summary;
  EXPECT_EQ(window.text(summary::TotalCount), "00");
  EXPECT_EQ(window.text(summary::TotalSum), "0.00");
  for (int id : {summary::Keys, summary::Counts, summary::Sums, summary::Percents}) {
    EXPECT_EQ(window.text(id), "") << id;
  }
  window.click(summary::CountChart);
  window.click(summary::SumChart);
  EXPECT_EQ(window.countChart(), nullptr);
  EXPECT_EQ(window.sumChart(), nullptr);
}

}  // namespace testsupport
