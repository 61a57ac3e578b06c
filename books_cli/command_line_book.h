#pragma once
// What the command line asks of a book program: its name and book kind, the columns of its
// entries, and the program's own rules, settings and report, the same ones its windows use.
#include <functional>
#include <string>

#include "books_cli/book_columns.h"
#include "core/date_text.h"
#include "core/record_collection.h"
#include "reports/engine/report_layout.h"

namespace books_cli {

struct CommandLineBook {
  std::string program;      // "fendal": in messages, --help and --version
  std::string description;  // the first line of --help
  std::string bookKind;     // the data file's book-kind identifier
  std::string bookFolder;   // the user's own book folder under the home folder ("CarBooks")
  BookColumns columns;
  std::vector<CommonName> commonNames;  // other programs' names of the columns
  // The program's record check.
  std::function<bool(const core::BookRecord&)> acceptable;
  // The date format that the program starts with on the options file in `folder` ("" for the
  // current folder, else ending in "/"), read without taking the options in.
  std::function<core::DateFormat(const std::string& folder)> bookDateFormat;
  // The settings that the program reads at its start from the current folder (options,
  // categories).
  std::function<void()> loadSettings;
  // An imported entry joins the program's lists (a new category), before the totals.
  std::function<void(const core::BookRecord&)> adoptEntry;
  // The running totals of the whole book.
  std::function<void(core::RecordCollection&)> recomputeTotals;
  // The settings that follow the book's save (the category list).
  std::function<void()> saveSettings;
  // The fields of the book report, and the date format of its dates.
  reports::ReportLayout reportLayout;
  std::function<core::DateFormat()> dateFormat;
};

}  // namespace books_cli
