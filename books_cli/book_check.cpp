/*
 * Walks the book once in order and collects a line of text for each oddity. Every entry goes
 * through the checks in turn, and run carries between entries what they need: the running sum, the
 * last entry with a reading and the entries seen so far. Which checks apply depends on the roles
 * the book's columns have, so one walk serves books with and without a reading.
 */
#include "books_cli/book_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "books_cli/field_text.h"
#include "core/amount_text.h"

namespace books_cli {
namespace {

class Checker {
 public:
  // Keeps references to the book and the columns, and columns_ points into the latter, so both
  // must outlive the checker.
  Checker(const core::RecordCollection& book, const BookColumns& columns)
      : book_(book), all_(columns), columns_(RolesOf(columns)) {}

  // The findings are moved out at the end, so a checker is good for one run.
  std::vector<std::string> run(const std::string& today) {
    std::int64_t runningCents = 0;
    std::optional<int> lastReading;
    std::map<std::vector<std::string>, int> seen;
    for (int index = 0; index < book_.count(); ++index) {
      const core::BookRecord& entry = book_.record(index);
      checkDate(index, entry, today);
      // The amount is added before the total is checked, because an entry's stored total includes
      // its own amount.
      if (columns_.amount) runningCents += checkAmount(index, entry);
      if (columns_.total) checkTotal(index, entry, runningCents);
      if (columns_.reading) checkReading(index, entry, lastReading);
      checkRepeated(index, entry, seen);
    }
    return std::move(findings_);
  }

 private:
  // `column` must not be null. A record with fewer fields than the column asks for gives an empty
  // text.
  std::string text(const core::BookRecord& entry, const BookColumn* column) const {
    return column->field < entry.fieldCount() ? std::string(entry.text(column->field)) : "";
  }
  std::string shown(const core::BookRecord& entry, const BookColumn* column) const {
    return ExportText(*column, text(entry, column));
  }
  void say(int index, const std::string& what) {
    const core::BookRecord& entry = book_.record(index);
    findings_.push_back("entry " + std::to_string(index + 1) + " (" + shown(entry, columns_.date) +
                        "): " + what);
  }

  void checkDate(int index, const core::BookRecord& entry, const std::string& today) {
    // Year first, the stored dates sort as plain text: "1999/01/01" is above "1998/12/31". An
    // empty date is below any other and is not reported.
    if (columns_.date && text(entry, columns_.date) > today) say(index, "dated after today");
  }

  // The entry's amount in cents, said when it is at the largest the book holds.
  std::int32_t checkAmount(int index, const core::BookRecord& entry) {
    const std::int32_t cents = core::AmountToCents(text(entry, columns_.amount));
    if (cents == core::kMaxAmountCents || cents == -core::kMaxAmountCents) {
      say(index,
          columns_.amount->name + " " + shown(entry, columns_.amount) +
              " is the largest amount the book holds: the amount typed may have been larger");
    }
    return cents;
  }

  void checkTotal(int index, const core::BookRecord& entry, std::int64_t runningCents) {
    // Only the compared value is capped; the sum itself runs on in 64 bits. With a limit of M, a
    // sum of M + 500 is compared as M, and a following amount of -700 gives M - 200.
    const std::int64_t capped =
        std::clamp<std::int64_t>(runningCents, -core::kMaxAmountCents, core::kMaxAmountCents);
    const std::string stored = text(entry, columns_.total);
    // Compared in cents, so two spellings of one amount count as equal.
    if (core::AmountToCents(stored) == capped) return;
    say(index,
        columns_.total->name + " " + shown(entry, columns_.total) + " is not the running total " +
            ExportText(*columns_.total, core::CentsToAmount(static_cast<std::int32_t>(capped))));
  }

  // A reading below the one of the entry dated before it (in book order, among the entries that
  // have one).
  void checkReading(int index, const core::BookRecord& entry, std::optional<int>& last) {
    // Returns without moving `last`, so the next reading is compared across the entries that have
    // none.
    if (text(entry, columns_.reading).empty()) return;
    if (last) {
      const core::BookRecord& before = book_.record(*last);
      if (core::AmountToCents(text(entry, columns_.reading)) <
          core::AmountToCents(text(before, columns_.reading))) {
        say(index, columns_.reading->name + " " + shown(entry, columns_.reading) + " is below " +
                       shown(before, columns_.reading) + " of entry " + std::to_string(*last + 1) +
                       ", dated before it");
      }
    }
    // Moves on even after a finding: readings 500, 300, 400 give one finding, for 300, since 400
    // is then compared with 300.
    last = index;
  }

  // An entry whose every field but the running total is the same as an earlier one's.
  void checkRepeated(int index, const core::BookRecord& entry,
                     std::map<std::vector<std::string>, int>& seen) {
    std::vector<std::string> key;
    for (const BookColumn& column : all_) {
      // The running total differs between two otherwise equal entries, so it would hide the
      // repeat.
      if (column.kind != ColumnKind::Total) key.push_back(text(entry, &column));
    }
    // emplace leaves an existing key as it was, so `earlier` is the first of the equal entries: if
    // 2, 5 and 9 are the same, both 5 and 9 name entry 2.
    const auto [earlier, fresh] = seen.emplace(std::move(key), index);
    if (!fresh) say(index, "the same as entry " + std::to_string(earlier->second + 1));
  }

  const core::RecordCollection& book_;
  const BookColumns& all_;
  ColumnRoles columns_;
  std::vector<std::string> findings_;
};

}  // namespace

std::vector<std::string> CheckEntries(const core::RecordCollection& book,
                                      const BookColumns& columns, const std::string& today) {
  return Checker(book, columns).run(today);
}

}  // namespace books_cli
