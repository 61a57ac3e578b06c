#include "reports/print_list.h"

#include <algorithm>

namespace reports {

int ComparePrintField(const core::BookRecord& a, const core::BookRecord& b, int field) {
  const bool aHas = field < a.fieldCount();
  const bool bHas = field < b.fieldCount();
  if (!aHas || !bHas) return aHas == bHas ? 0 : (aHas ? -1 : 1);
  return core::CompareFieldTexts(a.field(field), b.field(field));
}

PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField) {
  PrintList list;
  list.reserve(static_cast<std::size_t>(records.count()));
  for (const auto& record : records) list.push_back(record.get());
  std::sort(list.begin(), list.end(), [=](const core::BookRecord* a, const core::BookRecord* b) {
    int c = groupField >= 0 ? ComparePrintField(*a, *b, groupField) : 0;
    if (c == 0) c = ComparePrintField(*a, *b, orderField);
    if (c != 0) return c < 0;
    return a->sequence() < b->sequence();
  });
  return list;
}

}  // namespace reports
