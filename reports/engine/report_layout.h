#pragma once
// What a book program tells the reports about its entries: the fields that can be printed with
// their report names and column widths, the field it can group by and the orders it offers. The
// expense book and the trip book each give their own; the engine knows no field by itself.
#include <string>
#include <vector>

namespace reports {

struct ReportField {
  std::string boxText;     // its check box in "PRINT OPTIONS"
  std::string reportName;  // its column title and its field-name line
  int widthCells = 0;      // its column width in character cells
  bool longField = false;  // multi-line: never a column
};

struct OrderChoice {
  std::string text;  // in "Order By"
  int field = 0;
};

struct ReportLayout {
  // Fields 0 .. n - 1 of an entry that can be printed; field 0 is the date.
  std::vector<ReportField> fields;
  // The field "Group By" offers under `groupChoice`, or -1 when it offers only "NONE".
  int groupField = -1;
  std::string groupChoice;
  // "Order By"; the first is the default.
  std::vector<OrderChoice> orders;
  // "PRINT OPTIONS" in dialog units.
  int dialogWidth = 0;
  int dialogHeight = 0;

  int fieldCount() const { return static_cast<int>(fields.size()); }
};

}  // namespace reports
