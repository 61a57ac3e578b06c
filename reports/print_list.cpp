#include "reports/print_list.h"

#include <algorithm>

namespace reports {
namespace {

// An entry with the two texts it is sorted by, looked up once.
struct SortKey {
  const core::BookRecord* entry;
  const std::string* group;  // null: the entry lacks the field
  const std::string* order;
};

const std::string* FieldOrNull(const core::BookRecord& entry, int field) {
  return field >= 0 && field < entry.fieldCount() ? &entry.field(field) : nullptr;
}

int CompareTexts(const std::string* a, const std::string* b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a != nullptr ? -1 : 1);
  return core::CompareFieldTexts(*a, *b);
}

}  // namespace

PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField) {
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(records.count()));
  for (const auto& record : records) {
    keys.push_back(
        {record.get(), FieldOrNull(*record, groupField), FieldOrNull(*record, orderField)});
  }
  std::sort(keys.begin(), keys.end(), [groupField](const SortKey& a, const SortKey& b) {
    int c = groupField >= 0 ? CompareTexts(a.group, b.group) : 0;
    if (c == 0) c = CompareTexts(a.order, b.order);
    if (c != 0) return c < 0;
    return a.entry->sequence() < b.entry->sequence();
  });
  PrintList list;
  list.reserve(keys.size());
  for (const SortKey& key : keys) list.push_back(key.entry);
  return list;
}

}  // namespace reports
