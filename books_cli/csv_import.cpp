/*
 * Turns a parsed CSV table into book entries, all or none. The first row becomes a Header that
 * ties each cell position to a column of the book; RowImporter then uses it to build and check a
 * record from each later row. Faults gather in one list with their line numbers. A fault in the
 * table or the header ends the import before the rows are read, while a bad row does not stop the
 * others from being checked.
 */
#include "books_cli/csv_import.h"

#include <algorithm>

#include "books_cli/field_text.h"
#include "core/record_collection.h"

namespace books_cli {
namespace {

bool SameName(const std::string& a, const std::string& b) {
  return core::CompareFieldTexts(a, b) == 0;
}

// The header: for each cell position the column it names, or none for a cell left empty or
// left out.
class Header {
 public:
  Header(const CsvRow& row, const BookColumns& columns, const HeaderNames& names,
         std::vector<RowFault>& faults)
      : line_(row.line) {
    // The whole header is trimmed and gathered before the first lookup, because a common name is
    // judged against all cells, also those further right.
    std::vector<std::string> cells;
    for (const std::string& cell : row.fields) cells.push_back(TrimSpaces(cell));
    for (const std::string& name : cells) {
      bool leftOut = false;
      const BookColumn* column = ColumnOf(name, cells, columns, names, leftOut);
      if (!name.empty() && column == nullptr && !leftOut)
        fault(faults, "unknown column \"" + ShownCell(name) + "\"");
      // Columns are compared by address, here and in the search for missing ones, so a chosen
      // column has to point into the same `columns`.
      if (column != nullptr && std::count(positions_.begin(), positions_.end(), column) > 0)
        fault(faults, "the column \"" + name + "\" is named twice");
      positions_.push_back(column);
      leftOut_.push_back(leftOut);
    }
    for (const BookColumn& column : columns) {
      if (column.required && std::count(positions_.begin(), positions_.end(), &column) == 0)
        fault(faults, "the column \"" + column.name + "\" is missing");
    }
  }

  std::size_t size() const { return positions_.size(); }
  const BookColumn* at(std::size_t i) const { return positions_[i]; }
  bool leftOut(std::size_t i) const { return leftOut_[i]; }

 private:
  // The book's own name first, then the name chosen for the cell, then its common name when the
  // header does not name that column itself.
  static const BookColumn* ColumnOf(const std::string& name, const std::vector<std::string>& cells,
                                    const BookColumns& columns, const HeaderNames& names,
                                    bool& leftOut) {
    if (name.empty()) return nullptr;
    if (const BookColumn* own = FindColumn(columns, name)) return own;
    for (const HeaderNames::Chosen& chosen : names.chosen) {
      if (!SameName(chosen.header, name)) continue;
      leftOut = chosen.column == nullptr;
      if (leftOut) tell(names, "the column \"" + ShownCell(name) + "\" is left out");
      return chosen.column;
    }
    for (const CommonName& common : names.common) {
      if (!SameName(common.name, name)) continue;
      const BookColumn* column = FindColumn(columns, common.column);
      // A common name gives way when the column's own name is in the header too. The cell then
      // counts as unknown and is a fault, so two cells never compete for one column.
      const bool namedItself = std::any_of(cells.begin(), cells.end(), [&](const std::string& c) {
        return SameName(c, column->name);
      });
      if (namedItself) return nullptr;
      tell(names, "the column \"" + ShownCell(name) + "\" is read as \"" + column->name + "\"");
      return column;
    }
    return nullptr;
  }
  static void tell(const HeaderNames& names, const std::string& text) {
    if (names.told != nullptr) names.told->push_back(text);
  }

  void fault(std::vector<RowFault>& faults, std::string reason) const {
    faults.push_back({line_, std::move(reason)});
  }

  int line_;
  // Both lists grow by one for each header cell, so index i means the same cell in either.
  std::vector<const BookColumn*> positions_;
  std::vector<bool> leftOut_;
};

class RowImporter {
 public:
  RowImporter(const Header& header, const BookColumns& columns, const RecordCheck& acceptable,
              const CellForms& forms)
      : header_(header), columns_(columns), acceptable_(acceptable), forms_(forms) {}

  // The entry of the row; none with a fault, or none for a wholly blank row.
  core::RecordPtr entry(const CsvRow& row, std::vector<RowFault>& faults) const {
    // One text for each column, empty at first, so a short row or a column absent from the header
    // leaves its field empty.
    std::vector<std::string> fields(columns_.size());
    std::string reason;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      // A row may be longer than the header. Its extra cells have no column and pass only when
      // empty, as do those under an empty header cell; a left-out column passes with any value.
      const BookColumn* column = i < header_.size() ? header_.at(i) : nullptr;
      if (column == nullptr) {
        if (row.fields[i].empty() || (i < header_.size() && header_.leftOut(i))) continue;
        faults.push_back({row.line, "a value in a column that the header does not name"});
        return nullptr;
      }
      // The text goes to the place of the column's field, not of the cell: field 2 fills fields[2]
      // wherever its cell stands. Every field number therefore has to be below the number of
      // columns.
      if (!ImportText(*column, row.fields[i], fields[static_cast<std::size_t>(column->field)],
                      reason, forms_)) {
        faults.push_back({row.line, reason});
        return nullptr;
      }
    }
    auto record = std::make_unique<core::BookRecord>(static_cast<int>(fields.size()));
    for (std::string& text : fields) record->appendField(std::move(text));
    // The check comes before the test for a blank row, so a blank row is skipped only if the check
    // accepts it. That test looks at field 0 alone and relies on the check to refuse an entry that
    // lacks field 0 but has others.
    if (!acceptable_(*record)) {
      faults.push_back({row.line, missingFields(*record)});
      return nullptr;
    }
    if (record->isEmpty(0)) return nullptr;  // wholly blank: adds nothing
    return record;
  }

 private:
  // Lists the required columns left empty, parted by commas. When none is empty, the record failed
  // for another reason and the general text is given.
  std::string missingFields(const core::BookRecord& record) const {
    std::string names;
    for (const BookColumn& column : columns_) {
      if (!column.required || !record.isEmpty(column.field)) continue;
      names += (names.empty() ? "" : ", ") + column.name;
    }
    return names.empty() ? "the entry is incomplete" : "the entry has no " + names;
  }

  // References only: what they refer to has to outlive the importer, which ImportRows keeps as a
  // local.
  const Header& header_;
  const BookColumns& columns_;
  const RecordCheck& acceptable_;
  const CellForms& forms_;
};

}  // namespace

ImportedRows ImportRows(const CsvTable& table, const BookColumns& columns,
                        const RecordCheck& acceptable, const HeaderNames& names,
                        const CellForms& forms) {
  ImportedRows result;
  if (!table.error.empty()) {
    result.faults.push_back({table.errorLine, table.error});
    return result;
  }
  if (table.rows.empty()) {
    result.faults.push_back({1, "no header row"});
    return result;
  }
  const Header header(table.rows.front(), columns, names, result.faults);
  // Without a sound header no cell can be given its column, so the rows are not tried.
  if (!result.faults.empty()) return result;
  const RowImporter importer(header, columns, acceptable, forms);
  for (std::size_t r = 1; r < table.rows.size(); ++r) {
    // A null entry is a faulty or a blank row; only the fault list tells them apart.
    if (core::RecordPtr entry = importer.entry(table.rows[r], result.faults))
      result.entries.push_back(std::move(entry));
  }
  // One bad row among ten empties the result, but its fault is told together with those of the
  // other rows.
  if (!result.faults.empty()) result.entries.clear();
  return result;
}

}  // namespace books_cli
