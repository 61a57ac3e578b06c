#include "reports/book_report/print_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace reports {
namespace {

// The first bytes of a folded text, most significant first and padded with zeros: two texts
// whose heads differ are in the order of their heads.
constexpr std::size_t kHeadBytes = 16;
using Head = std::array<std::uint64_t, kHeadBytes / 8>;

// A text an entry is sorted by, folded once: its head, and for a text longer than its head the
// place of the rest among the folded rests of all entries. Most texts a report is sorted by (a
// date, a category) fit their head and take no more room.
struct FoldedText {
  Head head{};
  std::uint32_t restOffset = 0;
  std::uint32_t size = 0;  // of the whole text; kAbsent when the entry lacks the field
};
constexpr std::uint32_t kAbsent = UINT32_MAX;

// An entry with the two texts it is sorted by.
struct SortKey {
  const core::BookRecord* entry;
  std::int32_t sequence;  // kept here: the entries themselves lie all over memory
  FoldedText group;
  FoldedText order;
};

class KeyTexts {
 public:
  FoldedText add(const core::BookRecord& entry, int field) {
    if (field < 0 || field >= entry.fieldCount()) return {.size = kAbsent};
    const std::string_view raw = entry.text(field);
    FoldedText text;
    text.size = static_cast<std::uint32_t>(raw.size());
    head_.clear();
    core::AppendFoldedFieldText(head_, raw.substr(0, kHeadBytes));
    for (std::size_t k = 0; k < head_.size(); ++k) {
      text.head[k / 8] |= std::uint64_t{static_cast<unsigned char>(head_[k])} << (8 * (7 - k % 8));
    }
    if (raw.size() > kHeadBytes) {
      text.restOffset = static_cast<std::uint32_t>(rests_.size());
      core::AppendFoldedFieldText(rests_, raw.substr(kHeadBytes));
    }
    return text;
  }
  // An entry that lacks the field sorts after any text, even an empty one. Texts of equal heads
  // are in the order of their rests; one that ends within its head is the shorter.
  int compare(const FoldedText& a, const FoldedText& b) const {
    const bool aAbsent = a.size == kAbsent;
    const bool bAbsent = b.size == kAbsent;
    if (aAbsent || bAbsent) return aAbsent == bAbsent ? 0 : (aAbsent ? 1 : -1);
    if (a.head != b.head) return a.head < b.head ? -1 : 1;
    if (a.size <= kHeadBytes || b.size <= kHeadBytes) {
      return a.size == b.size ? 0 : (a.size < b.size ? -1 : 1);
    }
    return rest(a).compare(rest(b));
  }

 private:
  std::string_view rest(const FoldedText& t) const {
    return std::string_view(rests_).substr(t.restOffset, t.size - kHeadBytes);
  }
  std::string head_;
  std::string rests_;
};

// The print order of two entries by one field, read where the texts lie.
int CompareField(const core::BookRecord& a, const core::BookRecord& b, int field) {
  const bool aHas = field >= 0 && field < a.fieldCount();
  const bool bHas = field >= 0 && field < b.fieldCount();
  if (!aHas || !bHas) return aHas == bHas ? 0 : (aHas ? -1 : 1);
  return core::CompareFieldTexts(a.text(field), b.text(field));
}

// Whether the book's own order is already the print order (a report by date is): then the list
// needs neither sort keys nor a sort.
bool InPrintOrder(const core::RecordCollection& records, int groupField, int orderField) {
  const core::BookRecord* previous = nullptr;
  for (const auto& record : records) {
    if (previous != nullptr) {
      int c = CompareField(*previous, *record, groupField);
      if (c == 0) c = CompareField(*previous, *record, orderField);
      if (c > 0 || (c == 0 && previous->sequence() > record->sequence())) return false;
    }
    previous = record.get();
  }
  return true;
}

}  // namespace

PrintList MakePrintList(const core::RecordCollection& records, int groupField, int orderField) {
  if (InPrintOrder(records, groupField, orderField)) return PrintList(records);
  KeyTexts texts;
  std::vector<SortKey> keys;
  keys.reserve(static_cast<std::size_t>(records.count()));
  for (const auto& record : records) {
    keys.push_back({record.get(), record->sequence(), texts.add(*record, groupField),
                    texts.add(*record, orderField)});
  }
  std::sort(keys.begin(), keys.end(), [&texts](const SortKey& a, const SortKey& b) {
    int c = texts.compare(a.group, b.group);
    if (c == 0) c = texts.compare(a.order, b.order);
    if (c != 0) return c < 0;
    return a.sequence < b.sequence;
  });
  std::vector<const core::BookRecord*> sorted;
  sorted.reserve(keys.size());
  for (const SortKey& key : keys) sorted.push_back(key.entry);
  return PrintList(std::move(sorted));
}

}  // namespace reports
