#pragma once
// What a book program makes its summary of: the key and the value text of an entry, and the texts
// of its summary window and charts.
#include <functional>
#include <memory>
#include <string>

#include "core/book_record.h"
#include "core/record_collection.h"
#include "reports/summary_table.h"

namespace reports {

struct SummaryKind {
  std::function<std::string(const core::BookRecord&)> keyOf;
  std::function<std::string(const core::BookRecord&)> valueTextOf;

  // The window: its template name, height in dialog units, column titles and labels.
  std::string templateName;
  int height = 0;
  std::string keyTitle;
  std::string valueTitle;
  std::string nameSortText;
  std::string sumChartLabel;
  // The charts' titles.
  std::string countChartTitle;
  std::string sumChartTitle;
  // Only a summary that prints has the Print Summary button; its report's key column title.
  bool prints = false;
  std::string printKeyTitle;
};

// The summary of the entries of `records`, in their order, with every line's share.
std::unique_ptr<SummaryTable> Summarize(const core::RecordCollection& records,
                                        const SummaryKind& kind);

}  // namespace reports
