#include "reports/print_list.h"

#include <algorithm>

namespace reports {
namespace {

// A text an entry is sorted by, folded once: its place in the folded texts of all entries.
struct FoldedText {
  std::size_t offset = 0;
  std::size_t size = 0;
  bool absent = false;  // the entry lacks the field
};

// An entry with the two texts it is sorted by.
struct SortKey {
  const core::BookRecord* entry;
  FoldedText group;
  FoldedText order;
};

class KeyTexts {
 public:
  FoldedText add(const core::BookRecord& entry, int field) {
    if (field < 0 || field >= entry.fieldCount()) return {0, 0, true};
    const std::size_t offset = folded_.size();
    core::AppendFoldedFieldText(folded_, entry.text(field));
    return {offset, folded_.size() - offset, false};
  }
  // An absent field sorts after any text.
  int compare(const FoldedText& a, const FoldedText& b) const {
    if (a.absent || b.absent) return a.absent == b.absent ? 0 : (a.absent ? 1 : -1);
    return view(a).compare(view(b));
  }

 private:
  std::string_view view(const FoldedText& t) const {
    return std::string_view(folded_).substr(t.offset, t.size);
  }
  std::string folded_;
};

}  // namespace

PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField) {
  KeyTexts texts;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(records.count()));
  for (const auto& record : records) {
    keys.push_back({record.get(), texts.add(*record, groupField), texts.add(*record, orderField)});
  }
  std::sort(keys.begin(), keys.end(), [&texts](const SortKey& a, const SortKey& b) {
    int c = texts.compare(a.group, b.group);
    if (c == 0) c = texts.compare(a.order, b.order);
    if (c != 0) return c < 0;
    return a.entry->sequence() < b.entry->sequence();
  });
  PrintList list;
  list.reserve(keys.size());
  for (const SortKey& key : keys) list.push_back(key.entry);
  return list;
}

}  // namespace reports
