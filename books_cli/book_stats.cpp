/*
 * Sums a book by period and writes the result as text or JSON. Gatherer walks the entries once,
 * adding each to the whole book, to its year and, if asked, to its month; both writers then go
 * over the finished periods. A book without a reading column is taken for a trip book: it is given
 * months, while a book with readings gets the distance driven and the cost per distance instead.
 * Amounts and readings are held as whole hundredths, so no rounding builds up in the sums.
 */
#include "books_cli/book_stats.h"

#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/amount_text.h"
#include "platform/os/ansi.h"

namespace books_cli {
namespace {

constexpr const char* kWholeBook = "all";
constexpr std::size_t kYearLength = 4;   // of "yyyy/mm/dd"
constexpr std::size_t kMonthLength = 7;  // "yyyy/mm"
constexpr std::int64_t kPer = 100;       // the cost is told per 100 units of distance

// The figures of one period.
struct Period {
  explicit Period(std::string periodName) : name(std::move(periodName)) {}

  std::string name;      // "all", "1998" or "1998-03"
  std::string from, to;  // the first and last entry's stored dates
  int entries = 0;
  std::int64_t cents = 0;
  // Being a map, it gives the categories in sorted order, not in that of the book.
  std::map<std::string, std::int64_t> byCategory;
  // The reading before the period's first one (the last of an earlier period), then the last.
  std::optional<std::int64_t> startReading, endReading;

  // In hundredths of the odometer's unit, as readings are parsed like amounts. It is negative when
  // the last reading is below the starting one.
  std::optional<std::int64_t> drivenCents() const {
    if (!startReading || !endReading) return std::nullopt;
    return *endReading - *startReading;
  }
  // Cost per 100 units driven, in cents; none when nothing was driven.
  std::optional<std::int64_t> costPer100Cents() const {
    const std::optional<std::int64_t> driven = drivenCents();
    if (!driven || *driven <= 0) return std::nullopt;
    // The second 100 offsets the hundredths in `driven`, and adding half the divisor rounds a
    // positive cost to the nearest cent. For 45.00 over 600.00 units: (4500 * 100 * 100 + 30000) /
    // 60000 = 750, told as 7.50.
    return (cents * kPer * 100 + *driven / 2) / *driven;
  }
};

// A null column gives an empty text, so the trip book's missing reading and category need no test
// by the caller.
std::string Field(const core::BookRecord& entry, const BookColumn* column) {
  return column != nullptr && column->field < entry.fieldCount()
             ? std::string(entry.text(column->field))
             : std::string();
}

// The whole book, then each year, then (without categories) each month: in book order.
class Gatherer {
 public:
  Gatherer(const core::RecordCollection& book, const BookColumns& columns, bool months)
      : book_(book), columns_(RolesOf(columns)), months_(months) {}

  std::vector<Period> run() {
    periods_.push_back(Period(kWholeBook));
    std::optional<std::int64_t> lastReading;
    for (int index = 0; index < book_.count(); ++index) {
      const core::BookRecord& entry = book_.record(index);
      const std::string date = Field(entry, columns_.date);
      // These pointers are held while periodOf may add further periods, which a vector in place of
      // the deque would not allow.
      std::vector<Period*> in = {&periods_.front(), &periodOf(years_, date, kYearLength)};
      if (months_) in.push_back(&periodOf(monthsByName_, date, kMonthLength));
      const std::string readingText = Field(entry, columns_.reading);
      std::optional<std::int64_t> reading;
      // An empty text stays apart from a reading of 0: it neither starts nor ends a period's
      // readings.
      if (!readingText.empty()) reading = core::AmountToCents(readingText);
      for (Period* period : in) add(*period, entry, date, reading, lastReading);
      // Updated only after the periods have taken the entry, so that add sees the reading before
      // this one.
      if (reading) lastReading = reading;
    }
    std::vector<Period> all = {periods_.front()};
    // Periods come in the order they were first met. A year is looked up before its month, so with
    // months the list runs 1998, 1998-01, 1998-02, 1999 for a book in date order.
    for (std::size_t k : order_) all.push_back(periods_[k]);
    return all;
  }

 private:
  // Finds or adds the period a date falls in: "1998/03/14" with length 7 gives "1998-03". A
  // shorter date is used whole.
  Period& periodOf(std::map<std::string, std::size_t>& index, const std::string& date,
                   std::size_t length) {
    std::string name = date.substr(0, length);
    for (char& c : name) c = c == '/' ? '-' : c;
    // The index stored is the one the new period gets from push_back just below, so nothing may be
    // added to periods_ in between.
    auto [found, fresh] = index.emplace(name, periods_.size());
    if (fresh) {
      periods_.push_back(Period(name));
      order_.push_back(found->second);
    }
    return periods_[found->second];
  }

  void add(Period& period, const core::BookRecord& entry, const std::string& date,
           std::optional<std::int64_t> reading, std::optional<std::int64_t> before) {
    // The first entry sets `from` and each one overwrites `to`, so the span is first to last in
    // book order.
    if (period.entries++ == 0) period.from = date;
    period.to = date;
    const std::int64_t cents = core::AmountToCents(Field(entry, columns_.amount));
    period.cents += cents;
    if (columns_.category) period.byCategory[Field(entry, columns_.category)] += cents;
    // An entry without a reading has still counted towards the cost. Starting from the earlier
    // reading keeps the distance between two periods: if 1998 ends at 1200 and 1999 reads 1500 and
    // 1900, then 1999 has 700 driven, not 400.
    if (!reading) return;
    // The whole book starts at its first reading, a year at the last one before it.
    if (!period.startReading)
      period.startReading = period.name == kWholeBook || !before ? reading : before;
    period.endReading = reading;
  }

  const core::RecordCollection& book_;
  ColumnRoles columns_;
  bool months_;
  std::deque<Period> periods_;  // elements stay where they are as periods are added
  std::map<std::string, std::size_t> years_, monthsByName_;
  std::vector<std::size_t> order_;
};

std::string Plain(std::int64_t cents) {
  char text[32];
  const std::int64_t whole = cents < 0 ? -cents : cents;
  // The sign is written apart because the whole part loses it below one unit: -50 becomes "-0.50".
  // Two padded digits make 5 cents "0.05".
  std::snprintf(text, sizeof text, "%s%lld.%02lld", cents < 0 ? "-" : "",
                static_cast<long long>(whole / 100), static_cast<long long>(whole % 100));
  return text;
}

std::string Iso(std::string date) {
  for (char& c : date) c = c == '/' ? '-' : c;
  return date;
}

std::string JsonText(const std::string& ansi) {
  std::string out = "\"";
  for (unsigned char c : platform::AnsiToUtf8(ansi)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string JsonNumber(std::optional<std::int64_t> cents) {
  return cents ? Plain(*cents) : "null";
}

bool IsYear(const Period& period) {
  // Length is enough to tell: "all" has three characters, a year four and a month seven.
  return period.name.size() == kYearLength;
}

}  // namespace

std::string StatsText(const core::RecordCollection& book, const BookColumns& columns) {
  const ColumnRoles used = RolesOf(columns);
  const bool trips = used.reading == nullptr;
  std::string text;
  // run returns copies of the periods, so the loop does not depend on the Gatherer that made them.
  for (const Period& period : Gatherer(book, columns, trips).run()) {
    const bool whole = period.name == kWholeBook;
    const std::string indent = whole || IsYear(period) ? "" : "  ";
    text += indent + (whole ? "The whole book" : period.name) + ": " +
            std::to_string(period.entries) + (period.entries == 1 ? " entry" : " entries");
    // Only the whole book can have no entries, since the other periods are made for an entry that
    // falls in them.
    if (period.entries > 0) text += ", " + Iso(period.from) + " to " + Iso(period.to);
    text += "\n" + indent + "  " + used.amount->name + ": " + Plain(period.cents) + "\n";
    for (const auto& [category, cents] : period.byCategory) {
      text += indent + "    " + (category.empty() ? "(no category)" : category) + ": " +
              Plain(cents) + "\n";
    }
    if (trips) continue;
    const std::optional<std::int64_t> driven = period.drivenCents();
    text += indent + "  Distance driven: " +
            (driven ? Plain(*driven) + " (by the odometer readings, in their unit)"
                    : std::string("unknown (too few odometer readings)")) +
            "\n";
    // Left out when the distance is unknown, zero or negative.
    if (const std::optional<std::int64_t> per100 = period.costPer100Cents())
      text += indent + "  " + used.amount->name + " per 100 of that unit: " + Plain(*per100) + "\n";
  }
  return text;
}

std::string StatsJson(const core::RecordCollection& book, const BookColumns& columns,
                      const std::string& program, const std::string& bookName) {
  const ColumnRoles used = RolesOf(columns);
  const bool trips = used.reading == nullptr;
  std::string json = "{\"program\": " + JsonText(program) + ", \"book\": " + JsonText(bookName) +
                     ", \"periods\": [";
  bool first = true;
  for (const Period& period : Gatherer(book, columns, trips).run()) {
    json += first ? "\n  {" : ",\n  {";
    first = false;
    // Amounts go out as bare JSON numbers, which Plain's dot and lack of separators allow. In an
    // empty book `from` and `to` are null.
    json += "\"period\": " + JsonText(period.name) +
            ", \"entries\": " + std::to_string(period.entries) +
            ", \"from\": " + (period.entries ? JsonText(Iso(period.from)) : "null") +
            ", \"to\": " + (period.entries ? JsonText(Iso(period.to)) : "null") + ", \"" +
            (trips ? "distance" : "cost") + "\": " + Plain(period.cents);
    if (!trips) {
      json += ", \"categories\": {";
      bool firstCategory = true;
      // An entry without a category is summed under the key "" here, where the text form writes
      // "(no category)".
      for (const auto& [category, cents] : period.byCategory) {
        json += (firstCategory ? "" : ", ") + JsonText(category) + ": " + Plain(cents);
        firstCategory = false;
      }
      json += "}, \"driven\": " + JsonNumber(period.drivenCents()) +
              ", \"costPer100\": " + JsonNumber(period.costPer100Cents());
    }
    json += "}";
  }
  return json + "\n]}\n";
}

}  // namespace books_cli
