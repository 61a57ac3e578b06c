#pragma once
// What a book program makes its summary of: the key and the value text of an entry, and the texts
// of its summary window and charts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/book_record.h"
#include "core/record_collection.h"
#include "reports/summary/summary_table.h"

namespace reports {

struct SummaryKind {
  // An entry's key is the start of one of its fields, up to keyLength characters, and its value
  // text another field that comes after it.
  int keyField = 0;
  std::size_t keyLength = 0;
  int valueField = 0;
  // How a value text counts, in hundredths, and how a line of that one entry shows it.
  std::int32_t (*centsOf)(std::string_view) = nullptr;
  std::string (*shownValueOf)(std::string_view) = nullptr;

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
